# SPDX-License-Identifier: MIT
"""What a screen reader finds: Chromium's own accessibility tree, and in Firefox the objects its tree holds by role
and name (what WebDriver BiDi can ask of it)."""
import unittest

from page_fixture import WRONG, PageTest


def value(node, key):
    return node.get(key, {}).get('value')


def properties(node):
    return {p['name']: p['value'].get('value') for p in node.get('properties', [])}


class AccessibilityTree(PageTest):
    def setUp(self):
        if self.browser.kind != 'chromium' and self._testMethodName != 'test_roles_and_names_in_every_browser':
            self.skipTest('the whole accessibility tree, through the DevTools protocol: Chromium only')
        self.open(draws='0')

    def test_roles_and_names_in_every_browser(self):
        layout = self.layout()
        self.assertEqual(self.browser.accessible_ids('grid', layout['controls'][5]['accessibleName']),
                         ['StringGrid1'])
        self.assertEqual(self.browser.accessible_ids('button', layout['menuCaption']), ['N1'])
        # The help text is in the tree only while it is shown; the hidden grid is not, on the result screen.
        self.assertEqual(self.browser.accessible_ids('textbox', layout['menuCaption']), [])
        self.choose_help()
        self.assertEqual(self.browser.accessible_ids('textbox', layout['menuCaption']), ['Memo1'])
        for _ in range(2):
            self.browser.key('Escape')
            self.wait_for_text('Label5', WRONG)
            self.browser.wait_until(lambda: not self.shown('Label5'), 'the pause ends')
        self.browser.wait_until(lambda: not self.shown('StringGrid1'), 'the result screen')
        self.assertEqual(self.browser.accessible_ids('grid', layout['controls'][5]['accessibleName']), [])

    def nodes(self, role):
        return [n for n in self.browser.accessibility_tree() if value(n, 'role') == role and not n.get('ignored')]

    def current_cell(self):
        cells = [n for n in self.nodes('gridcell') if properties(n).get('selected')]
        self.assertEqual(len(cells), 1)
        return value(cells[0], 'name'), value(cells[0], 'description')

    def test_the_grid_and_its_current_cell(self):
        layout = self.layout()['controls'][5]
        [grid] = self.nodes('grid')
        self.assertEqual(value(grid, 'name'), layout['accessibleName'])
        self.assertTrue(properties(grid).get('focused'))
        # The edit context that takes an input method's text leaves the grid read-only to a screen reader.
        self.assertTrue(properties(grid).get('readonly'))
        # The page tells its first cell as it starts, the way it tells a key's effect: its character, then its place.
        first = self.cells()[0][0]
        self.assertEqual(self.current_cell(), (first, '%s, %s 1, %s 1' % (first, layout['rowWord'],
                                                                         layout['columnWord'])))
        self.browser.key('ArrowRight')
        self.browser.key('ArrowRight')
        self.assertEqual(self.current_cell(), (self.cells()[0][2], 'строка 1, столбец 3'))
        # The second line is indented: a space is described by its word first, where its blank text would be said
        # as nothing.
        self.browser.key('ArrowDown')
        self.assertEqual(self.current_cell()[1], 'пробел, строка 2, столбец 3')
        col, row = self.blanks()[0]
        self.go_to(col, row)
        self.assertEqual(self.current_cell()[0], '_')
        # A key's effect is told as the current cell's description: its character, then its place.
        place = 'строка %d, столбец %d' % (row + 1, col + 1)
        self.browser.type('9')
        self.assertEqual(self.current_cell(), ('_', '_, ' + place))
        self.browser.type(self.answer(col, row))
        self.assertEqual(self.current_cell(), (self.answer(col, row), self.answer(col, row) + ', ' + place))
        # Once the focus has gone on, the cell is its place alone again.
        self.browser.key('ArrowRight')
        self.browser.wait_until(lambda: self.browser.js(
            'return document.getElementById(arguments[0]).getAttribute("aria-description")',
            'cell-%d-%d' % (col, row)) == place, 'the left cell told its place alone')

    def test_the_labels_the_program_writes_are_two_live_regions(self):
        # The statement's lines (the result's at the end) are one region and one text, the verdict the other.
        live = [n for n in self.browser.accessibility_tree() if properties(n).get('live') == 'polite' and
                properties(n).get('atomic')]
        self.assertEqual(len(live), 2)
        self.browser.key('Escape')
        self.wait_for_text('Label5', WRONG)
        texts = [value(n, 'name') for n in self.browser.accessibility_tree()
                 if value(n, 'role') == 'StaticText' and not n.get('ignored')]
        self.assertIn(WRONG, texts)
        self.assertIn(self.text('Label2'), texts)
        verdict = [n for n in self.browser.accessibility_tree() if value(n, 'description') == self.layout()[
            'controls'][4]['description']]
        self.assertEqual(len(verdict), 1)
        self.assertEqual(properties(verdict[0]).get('live'), 'polite')

    def test_the_help_button_says_whether_the_help_is_shown(self):
        def button():
            [node] = [n for n in self.nodes('button') if value(n, 'name') == self.layout()['menuCaption']]
            return properties(node).get('expanded')

        self.assertIs(button(), False)
        self.choose_help()
        self.assertIs(button(), True)
        [memo] = [n for n in self.nodes('textbox') if value(n, 'name') == self.layout()['menuCaption']]
        self.assertTrue(properties(memo).get('readonly'))
        self.choose_help()
        self.assertIs(button(), False)

    def test_alt_leads_to_the_help_button_and_back(self):
        focused = 'return document.activeElement.id'
        self.browser.key('Alt')
        self.assertEqual(self.browser.js(focused), 'N1')
        [node] = [n for n in self.nodes('button') if properties(n).get('focused')]
        self.assertEqual(value(node, 'name'), self.layout()['menuCaption'])
        self.browser.key('Enter')
        self.assertTrue(self.shown('Memo1'))
        # The button keeps the focus while its new state is told on it, then the grid takes it.
        self.browser.wait_until(lambda: self.browser.js(focused) == 'StringGrid1', 'the grid with the keyboard')
        self.browser.key('Alt')
        self.browser.key('Escape')
        self.assertEqual(self.browser.js(focused), 'StringGrid1')
        self.assertTrue(self.shown('Memo1'))
        self.assertEqual(self.text('Label5'), '', 'Esc on the menu reached the grid')


if __name__ == '__main__':
    unittest.main()
