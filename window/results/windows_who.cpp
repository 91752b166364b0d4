// SPDX-License-Identifier: MIT
#include <windows.h>

#include "who.h"
#include "win32_text.h"

namespace drill::results {
namespace {

// advapi32 and secur32 are loaded by name: the program imports only what every Windows has loaded anyway.
template <class TFunction>
TFunction Function(const wchar_t* Library, const char* Name) {
  const HMODULE Module = LoadLibraryW(Library);
  return Module ? reinterpret_cast<TFunction>(reinterpret_cast<void*>(GetProcAddress(Module, Name))) : nullptr;
}

using TGetUserName = BOOL(WINAPI*)(LPWSTR, LPDWORD);
// EXTENDED_NAME_FORMAT's NameDisplay is 3.
using TGetUserNameEx = BOOLEAN(WINAPI*)(int, LPWSTR, PULONG);
constexpr int NameDisplay = 3;

std::string UserName() {
  wchar_t Name[257] = {};
  DWORD Size = 257;
  if (const auto Get = Function<TGetUserName>(L"advapi32.dll", "GetUserNameW"); Get && Get(Name, &Size))
    return Utf8FromWide(Name);
  Size = GetEnvironmentVariableW(L"USERNAME", Name, 257);
  return Size > 0 && Size < 257 ? Utf8FromWide(Name) : std::string();
}

// The domain's display name, where the account has one; a local account has none.
std::string DisplayName() {
  const auto Get = Function<TGetUserNameEx>(L"secur32.dll", "GetUserNameExW");
  if (!Get) return {};
  wchar_t Name[512] = {};
  ULONG Size = 512;
  return Get(NameDisplay, Name, &Size) ? Utf8FromWide(Name) : std::string();
}

}  // namespace

TWho WhoRunsThis() {
  TWho Who;
  Who.Login = UserName();
  Who.FullName = DisplayName();
  wchar_t Computer[MAX_COMPUTERNAME_LENGTH + 1] = {};
  DWORD Size = MAX_COMPUTERNAME_LENGTH + 1;
  if (GetComputerNameW(Computer, &Size)) Who.Computer = Utf8FromWide(Computer);
  return Who;
}

}  // namespace drill::results
