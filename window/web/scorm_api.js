// SPDX-License-Identifier: MIT
// The SCORM API of the learning platform the page runs in, if it runs in one: API_1484_11 (SCORM 2004) or API
// (SCORM 1.2) on one of the page's parent frames, else on its opener or one of the opener's parents. Every call is
// followed by a reading of the error code; a call the platform refuses is said once on the console, as a warning,
// and never stops the run. Initialize, Commit and the finish say whether the platform refused them, and why.
Module.drillScorm = (function () {
  'use strict';
  // No platform nests frames deeper; the search stops there rather than follow a strange chain of windows.
  const maxLevels = 10;
  const versions = [
    {
      version: '2004', name: 'API_1484_11', initialize: 'Initialize', finish: 'Terminate', getValue: 'GetValue',
      setValue: 'SetValue', commit: 'Commit', lastError: 'GetLastError', errorString: 'GetErrorString',
      diagnostic: 'GetDiagnostic',
    },
    {
      version: '1.2', name: 'API', initialize: 'LMSInitialize', finish: 'LMSFinish', getValue: 'LMSGetValue',
      setValue: 'LMSSetValue', commit: 'LMSCommit', lastError: 'LMSGetLastError', errorString: 'LMSGetErrorString',
      diagnostic: 'LMSGetDiagnostic',
    },
  ];

  // A window of another origin throws a SecurityError at any look inside: it is passed over.
  function apiOn(win, name) {
    try {
      const api = win[name];
      return api && (typeof api === 'object' || typeof api === 'function') ? api : null;
    } catch (error) {
      return null;
    }
  }

  function parentOf(win) {
    try {
      return win.parent && win.parent !== win ? win.parent : null;
    } catch (error) {
      return null;
    }
  }

  function openerOf(win) {
    try {
      return win.opener || null;
    } catch (error) {
      return null;
    }
  }

  // The windows to look in, nearest first: the parents, then the opener and its parents.
  function windowsAround() {
    const around = [];
    for (const first of [parentOf(window), openerOf(window)]) {
      for (let win = first, level = 0; win && level < maxLevels; win = parentOf(win), ++level) around.push(win);
    }
    return around;
  }

  // The nearest platform's API and its version's words, or null.
  function find() {
    for (const win of windowsAround()) {
      for (const words of versions) {
        const api = apiOn(win, words.name);
        if (api) return { api, words };
      }
    }
    return null;
  }

  // The calls, each answered as a string, as the standard has them answer.
  function connect({ api, words }) {
    const warned = new Set();

    // The platform's own words for an error: its error string, else its diagnostic, else nothing.
    function explain(code) {
      for (const method of ['errorString', 'diagnostic']) {
        try {
          const text = typeof api[words[method]] === 'function' ? String(api[words[method]](code)).trim() : '';
          if (text) return text;
        } catch (error) {
          // A platform that throws here has no words for it.
        }
      }
      return '';
    }

    function warnOnce(method, args, code, explanation) {
      const key = method + ' ' + (args[0] || '') + ' ' + code;
      if (warned.has(key)) return;
      warned.add(key);
      console.warn('The learning platform refused ' + words[method] + '(' + args.map((a) => JSON.stringify(a))
        .join(', ') + '): error ' + code + (explanation ? ' (' + explanation + ')' : ''));
    }

    // The answer, and whether the platform refused the call ("false", or an error code other than 0) with its
    // words for why ('' when it gives none).
    function call(method, ...args) {
      let answer = '';
      let code;
      try {
        answer = String(api[words[method]](...args));
        code = String(api[words.lastError]());
      } catch (error) {
        code = String(error && error.name || error);
      }
      const failed = code !== '0' && code !== '';
      const why = failed ? explain(code) : '';
      if (failed) warnOnce(method, args, code, why);
      return { answer, refused: failed || answer === 'false', why };
    }

    return {
      version: words.version,
      initialize: () => call('initialize', ''),
      finish: () => call('finish', ''),
      getValue: (element) => call('getValue', element).answer,
      setValue: (element, value) => call('setValue', element, value).answer,
      commit: () => call('commit', ''),
    };
  }

  return { find, connect };
})();
