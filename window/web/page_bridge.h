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
}
