// SPDX-License-Identifier: MIT
#pragma once

// Sets the run's random source before the run starts: the engine's own in the page, scripted draws in the test
// build of the page.
void InstallPageRandom();
