# SPDX-License-Identifier: MIT
"""The package's page inside a platform for tests, beside whole runs: a platform of another origin, a teacher's
faulty set, a frame smaller than the layout, a value the platform refuses, and the keyboard given by Tab."""
import os
import unittest

from page_fixture import SHOTS, WRONG
from platform_fixture import COMMIT, FINISH, SET_VALUE, PlatformTest


class Platform(PlatformTest):
    def test_an_api_in_a_parent_of_another_origin_is_passed_over_and_the_page_plays_alone(self):
        self.enter('1.2', 'pkg12', platform_host='localhost')
        # By Tab from the platform: headless Firefox, driven over WebDriver BiDi, does not move the keyboard into a
        # frame of another origin on a click.
        self.tab_into_the_frame()
        self.browser.key('Escape')
        self.wait_for_text('Label5', WRONG)
        self.assertEqual(self.top.problems(), [])
        self.assertEqual(self.calls(), [])
        self.assertFalse(self.browser.js('return Module.drillPlatform.present'))
        self.assertEqual(self.top.problems(), [])

    def test_a_teachers_faulty_set_in_the_package_shows_its_faults_and_reports_nothing(self):
        self.enter('2004', 'pkg2004-faulty')
        self.browser.wait_until(lambda: self.browser.js('return !!document.querySelector(".faults li")'),
                                'the faults shown')
        self.assertFalse(self.shown('StringGrid1'))
        self.assertEqual(self.calls(), [])
        self.leave()
        self.assertEqual(self.calls(), [])
        self.assertEqual(self.top.problems(), [])

    def grid_as_drawn(self):
        return self.browser.js('''
            const box = document.getElementById('StringGrid1').getBoundingClientRect();
            const page = document.documentElement, client = document.querySelector('.client-area');
            return {box: box.toJSON(), width: innerWidth, height: innerHeight,
                    scrolls: page.scrollWidth > page.clientWidth || page.scrollHeight > page.clientHeight ||
                             client.scrollWidth > client.clientWidth || client.scrollHeight > client.clientHeight};''')

    def test_a_frame_smaller_than_the_layout_shows_it_whole_scaled_down(self):
        self.enter('1.2', 'pkg12', width=1000, height=520)
        self.give_keyboard()
        self.browser.wait_until(lambda: self.grid_as_drawn()['box']['height'] < 400, 'the layout scaled down')
        drawn = self.grid_as_drawn()
        self.assertFalse(drawn['scrolls'])
        self.assertEqual((drawn['width'], drawn['height']), (1000, 520))
        box = drawn['box']
        self.assertGreaterEqual(box['left'], 0)
        self.assertLessEqual(box['bottom'], 520)
        self.assertLessEqual(box['right'], 1000)
        # In proportion: 550 by 400 in the layout.
        self.assertAlmostEqual(box['width'] / box['height'], 550 / 400, delta=0.01)
        os.makedirs(SHOTS, exist_ok=True)
        self.top.screenshot(os.path.join(SHOTS, self.top.kind + '-platform-frame-1000x520.png'))
        # A click on a cell as drawn selects that cell.
        cell = self.browser.js('return document.getElementById("cell-12-4").getBoundingClientRect().toJSON()')
        frame = self.frame_box()
        self.top.click(frame['left'] + cell['left'] + cell['width'] / 2, frame['top'] + cell['top'] + cell['height'] / 2)
        self.assertEqual(self.current(), (12, 4))
        self.assertEqual(self.top.problems(), [])

    def test_a_frame_of_the_layouts_size_or_larger_changes_nothing(self):
        self.enter('2004', 'pkg2004', width=1100, height=700)
        self.give_keyboard()
        drawn = self.grid_as_drawn()
        self.assertEqual((drawn['box']['width'], drawn['box']['height']), (550, 400))
        self.assertFalse(drawn['scrolls'])
        self.assertEqual(self.browser.js('return document.body.style.transform'), '')
        self.assertEqual(self.top.problems(), [])

    def test_a_value_the_platform_refuses_is_warned_once_and_the_run_goes_on(self):
        self.enter('1.2', 'pkg12', refuse='cmi.core.session_time')
        self.top.warnings()
        self.give_keyboard()
        for task in range(2):
            statement = self.text('Label2')
            self.browser.key('Escape')
            self.wait_for_text('Label5', WRONG)
            if task == 0:
                self.browser.wait_until(lambda: self.text('Label2') != statement, 'the next task')
        self.wait_for_text('Label2', 'Всего заданий  2')
        self.browser.wait_until(lambda: COMMIT['1.2'] in [c['name'] for c in self.calls()], 'the result committed')
        self.leave()
        warnings = self.top.warnings()
        self.assertEqual(len(warnings), 1, warnings)
        self.assertIn('LMSSetValue("cmi.core.session_time"', warnings[0])
        self.assertIn('405', warnings[0])
        calls = self.calls()
        self.assertIn(('cmi.core.score.raw', '0'), [tuple(c['args']) for c in calls if c['name'] == SET_VALUE['1.2']])
        self.assertEqual([c['name'] for c in calls].count(FINISH['1.2']), 1)
        self.assertEqual(self.top.problems(), [])

    def tab_into_the_frame(self):
        self.top.js('document.getElementById("before").focus()')
        self.top.key('Tab')
        self.browser.wait_until(lambda: self.top.js('return document.activeElement.tagName === "IFRAME"'),
                                'the frame has the keyboard')

    def test_the_keyboard_stays_with_the_platform_until_tab_and_the_grid_names_its_cell_again(self):
        self.enter('2004', 'pkg2004')
        self.browser.wait_until(lambda: self.browser.js('return !!document.getElementById("Label2").textContent'),
                                'the statement shown')
        self.assertNotEqual(self.top.js('return document.activeElement.tagName'), 'IFRAME')
        self.tab_into_the_frame()
        # For a moment the grid names no cell, then the one it had, and the next one after a move.
        named = '''
            const grid = document.getElementById('StringGrid1');
            const cell = document.getElementById(grid.getAttribute('aria-activedescendant'));
            return !!cell && cell.getAttribute('aria-selected') === 'true' &&
                document.querySelectorAll('[aria-selected="true"]').length === 1 && cell.id === arguments[0];'''
        self.browser.wait_until(lambda: self.browser.js(named, 'cell-0-0'), 'the first cell named current again')
        self.browser.key('ArrowRight')
        self.browser.wait_until(lambda: self.browser.js(named, 'cell-1-0'), 'the next cell named current')
        # A key with the keyboard on the frame's page rather than on the grid, where Tab may leave it, goes to the grid.
        self.browser.js('document.activeElement.blur()')
        self.browser.key('ArrowRight')
        self.browser.wait_until(lambda: self.browser.js(named, 'cell-2-0'), 'the key taken by the grid')
        self.assertEqual(self.browser.js('return document.activeElement.id'), 'StringGrid1')
        self.assertEqual(self.top.problems(), [])

    def test_tab_from_the_platform_gives_the_keyboard_to_the_grid(self):
        self.enter('2004', 'pkg2004')
        self.tab_into_the_frame()
        self.browser.key('Escape')
        self.wait_for_text('Label5', WRONG)
        self.assertEqual(self.top.problems(), [])


if __name__ == '__main__':
    unittest.main()
