# SPDX-License-Identifier: MIT
"""The window as the layout data has it, read back from the page, the help, and the scrolling client area."""
import os
import shutil
import tempfile
import unittest

from page_fixture import CORRECT, TEST_SITE, WRONG, PageTest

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
        # With the built-in exercises the whole cells in view are those of the window's own layout: 27 by 16.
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


# The widest and longest programs a teacher may write: 20 lines of 40 characters.
WIDE_LINE = " writeln('Квадрат числа:', x*x:10, y:8);"
WIDE_SET = ('Тема: Паскаль: длинные строки\nЗаданий в сеансе: 1\nЗадание\nУсловие: Сорок клеток и двадцать строк.\n'
            'Программа:\n' + (WIDE_LINE + '\n') * 20)
GRID_BOX = '''
    const g = document.getElementById('StringGrid1'), a = document.querySelector('.client-area');
    return {box: g.getBoundingClientRect().toJSON(), view: [g.clientWidth, g.clientHeight],
            last: document.getElementById('cell-39-19').getBoundingClientRect().toJSON(),
            verdict: document.getElementById('Label5').getBoundingClientRect().toJSON(),
            size: [window.innerWidth, window.innerHeight],
            scrolls: a.scrollWidth > a.clientWidth || a.scrollHeight > a.clientHeight};'''


class GrownGrid(PageTest):
    """The page with a set of the widest and longest programs beside it, alone and in a frame of a page of its own."""

    @classmethod
    def setUpClass(cls):
        cls.folder = os.path.join(tempfile.mkdtemp(), 'site')
        shutil.copytree(TEST_SITE, cls.folder)
        with open(os.path.join(cls.folder, 'exercises.txt'), 'w', encoding='utf-8') as f:
            f.write(WIDE_SET)
        with open(os.path.join(cls.folder, 'frame.html'), 'w', encoding='utf-8') as f:
            f.write('<!DOCTYPE html><title>frame</title><link rel="icon" href="data:,"><body style="margin:0">'
                    '<iframe src="index.html" width="1000" height="520" style="border:0"></iframe>')
        super().setUpClass()

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(os.path.dirname(cls.folder))

    def test_every_cell_is_in_view_at_1024x768_and_the_verdict_right_of_the_grid(self):
        self.open()
        controls = self.layout()['controls']
        grid = controls[5]
        self.assertEqual((grid['left'], grid['top'], grid['width'], grid['height']), (8, 128, 802, 482))
        self.assertEqual((controls[4]['left'], controls[4]['top']), (891, 296))
        drawn = self.browser.js(GRID_BOX)
        self.assertEqual(drawn['size'], [1024, 768])
        self.assertFalse(drawn['scrolls'])
        self.assertEqual([drawn['view'][0] // grid['colWidth'], drawn['view'][1] // grid['rowHeight']], [40, 20])
        box, last = drawn['box'], drawn['last']
        self.assertLessEqual(last['right'], box['right'] - 1)
        self.assertLessEqual(last['bottom'], box['bottom'] - 1)
        self.assertLessEqual(box['right'], 1024)
        self.assertLessEqual(box['bottom'], 768)
        # Every line whole, its one blank apart.
        self.assertEqual([''.join(row[:c]) + WIDE_LINE[c] + ''.join(row[c + 1:]) for row, (c, _) in
                          zip(self.cells(), self.blanks())], [WIDE_LINE] * 20)
        self.solve_task()
        self.wait_for_text('Label5', CORRECT)
        verdict = self.browser.js(GRID_BOX)['verdict']
        self.assertGreater(verdict['left'], box['right'])
        self.assertEqual(verdict['top'] - box['top'], 296 - 128)
        self.assertLessEqual(verdict['right'], 1024)
        self.screenshot('wide-set-1024x768.png')
        # Left at the result screen, the page asks nothing when the next test goes elsewhere.
        self.browser.wait_until(lambda: not self.shown('StringGrid1'), 'the result screen')
        self.assertEqual(self.browser.problems(), [])

    def test_in_a_small_frame_the_grown_layout_is_scaled_down_whole(self):
        self.browser.call('goto', url=self.server.url + 'frame.html')
        page = self.browser.in_frame('/index.html')
        page.wait_until(lambda: page.js('return !!window.Module && !!Module.drillPage && !!Module.drillPage.layout'),
                        'the page in the frame')
        page.wait_until(lambda: page.js(GRID_BOX)['box']['height'] < 482 * 0.9, 'the layout scaled down')
        drawn = page.js(GRID_BOX)
        self.assertFalse(drawn['scrolls'])
        box = drawn['box']
        self.assertAlmostEqual(box['width'] / box['height'], 802 / 482, delta=0.01)
        self.assertGreaterEqual(box['left'], 0)
        self.assertLessEqual(box['right'], 1000)
        self.assertLessEqual(box['bottom'], 520)
        # A click on the last cell as drawn gives the page the keyboard and selects that cell.
        cell = drawn['last']
        self.browser.click(cell['left'] + cell['width'] / 2, cell['top'] + cell['height'] / 2)
        page.wait_until(lambda: page.js('return document.getElementById("StringGrid1")'
                                        '.getAttribute("aria-activedescendant")') == 'cell-39-19', 'the last cell')
        self.browser.key('Escape')
        page.wait_until(lambda: page.js('return document.getElementById("Label5").textContent') == WRONG,
                        'the verdict')
        verdict = page.js(GRID_BOX)['verdict']
        self.assertGreater(verdict['left'], box['right'])
        self.assertLessEqual(verdict['right'], 1000)
        self.assertLessEqual(verdict['bottom'], 520)
        self.screenshot('wide-set-frame-1000x520.png')
        self.assertEqual(self.browser.problems(), [])


if __name__ == '__main__':
    unittest.main()
