// SPDX-License-Identifier: MIT
#include "page_events.h"
#include "page_random.h"

// The runtime stays after main returns: the page's events call in from then on.
int main() {
  InstallPageRandom();
  PageForm().Show();
}
