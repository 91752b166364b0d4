# SPDX-License-Identifier: MIT
"""The packages inside a platform that saves as Moodle's player does, by a synchronous request to its server for
every commit and the finish, which a browser refuses while a page is being dismissed: a whole run reaches the
server before its window is closed, and a run left after one task keeps that task, however it is left; a reloaded
page, which the platform refuses to start again, says so to the pupil, and so does a page whose platform refuses it
anything else; the page without a platform says nothing of one."""
import os
import time
import unittest

from browser import PAGE_UP
from page_fixture import CORRECT, SHOTS, WRONG
from platform_fixture import COMMIT, FINISH, INITIALIZE, LAST_ERROR, SET_VALUE, VERSIONS, seconds_of
from platform_runs_test import PlatformRun

NOT_PASSED = {'ru': 'Результат не передаётся в учебную платформу',
              'en': 'The result is not being passed to the learning platform'}
STATUS = {'1.2': 'cmi.core.lesson_status', '2004': 'cmi.completion_status'}
SESSION_TIME = {'1.2': 'cmi.core.session_time', '2004': 'cmi.session_time'}
RESULT = {'1.2': 'wrong', '2004': 'incorrect'}
ID = {'1.2': r'^task%d_exercise\d$', '2004': r'^urn:pascal-drill:task%d-exercise\d$'}
# The error code the test platform answers a call it is told to refuse.
CODES = {'LMSInitialize': '101', 'LMSFinish': '101', 'Commit': '391', 'Terminate': '111'}


class SavingTest(PlatformRun):
    def line(self):
        """The platform's line as the page shows it: its text, where it stands, whether a screen reader is told it."""
        return self.browser.js('''
            const line = document.getElementById('LabelNotPassed');
            const region = line.closest('[aria-live]');
            return {text: line.textContent, box: line.getBoundingClientRect().toJSON(),
                    grid: document.getElementById('StringGrid1').getBoundingClientRect().toJSON(),
                    live: region ? region.getAttribute('aria-live') : ''};''')

    def wait_for_line(self):
        self.browser.wait_until(lambda: self.line()['text'], 'the platform\'s line')
        return self.line()

    def names(self):
        return [c['name'] for c in self.calls() if c['name'] != LAST_ERROR[self.version]]

    def wait_for_call(self, name):
        self.browser.wait_until(lambda: name in self.names(), name)

    def log_all(self, what):
        print('\n%s, %s, %s (%s):' % (self.version, self.mode, what, self.top.kind), end='')
        self.log(self.calls())
        print('  requests the browser did not send: %s' % (self.blocked() or 'none'))

    def check_given_up_task_reached_the_server(self):
        saved = self.committed()
        self.assertEqual(saved.get(STATUS[self.version]), 'incomplete', saved)
        self.assertEqual(saved.get('cmi.interactions.0.result'), RESULT[self.version], saved)
        self.assertRegex(saved.get('cmi.interactions.0.id', ''), ID[self.version] % 1)
        self.assertNotIn('cmi.interactions.1.result', saved)


class Saving(SavingTest):
    def test_a_whole_run_reaches_the_server_before_its_window_is_closed(self):
        for version in VERSIONS:
            for mode in ('frame', 'window'):
                with self.subTest(version=version, mode=mode):
                    started = time.time()
                    self.enter(version, 'pkg' + version.replace('.', ''), mode, draws='0', saving=True)
                    self.give_keyboard()
                    self.play([True, False], started)
                    self.wait_for_call(FINISH[version])
                    took = time.time() - started
                    before = self.calls()
                    names = self.names()
                    # A commit as each task ends, and the finish right after the result's commit, the last call.
                    self.assertEqual([n for n in names if n != SET_VALUE[version]],
                                     [INITIALIZE[version], 'LMSGetValue' if version == '1.2' else 'GetValue'] +
                                     [COMMIT[version]] * 3 + [FINISH[version]])
                    self.assertEqual(names[-2:], [COMMIT[version], FINISH[version]])
                    self.assertTrue(all(c['answer'] != 'false' for c in before), before)
                    self.close_window()
                    self.assertEqual(self.calls(), before, 'a call after the finish')
                    self.log_all('a whole run, then the window closed')
                    saved = self.committed()
                    if version == '1.2':
                        self.assertEqual((saved['cmi.core.score.raw'], saved['cmi.core.lesson_status']),
                                         ('50', 'failed'))
                    else:
                        self.assertEqual((saved['cmi.score.scaled'], saved['cmi.score.raw'],
                                          saved['cmi.completion_status'], saved['cmi.success_status']),
                                         ('0.50', '50', 'completed', 'failed'))
                    self.assertEqual([saved['cmi.interactions.%d.result' % n] for n in (0, 1)],
                                     ['correct', RESULT[version]])
                    for n in (0, 1):
                        self.assertRegex(saved['cmi.interactions.%d.id' % n], ID[version] % (n + 1))
                    self.assertGreater(seconds_of(version, saved[SESSION_TIME[version]]), 1)
                    self.assertLessEqual(seconds_of(version, saved[SESSION_TIME[version]]), took)

    # How a run is left after its first task.
    WAYS = ('close_window', 'platform_away', 'reload')

    def test_a_run_left_after_one_task_keeps_the_task_on_the_server(self):
        for way in self.WAYS:
            for version in VERSIONS:
                for mode in ('frame', 'window'):
                    with self.subTest(way=way, version=version, mode=mode):
                        started = time.time()
                        self.enter(version, 'pkg' + version.replace('.', '') + '-set', mode, draws='0', saving=True)
                        self.give_keyboard()
                        tasks = self.play([False], started)
                        self.browser.wait_until(lambda: self.text('Label2') != tasks[0]['statement'], 'the next task')
                        getattr(self, way)()
                        if way == 'reload':
                            self.check_told_after_reload()
                        self.log_all('a run left after one task: ' + way)
                        self.check_given_up_task_reached_the_server()

    def check_told_after_reload(self):
        """The platform refuses the page's second start: the pupil is told, under the grid, and the drill goes
        on."""
        line = self.wait_for_line()
        self.assertRegex(line['text'], '^' + NOT_PASSED['ru'] + ': .+\\.$')
        self.assertGreaterEqual(line['box']['top'], line['grid']['bottom'])
        self.assertEqual(line['live'], 'polite')
        self.give_keyboard()
        self.browser.key('Escape')
        self.wait_for_text('Label5', WRONG)
        names = [c['name'] for c in self.calls()]
        self.assertEqual(names.count(INITIALIZE[self.version]), 2)
        self.assertEqual(names[names.index(INITIALIZE[self.version], names.index(INITIALIZE[self.version]) + 1):][:2],
                         [INITIALIZE[self.version], LAST_ERROR[self.version]])
        self.assertNotIn(COMMIT[self.version], names[names.index(FINISH[self.version]) + 1:])


