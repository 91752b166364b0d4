// SPDX-License-Identifier: MIT
#pragma once

#include <objbase.h>

// The window thread's COM apartment, in which the accessible objects live and are marshalled to screen readers.
// Entered for the life of the owner and left by it, so that every CoInitializeEx has its CoUninitialize.
class TComApartment {
 public:
  TComApartment() : Entered(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  TComApartment(const TComApartment&) = delete;
  TComApartment& operator=(const TComApartment&) = delete;
  ~TComApartment() {
    if (Entered) CoUninitialize();
  }

 private:
  const bool Entered;
};
