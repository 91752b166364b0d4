// SPDX-License-Identifier: MIT
// A learning platform for the tests: scorm-again's SCORM 1.2 or 2004 runtime as the API, on this window, and the
// package's page in a frame or in a new window, as a platform shows it. Every call the page makes is recorded with
// its arguments, its answer and the error code it left, in this tab's sessionStorage, so that it outlives the
// platform's page being left.
// Address: platform.html?version=1.2|2004&mode=frame|window&launch=URL[&width=W&height=H][&refuse=ELEMENT]
// refuse: a SetValue of that element is refused with error 405, as a platform that takes no such value.
(function () {
  'use strict';
  const params = new URLSearchParams(location.search);
  const version = params.get('version');
  const settings = { autocommit: false, lmsCommitUrl: false, logLevel: 4, strict_errors: true };
  const api = version === '2004' ? new Scorm2004API(settings) : new Scorm12API(settings);
  const names = version === '2004'
    ? ['Initialize', 'Terminate', 'GetValue', 'SetValue', 'Commit', 'GetLastError', 'GetErrorString', 'GetDiagnostic']
    : ['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit', 'LMSGetLastError', 'LMSGetErrorString',
      'LMSGetDiagnostic'];
  const [setValue, lastError] = [names[3], names[5]];
  const calls = [];
  let refusing = false;
  for (const name of names) {
    const original = api[name].bind(api);
    api[name] = (...args) => {
      let answer;
      if (name === setValue && args[0] === params.get('refuse')) {
        answer = 'false';
        refusing = true;
      } else if (name === lastError && refusing) {
        answer = '405';
        refusing = false;
      } else {
        answer = original(...args);
        if (name !== lastError) refusing = false;
      }
      calls.push({ name, args, answer: String(answer) });
      sessionStorage.setItem('platform-calls', JSON.stringify(calls));
      return answer;
    };
  }
  window[version === '2004' ? 'API_1484_11' : 'API'] = api;
  sessionStorage.removeItem('platform-calls');

  const launch = params.get('launch');
  if (params.get('mode') === 'window') {
    const enter = document.getElementById('enter');
    enter.hidden = false;
    enter.addEventListener('click', () => { window.drillWindow = window.open(launch, 'drill', 'width=1000,height=600'); });
  } else {
    const frame = document.createElement('iframe');
    frame.name = 'drill';
    frame.width = params.get('width') || 1000;
    frame.height = params.get('height') || 600;
    frame.src = launch;
    document.body.appendChild(frame);
  }
  window.platform = { api, calls };
})();
