# SPDX-License-Identifier: MIT
"""What a screen reader finds, read from Chromium's own accessibility tree."""
import unittest

from page_fixture import WRONG, PageTest


def value(node, key):
    return node.get(key, {}).get('value')


def properties(node):
    return {p['name']: p['value'].get('value') for p in node.get('properties', [])}


class AccessibilityTree(PageTest):
    def setUp(self):
        self.open(draws='0')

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
        self.assertEqual(self.current_cell(), (self.cells()[0][0], '%s 1, %s 1' % (layout['rowWord'],
                                                                                  layout['columnWord'])))
        self.browser.key('ArrowRight')
        self.browser.key('ArrowRight')
        self.assertEqual(self.current_cell(), (self.cells()[0][2], 'строка 1, столбец 3'))
        self.browser.key('ArrowDown')
        self.assertEqual(self.current_cell()[1], 'строка 2, столбец 3')
        col, row = self.blanks()[0]
        self.go_to(col, row)
        self.assertEqual(self.current_cell()[0], '_')
        self.browser.type(self.answer(col, row))
        self.assertEqual(self.current_cell(),
                         (self.answer(col, row), 'строка %d, столбец %d' % (row + 1, col + 1)))

    def test_the_labels_the_program_writes_are_live_regions(self):
        live = [n for n in self.browser.accessibility_tree() if properties(n).get('live') == 'polite']
        self.assertEqual(len(live), 4)
        self.browser.key('Escape')
        self.wait_for_text('Label5', WRONG)
        texts = [value(n, 'name') for n in self.browser.accessibility_tree()
                 if value(n, 'role') == 'StaticText' and not n.get('ignored')]
        self.assertIn(WRONG, texts)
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
        self.assertEqual(self.browser.js(focused), 'StringGrid1')
        self.browser.key('Alt')
        self.browser.key('Escape')
        self.assertEqual(self.browser.js(focused), 'StringGrid1')
        self.assertTrue(self.shown('Memo1'))
        self.assertEqual(self.text('Label5'), '', 'Esc on the menu reached the grid')


if __name__ == '__main__':
    unittest.main()
