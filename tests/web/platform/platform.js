// SPDX-License-Identifier: MIT
// A learning platform for the tests: scorm-again's SCORM 1.2 or 2004 runtime as the API, on this window, and the
// package's page in a frame or in a new window, as a platform shows it. Every call the page makes is recorded with
// its arguments, its answer and the error code it left, in the origin's localStorage, so that it outlives the
// platform's page being left and its tab being closed.
// Address: platform.html?version=1.2|2004&mode=frame|window&launch=URL[&width=W&height=H][&refuse=ELEMENT]
// [&session=NAME]
// refuse: a SetValue of that element is refused with error 405, as a platform that takes no such value; or that call
// (LMSInitialize, Commit, ...) is refused with the version's general error for it (REFUSALS).
// session: the runtime saves as Moodle's player does: every commit and the finish send the whole data model to the
// test server (/commit/NAME) by a synchronous request, and are refused (1.2 error 101, 2004 error 391) when the
// browser does not let the request through.
(function () {
  'use strict';
  const params = new URLSearchParams(location.search);
  const version = params.get('version');
  const session = params.get('session');
  const synchronousRequests = {
    processHttpRequest(url, data) {
      const request = new XMLHttpRequest();
      try {
        request.open('POST', url, false);
        request.setRequestHeader('Content-Type', 'application/json;charset=UTF-8');
        request.send(JSON.stringify(data));
        if (request.status === 200) return { result: 'true', errorCode: 0 };
      } catch (error) {
        localStorage.setItem('platform-blocked', (localStorage.getItem('platform-blocked') || '') + error.name +
          '\n');
      }
      return { result: 'false', errorCode: version === '2004' ? 391 : 101 };
    },
    updateSettings() {},
  };
  const settings = {
    autocommit: false, lmsCommitUrl: session ? '/commit/' + session : false, logLevel: 4, strict_errors: true,
    ...(session ? { httpService: synchronousRequests } : {}),
  };
  const api = version === '2004' ? new Scorm2004API(settings) : new Scorm12API(settings);
  const names = version === '2004'
    ? ['Initialize', 'Terminate', 'GetValue', 'SetValue', 'Commit', 'GetLastError', 'GetErrorString', 'GetDiagnostic']
    : ['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit', 'LMSGetLastError', 'LMSGetErrorString',
      'LMSGetDiagnostic'];
  const [setValue, lastError] = [names[3], names[5]];
  const REFUSALS = {
    LMSInitialize: '101', LMSCommit: '101', LMSFinish: '101', Initialize: '102', Commit: '391', Terminate: '111',
  };
  const refuse = params.get('refuse');
  const calls = [];
  let refusing = false;
  for (const name of names) {
    const original = api[name].bind(api);
    api[name] = (...args) => {
      let answer;
      if (name === refuse || name === setValue && args[0] === refuse) {
        answer = 'false';
        refusing = REFUSALS[name] || '405';
      } else if (name === lastError && refusing) {
        answer = refusing;
        refusing = false;
      } else {
        answer = original(...args);
        if (name !== lastError) refusing = false;
      }
      calls.push({ name, args, answer: String(answer) });
      localStorage.setItem('platform-calls', JSON.stringify(calls));
      return answer;
    };
  }
  window[version === '2004' ? 'API_1484_11' : 'API'] = api;
  localStorage.removeItem('platform-calls');
  localStorage.removeItem('platform-blocked');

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
