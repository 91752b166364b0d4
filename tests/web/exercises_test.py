# SPDX-License-Identifier: MIT
"""A teacher's exercises in the page: exercises.txt beside it on a server, and a file dropped onto it opened from
the disk; whole runs of the set, and a faulty file's faults in place of the task."""
import os
import pathlib
import re
import shutil
import tempfile
import unittest

from browser import PAGE_UP
from page_fixture import CORRECT, TEST_SITE, PageTest

# Three tasks a run, so that the run's length is the set's; the statements tell the exercises apart. A comment
# and an empty line in each program are shown as they stand and never blanked.
SET = 'Тема: Паскаль: ветвления\nЗаданий в сеансе: 3\n' + ''.join(
    f'Задание {n}\nУсловие: Задание номер {n}.\nПрограмма:\nprogram zadacha;\n  var a:integer;\n\n{{ ввод }}\nBEGIN\n'
    f'readln(a);\nif a>{n} then writeln(a)\nEND.\n' for n in range(1, 5))
FAULTY = 'Задание\nУсловие: Найдите x.\nПрограмма:\nprogram p;\n\tx:=1;\n'
CAPTION = 'Исправление ошибок. Паскаль: ветвления'


class SetTest(PageTest):
    """On a copy of the test page's folder with these bytes as its exercises.txt (None: the folder's own)."""
    exercises = None

    @classmethod
    def setUpClass(cls):
        cls.folder = os.path.join(tempfile.mkdtemp(), 'site')
        shutil.copytree(TEST_SITE, cls.folder)
        if cls.exercises is not None:
            with open(os.path.join(cls.folder, 'exercises.txt'), 'wb') as f:
                f.write(cls.exercises)
        super().setUpClass()

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(os.path.dirname(cls.folder))

    def while_it_reloads(self, script, *args):
        """What the script returns, or nothing while the page is being replaced by its reload."""
        try:
            return self.browser.js(script, *args)
        except RuntimeError:
            return None

    def play_the_set(self):
        """Every task of the run restored; the run ends after the set's three tasks."""
        self.assertEqual(self.browser.js('return document.title'), CAPTION)
        statements = set()
        for task in range(3):
            statement = self.text('Label2')
            self.assertRegex(statement, r'^Задание номер [1-4]\.$')
            self.assertNotIn(statement, statements, 'an exercise came again')
            statements.add(statement)
            self.solve_task()
            self.wait_for_text('Label5', CORRECT)
            if task < 2:
                self.browser.wait_until(lambda: self.text('Label2') != statement, 'the next task is shown')
        self.wait_for_text('Label2', 'Всего заданий  3')
        self.assertEqual(self.text('Label3'), 'Всего ошибок   0')
        self.assertEqual(self.text('Label4'), 'Ваша оценка 9')

    def faults_shown(self):
        """The faults in place of the task, once the page has put the keyboard on them."""
        self.browser.wait_until(lambda: self.while_it_reloads(
            'return document.activeElement && document.activeElement.className === "faults"'), 'the faults shown')
        self.assertFalse(self.shown('StringGrid1'))
        self.assertEqual(self.text('Label2'), '')
        return self.browser.js('return Array.from(document.querySelectorAll(".faults li"), (li) => li.textContent)')

    def drop(self, name, data):
        """Drops a file of these bytes (or of so many bytes "#") onto the page, as a file dragged from a folder
        arrives."""
        self.browser.js('''
            const [name, codes] = arguments;
            const bytes = typeof codes === 'number' ? new Uint8Array(codes).fill(35) : new Uint8Array(codes);
            const transfer = new DataTransfer();
            transfer.items.add(new File([bytes], name));
            const over = new DragEvent('dragover', {dataTransfer: transfer, bubbles: true, cancelable: true});
            document.body.dispatchEvent(over);
            if (!over.defaultPrevented) throw new Error('the page does not take a dropped file');
            document.body.dispatchEvent(new DragEvent('drop', {dataTransfer: transfer, bubbles: true,
                                                              cancelable: true}));''', name, data if isinstance(data, int) else list(data))


class Served(SetTest):
    exercises = b'\xef\xbb\xbf' + SET.replace('\n', '\r\n').encode()

    def test_the_set_beside_the_page_is_played_whole(self):
        self.open()
        self.play_the_set()
        self.assertEqual(self.browser.problems(), [])


