// SPDX-License-Identifier: MIT
// What the page tells the learning platform it runs in, and when: the attempt started and incomplete; one
// interaction a task, committed as the task ends, so that the platform keeps every finished task even if the page
// then dies; on the result screen the score, the status and the session time, committed, and the attempt finished
// at once, while the page can still be heard (a platform that saves by a synchronous request is refused it while the
// page is being dismissed); and for a run left in the middle, the session time, committed, and the finish, as the
// page goes. A platform that refuses to start, to commit or to finish is said to the pupil in one line; the drill
// goes on. Without a platform nothing is told to anybody.
Module.drillPlatform = (function () {
  'use strict';
  const found = Module.drillScorm.find();
  const lms = found && Module.drillScorm.connect(found);
  const v = Module.drillScormValues;

  // Each version's elements and vocabulary.
  const words = lms && {
    '1.2': {
      started: [['cmi.core.lesson_status', 'incomplete']],
      count: 'cmi.interactions._count',
      interaction: (n, task) => [
        ['id', v.interactionId12(n + 1, task.kind)],
        ['type', 'fill-in'],
        ['student_response', task.typed && v.text12(task.typed)],
        ['result', task.givenUp ? 'wrong' : 'correct'],
        ['latency', v.timespan12(task.ended - task.shown)],
        ['time', v.timeOfDay12(task.shown)],
      ].map(([element, value]) => ['cmi.interactions.' + n + '.' + element, value]),
      result: (percent, passed, milliseconds) => [
        ['cmi.core.score.raw', v.percentScore(percent)],
        ['cmi.core.score.min', '0'],
        ['cmi.core.score.max', '100'],
        ['cmi.core.lesson_status', passed ? 'passed' : 'failed'],
        ['cmi.core.session_time', v.timespan12(milliseconds)],
      ],
      sessionTime: (milliseconds) => [['cmi.core.session_time', v.timespan12(milliseconds)]],
    },
    '2004': {
      started: [['cmi.completion_status', 'incomplete']],
      count: 'cmi.interactions._count',
      interaction: (n, task) => [
        ['id', v.interactionId2004(n + 1, task.kind)],
        ['type', 'fill-in'],
        ['description', v.description2004(task.statement)],
        ['learner_response', task.typed && v.fillIn2004(task.typed)],
        ['result', task.givenUp ? 'incorrect' : 'correct'],
        ['latency', v.timeinterval2004(task.ended - task.shown)],
        ['timestamp', v.timestamp2004(task.shown)],
      ].map(([element, value]) => ['cmi.interactions.' + n + '.' + element, value]),
      result: (percent, passed, milliseconds) => [
        ['cmi.score.scaled', v.scaled2004(percent)],
        ['cmi.score.raw', v.percentScore(percent)],
        ['cmi.score.min', '0'],
        ['cmi.score.max', '100'],
        ['cmi.success_status', passed ? 'passed' : 'failed'],
        ['cmi.completion_status', 'completed'],
        ['cmi.session_time', v.timeinterval2004(milliseconds)],
      ],
      sessionTime: (milliseconds) => [['cmi.session_time', v.timeinterval2004(milliseconds)]],
    },
  }[lms.version];

  // An element without a value (nothing typed, or nothing the format can carry) is not written.
  function write(pairs) {
    for (const pair of pairs) if (pair[1]) lms.setValue(pair[0], pair[1]);
  }

  let running = false;
  let tried = false;
  let sessionStart = 0;
  let interactions = 0;
  let shown = null;
  let toldPupil = false;

  // A refusal of the platform's is said once: the result is not being passed on, in the platform's words where it
  // gives any.
  function heard({ refused, why }) {
    if (!refused || toldPupil) return;
    toldPupil = true;
    const english = Module.drillPage.english;
    const line = english ? 'The result is not being passed to the learning platform'
      : 'Результат не передаётся в учебную платформу';
    Module.drillPage.showPlatformLine(line + (why ? ': ' + why : '') + '.');
  }

  // The session starts with the first task: a teacher's file with faults, shown in place of the task, reports
  // nothing.
  function taskShown() {
    if (!lms) return;
    if (!tried) {
      tried = true;
      const started = lms.initialize();
      heard(started);
      running = !started.refused;
      if (!running) return;
      sessionStart = Date.now();
      interactions = Number(lms.getValue(words.count)) || 0;
      write(words.started);
    }
    shown = new Date();
  }

  function taskEnded(kind, givenUp, statement, typed) {
    if (!running || !shown) return;
    write(words.interaction(interactions++, { kind, givenUp, statement, typed, shown, ended: new Date() }));
    shown = null;
    heard(lms.commit());
  }

  // The attempt is over with the result on screen; after it the page makes no more calls.
  function runEnded(percent, passed) {
    if (!running) return;
    running = false;
    write(words.result(percent, passed, Date.now() - sessionStart));
    heard(lms.commit());
    heard(lms.finish());
  }

  if (lms) {
    // Hidden is the last moment a browser surely gives a page that is not being left (a phone may close it
    // unseen): the platform keeps what there is.
    document.addEventListener('visibilitychange', () => {
      if (!running || document.visibilityState !== 'hidden') return;
      write(words.sessionTime(Date.now() - sessionStart));
      heard(lms.commit());
    });
    // A run left in the middle ends its session as the page goes: pagehide comes in every browser, and before the
    // page is hidden, where unload and beforeunload do not always come.
    window.addEventListener('pagehide', () => {
      if (!running) return;
      running = false;
      write(words.sessionTime(Date.now() - sessionStart));
      lms.commit();
      lms.finish();
    });
  }

  return { taskShown, taskEnded, runEnded, get present() { return !!lms; } };
})();
