# SPDX-License-Identifier: MIT
"""A test case with the test build of the page open in the browser under test, and what a student sees and does on
it."""
import os
import unittest

from browser import CTRL, Browser, Server

BUILD = os.environ.get('DRILL_WEB_BUILD', os.path.join(os.path.dirname(__file__), '..', '..', 'build', 'web'))
TEST_SITE = os.path.join(BUILD, 'test-site')
SITE = os.path.join(BUILD, 'site')
SHOTS = os.environ.get('DRILL_WEB_SHOTS', os.path.join(BUILD, 'screenshots'))

CORRECT = 'Правильно !'
WRONG = 'Ошибка !!'


class PageTest(unittest.TestCase):
    folder = TEST_SITE

    @classmethod
    def setUpClass(cls):
        cls.server = Server(cls.folder)
        cls.browser = Browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.stop()

    def open(self, draws='', host='127.0.0.1'):
        url = self.server.url.replace('127.0.0.1', host) + 'index.html' + ('?draws=' + draws if draws else '')
        self.browser.open(url)

    # What the page shows.
    def cells(self):
        """The grid's 20 rows of 40 cells, as texts."""
        return self.browser.js('''
            const cells = Array.from(document.querySelectorAll('#StringGrid1 .cell'), (c) => c.textContent);
            return Array.from({length: 20}, (_, r) => cells.slice(r * 40, r * 40 + 40));''')

    def text(self, control):
        return self.browser.js('return document.getElementById(arguments[0]).textContent', control)

    def shown(self, control):
        """Whether the control is on screen; a label the program hides stays in the page, empty."""
        return self.browser.js('''
            const e = document.getElementById(arguments[0]);
            return !e.closest('[hidden]') && !(e.classList.contains('label') && e.textContent === '');''', control)

    def current(self):
        # Inside a frame the grid names no cell for a moment when the keyboard comes in.
        return tuple(self.browser.wait_until(lambda: self.browser.js('''
            const id = document.getElementById('StringGrid1').getAttribute('aria-activedescendant');
            return id && id.split('-').slice(1).map(Number);'''), 'the grid naming its current cell'))

    def blanks(self):
        return [(row.index('_'), r) for r, row in enumerate(self.cells()) if '_' in row]

    def answer(self, col, row):
        return chr(self.browser.js('return Module._drill_test_answer(arguments[0], arguments[1])', col, row))

    def layout(self):
        return self.browser.js('return Module.drillPage.layout')

    def wait_for_text(self, control, text, timeout=5.0):
        self.browser.wait_until(lambda: self.text(control) == text, '%s reads %r' % (control, text), timeout)

    # What the student does.
    def go_to(self, col, row):
        self.browser.key('Home', CTRL)
        for _ in range(row):
            self.browser.key('ArrowDown')
        for _ in range(col):
            self.browser.key('ArrowRight')
        self.assertEqual(self.current(), (col, row))

    def solve_task(self):
        blanks = self.blanks()
        self.assertTrue(blanks, 'the task shows no blank')
        for col, row in blanks:
            self.go_to(col, row)
            answer = self.answer(col, row)
            self.browser.type(answer)
            self.assertEqual(self.cells()[row][col], answer)

    def choose_help(self):
        box = self.browser.js('return document.getElementById("N1").getBoundingClientRect().toJSON()')
        self.browser.click(box['left'] + box['width'] / 2, box['top'] + box['height'] / 2)

    def screenshot(self, name):
        os.makedirs(SHOTS, exist_ok=True)
        self.browser.screenshot(os.path.join(SHOTS, self.browser.kind + '-' + name))
