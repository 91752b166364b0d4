// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include "control_accessible.h"

// How the labels and the help reach a screen reader. Each answers WM_GETOBJECT with an accessible object of its own,
// cut off when the control is destroyed. Whatever the engine writes on a shown label, and every label it shows, is
// raised as an alert (with a name change), which NVDA reads out for an object of the alert role and Narrator for any.
void GiveAccessibleObject(HWND Control, TControlSpeech Speech);
// The label's caption is news: a statement, a verdict, a result line. An empty or hidden label says nothing.
void AnnounceLabel(HWND Label);
// The help has just been shown.
void AnnounceHelp(HWND Memo);
