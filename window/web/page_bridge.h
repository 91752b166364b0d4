// SPDX-License-Identifier: MIT
#pragma once

// What the form asks of the page; page_bridge.js implements it. Texts are UTF-8; a control is its drill::TControl
// value, which is also its index in the layout's list of controls.
extern "C" {
void drill_page_build(const char* LayoutJson);
// Typed: the cell is written by the key being typed.
void drill_page_set_cell(int ACol, int ARow, const char* Text, int Typed);
void drill_page_set_visible(int Control, int Visible);
void drill_page_disable_grid();
void drill_page_move(int Control, int Left, int Top);
void drill_page_set_caption(int Control, const char* Text);
void drill_page_show_current(int ACol, int ARow, int LeftCol, int TopRow);
void drill_page_timer(int Enabled, int Milliseconds);

// The exercise file the page found before the module started: its size in bytes, -1 when there is none; whether it
// was named by the teacher (dropped onto the page) rather than found in the default place; its name, cut to Room
// bytes with the closing nul; the one exercise of it to play alone, from 1, or 0 for a whole run; and its bytes,
// into room for its size, which the page has only when it is no larger than the largest file read.
int drill_page_exercise_file_size();
int drill_page_exercise_file_named();
void drill_page_exercise_file_name(char* Name, int Room);
int drill_page_exercise_only();
void drill_page_copy_exercise_file(char* Bytes);
// Whether the user reads English rather than Russian outside the window.
int drill_page_english();
// In place of the task: a heading and the faults of the exercise file, a line a fault.
void drill_page_show_faults(const char* Heading, const char* Faults);

// What the learning platform the page may run in is told (scorm_report.js): a task is on screen; the task on
// screen has ended, solved or given up, with its exercise's number, its statement's first line and the characters
// the pupil typed in it; the run has ended with its percentage and whether that is a grade.
void drill_page_task_shown();
void drill_page_task_ended(int Kind, int GivenUp, const char* Statement, const char* Typed);
void drill_page_run_ended(int Percent, int Passed);
}
