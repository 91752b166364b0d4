# SPDX-License-Identifier: MIT
"""Whole runs of the packages inside a platform for tests (scorm-again as the SCORM 1.2 and 2004 API), in a frame
and in a new window, of the built-in five and of a teacher's set: every call the page makes, every value checked
against the formats Moodle's player applies, a commit as each task ends, the result committed and finished while it
is on screen and nothing after it; and a run left in the middle, finished once as the page goes."""
import datetime
import re
import time
import unittest

from page_fixture import CORRECT, WRONG
from platform_fixture import COMMIT, FINISH, INITIALIZE, LAST_ERROR, PlatformTest, seconds_of
from scorm_formats import fault

NO_GRADE = 'Результат не засчитывается\u00a0'


class PlatformRun(PlatformTest):
    def give_up(self):
        """A wrong key on the first blank, then Esc; what was typed."""
        col, row = self.blanks()[0]
        self.go_to(col, row)
        wrong = 'q' if self.answer(col, row) != 'q' else 'w'
        self.browser.type(wrong)
        self.browser.key('Escape')
        return wrong

    def solve(self):
        """Every blank restored; what was typed."""
        typed = ''
        for col, row in self.blanks():
            self.go_to(col, row)
            answer = self.answer(col, row)
            self.browser.type(answer)
            typed += answer
        return typed

    def play(self, outcomes, started, esc_in_last_pause=False, pause_keys=''):
        """The tasks solved (True) or given up; what the pupil saw and did in each, and at most how long each took:
        from the platform's page opened, or the last verdict, to the task's verdict. In each pause, pause_keys are
        typed, then the answer of the current cell once more."""
        tasks = []
        since = started
        for number, solved in enumerate(outcomes):
            statement = self.text('Label2')
            typed = self.solve() if solved else self.give_up()
            self.wait_for_text('Label5', CORRECT if solved else WRONG)
            tasks.append(dict(statement=statement, typed=typed, solved=solved, took=time.time() - since))
            since = time.time()
            if pause_keys:
                for key in pause_keys + self.answer(*self.current()):
                    self.browser.type(key)
            if esc_in_last_pause and number == len(outcomes) - 1:
                self.browser.key('Escape')
            if number < len(outcomes) - 1:
                self.browser.wait_until(lambda: self.text('Label2') != statement, 'the next task is shown')
        return tasks

    def log(self, calls):
        """The calls in the test's output, a line each, with the error code read after it."""
        print()
        for at, call in enumerate(calls):
            if call['name'] != LAST_ERROR[self.version]:
                after = calls[at + 1:at + 2]
                code = after[0]['answer'] if after and after[0]['name'] == LAST_ERROR[self.version] else '?'
                print('  %s(%s) -> %r, error %s' % (call['name'], ', '.join(map(repr, call['args'])), call['answer'],
                                                    code))

    def check_calls(self, calls):
        """Each call read its error code at once, every value is one Moodle takes, and the session was initialised
        once, first."""
        version = self.version
        names = [c['name'] for c in calls]
        self.assertEqual(names[0], INITIALIZE[version])
        self.assertEqual(names.count(INITIALIZE[version]), 1)
        for at, call in enumerate(calls):
            if call['name'] != LAST_ERROR[version]:
                self.assertEqual(names[at + 1:at + 2], [LAST_ERROR[version]], 'no error code read after %r' % call)
                self.assertNotEqual(call['answer'], 'false', call)
            else:
                self.assertEqual(call['answer'], '0', 'refused: %r' % calls[at - 1])
        for element, value in self.values(calls):
            self.assertIsNone(fault(version, element, value), '%s = %r' % (element, value))

    def check_interactions(self, values, tasks, started, ended):
        """One interaction a task, in order, with what the pupil did in it."""
        v2004 = self.version == '2004'
        by_index = {}
        for element, value in values:
            match = re.fullmatch(r'cmi\.interactions\.(\d+)\.(\w+)', element)
            if match:
                by_index.setdefault(int(match[1]), {})[match[2]] = value
        self.assertEqual(sorted(by_index), list(range(len(tasks))))
        for n, task in enumerate(tasks):
            got = by_index[n]
            number = re.fullmatch(r'Задание номер (\d)\.', task['statement'])
            kind = number[1] if number else '[1-5]'
            self.assertRegex(got['id'], ('urn:pascal-drill:task%d-exercise%s' if v2004 else 'task%d_exercise%s')
                             % (n + 1, kind) + '$')
            self.assertEqual(got['type'], 'fill-in')
            self.assertEqual(got['result'], 'correct' if task['solved'] else ('incorrect' if v2004 else 'wrong'))
            self.assertEqual(got['learner_response' if v2004 else 'student_response'], task['typed'])
            self.assertLessEqual(seconds_of(self.version, got['latency']), task['took'])
            if v2004:
                self.assertEqual(got['description'], task['statement'])
                when = datetime.datetime.strptime(got['timestamp'], '%Y-%m-%dT%H:%M:%S.%fZ').replace(
                    tzinfo=datetime.timezone.utc).timestamp()
            else:
                self.assertNotIn('description', got)
                clock = datetime.datetime.now().strftime('%Y-%m-%d ')
                when = datetime.datetime.strptime(clock + got['time'], '%Y-%m-%d %H:%M:%S').timestamp()
            self.assertTrue(started - 1 <= when <= ended, 'the task was shown at %s' % got)
        self.assertEqual(len({by_index[n]['id'] for n in by_index}), len(tasks), 'an identifier came twice')

    def expected_result(self, percent, session_time, passed):
        if self.version == '1.2':
            return [('cmi.core.score.raw', str(percent)), ('cmi.core.score.min', '0'),
                    ('cmi.core.score.max', '100'), ('cmi.core.lesson_status', passed),
                    ('cmi.core.session_time', session_time)]
        return [('cmi.score.scaled', '%.2f' % (percent / 100)), ('cmi.score.raw', str(percent)),
                ('cmi.score.min', '0'), ('cmi.score.max', '100'), ('cmi.success_status', passed),
                ('cmi.completion_status', 'completed'), ('cmi.session_time', session_time)]

    def check_committed_as_each_task_ends(self, calls, tasks):
        """Each task's interaction, once written, is committed at once."""
        names = [c['name'] for c in calls if c['name'] != LAST_ERROR[self.version]]
        elements = [c['args'][0] if c['args'] else '' for c in calls if c['name'] != LAST_ERROR[self.version]]
        for n in range(tasks):
            last = max(at for at, element in enumerate(elements) if element.startswith('cmi.interactions.%d.' % n))
            self.assertEqual(names[last + 1], COMMIT[self.version], 'task %d not committed at once' % (n + 1))

    def check_ends_with_the_finish(self, calls, before_it):
        """The finish once, the last call, right after a commit that follows the given values."""
        names = [c['name'] for c in calls if c['name'] != LAST_ERROR[self.version]]
        self.assertEqual(names.count(FINISH[self.version]), 1)
        self.assertEqual(names[-2:], [COMMIT[self.version], FINISH[self.version]], 'the finish is not the last')
        values = self.values(calls)
        self.assertEqual([element for element, _ in values[-len(before_it):]], before_it)
        self.assertEqual(calls[-1]['name'], LAST_ERROR[self.version])


