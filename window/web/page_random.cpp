// SPDX-License-Identifier: MIT
#include "page_random.h"

// The page draws from the engine's own generator, which the browser's random source seeds besides the clock.
void InstallPageRandom() {}
