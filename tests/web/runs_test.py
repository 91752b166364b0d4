# SPDX-License-Identifier: MIT
"""Whole runs and the pause, played with real key events."""
import unittest

from page_fixture import CORRECT, WRONG, PageTest


class WholeRuns(PageTest):
    def test_every_blank_restored_gives_grade_nine(self):
        self.open(draws='0')
        self.screenshot('start.png')
        for task in range(2):
            statement = self.text('Label2')
            self.solve_task()
            self.wait_for_text('Label5', CORRECT)
            self.assertTrue(self.shown('Label5'))
            if task == 0:
                self.browser.wait_until(lambda: self.text('Label2') != statement, 'the second task is shown')
                self.assertFalse(self.shown('Label5'))
        self.wait_for_text('Label4', 'Ваша оценка 9')
        self.assertEqual(self.text('Label2'), 'Всего заданий  2')
        self.assertEqual(self.text('Label3'), 'Всего ошибок   0')
        self.assertFalse(self.shown('StringGrid1'))
        positions = self.browser.js('''return ['Label2', 'Label3', 'Label4'].map((id) => {
            const e = document.getElementById(id); return [e.offsetLeft, e.offsetTop]; });''')
        self.assertEqual(positions, [[300, 200], [300, 230], [300, 260]])
        self.screenshot('result.png')
        # The result screen takes no key.
        self.browser.key('Escape')
        self.assertEqual(self.text('Label3'), 'Всего ошибок   0')

    def test_esc_in_both_tasks_is_not_counted(self):
        self.open(draws='3')
        for task in range(2):
            statement = self.text('Label2')
            self.browser.key('Escape')
            self.wait_for_text('Label5', WRONG)
            if task == 0:
                self.browser.wait_until(lambda: self.text('Label2') != statement, 'the second task is shown')
        self.wait_for_text('Label4', 'Результат не засчитывается\u00a0')
        self.assertEqual(self.text('Label3'), 'Всего ошибок   2')


class Pause(PageTest):
    def test_a_second_esc_in_the_pause_counts_and_does_not_lengthen_it(self):
        self.open(draws='1')
        # Times of the verdict and of the next task, taken in the page as the DOM changes.
        self.browser.js('''
            window.moments = {};
            const first = document.getElementById('Label2').textContent;
            new MutationObserver(() => {
              const verdict = document.getElementById('Label5').textContent, next = document.getElementById('Label2');
              if (verdict && !moments.verdict) moments.verdict = performance.now();
              if (next.textContent !== first && !moments.next) moments.next = performance.now();
            }).observe(document.body, {subtree: true, childList: true, characterData: true, attributes: true});''')
        # What a screen reader is told of the verdict's live region.
        region = 'return document.getElementById("Label5").closest("[aria-live]").innerText'
        self.browser.key('Escape')
        self.wait_for_text('Label5', WRONG)
        told = self.browser.js(region)
        self.browser.wait_until(lambda: self.browser.js(
            'return performance.now() - moments.verdict >= 500'), 'half the pause has gone')
        self.browser.key('Escape')
        self.assertEqual(self.text('Label5'), WRONG)
        # Orca drops a region's text that is the same as the one it was told last: the verdict given again reads
        # otherwise.
        told_again = self.browser.js(region)
        self.assertEqual([told.strip(), told_again.strip()], [WRONG, WRONG])
        self.assertNotEqual(told_again, told)
        moments = self.browser.wait_until(lambda: self.browser.js('return moments.next && moments'), 'the next task',
                                          timeout=5)
        pause = moments['next'] - moments['verdict']
        self.assertGreaterEqual(pause, 995)
        self.assertLess(pause, 1400, 'the second Esc restarted the pause')
        self.assertFalse(self.shown('Label5'))
        self.browser.key('Escape')
        self.wait_for_text('Label5', WRONG)
        self.wait_for_text('Label3', 'Всего ошибок   3')


if __name__ == '__main__':
    unittest.main()
