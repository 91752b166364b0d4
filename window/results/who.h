// SPDX-License-Identifier: MIT
#pragma once

#include "run_record.h"

namespace drill::results {

// The account the program runs under and the computer, from the system.
TWho WhoRunsThis();

}  // namespace drill::results