class Refusals(SavingTest):
    # The version, the call the platform refuses, the browser's language, and whether the line comes while the first
    # task is on screen (else on the result screen).
    CASES = [
        ('1.2', 'LMSInitialize', 'ru', True),
        ('2004', 'Commit', 'ru', True),
        ('2004', 'Terminate', 'en', False),
        ('1.2', 'LMSFinish', 'ru', False),
    ]

    def test_a_refusal_is_told_in_one_line_and_the_drill_goes_on(self):
        for version, refused, language, during_task in self.CASES:
            with self.subTest(version=version, refused=refused, language=language):
                script = self.top.on_new_document(
                    'Object.defineProperty(Navigator.prototype, "language", {get: () => "%s"})' % language)
                try:
                    self.top.warnings()
                    self.enter(version, 'pkg' + version.replace('.', ''), draws='0', refuse=refused)
                    self.give_keyboard()
                    first = self.play([False], time.time())[0]
                    self.browser.wait_until(lambda: self.text('Label2') != first['statement'], 'the next task')
                    if during_task:
                        line = self.wait_for_line()
                        self.assertGreaterEqual(line['box']['top'], line['grid']['bottom'])
                        self.assertLessEqual(line['box']['bottom'], self.frame_box()['height'])
                        self.shoot('%s-%s-task' % (version, refused))
                    self.play([True], time.time())
                    self.wait_for_text('Label4', 'Результат не засчитывается\u00a0')
                    line = self.wait_for_line()
                    words = self.top.js('return platform.api.%s(arguments[0])' % (
                        'GetErrorString' if version == '2004' else 'LMSGetErrorString'), CODES[refused])
                    self.assertEqual(line['text'], '%s: %s.' % (NOT_PASSED[language], words))
                    self.assertEqual(line['live'], 'polite')
                    self.shoot('%s-%s-result' % (version, refused))
                    # Under the result's three lines, where the desktop says a record was not saved.
                    result = self.browser.js('return document.getElementById("Label4").getBoundingClientRect()'
                                             '.toJSON()')
                    layout = self.layout()['notPassed']
                    self.assertGreater(line['box']['top'], result['bottom'] - 1)
                    self.assertAlmostEqual(line['box']['left'], result['left'], delta=1)
                    self.assertEqual((layout['left'], layout['top']), (300, 290))
                    warnings = self.top.warnings()
                    self.assertTrue([w for w in warnings if 'refused ' + refused in w], warnings)
                    self.assertEqual(self.browser.problems(), [])
                finally:
                    self.top.forget_new_document(script)


    def shoot(self, name):
        os.makedirs(SHOTS, exist_ok=True)
        self.top.screenshot(os.path.join(SHOTS, '%s-platform-line-%s.png' % (self.top.kind, name)))


class Alone(SavingTest):
    def test_the_page_without_a_platform_says_nothing_of_one(self):
        self.top.only_first_page()
        self.mode = 'alone'
        self.browser.open(self.server.url + 'pkg12/index.html?draws=0')
        self.browser.key('Escape')
        self.wait_for_text('Label5', WRONG)
        self.reload()
        self.browser.wait_until(lambda: self.browser.js('return ' + PAGE_UP), 'the page is up again')
        self.solve_task()
        self.wait_for_text('Label5', CORRECT)
        self.assertFalse(self.browser.js('return Module.drillPlatform.present'))
        self.assertFalse(self.browser.js('return !!document.getElementById("LabelNotPassed")'))
        self.assertEqual(self.server.httpd.commits, {})
        self.assertEqual(self.browser.problems(), [])


if __name__ == '__main__':
    unittest.main()
