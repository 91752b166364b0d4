// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include <gtest/gtest.h>

#include "recording_window.h"
#include "scripted_random.h"

// Puts every variable of the engine back to its program-start value: zero, and the built-in exercises.
void ResetEngineState();

// The engine at program start, connected to a recording window, with draws the test can script.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  // Starts the run through the show event, the first task being of this kind.
  void StartRun(int FirstKind);
  // Ends the pause; the next task, if the run has one, is of this kind.
  void EndPause(int NextKind = 0);
  void TypeAt(int Col, int Row, std::uint8_t Key);
  // Types the hidden character of every line into its cell.
  void RestoreAllBlanks();

  RecordingWindow Win;
  ScriptedRandom& Draws;
};