class WholeRuns(PlatformRun):
    # Version, how the platform shows the page, the package, the tasks solved or given up, an Esc pressed again in
    # the last pause, the percentage, what the result screen says and whether the platform is told it passed: from
    # 65 % on the drill's table, above the lowest grade on a school's scale (50 % is a 3 there).
    RUNS = [
        ('1.2', 'frame', 'pkg12', [True, False], False, 50, NO_GRADE, 'failed'),
        ('2004', 'window', 'pkg2004', [True, True], False, 100, 'Ваша оценка 9', 'passed'),
        ('1.2', 'window', 'pkg12-set', [False, True, True], False, 67, 'Ваша оценка 6', 'passed'),
        ('2004', 'frame', 'pkg2004-set', [True, False, True], False, 67, 'Ваша оценка 6', 'passed'),
        ('1.2', 'frame', 'pkg12-set', [True, True, True], False, 100, 'Ваша оценка 9', 'passed'),
        ('2004', 'window', 'pkg2004-set', [False, False, False], True, 0, NO_GRADE, 'failed'),
        ('1.2', 'frame', 'pkg12-set', [False, False, False], False, 0, NO_GRADE, 'failed'),
        ('1.2', 'frame', 'pkg12-scale', [True, False], False, 50, 'Ваша оценка 3', 'passed'),
        ('2004', 'window', 'pkg2004-scale', [False, False], False, 0, 'Ваша оценка 2', 'failed'),
    ]

    def test_every_value_of_a_whole_run_reaches_the_platform(self):
        for version, mode, package, outcomes, esc_again, percent, says, passed in self.RUNS:
            with self.subTest(version=version, mode=mode, package=package, outcomes=outcomes):
                started = time.time()
                self.enter(version, package, mode, draws='0')
                self.give_keyboard()
                tasks = self.play(outcomes, started, esc_again)
                self.wait_for_text('Label4', says)
                # While the result is on screen, the platform has it all, committed, and the attempt finished.
                self.browser.wait_until(lambda: FINISH[version] in [c['name'] for c in self.calls()],
                                        'the attempt finished')
                ended = time.time()
                calls = self.calls()
                self.log(calls)
                self.check_calls(calls)
                self.check_committed_as_each_task_ends(calls, len(outcomes))
                result = [element for element, _ in self.expected_result(percent, '')]
                self.check_ends_with_the_finish(calls, result)
                values = self.values(calls)
                status = 'cmi.core.lesson_status' if version == '1.2' else 'cmi.completion_status'
                self.assertEqual(values[0], (status, 'incomplete'))
                self.check_interactions(values, tasks, started, ended)
                session_time = values[-1][1]
                self.assertEqual(values[-len(self.expected_result(percent, '', passed)):],
                                 self.expected_result(percent, session_time, passed))
                self.assertLessEqual(seconds_of(version, session_time), ended - started)
                # The session holds every task and the one-second pause after each but the last.
                latencies = [seconds_of(version, value) for element, value in values if element.endswith('.latency')]
                self.assertGreaterEqual(seconds_of(version, session_time), sum(latencies) + len(tasks) - 1.02)
                # The platform serves the page: no web manifest, no service worker.
                self.assertTrue(self.browser.js('return !document.querySelector("link[rel=manifest]")'))
                self.assertFalse([path for path, _ in self.server.served if 'sw.js' in path or 'webmanifest' in path])
                self.assertEqual(self.browser.problems(), [])
                # Leaving the result asks nothing and tells the platform nothing more.
                self.assertEqual(self.leave(), [])
                self.assertEqual(self.calls(), calls)
                self.assertEqual(self.top.problems(), [])


