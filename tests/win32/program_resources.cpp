// SPDX-License-Identifier: MIT
#include "program_resources.h"

// A failed load leaves Image null, which makes Bytes return an empty string and the destructor
// free nothing. A resource that is found is copied, so the string outlives the mapping.
TProgramResources::TProgramResources(const std::wstring& Program)
    : Image(LoadLibraryExW(Program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}

TProgramResources::~TProgramResources() {
  if (Image) FreeLibrary(Image);
}

std::string TProgramResources::Bytes(LPCWSTR Name, LPCWSTR Type) const {
  const HRSRC Found = Image ? FindResourceW(Image, Name, Type) : nullptr;
  if (!Found) return {};
  const auto* Data = static_cast<const char*>(LockResource(LoadResource(Image, Found)));
  return std::string(Data, SizeofResource(Image, Found));
}
