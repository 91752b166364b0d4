// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

// Owns a GDI font or brush and deletes it with the owner.
struct TGdiDeleter {
  void operator()(HGDIOBJ Object) const { DeleteObject(Object); }
};
using TFont = std::unique_ptr<std::remove_pointer_t<HFONT>, TGdiDeleter>;
using TBrush = std::unique_ptr<std::remove_pointer_t<HBRUSH>, TGdiDeleter>;