class DroppedOverServed(SetTest):
    exercises = SET.encode()

    def test_a_set_dropped_onto_a_page_served_with_its_own_wins(self):
        self.open()
        self.assertEqual(self.browser.js('return document.title'), CAPTION)
        loops = SET.replace('ветвления', 'циклы').replace('Задание номер', 'Цикл номер')
        self.drop('циклы.txt', loops.encode())
        self.browser.wait_until(lambda: self.while_it_reloads(
            'return document.title === arguments[0] && ' + PAGE_UP, 'Исправление ошибок. Паскаль: циклы'), 'the page started anew with the dropped set')
        self.assertRegex(self.text('Label2'), r'^Цикл номер [1-4]\.$')


class ServedFaulty(SetTest):
    exercises = FAULTY.encode('cp1251')

    def test_a_faulty_set_beside_the_page_shows_its_faults_and_no_task(self):
        self.browser.call('goto', url=self.server.url + 'index.html')
        self.assertEqual(self.faults_shown(), [
            'exercises.txt, строка 5, позиция 1 (задание 1, строка 2 программы «x:=1;»): знак табуляции: замените '
            'его пробелами (в программе — столькими, сколько нужно для отступа).',
            'exercises.txt: в файле 1 задание, а в сеансе их 2, если не сказано иначе: добавьте задания или '
            'напишите строку «Заданий в сеансе: 1».'])
        self.assertEqual(self.browser.js('return document.querySelector(".faults h1").textContent'),
                         'Задания из этого файла тренажёр не может дать: в файле есть ошибки.')
        self.screenshot('faults.png')
        # No run is under way: leaving the page asks nothing, and keys go nowhere.
        self.assertFalse(self.browser.js('return !!Module._drill_run_under_way()'))


class ServedNearlyComments(SetTest):
    """Files beside the page that look like comments alone, and are not: the page reads them and shows their
    faults."""

    def test_a_file_beside_the_page_that_is_not_comments_alone_is_read(self):
        for name, data, fault in [
                ('an indented comment', b'# note\n  # indented note\n', 'exercises.txt, строка 2'),
                ('a NUL byte in a comment', b'# note\x00\n', 'exercises.txt: '),
        ]:
            with self.subTest(name):
                path = os.path.join(self.folder, 'exercises.txt')
                stamp = os.stat(path).st_mtime + 2
                with open(path, 'wb') as f:
                    f.write(data)
                # A later time than the last file's, which the server would take for the same file as the browser's.
                os.utime(path, (stamp, stamp))
                self.browser.call('goto', url=self.server.url + 'index.html')
                faults = self.faults_shown()
                self.assertTrue(faults[0].startswith(fault), faults)


class FromTheDisk(SetTest):
    def test_a_set_dropped_onto_the_page_starts_a_run_of_it_and_a_faulty_one_shows_its_faults(self):
        self.browser.open(pathlib.Path(self.folder, 'index.html').as_uri())
        self.assertNotEqual(self.browser.js('return document.title'), CAPTION)
        self.drop('ветвления.txt', ('\ufeff' + SET).encode('utf-16-le'))
        self.browser.wait_until(lambda: self.while_it_reloads(
            'return document.title === arguments[0] && ' + PAGE_UP, CAPTION),
            'the page started anew with the dropped set')
        self.play_the_set()

        self.drop('с ошибкой.txt', FAULTY.encode())
        self.assertEqual(self.faults_shown()[0], 'с ошибкой.txt, строка 5, позиция 1 (задание 1, строка 2 программы '
                                                 '«x:=1;»): знак табуляции: замените его пробелами (в программе — '
                                                 'столькими, сколько нужно для отступа).')
        # A file beyond the largest read is refused by its size, without being read.
        self.drop('большой.txt', 128 * 1024 + 1)
        self.browser.wait_until(lambda: self.while_it_reloads(
            'return document.querySelector(".faults li") && document.querySelector(".faults li").textContent'
            '.startsWith("большой.txt:")'), 'the large file refused')
        self.assertEqual(self.faults_shown(), ['большой.txt: файл слишком большой (129 КБ, можно не больше '
                                               '128 КБ): разделите задания на несколько файлов.'])
        self.assertEqual(self.browser.problems(), [])


class Placeholder(unittest.TestCase):
    def test_the_folders_own_exercise_file_names_only_what_the_folder_holds(self):
        with open(os.path.join(TEST_SITE, 'exercises.txt'), encoding='utf-8') as f:
            named = re.findall(r'[\w/.-]+\.txt', f.read())
        self.assertIn('examples/branching.txt', named)
        for name in named:
            self.assertTrue(os.path.isfile(os.path.join(TEST_SITE, name)), name + ' is not in the folder')


if __name__ == '__main__':
    unittest.main()
