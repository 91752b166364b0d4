# SPDX-License-Identifier: MIT
"""The teacher's preview, over HTTP and from the disk: each exercise drawn as the pupil's page draws it, the cells
its blank may fall on marked; one exercise played alone in the pupil's page, and a whole run of the set."""
import os
import pathlib
import unittest

from browser import CTRL, Browser, Server
from page_fixture import CORRECT, TEST_SITE, WRONG
from teacher_fixture import TeacherPageTest

EXAMPLES = os.path.join(os.path.dirname(__file__), '..', '..', 'examples')
# A set whose second exercise needs the grown grid: a line of 34 characters and 18 lines.
GROWN = ('Тема: Длинные строки.\nЗаданий в сеансе: 2\n\n'
         'Задание 1\nУсловие: Короткая программа.\nПрограмма:\nprogram p;\nBEGIN\nwriteln(1)\nEND.\n\n'
         'Задание 2\nУсловие: Длинная программа,\nУсловие: в две строки условия.\nПрограмма:\nprogram dlinnaya;\n'
         + 'BEGIN\n' + ''.join('writeln(%d);\n' % n for n in range(15))
         + "writeln('очень длинная строка');\nEND.\n")


def example(name):
    with open(os.path.join(EXAMPLES, name), encoding='utf-8-sig') as f:
        return f.read()


# What a grid shows, read the same way in the preview and in the pupil's page: its place, size and font, and each
# cell's text and whether it is marked as a place for the blank.
READ_GRID = '''
    const grid = arguments[0] ? document.querySelector(arguments[0] + ' .grid') : document.getElementById('StringGrid1');
    const style = getComputedStyle(grid);
    return {
      box: [grid.offsetLeft, grid.offsetTop, grid.offsetWidth, grid.offsetHeight],
      font: [style.fontFamily, style.fontSize, style.color, style.backgroundColor],
      cells: Array.from(grid.querySelectorAll('.cell'), (c) => [c.textContent, c.classList.contains('may-blank')]),
      statement: ['Label2', 'Label3', 'Label4'].map((id) => grid.parentElement.querySelector('#' + id).textContent),
    };'''


