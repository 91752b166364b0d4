# SPDX-License-Identifier: MIT
"""The class's results on the teacher's page, over HTTP and from the disk: the records of a results folder, written
by the program itself (finish-a-run), shown as the desktop's --results tables them, a broken record named with the
desktop's reason and skipped, each table sorted by a clicked column, a row a task with how many solved it, the table
by pupil alone in print, and nothing asked of any server while the records are read."""
import base64
import csv
import os
import shutil
import subprocess
import tempfile
import unittest

from teacher_fixture import TeacherPageFromDisk, TeacherPageTest

# Four runs of the built-in five and of branching.txt by three pupils (one of them under two spellings, one run not
# finished), two broken records, and the tables and fingerprints that the desktop's --results wrote from them.
RECORDS = os.path.join(os.path.dirname(__file__), 'class_records')
SUMMARY = '4 сеанса, 3 ученика, с 2026-12-19 09:05:00 по 2026-12-20 09:10:00.'
SKIPPED = ['Пропущен файл 2026-12-20_09-12-00_vm_root.csv: запись оборвана посреди поля в кавычках.',
           'Пропущен файл заметки.csv: это не запись тренажёра: нет метки UTF-8 в начале.']
TASKS = [['Тема', 'Файл заданий', 'Задание', 'Условие', 'Решили учеников', 'Получали учеников'],
         ['Паскаль: линейные алгоритмы.', 'встроенные задания', '1', 'Увеличить целое число  с в пять раз:', '0', '2'],
         ['Паскаль: линейные алгоритмы.', 'встроенные задания', '2', 'Уменьшить действительное число  с  на 7:', '2',
          '2'],
         ['Паскаль: ветвления.', 'branching.txt', '1', 'Найдите большее из двух целых чисел a и b:', '0', '1'],
         ['Паскаль: ветвления.', 'branching.txt', '2', 'Определите, чётное ли целое число n:', '1', '1']]


def desktop_table(name):
    with open(os.path.join(RECORDS, name), encoding='utf-8-sig', newline='') as f:
        return list(csv.reader(f, delimiter=';'))


def folder():
    """Every file of the results folder: (name, bytes)."""
    files = []
    for name in sorted(os.listdir(RECORDS)):
        with open(os.path.join(RECORDS, name), 'rb') as f:
            files.append((name, f.read()))
    return files


class Records:
    """What the teacher does in the results view and what it shows."""

    def give_records(self, files, how='drop', unreadable=()):
        """Hands the results view these files (bytes, or so many bytes "A"), dropped onto it or chosen as its
        folder; the unreadable ones fail when read, as a file gone from the share does."""
        self.browser.js('''
            const [files, how, unreadable] = arguments;
            const read = Blob.prototype.arrayBuffer;
            Blob.prototype.arrayBuffer = function () {
              return unreadable.includes(this.name) ? Promise.reject(new Error('gone')) : read.call(this);
            };
            const transfer = new DataTransfer();
            for (const [name, codes] of files)
              transfer.items.add(new File([typeof codes === 'number' ? new Uint8Array(codes).fill(65)
                                                                       : new Uint8Array(codes)], name));
            if (how === 'pick') {
              const input = document.getElementById('results-folder');
              input.files = transfer.files;
              input.dispatchEvent(new Event('change'));
              return;
            }
            const target = document.getElementById('results');
            const over = new DragEvent('dragover', {dataTransfer: transfer, bubbles: true, cancelable: true});
            target.dispatchEvent(over);
            if (!over.defaultPrevented) throw new Error('the results view does not take dropped files');
            target.dispatchEvent(new DragEvent('drop', {dataTransfer: transfer, bubbles: true, cancelable: true}));''',
                        [[name, data if isinstance(data, int) else list(data)] for name, data in files], how, list(unreadable))
        self.browser.wait_until(lambda: self.browser.js(
            'return document.getElementById("results").classList.contains("read")'), 'the tables')

    def table(self, which):
        """The rows of a table as shown, the header first."""
        return self.browser.js('''
            return Array.from(document.querySelectorAll('#results-' + arguments[0] + ' tr'),
                              (row) => Array.from(row.cells, (cell) => cell.textContent));''', which)

    def said(self):
        return self.browser.js('''
            return [document.getElementById('results-summary').textContent,
                    Array.from(document.querySelectorAll('#results-skipped li'), (li) => li.textContent)];''')

    def sort(self, which, column):
        self.browser.js('''
            const [which, column] = arguments;
            Array.from(document.querySelectorAll('#results-' + which + ' th button'))
              .find((b) => b.textContent === column).click();''', which, column)


