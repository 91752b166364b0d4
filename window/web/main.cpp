// SPDX-License-Identifier: MIT
#include "page_random.h"
#include "page_start.h"

// The runtime stays after main returns: the page's events call in from then on.
int main() {
  InstallPageRandom();
  StartPage();
}
