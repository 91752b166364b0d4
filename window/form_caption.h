// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "catalogue.h"

// The window's caption in UTF-8: "Исправление ошибок. " and the topic of the exercises in use.
std::string FormCaptionOf(const drill::TExerciseSet& Exercises);
