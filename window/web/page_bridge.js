// SPDX-License-Identifier: MIT
// The form's operations on the page (page_bridge.h), handed to the page object of page.js.
mergeInto(LibraryManager.library, {
  drill_page_build: function (json) { Module.drillPage.build(JSON.parse(UTF8ToString(json))); },
  drill_page_set_cell: function (col, row, text, typed) {
    Module.drillPage.setCell(col, row, UTF8ToString(text), !!typed);
  },
  drill_page_set_visible: function (control, visible) { Module.drillPage.setVisible(control, !!visible); },
  drill_page_disable_grid: function () { Module.drillPage.disableGrid(); },
  drill_page_move: function (control, left, top) { Module.drillPage.move(control, left, top); },
  drill_page_set_caption: function (control, text) { Module.drillPage.setCaption(control, UTF8ToString(text)); },
  drill_page_show_current: function (col, row, leftCol, topRow) {
    Module.drillPage.showCurrent(col, row, leftCol, topRow);
  },
  drill_page_timer: function (enabled, milliseconds) { Module.drillPage.setTimer(!!enabled, milliseconds); },
  drill_page_exercise_file_size: function () {
    const file = Module.drillPage.exerciseFile;
    return file ? file.size : -1;
  },
  drill_page_exercise_file_named: function () { return Module.drillPage.exerciseFile.named ? 1 : 0; },
  drill_page_exercise_file_name: function (name, room) {
    stringToUTF8(Module.drillPage.exerciseFile.name, name, room);
  },
  drill_page_exercise_only: function () { return Module.drillPage.exerciseFile.only; },
  drill_page_copy_exercise_file: function (bytes) { HEAPU8.set(Module.drillPage.exerciseFile.bytes, bytes); },
  drill_page_english: function () { return Module.drillPage.english ? 1 : 0; },
  drill_page_show_faults: function (heading, faults) {
    Module.drillPage.showFaults(UTF8ToString(heading), UTF8ToString(faults));
  },
  drill_page_task_shown: function () { Module.drillPlatform.taskShown(); },
  drill_page_task_ended: function (kind, givenUp, statement, typed) {
    Module.drillPlatform.taskEnded(kind, !!givenUp, UTF8ToString(statement), UTF8ToString(typed));
  },
  drill_page_run_ended: function (percent, passed) { Module.drillPlatform.runEnded(percent, !!passed); },
});
