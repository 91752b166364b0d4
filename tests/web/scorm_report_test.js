// SPDX-License-Identifier: MIT
// What the page tells a learning platform (window/web/scorm_api.js, scorm_report.js), against platforms of the
// test's own that record every call: which API is taken, where a second attempt's interactions go, what is never
// written, in which clock the 1.2 time is, and that a page going hidden commits.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');

const scripts = ['scorm_values.js', 'scorm_api.js', 'scorm_report.js']
  .map((name) => fs.readFileSync(path.join(__dirname, '../../window/web', name), 'utf8'));

const methods = {
  '2004': ['Initialize', 'Terminate', 'GetValue', 'SetValue', 'Commit', 'GetLastError', 'GetErrorString',
    'GetDiagnostic'],
  '1.2': ['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit', 'LMSGetLastError',
    'LMSGetErrorString', 'LMSGetDiagnostic'],
};
const apiName = { '2004': 'API_1484_11', '1.2': 'API' };

// A platform's API that answers as a working one does and keeps every call; as a function object where asked,
// as some players build theirs.
function recordingApi(version, values = {}, { asFunction = false } = {}) {
  const calls = [];
  const api = asFunction ? function scormApi() {} : {};
  for (const method of methods[version]) {
    api[method] = (...args) => {
      calls.push([method, ...args]);
      if (/GetValue$/.test(method)) return values[args[0]] || '';
      if (/GetLastError$/.test(method)) return '0';
      if (/GetErrorString$|GetDiagnostic$/.test(method)) return '';
      return 'true';
    };
  }
  const written = () => calls.filter(([m]) => /SetValue$/.test(m)).map(([, element, value]) => [element, value]);
  return { api, calls, written };
}

// The page's scripts run in a frame of a platform page that holds these APIs by their names.
function pageInFrame(apis) {
  const listeners = { window: {}, document: {} };
  const on = (where) => (type, listener) => { (listeners[where][type] = listeners[where][type] || []).push(listener); };
  const platformWindow = { ...apis };
  platformWindow.parent = platformWindow;
  const window = { parent: platformWindow, opener: null, addEventListener: on('window') };
  const document = { visibilityState: 'visible', addEventListener: on('document') };
  const quiet = { warn() {}, log() {} };
  const Module = {};
  for (const script of scripts) new Function('Module', 'window', 'document', 'console', script)(Module, window, document, quiet);
  const fire = (where, type) => { for (const listener of listeners[where][type] || []) listener({ type }); };
  return {
    Module,
    platform: Module.drillPlatform,
    becomes(state) {
      document.visibilityState = state;
      fire('document', 'visibilitychange');
    },
  };
}

// One task of a run, shown and ended.
function playTask(platform, { kind = 1, givenUp = false, statement = 'Найдите x.', typed = 'a' } = {}) {
  platform.taskShown();
  platform.taskEnded(kind, givenUp, statement, typed);
}

test('a window offering both versions is spoken to in SCORM 2004', () => {
  const newer = recordingApi('2004');
  const older = recordingApi('1.2');
  const { Module, platform } = pageInFrame({ API: older.api, API_1484_11: newer.api });
  assert.strictEqual(Module.drillScorm.find().words.version, '2004');
  playTask(platform);
  assert.ok(newer.calls.some(([m]) => m === 'Initialize'));
  assert.deepStrictEqual(older.calls, []);
});

test('an API that is a function object is found and used, in either version', () => {
  for (const version of ['2004', '1.2']) {
    const platformApi = recordingApi(version, {}, { asFunction: true });
    const { platform } = pageInFrame({ [apiName[version]]: platformApi.api });
    assert.strictEqual(platform.present, true, version);
    playTask(platform);
    assert.ok(platformApi.written().some(([element]) => /^cmi\.interactions\.0\.id$/.test(element)), version);
  }
});

