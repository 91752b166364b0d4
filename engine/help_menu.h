// SPDX-License-Identifier: MIT
#pragma once

namespace drill {

// The "Справка" menu command: shows the help text, or hides it when it is shown.
void N1Click();

}  // namespace drill
