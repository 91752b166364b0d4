// SPDX-License-Identifier: MIT
// The values the page hands a learning platform: strings in the formats of SCORM 1.2 and 2004, within what the
// platforms' players check (Moodle's takes no more than two decimal places, and counts lengths in UTF-16 units).
Module.drillScormValues = (function () {
  'use strict';
  const two = (number) => String(number).padStart(2, '0');

  // A duration in whole hundredths, so that 59.996 s is one minute, never "60" seconds.
  function parts(milliseconds) {
    const hundredths = Math.max(0, Math.round(milliseconds / 10));
    return {
      hours: Math.floor(hundredths / 360000), minutes: Math.floor(hundredths / 6000) % 60,
      seconds: Math.floor(hundredths / 100) % 60, hundredths: hundredths % 100,
    };
  }

  // SCORM 1.2 CMITimespan, HH:MM:SS.SS, with two to four digits of hours.
  function timespan12(milliseconds) {
    const most = (9999 * 3600 + 59 * 60 + 59) * 1000 + 990;
    const p = parts(Math.min(milliseconds, most));
    return two(p.hours) + ':' + two(p.minutes) + ':' + two(p.seconds) + '.' + two(p.hundredths);
  }

  // SCORM 2004 timeinterval (second,10,2): PT1H2M3.45S, the larger units only where they are not zero.
  function timeinterval2004(milliseconds) {
    const p = parts(milliseconds);
    return 'PT' + (p.hours ? p.hours + 'H' : '') + (p.hours || p.minutes ? p.minutes + 'M' : '') + p.seconds + '.' +
      two(p.hundredths) + 'S';
  }

  // SCORM 1.2 CMITime: the time of day on the pupil's clock, HH:MM:SS.
  function timeOfDay12(date) {
    return two(date.getHours()) + ':' + two(date.getMinutes()) + ':' + two(date.getSeconds());
  }

  // SCORM 2004 time (second,10,0) in UTC, to the hundredth: Moodle allows a time zone only after a fraction.
  function timestamp2004(date) {
    return date.toISOString().slice(0, 22) + 'Z';
  }

  // The grading table's percentage as a score: a whole number from 0 to 100 (Esc pressed again in a pause counts
  // too, and can take the engine's percentage below 0).
  function percentScore(percent) {
    return String(Math.max(0, Math.min(100, Math.round(percent))));
  }

  // SCORM 2004 score.scaled: the score / 100, always with two decimal places, so that every score reads alike.
  function scaled2004(percent) {
    return (Number(percentScore(percent)) / 100).toFixed(2);
  }

  // Interaction identifiers: Moodle's 1.2 player takes only letters, digits and underscores; 2004 wants a long
  // identifier, a URN here.
  const interactionId12 = (task, kind) => 'task' + task + '_exercise' + kind;
  const interactionId2004 = (task, kind) => 'urn:pascal-drill:task' + task + '-exercise' + kind;

  // SCORM 1.2 CMIString255.
  const text12 = (text) => text.slice(0, 255);

  // SCORM 2004 localized string (250): a "{" at its start would be read as a language tag, so it is left out.
  const description2004 = (text) => text.replace(/^\{+/, '').slice(0, 250);

  // A SCORM 2004 fill-in response: up to 250 characters, or null where its syntax would misread the text (the item
  // delimiter "[,]", or a "{" that starts a language tag).
  function fillIn2004(text) {
    if (text.includes('[,]') || text.startsWith('{')) return null;
    return text.slice(0, 250);
  }

  return {
    timespan12, timeinterval2004, timeOfDay12, timestamp2004, percentScore, scaled2004, interactionId12,
    interactionId2004, text12, description2004, fillIn2004,
  };
})();