class LeftInTheMiddle(PlatformRun):
    def test_a_run_left_in_the_middle_is_incomplete_without_a_score_and_finished_once(self):
        for version, mode, package in (('1.2', 'frame', 'pkg12-set'), ('2004', 'window', 'pkg2004')):
            with self.subTest(version=version, mode=mode):
                started = time.time()
                self.enter(version, package, mode, draws='0')
                self.give_keyboard()
                tasks = self.play([False], started)
                self.browser.wait_until(lambda: self.text('Label2') != tasks[0]['statement'], 'the next task')
                ended = time.time()
                self.assertEqual(self.leave(), ['beforeunload'])
                calls = self.calls()
                self.log(calls)
                self.check_calls(calls)
                self.check_committed_as_each_task_ends(calls, len(tasks))
                session_time = 'cmi.core.session_time' if version == '1.2' else 'cmi.session_time'
                self.check_ends_with_the_finish(calls, [session_time])
                values = self.values(calls)
                self.check_interactions(values, tasks, started, ended)
                elements = [element for element, _ in values]
                self.assertFalse([e for e in elements if 'score' in e or 'success' in e or e.endswith('lesson_status')
                                  and e != elements[0]], values)
                self.assertNotIn(('cmi.completion_status', 'completed'), values)
                self.assertRegex(elements[-1], r'session_time$')
                self.assertLessEqual(seconds_of(version, values[-1][1]), time.time() - started)
                self.assertEqual(self.top.problems(), [])


class KeysInThePause(PlatformRun):
    def test_keys_typed_in_the_pause_are_not_in_the_tasks_response(self):
        for version, mode, package in (('2004', 'frame', 'pkg2004'), ('1.2', 'window', 'pkg12')):
            with self.subTest(version=version, mode=mode):
                started = time.time()
                self.enter(version, package, mode, draws='0')
                self.give_keyboard()
                # A wrong letter and a digit, then the cell's answer once more, in each pause.
                tasks = self.play([True, False], started, pause_keys='q7')
                self.wait_for_text('Label4', NO_GRADE)
                self.browser.wait_until(lambda: COMMIT[version] in [c['name'] for c in self.calls()],
                                        'the result committed')
                self.check_interactions(self.values(self.calls()), tasks, started, time.time())


if __name__ == '__main__':
    unittest.main()
