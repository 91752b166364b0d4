// SPDX-License-Identifier: MIT
// What the page tells the learning platform it runs in, and when: the attempt started and incomplete; one
// interaction a task, as the task ends; the score and the status on the result screen, committed at once; and the
// end of the session, once, when the page goes. Without a platform nothing is told to anybody.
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
  let resultSent = false;

  // The session starts with the first task: a teacher's file with faults, shown in place of the task, reports
  // nothing.
  function taskShown() {
    if (!lms) return;
    if (!tried) {
      tried = true;
      running = lms.initialize();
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
  }

  // While the result is on screen: a platform that is left without the page being told it goes keeps the result.
  function runEnded(percent, passed) {
    if (!running) return;
    write(words.result(percent, passed, Date.now() - sessionStart));
    resultSent = true;
    lms.commit();
  }

  // What a run left in the middle has: the attempt incomplete, without a score, and how long it took.
  function saveSoFar() {
    if (!resultSent) write(words.sessionTime(Date.now() - sessionStart));
  }

  if (lms) {
    // Hidden is the last moment a browser surely gives a page (a phone may close it unseen): the platform keeps
    // what there is. The page going ends the session, once; unload and beforeunload are not relied on, since a
    // browser does not run them in every case.
    document.addEventListener('visibilitychange', () => {
      if (!running || document.visibilityState !== 'hidden') return;
      saveSoFar();
      lms.commit();
    });
    window.addEventListener('pagehide', () => {
      if (!running) return;
      running = false;
      saveSoFar();
      lms.finish();
    });
  }

  return { taskShown, taskEnded, runEnded, get present() { return !!lms; } };
})();
