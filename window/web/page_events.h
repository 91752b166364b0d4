// SPDX-License-Identifier: MIT
#pragma once

#include "web_form.h"

// The one form of the page, made at its first use.
TWebForm& PageForm();