class Preview:
    @classmethod
    def setUpClass(cls):
        # The test build's folder: its pupil's page tells the intact character under a cell.
        cls.server = Server(TEST_SITE)
        cls.browser = Browser(width=1600, height=900)

    def write(self, text):
        """The text in the editor as if typed, once the check has found it clean."""
        self.browser.js('''
            const editor = document.getElementById('editor');
            document.getElementById('status').classList.remove('clean');
            editor.value = arguments[0];
            editor.dispatchEvent(new Event('input'));''', text)
        self.browser.wait_until(lambda: self.browser.js(
            'return document.getElementById("status").classList.contains("clean") && '
            '!document.getElementById("preview").hidden'), 'the preview of a clean set')

    def choose(self, exercise):
        self.browser.js('''
            const choice = document.getElementById('preview-exercise');
            choice.value = arguments[0];
            choice.dispatchEvent(new Event('change'));''', exercise)

    def preview(self):
        return self.browser.js(READ_GRID, '#preview-window')

    def play(self, button):
        """The pupil's page in the player, up, with the keyboard on its grid; the browser with scripts run in it."""
        self.browser.js('document.getElementById(arguments[0]).click()', button)
        pupil = self.browser.in_frame('index.html')
        self.browser.wait_until(lambda: self.up(pupil), 'the pupil\'s page up')
        # A headless browser's window never has the keyboard for the player to hand on: the teacher's click into
        # the frame gives it, on the heading.
        frame = self.browser.js('return document.querySelector("#player iframe").getBoundingClientRect().toJSON()')
        heading = pupil.js('return document.getElementById("Label1").getBoundingClientRect().toJSON()')
        self.browser.click(frame['left'] + heading['left'] + 5, frame['top'] + heading['top'] + 5)
        self.browser.wait_until(lambda: pupil.js('return document.activeElement.id === "StringGrid1" && '
                                                 'document.getElementById("Label2").textContent !== ""'),
                                'the keyboard on the pupil\'s grid, and the statement told')
        return pupil

    @staticmethod
    def up(pupil):
        try:
            return pupil.js('return !!document.querySelector("#StringGrid1 .cell") && '
                            'document.fonts.status === "loaded" && document.readyState === "complete"')
        except RuntimeError:
            # The frame is not there yet.
            return False

    def pupil_grid(self, pupil):
        return pupil.js(READ_GRID, '')

    def solve(self, pupil):
        """Every blank of the task on screen typed back, with real keys, each at its cell."""
        blanks = pupil.js('''
            return Array.from(document.querySelectorAll('#StringGrid1 .cell'), (c, i) => [c.textContent, i])
              .filter(([text, i]) => text === '_' && Module._drill_test_answer(i % 40, Math.floor(i / 40)) !== 95)
              .map(([, i]) => [i % 40, Math.floor(i / 40)]);''')
        self.assertTrue(blanks, 'the task shows no blank')
        for col, row in blanks:
            self.browser.key('Home', CTRL)
            for key, count in [('ArrowDown', row), ('ArrowRight', col)]:
                for _ in range(count):
                    self.browser.key(key)
            self.browser.wait_until(lambda: pupil.js(
                'return document.getElementById("StringGrid1").getAttribute("aria-activedescendant")')
                == 'cell-%d-%d' % (col, row), 'the blank chosen')
            self.browser.type(chr(pupil.js('return Module._drill_test_answer(arguments[0], arguments[1])', col, row)))

    def wait_for(self, pupil, label, text):
        self.browser.wait_until(lambda: pupil.js('return document.getElementById(arguments[0]).textContent', label)
                                == text, '%s reads %r' % (label, text), timeout=10)

    def test_each_exercise_is_drawn_as_the_pupils_page_draws_it_with_the_blanks_cells_marked(self):
        for text, exercise in [(example('branching.txt'), 1), (example('branching.txt'), 3),
                               (example('linear-algorithms.txt'), 5), (GROWN, 2)]:
            with self.subTest(text.split('\n')[5], exercise=exercise):
                self.write(text)
                self.choose(exercise)
                drawn = self.preview()
                pupil = self.play('play-one')
                played = self.pupil_grid(pupil)
                self.assertEqual(drawn['box'], played['box'])
                self.assertEqual(drawn['font'], played['font'])
                self.assertEqual(drawn['statement'], played['statement'])
                self.assertTrue(any(marked for _, marked in drawn['cells']))
                blanks = 0
                for index, ((preview_text, marked), (pupil_text, _)) in enumerate(zip(drawn['cells'],
                                                                                     played['cells'])):
                    if pupil_text == '_' and preview_text != '_':
                        blanks += 1
                        self.assertTrue(marked, 'a blank fell on cell %d, which the preview does not mark' % index)
                    else:
                        self.assertEqual(preview_text, pupil_text, 'cell %d' % index)
                self.assertGreater(blanks, 0)
                self.browser.js('document.getElementById("player-close").click()')
        grown, standard = drawn['box'], self.pupil_grid_of_example()
        self.assertGreater(grown[2], standard[2])
        self.assertGreater(grown[3], standard[3])
        self.assertEqual(self.browser.problems(), [])

    def pupil_grid_of_example(self):
        self.write(example('branching.txt'))
        return self.preview()['box']

    def test_one_exercise_plays_alone_with_its_keys_checked_and_its_verdict(self):
        for finish, verdict, errors in [('solve', CORRECT, 'Всего ошибок   0'), ('Escape', WRONG, 'Всего ошибок   1')]:
            with self.subTest(finish):
                self.write(example('branching.txt'))
                self.choose(2)
                statement = self.preview()['statement']
                pupil = self.play('play-one')
                self.assertEqual(self.pupil_grid(pupil)['statement'], statement)
                if finish == 'solve':
                    self.solve(pupil)
                else:
                    self.browser.key('Escape')
                self.wait_for(pupil, 'Label5', verdict)
                self.wait_for(pupil, 'Label2', 'Всего заданий  1')
                self.assertEqual(pupil.js('return document.getElementById("Label3").textContent'), errors)
                self.browser.js('document.getElementById("player-close").click()')
                self.browser.wait_until(lambda: self.browser.js('return !document.querySelector("#player iframe")'),
                                        'the player closed, its frame gone')

    def test_a_whole_run_of_the_set_plays_from_the_first_task_to_the_result(self):
        self.write(GROWN)
        drawn = self.preview()
        pupil = self.play('play-run')
        self.assertEqual(self.pupil_grid(pupil)['box'], drawn['box'])
        statements = []
        for task in range(2):
            statements.append(self.pupil_grid(pupil)['statement'][0])
            self.solve(pupil)
            self.wait_for(pupil, 'Label5', CORRECT)
            if task == 0:
                self.browser.wait_until(lambda: pupil.js('return document.getElementById("Label2").textContent')
                                        != statements[0], 'the second task')
        self.wait_for(pupil, 'Label4', 'Ваша оценка 9')
        self.assertEqual(pupil.js('return document.getElementById("Label2").textContent'), 'Всего заданий  2')
        self.assertEqual(sorted(statements), ['Длинная программа,', 'Короткая программа.'])
        self.assertEqual(self.browser.problems(), [])


class PreviewOverHttp(Preview, TeacherPageTest):
    pass


class PreviewFromDisk(Preview, TeacherPageTest):
    def address(self):
        return pathlib.Path(os.path.abspath(TEST_SITE), 'teacher.html').as_uri()


if __name__ == '__main__':
    unittest.main()