class Results(Records):
    def setUp(self):
        super().setUp()
        self.press('Результаты класса')
        self.browser.requests()

    def test_the_folder_shows_as_the_desktop_tables_it_with_the_broken_records_named(self):
        for how in ['drop', 'pick']:
            with self.subTest(how):
                self.give_records(folder(), how)
                self.assertEqual(self.said(), [SUMMARY, SKIPPED])
                self.assertEqual(self.table('runs'), desktop_table('итоги-класса.csv'))
                self.assertEqual(self.table('pupils'), desktop_table('итоги-учеников.csv'))
                self.assertEqual(self.table('tasks'), TASKS)
                self.assertEqual(self.browser.problems(), [])

    def test_a_folder_chosen_in_the_browsers_picker_is_read_without_its_folders(self):
        if self.browser.kind != 'chromium':
            self.skipTest('Firefox\'s WebDriver BiDi chooses files, not folders')
        with tempfile.TemporaryDirectory() as place:
            chosen = os.path.join(place, 'результаты')
            shutil.copytree(RECORDS, chosen)
            os.mkdir(os.path.join(chosen, 'прошлый год'))
            shutil.copy(os.path.join(RECORDS, '2026-12-19_09-05-00_vm_root.csv'), os.path.join(chosen, 'прошлый год'))
            self.browser.choose('#results-folder', chosen)
            self.browser.wait_until(lambda: self.browser.js(
                'return document.getElementById("results").classList.contains("read")'), 'the tables')
        self.assertEqual(self.said(), [SUMMARY, SKIPPED])
        self.assertEqual(self.table('pupils'), desktop_table('итоги-учеников.csv'))

    def test_a_record_that_cannot_be_read_is_named_and_the_rest_still_read(self):
        files = [f for f in folder() if f[0].startswith('2026-12-19')]
        self.give_records(files, unreadable=[files[0][0]])
        self.assertEqual(self.said(), ['1 сеанс, 1 ученик, с 2026-12-19 09:07:00 по 2026-12-19 09:07:00.',
                                       ['Пропущен файл %s: файл не удаётся прочитать.' % files[0][0]]])
        self.assertEqual([row[3] for row in self.table('runs')[1:]], ['Петров Пётр'])

    def test_a_file_larger_than_the_modules_first_memory_is_skipped_with_its_reason(self):
        self.give_records([('журнал.csv', 40 * 1024 * 1024)] + folder()[:1])
        self.assertEqual(self.said(), ['1 сеанс, 1 ученик, с 2026-12-19 09:05:00 по 2026-12-19 09:05:00.',
                                       ['Пропущен файл журнал.csv: это не запись тренажёра: нет метки UTF-8 в начале.']])
        self.assertEqual(self.browser.problems(), [])

    def test_a_column_clicked_sorts_its_table_and_clicked_again_the_other_way(self):
        self.give_records(folder())
        for which, column, ascending in [
                ('pupils', 'Ученик', ['иванова  анна', 'Петров Пётр', 'Сидоров Иван']),
                ('pupils', 'Последний сеанс', ['2026-12-19', '2026-12-20', '2026-12-20']),
                ('runs', 'Начало', ['09:05:00', '09:05:00', '09:07:00', '09:10:00']),
                ('tasks', 'Решили учеников', ['0', '0', '1', '2'])]:
            with self.subTest(which + ': ' + column):
                index = self.table(which)[0].index(column)
                self.sort(which, column)
                self.assertEqual([row[index] for row in self.table(which)[1:]], ascending)
                self.sort(which, column)
                self.assertEqual([row[index] for row in self.table(which)[1:]], ascending[::-1])
                self.assertEqual(self.browser.js(
                    'return Array.from(document.querySelectorAll("#results-" + arguments[0] + " th[aria-sort]"), '
                    '(th) => [th.textContent, th.getAttribute("aria-sort")])', which), [[column, 'descending']])

    def test_the_records_are_read_without_a_request_to_anywhere(self):
        # Firefox asks for the page's icon when it likes: the browser's own request, not the page's.
        served = len(self.server.served) if hasattr(self, 'server') else 0
        for how in ['drop', 'pick']:
            self.give_records(folder(), how)
        self.assertEqual([r for r in self.browser.requests() if not r.endswith('/icon.svg')], [])
        if hasattr(self, 'server'):
            self.assertEqual([path for path, _ in self.server.served[served:] if path != '/icon.svg'], [])

    def test_the_print_is_the_table_by_pupil_alone_on_a4(self):
        if self.browser.kind != 'chromium':
            self.skipTest('the page printed to PDF through Chromium\'s DevTools')
        self.give_records(folder())
        pdf = base64.b64decode(self.browser.cdp('Page.printToPDF', preferCSSPageSize=True)['data'])
        with tempfile.TemporaryDirectory() as place:
            path = os.path.join(place, 'print.pdf')
            with open(path, 'wb') as f:
                f.write(pdf)
            info = subprocess.run(['pdfinfo', path], capture_output=True, text=True, check=True).stdout
            text = subprocess.run(['pdftotext', '-layout', path, '-'], capture_output=True, text=True,
                                  check=True).stdout
        self.assertRegex(info, r'\nPages:\s+1\n')
        self.assertRegex(info, r'\nPage size:\s+841\.\d+ x 59[45]\.\d+ pts \(A4\)\n')
        self.assertIn('По ученикам', text)
        for row in desktop_table('итоги-учеников.csv')[1:]:
            for word in row[0].split() + [row[10]]:
                self.assertIn(word, text)
        self.assertIn(SUMMARY, text)
        for absent in ['Найдите большее', 'Отпечаток файла', 'Файл заданий:', 'Выбрать папку', 'Пропущен']:
            self.assertNotIn(absent, text)


class TeacherResultsTest(Results, TeacherPageTest):
    pass


class InEnglish(Records, TeacherPageTest):
    def setUp(self):
        self.english = self.browser.on_new_document(
            "Object.defineProperty(navigator, 'language', {get: () => 'en-GB'});")
        super().setUp()
        self.press('Class results')

    def tearDown(self):
        self.browser.forget_new_document(self.english)

    def test_an_english_browser_gets_the_desktops_english_summary_and_reasons(self):
        self.give_records(folder())
        self.assertEqual(self.said(), [
            '4 runs of 3 pupils, from 2026-12-19 09:05:00 to 2026-12-20 09:10:00.',
            ['Skipped 2026-12-20_09-12-00_vm_root.csv: the record ends inside a quoted field.',
             'Skipped заметки.csv: not a record: no UTF-8 mark at its start.']])
        self.assertEqual(self.browser.js('return document.getElementById("results-choose").textContent'),
                         'Choose the results folder…')


class TeacherResultsFromDisk(Results, TeacherPageFromDisk):
    pass


if __name__ == '__main__':
    unittest.main()
