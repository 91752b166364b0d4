// SPDX-License-Identifier: MIT
// The values the page hands a learning platform (window/web/scorm_values.js), at the edges a run seldom reaches:
// rounding to the hundredth, long sessions, scores out of range, texts the formats cannot carry as they are.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');

const Module = {};
new Function('Module', fs.readFileSync(path.join(__dirname, '../../window/web/scorm_values.js'), 'utf8'))(Module);
const v = Module.drillScormValues;
const hour = 3600 * 1000;

test('durations in both formats, rounded to the hundredth without a 60th second', () => {
  const cases = [
    [0, '00:00:00.00', 'PT0.00S'],
    [12345, '00:00:12.35', 'PT12.35S'],
    [59996, '00:01:00.00', 'PT1M0.00S'],
    [hour - 4, '01:00:00.00', 'PT1H0M0.00S'],
    [26 * hour + 61 * 1000, '26:01:01.00', 'PT26H1M1.00S'],
    [20000 * hour, '9999:59:59.99', 'PT20000H0M0.00S'],
    [-5, '00:00:00.00', 'PT0.00S'],
  ];
  for (const [milliseconds, scorm12, scorm2004] of cases) {
    assert.strictEqual(v.timespan12(milliseconds), scorm12, String(milliseconds));
    assert.strictEqual(v.timeinterval2004(milliseconds), scorm2004, String(milliseconds));
  }
});

test('moments: the time of day for 1.2, UTC to the hundredth for 2004', () => {
  const moment = new Date(2026, 11, 19, 7, 5, 9, 987);
  assert.strictEqual(v.timeOfDay12(moment), '07:05:09');
  assert.strictEqual(v.timestamp2004(new Date(Date.UTC(2026, 11, 19, 23, 59, 59, 999))), '2026-12-19T23:59:59.99Z');
});

test('the score is a whole percentage from 0 to 100, scaled with two places always', () => {
  const cases = [[100, '100', '1.00'], [99.6, '100', '1.00'], [0.4, '0', '0.00'], [67, '67', '0.67'], [50, '50', '0.50'], [5, '5', '0.05'], [0, '0', '0.00'],
    [-50, '0', '0.00'], [-200, '0', '0.00']];
  for (const [percent, raw, scaled] of cases) {
    assert.strictEqual(v.percentScore(percent), raw);
    assert.strictEqual(v.scaled2004(percent), scaled);
  }
});

test('texts within the formats: cut to their limits, and what the syntax would misread left out', () => {
  const long = 'ж'.repeat(300);
  assert.strictEqual(v.text12(long).length, 255);
  assert.strictEqual(v.description2004(long).length, 250);
  assert.strictEqual(v.description2004('{lang=en} Условие'), 'lang=en} Условие');
  assert.strictEqual(v.fillIn2004(long).length, 250);
  assert.strictEqual(v.fillIn2004('a[,]b'), null);
  assert.strictEqual(v.fillIn2004('{x'), null);
  assert.strictEqual(v.fillIn2004('x{[,'), 'x{[,');
});

test('interaction identifiers: letters, digits and underscores for 1.2, a URN for 2004', () => {
  assert.match(v.interactionId12(12, 50), /^[A-Za-z0-9_]+$/);
  assert.strictEqual(v.interactionId12(3, 7), 'task3_exercise7');
  assert.strictEqual(v.interactionId2004(3, 7), 'urn:pascal-drill:task3-exercise7');
});