test("a second attempt's interactions follow the earlier ones", () => {
  for (const version of ['2004', '1.2']) {
    const platformApi = recordingApi(version, { 'cmi.interactions._count': '3' });
    const { platform } = pageInFrame({ [apiName[version]]: platformApi.api });
    playTask(platform, { kind: 4 });
    playTask(platform, { kind: 2 });
    const ids = platformApi.written().filter(([element]) => /\.id$/.test(element)).map(([element]) => element);
    assert.deepStrictEqual(ids, ['cmi.interactions.3.id', 'cmi.interactions.4.id'], version);
  }
});

test('an element with nothing to say is not written at all', () => {
  const tasks = [
    { typed: '' },                       // Esc before any key
    { typed: '{x', givenUp: true },      // a 2004 response its syntax would misread
    { typed: 'a[,]b', statement: '' },   // the item delimiter of 2004, and a statement of nothing
  ];
  for (const version of ['2004', '1.2']) {
    const platformApi = recordingApi(version);
    const { platform } = pageInFrame({ [apiName[version]]: platformApi.api });
    for (const task of tasks) playTask(platform, task);
    platform.runEnded(50, false);
    for (const [element, value] of platformApi.written()) {
      assert.strictEqual(typeof value, 'string', version + ' ' + element);
      assert.ok(!['', 'null', 'undefined'].includes(value), version + ' ' + element + ' = ' + JSON.stringify(value));
    }
    const responses = platformApi.written().filter(([element]) => /_response$/.test(element));
    const expected = version === '2004' ? [] : [['cmi.interactions.1.student_response', '{x'],
      ['cmi.interactions.2.student_response', 'a[,]b']];
    assert.deepStrictEqual(responses, expected, version);
  }
});

test("the 1.2 interaction's time is on the pupil's clock, the 2004 timestamp in UTC", () => {
  const zone = process.env.TZ;
  process.env.TZ = 'Etc/GMT-7';  // seven hours east of Greenwich, whatever the machine's own zone
  try {
    const moment = new Date(Date.UTC(2026, 11, 19, 1, 5, 9, 500));
    const v = pageInFrame({}).Module.drillScormValues;
    assert.strictEqual(v.timeOfDay12(moment), '08:05:09');
    assert.strictEqual(v.timestamp2004(moment), '2026-12-19T01:05:09.50Z');

    const platformApi = recordingApi('1.2');
    const { platform } = pageInFrame({ API: platformApi.api });
    const before = new Date();
    playTask(platform);
    const after = new Date();
    const [, time] = platformApi.written().find(([element]) => element === 'cmi.interactions.0.time');
    const hours = [before, after].map((d) => String((d.getUTCHours() + 7) % 24).padStart(2, '0'));
    assert.ok(hours.includes(time.slice(0, 2)), time + ' is not in UTC+7');
  } finally {
    if (zone === undefined) delete process.env.TZ; else process.env.TZ = zone;
  }
});

test('a page going hidden commits what there is; coming back into view does not', () => {
  for (const version of ['2004', '1.2']) {
    const platformApi = recordingApi(version);
    const page = pageInFrame({ [apiName[version]]: platformApi.api });
    playTask(page.platform);
    const commits = () => platformApi.calls.filter(([m]) => /Commit$/.test(m)).length;
    const before = commits();
    page.becomes('visible');
    assert.strictEqual(commits(), before, version + ': committed on becoming visible');
    page.becomes('hidden');
    assert.ok(commits() > before, version + ': not committed on becoming hidden');
    const [setValue, commit, sessionTime] = version === '2004' ? ['SetValue', 'Commit', 'cmi.session_time']
      : ['LMSSetValue', 'LMSCommit', 'cmi.core.session_time'];
    const lastIndex = (match) => platformApi.calls.map(match).lastIndexOf(true);
    const timeSet = lastIndex(([m, element]) => m === setValue && element === sessionTime);
    assert.ok(timeSet !== -1 && timeSet < lastIndex(([m]) => m === commit),
      version + ': the session time is not committed');
  }
});
