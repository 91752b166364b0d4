// SPDX-License-Identifier: MIT
// The teacher's page's calls into its module (teacher_check.cpp): bytes in, the module's JSON answer out.
Module.drillTeacher = (function () {
  'use strict';
  const english = () => (navigator.language.toLowerCase().startsWith('ru') ? 0 : 1);

  // Calls the entry point with the bytes copied into the module's memory, then frees them.
  function withBytes(bytes, call) {
    const at = _malloc(Math.max(bytes.length, 1));
    try {
      HEAPU8.set(bytes, at);
      return JSON.parse(UTF8ToString(call(at, bytes.length)));
    } finally {
      _free(at);
    }
  }

  return {
    // { text } of a file of that size opened, or { faults } where it is not text the drill reads; a file larger
    // than the largest read is refused by its size, whatever of it the bytes are.
    open: (bytes, fileSize) => withBytes(bytes, (at) => _drill_teacher_open(at, fileSize, english())),
    // { layout, exercises } of the text, as teacher_preview.cpp draws them; { layout: null } where it has faults.
    preview: (bytes) => withBytes(bytes, (at, size) => _drill_teacher_preview(at, size)),
    // { faults, summary, topic } of the text, as the drill would read it from a file of that name.
    check: (bytes, name) => withBytes(bytes, (at, size) => {
      const room = lengthBytesUTF8(name) + 1;
      const nameAt = _malloc(room);
      try {
        stringToUTF8(name, nameAt, room);
        return _drill_teacher_check(at, size, nameAt, english());
      } finally {
        _free(nameAt);
      }
    }),
  };
})();
