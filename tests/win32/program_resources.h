// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string>

// The resources of a program file, opened as data, as Explorer reads them without running the program.
class TProgramResources {
 public:
  explicit TProgramResources(const std::wstring& Program);
  TProgramResources(const TProgramResources&) = delete;
  TProgramResources& operator=(const TProgramResources&) = delete;
  ~TProgramResources();

  bool IsOpen() const { return Image != nullptr; }
  // The bytes of a resource; empty when the program has no such resource.
  std::string Bytes(LPCWSTR Name, LPCWSTR Type) const;

 private:
  HMODULE Image;
};
