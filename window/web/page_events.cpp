// SPDX-License-Identifier: MIT
// The page's events, exported to page.js by these names.
#include <emscripten.h>

#include "exercise_file.h"
#include "page_events.h"

TWebForm& PageForm() {
  static TWebForm Form;
  return Form;
}

extern "C" {
EMSCRIPTEN_KEEPALIVE int drill_grid_key(const char* Key, int Ctrl) { return PageForm().GridMoveKey(Key, Ctrl); }
EMSCRIPTEN_KEEPALIVE void drill_grid_char(int Character) {
  if (Character >= 0) PageForm().GridCharacter(static_cast<char32_t>(Character));
}
EMSCRIPTEN_KEEPALIVE void drill_grid_escape() { PageForm().GridEscape(); }
EMSCRIPTEN_KEEPALIVE void drill_grid_click(int X, int Y) { PageForm().GridClick(X, Y); }
EMSCRIPTEN_KEEPALIVE void drill_grid_wheel(int Delta) { PageForm().GridWheel(Delta); }
EMSCRIPTEN_KEEPALIVE void drill_grid_resized(int Width, int Height) { PageForm().GridResized(Width, Height); }
EMSCRIPTEN_KEEPALIVE void drill_timer_tick() { PageForm().TimerTick(); }
EMSCRIPTEN_KEEPALIVE void drill_help_click() { PageForm().HelpClick(); }
EMSCRIPTEN_KEEPALIVE int drill_run_under_way() { return PageForm().RunUnderWay(); }
// A file dropped onto the page larger than this is not read: its size alone refuses it.
EMSCRIPTEN_KEEPALIVE int drill_max_exercise_file_bytes() { return static_cast<int>(drill::MaxExerciseFileBytes); }
}
