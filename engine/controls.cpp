// SPDX-License-Identifier: MIT
#include "controls.h"

namespace drill {
namespace {
// Not owned here, and null until ConnectWindow runs.
TFormControls* ConnectedWindow = nullptr;
}  // namespace

void ConnectWindow(TFormControls* Window) { ConnectedWindow = Window; }

// Call only after ConnectWindow has stored a non-null pointer.
TFormControls& Window() { return *ConnectedWindow; }

}  // namespace drill
