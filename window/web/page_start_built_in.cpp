// SPDX-License-Identifier: MIT
// The page's module for a start with no set to read: it carries no reader of exercise files.
#include "page_events.h"
#include "page_start.h"

void StartPage() { PageForm().Show(); }
