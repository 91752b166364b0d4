# SPDX-License-Identifier: MIT
"""Typing, the keys that type nothing, and moving the current cell with keys, clicks and the wheel."""
import unittest

from browser import ALT, CTRL, META
from page_fixture import PageTest


class Typing(PageTest):
    def setUp(self):
        self.open(draws='0')

    def test_a_wrong_character_shows_the_blank(self):
        col, row = self.blanks()[1]
        self.go_to(col, row)
        wrong = 'z' if self.answer(col, row) != 'z' else 'q'
        self.browser.type(wrong)
        self.assertEqual(self.cells()[row][col], '_')
        # Also on a character that was never hidden.
        visible = next(c for c, ch in enumerate(self.cells()[row]) if ch.strip() and ch != '_' and ch != wrong)
        self.go_to(visible, row)
        self.browser.type(wrong)
        self.assertEqual(self.cells()[row][visible], '_')

    def test_ignored_keys_change_nothing(self):
        # On a blank and on a visible character, where a key taken for a wrong one would show "_": Cyrillic letters
        # whose codes cut to a byte are Latin ones (с to A, ф to D, ж to 6).
        blank = self.blanks()[0]
        visible = (0, 0) if blank != (0, 0) else (1, 0)
        for col, row in (blank, visible):
            self.go_to(col, row)
            answer = self.answer(col, row) if (col, row) == blank else 'z'
            before = self.cells()
            cases = [('ж', 0), ('с', 0), ('ф', 0), (' ', 0), ('C', 0), ('中', 0), ('ä', 0), (answer, CTRL),
                     (answer, ALT), (answer, META)]
            for character, modifiers in cases:
                with self.subTest(cell=(col, row), character=character, modifiers=modifiers):
                    self.browser.type(character, modifiers)
                    self.assertEqual(self.cells(), before)
            for key in ('Tab', 'Enter', 'F5'):
                with self.subTest(cell=(col, row), key=key):
                    self.browser.key(key)
                    self.assertEqual(self.cells(), before)
            self.assertEqual(self.current(), (col, row))
            self.assertEqual(self.browser.js('return document.activeElement.id'), 'StringGrid1')

    def test_alt_with_another_key_leaves_the_keyboard_with_the_grid(self):
        # Alt+Shift is how a pupil switches between the Russian and the Latin layout; Alt with a letter is the
        # browser's. Neither leads to the menu: the next letters are typed into the grid, on a visible character
        # where a wrong one shows "_" and the right one brings it back.
        col = next(c for c, ch in enumerate(self.cells()[0]) if ch not in ('_', ' '))
        self.go_to(col, 0)
        right = self.cells()[0][col]
        wrong = 'z' if right != 'z' else 'q'
        for other in ('Shift', 'x'):
            for alt_first in (True, False):
                with self.subTest(other=other, alt_let_go_first=alt_first):
                    self.browser.key_down('Alt')
                    self.browser.key_down(other)
                    for key in (('Alt', other) if alt_first else (other, 'Alt')):
                        self.browser.key_up(key)
                    self.assertEqual(self.browser.js('return document.activeElement.id'), 'StringGrid1')
                    self.browser.type(wrong)
                    self.assertEqual(self.cells()[0][col], '_')
                    self.browser.type(right)
                    self.assertEqual(self.cells()[0][col], right)

    def test_altgr_reported_as_ctrl_alt_types(self):
        col, row = self.blanks()[0]
        self.go_to(col, row)
        answer = self.answer(col, row)
        self.browser.type(answer, CTRL | ALT)
        self.assertEqual(self.cells()[row][col], answer)

    def chromium_only(self):
        if self.browser.kind != 'chromium':
            self.skipTest('the DevTools protocol\'s input events, Chromium only')

    def test_a_dead_key_types_nothing(self):
        self.chromium_only()
        before = self.cells()
        self.browser.cdp('Input.dispatchKeyEvent', type='rawKeyDown', key='Dead', code='Quote',
                         windowsVirtualKeyCode=222)
        self.browser.cdp('Input.dispatchKeyEvent', type='keyUp', key='Dead', code='Quote', windowsVirtualKeyCode=222)
        self.assertEqual(self.cells(), before)

    def test_an_input_method_types_only_what_it_commits(self):
        self.chromium_only()
        col, row = self.blanks()[0]
        self.go_to(col, row)
        answer = self.answer(col, row)
        before = self.cells()
        compose = lambda text: self.browser.cdp('Input.imeSetComposition', text=text, selectionStart=len(text),
                                                selectionEnd=len(text))
        # Composing shows nothing in the grid; a cancelled composition types nothing.
        compose('z')
        compose('zq')
        self.assertEqual(self.cells(), before)
        compose('')
        self.assertEqual(self.cells(), before)
        # A commit types its characters in turn; one without a Windows-1251 code is dropped.
        compose('z')
        self.browser.cdp('Input.insertText', text='中' + answer)
        self.assertEqual(self.cells()[row][col], answer)
        self.assertEqual(self.current(), (col, row))
        self.assertEqual(self.browser.js('return document.activeElement.id'), 'StringGrid1')


class Moving(PageTest):
    def setUp(self):
        self.open(draws='0')

    def cell_in_view(self, col, row):
        return self.browser.js('''
            const grid = document.getElementById('StringGrid1').getBoundingClientRect();
            const cell = document.getElementById('cell-' + arguments[0] + '-' + arguments[1]).getBoundingClientRect();
            return cell.left >= grid.left && cell.top >= grid.top && cell.right <= grid.right &&
                cell.bottom <= grid.bottom;''', col, row)

    def test_keys_move_the_current_cell_and_the_view_follows(self):
        self.assertEqual(self.current(), (0, 0))
        steps = [('ArrowRight', 0, (1, 0)), ('ArrowDown', 0, (1, 1)), ('End', 0, (39, 1)), ('Home', 0, (0, 1)),
                 ('End', CTRL, (39, 19)), ('ArrowLeft', 0, (38, 19)), ('Home', CTRL, (0, 0)),
                 ('PageDown', 0, (0, 16)), ('PageUp', 0, (0, 0)), ('ArrowUp', 0, (0, 0))]
        for key, modifiers, expected in steps:
            with self.subTest(key=key, modifiers=modifiers):
                self.browser.key(key, modifiers)
                self.assertEqual(self.current(), expected)
                self.assertTrue(self.cell_in_view(*expected))

    def test_a_click_and_the_wheel_move_the_current_cell(self):
        layout = self.layout()['controls'][5]
        box = self.browser.js('return document.getElementById("StringGrid1").getBoundingClientRect().toJSON()')
        x = box['left'] + 1 + 3 * layout['colWidth'] + 5
        y = box['top'] + 1 + 2 * layout['rowHeight'] + 5
        self.browser.click(x, y)
        self.assertEqual(self.current(), (3, 2))
        self.browser.wheel(x, y, 100)
        self.assertEqual(self.current(), (3, 3))
        self.browser.wheel(x, y, -200)
        self.assertEqual(self.current(), (3, 1))
        # Outside the cells, on the border, nothing moves.
        self.browser.click(box['left'], box['top'])
        self.assertEqual(self.current(), (3, 1))


if __name__ == '__main__':
    unittest.main()
