// SPDX-License-Identifier: MIT
#include "page_events.h"
#include "page_exercises.h"
#include "page_random.h"

// The runtime stays after main returns: the page's events call in from then on.
int main() {
  InstallPageRandom();
  if (const auto Refusal = UsePageExercises())
    PageForm().ShowRefusal(Refusal->Heading, Refusal->Faults);
  else
    PageForm().Show();
}
