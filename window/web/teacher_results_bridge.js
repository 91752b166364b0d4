// SPDX-License-Identifier: MIT
// The teacher's page's call into its module for the class's results (teacher_results.cpp): the files packed into
// the module's memory one after another, the module's JSON answer out.
(function () {
  'use strict';
  let started = null;
  Module.drillTeacherResultsReady = new Promise((resolve) => { started = resolve; });
  Module.postRun = [].concat(Module.postRun || [], () => started());

  // files: [{ name, bytes }], bytes null for a file that could not be read.
  Module.drillTeacherResults = function (files) {
    const encoder = new TextEncoder();
    const names = files.map((file) => encoder.encode(file.name));
    const size = files.reduce((sum, file, i) => sum + 9 + names[i].length + (file.bytes ? file.bytes.length : 0), 0);
    const at = _malloc(Math.max(size, 1));
    if (!at) throw new RangeError('the records do not fit in memory');
    try {
      let end = at;
      const count = (value) => {
        for (let shift = 0; shift < 32; shift += 8) HEAPU8[end++] = (value >>> shift) & 0xff;
      };
      const bytes = (data) => {
        count(data.length);
        HEAPU8.set(data, end);
        end += data.length;
      };
      files.forEach((file, i) => {
        bytes(names[i]);
        HEAPU8[end++] = file.bytes ? 1 : 0;
        bytes(file.bytes || new Uint8Array(0));
      });
      const english = navigator.language.toLowerCase().startsWith('ru') ? 0 : 1;
      return JSON.parse(UTF8ToString(_drill_teacher_results(at, size, english)));
    } finally {
      _free(at);
    }
  };
})();
