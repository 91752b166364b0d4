// SPDX-License-Identifier: MIT
#include "help_menu.h"

#include "controls.h"

namespace drill {

void N1Click() { Window().SetVisible(TControl::Memo1, !Window().IsHelpVisible()); }

}  // namespace drill
