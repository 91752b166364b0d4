# SPDX-License-Identifier: MIT
"""The window as the layout data has it, read back from the page, the help, and the scrolling client area."""
import unittest

from page_fixture import CORRECT, WRONG, PageTest

READ_BACK = '''
    return Array.from(document.querySelectorAll('.client-area .label, .grid, .memo'), (e) => {
      const style = getComputedStyle(e);
      return {name: e.id, left: e.offsetLeft, top: e.offsetTop, width: e.offsetWidth, height: e.offsetHeight,
              family: style.fontFamily, size: style.fontSize, color: style.color, background: style.backgroundColor};
    });'''


def rgb(color):
    return 'rgb(%d, %d, %d)' % tuple(color)


class Layout(PageTest):
    def setUp(self):
        self.open(draws='0')

    def test_every_control_stands_where_the_layout_puts_it(self):
        layout = self.layout()
        self.assertFalse(self.shown('Memo1'))
        self.choose_help()
        shown = {c['name']: c for c in self.browser.js(READ_BACK)}
        self.assertEqual(self.browser.js('return document.title'), layout['caption'])
        self.assertEqual(rgb(layout['color']),
                         self.browser.js('return getComputedStyle(document.querySelector(".client-area"))'
                                         '.backgroundColor'))
        for control in layout['controls']:
            with self.subTest(control=control['name']):
                seen = shown[control['name']]
                self.assertEqual((seen['left'], seen['top']), (control['left'], control['top']))
                if 'width' in control:
                    self.assertEqual((seen['width'], seen['height']), (control['width'], control['height']))
                font = control['font']
                self.assertEqual(seen['family'], '"%s"' % font['family'])
                self.assertEqual(seen['size'], '%dpx' % font['pixelHeight'])
                if control['name'] != 'Memo1':
                    self.assertEqual(seen['color'], rgb(font['color']))
        self.assertEqual(shown['StringGrid1']['background'], rgb(layout['controls'][5]['color']))
        self.assertEqual(self.text('Label1'), layout['controls'][0]['text'])
        self.assertEqual(self.text('Memo1'), '\n'.join(layout['controls'][6]['lines']))
        # Both faces are the shipped ones, not a fallback.
        for control in layout['controls'][0], layout['controls'][5]:
            font = control['font']
            self.assertTrue(self.browser.js('return document.fonts.check(arguments[0])',
                                            '%dpx "%s"' % (font['pixelHeight'], font['family'])))
        self.assertEqual(self.browser.js('return Array.from(document.fonts, (f) => f.status)'), ['loaded'] * 2)

    def test_the_menu_bar_is_the_windows(self):
        # 18 pixels high, its last row a light grey line, the client area right below it.
        bar = self.browser.js('''const bar = document.querySelector('.menu-bar').getBoundingClientRect();
            return [bar.top, bar.height, document.querySelector('.client-area').getBoundingClientRect().top];''')
        self.assertEqual(bar, [0, 18, 18])
        pixels = self.browser.pixels(0, 16, 300, 3)
        self.assertEqual({tuple(p) for p in pixels[1]}, {(214, 214, 214)})
        self.assertEqual({tuple(p) for p in pixels[2]}, {tuple(self.layout()['color'])})
        self.assertNotIn((214, 214, 214), {tuple(p) for p in pixels[0]})

    def test_cells_are_their_size_with_the_text_two_pixels_in_and_clipped(self):
        grid = self.layout()['controls'][5]
        cells = self.browser.js('''return ['cell-0-0', 'cell-1-0', 'cell-0-1'].map((id) => {
            const e = document.getElementById(id), style = getComputedStyle(e);
            return [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight, style.paddingLeft, style.paddingTop,
                    style.overflow];});''')
        w, h = grid['colWidth'], grid['rowHeight']
        self.assertEqual(cells, [[0, 0, w, h, '2px', '2px', 'hidden'], [w, 0, w, h, '2px', '2px', 'hidden'],
                                 [0, h, w, h, '2px', '2px', 'hidden']])
        self.assertEqual(self.browser.js('return document.querySelectorAll("#StringGrid1 [role=gridcell]").length'),
                         grid['cols'] * grid['rows'])
        # The whole cells in view are as many as the check of a teacher's file allows a program: 27 by 16.
        view = self.browser.js('const g = document.getElementById("StringGrid1"); '
                               'return [g.clientWidth, g.clientHeight];')
        self.assertEqual([view[0] // w, view[1] // h], [27, 16])


class Help(PageTest):
    def test_shown_hidden_and_hidden_by_the_next_task(self):
        self.open(draws='0')
        before = self.cells()
        self.choose_help()
        self.assertTrue(self.shown('Memo1'))
        self.screenshot('help.png')
        self.assertEqual(self.browser.js('return document.activeElement.id'), 'StringGrid1')
        # A click on the help text leaves the keyboard with the grid.
        memo = self.browser.js('return document.getElementById("Memo1").getBoundingClientRect().toJSON()')
        self.browser.click(memo['left'] + 20, memo['top'] + 20)
        self.assertEqual(self.browser.js('return document.activeElement.id'), 'StringGrid1')
        self.choose_help()
        self.assertFalse(self.shown('Memo1'))
        self.assertEqual(self.cells(), before)
        self.choose_help()
        statement = self.text('Label2')
        self.solve_task()
        self.wait_for_text('Label5', CORRECT)
        self.assertTrue(self.shown('Memo1'))
        self.browser.wait_until(lambda: self.text('Label2') != statement, 'the next task')
        self.assertFalse(self.shown('Memo1'))

    def test_the_help_still_works_on_the_result_screen(self):
        self.open(draws='2')
        for _ in range(2):
            self.browser.key('Escape')
            self.wait_for_text('Label5', WRONG)
            self.browser.wait_until(lambda: not self.shown('Label5'), 'the pause ends')
        self.browser.wait_until(lambda: not self.shown('StringGrid1'), 'the result screen')
        self.choose_help()
        self.assertTrue(self.shown('Memo1'))
        self.choose_help()
        self.assertFalse(self.shown('Memo1'))


class SmallWindow(PageTest):
    def test_the_client_area_scrolls_over_the_controls(self):
        self.browser.set_size(400, 300)
        self.open(draws='0')
        # The grid takes the focus without scrolling the area: the page opens at its top left, as the window does.
        self.assertEqual(self.browser.js('const a = document.querySelector(".client-area");'
                                         'return [a.scrollLeft, a.scrollTop, document.activeElement.id];'),
                         [0, 0, 'StringGrid1'])
        area = self.browser.js('''const a = document.querySelector('.client-area');
            a.scrollTo(10000, 10000);
            return [a.scrollWidth, a.scrollHeight, a.scrollLeft + a.clientWidth, a.scrollTop + a.clientHeight];''')
        label1 = self.layout()['controls'][0]
        grid = self.layout()['controls'][5]
        self.assertEqual(area[0], label1['left'] + label1['width'])
        self.assertEqual(area[1], grid['top'] + grid['height'])
        self.assertEqual(area[:2], area[2:])


if __name__ == '__main__':
    unittest.main()
