// SPDX-License-Identifier: MIT
#pragma once

// The language of what the program says outside its window (the command line, the checks of an exercise file):
// Russian for a Russian user, English for everyone else. The window itself is always Russian.
namespace drill {

enum class TLanguage { Russian, English };

}  // namespace drill
