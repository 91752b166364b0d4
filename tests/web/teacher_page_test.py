# SPDX-License-Identifier: MIT
"""The teacher's page, over HTTP and from the disk: a set opened in every encoding the drill reads, started from the
template or an example, checked by the drill's own reader as the teacher types, each fault a link to its line, and
downloaded."""
import os
import unittest

from browser import CTRL
from teacher_fixture import TeacherPageFromDisk, TeacherPageTest

EXAMPLES = os.path.join(os.path.dirname(__file__), '..', '..', 'examples')
# A tab in a program line, and one exercise for the default two a run: a fault with its line, and one of the file
# as a whole.
FAULTY = 'Задание\nУсловие: Найдите x.\nПрограмма:\nprogram p;\n\tx:=1;\n'
TAB_FAULT = ('строка 5, позиция 1 (задание 1, строка 2 программы «x:=1;»): знак табуляции: замените его пробелами '
             '(в программе — столькими, сколько нужно для отступа).')
COUNT_FAULT = ('в файле 1 задание, а в сеансе их 2, если не сказано иначе: добавьте задания или напишите строку '
               '«Заданий в сеансе: 1».')
LEAVE = 'window.beforeLeaving = true; setTimeout(() => location.reload(), 0)'


def example(name):
    with open(os.path.join(EXAMPLES, name), encoding='utf-8-sig') as f:
        return f.read()


class Writing:
    def type_text(self, text):
        for character in text:
            self.browser.key('Enter') if character == '\n' else self.browser.type(character)

    def click_fault(self, line):
        box = self.browser.js('return document.querySelector(`#faults a[data-line="${arguments[0]}"]`)'
                              '.getBoundingClientRect().toJSON()', line)
        self.browser.click(box['left'] + 4, box['top'] + box['height'] / 2)

    def test_the_page_starts_from_the_template_and_names_its_faults_by_line(self):
        self.assertEqual(self.browser.js('return [document.title, document.documentElement.lang]'),
                         ['Задания для тренажёра «Исправление ошибок»', 'ru'])
        self.assertIn('Тема: \nЗаданий в сеансе: 2\n', self.text())
        lines = self.text().split('\n')
        faults = self.faults()
        self.assertEqual(faults[0], (3, 'строка 3: тема пуста: напишите её после «Тема:» или удалите эту строку.'))
        for line, fault in faults:
            self.assertTrue(fault.startswith('строка %d: ' % line), fault)
            self.assertTrue(lines[line - 1].startswith(('Тема:', 'Задание')), lines[line - 1])
        self.assertEqual(self.status(), 'Ошибок: %d. Каждая ведёт к своей строке.' % len(faults))
        self.assertEqual(self.browser.problems(), [])

    def test_each_example_is_its_file_and_checks_clean_with_the_summary_of_a_check(self):
        for name, summary in [
                ('linear-algorithms.txt', 'linear-algorithms.txt: ошибок нет; 5 заданий, в сеансе 2, тема «Паскаль: '
                                          'линейные алгоритмы.»'),
                ('branching.txt', 'branching.txt: ошибок нет; 4 задания, в сеансе 3, тема «Паскаль: ветвления.»')]:
            with self.subTest(name):
                self.press('Образец: ' + name)
                self.browser.wait_until(lambda: self.status() == summary, 'the summary of ' + name)
                self.assertEqual(self.faults(), [])
                self.assertEqual(self.text(), example(name))

    def test_a_file_in_each_encoding_the_drill_reads_opens_as_its_text_with_its_faults(self):
        for encoding, how in [('utf-8', 'drop'), ('utf-8-sig', 'pick'), ('utf-16', 'drop'), ('utf-16-be', 'pick'),
                              ('cp1251', 'drop')]:
            with self.subTest(encoding):
                self.press('Пустой шаблон')
                data = FAULTY.replace('\n', '\r\n').encode(encoding)
                if encoding == 'utf-16-be':
                    data = b'\xfe\xff' + data
                self.give_file('faulty.txt', data, how)
                self.browser.wait_until(lambda: self.text() == FAULTY, 'the file opened')
                self.wait_for_faults(lambda f: f == [(5, TAB_FAULT), (0, COUNT_FAULT)], 'its faults')
                self.assertEqual(self.open_faults(), '')
                self.assertEqual(self.browser.js('return document.getElementById("file-name").textContent'),
                                 'faulty.txt')

    def test_a_fault_leads_to_its_line_and_typing_the_fix_takes_it_off_the_list(self):
        self.give_file('faulty.txt', FAULTY.encode(), 'drop')
        self.wait_for_faults(lambda f: f == [(5, TAB_FAULT), (0, COUNT_FAULT)], 'the faults of the file')
        self.click_fault(5)
        self.browser.wait_until(lambda: self.cursor_line() == 5, 'the cursor on line 5')
        self.browser.key('Delete')
        self.type_text('  ')
        self.wait_for_faults(lambda f: f == [(0, COUNT_FAULT)], 'the tab fault gone')
        self.browser.key('Home', CTRL)
        self.type_text('Заданий в сеансе: 1\n')
        self.browser.wait_until(lambda: self.status().startswith('faulty.txt: ошибок нет; 1 задание, в сеансе 1'),
                                'the clean summary')
        self.assertEqual(self.faults(), [])
        self.assertEqual(self.text(), 'Заданий в сеансе: 1\n' + FAULTY.replace('\t', '  '))

    def test_faults_past_those_the_drill_names_are_counted(self):
        self.give_file('many.txt', ('Задание\nУсловие: x\n' * 25).encode(), 'drop')
        faults = self.wait_for_faults(lambda f: len(f) == 21 and f, 'the faults of the file')
        self.assertTrue(all(line > 0 for line, _ in faults[:20]))
        self.assertEqual(faults[20], (0, '…и ещё 5 ошибок.'))
        self.assertEqual(self.status(), 'Ошибок: 25. Каждая ведёт к своей строке.')

    def test_a_file_that_is_no_text_the_drill_reads_is_refused_and_the_text_kept(self):
        template = self.text()
        for name, data, said in [
                ('koi8.txt', 'Тема: Циклы\nЗадание\nУсловие: Найдите сумму чисел.\n'.encode('koi8-r'), 'KOI8-R'),
                ('big.txt', 200 * 1024, '200 КБ'),
                ('doc.pdf', b'%PDF-1.4\n\x00\x01\x02binary', '')]:
            with self.subTest(name):
                self.give_file(name, data, 'drop')
                self.browser.wait_until(lambda: self.open_faults().startswith('Файл %s не открыт:\n' % name),
                                        'the refusal')
                self.assertIn(said, self.open_faults())
                self.assertEqual(self.text(), template)

    def test_a_changed_text_is_replaced_only_once_the_teacher_agrees(self):
        self.browser.js('document.getElementById("editor").focus()')
        self.type_text('# ')
        changed = self.text()
        self.browser.call('dialogs', stayOnLeaving=True)
        self.give_file('faulty.txt', FAULTY.encode(), 'drop')
        self.browser.wait_until(lambda: self.browser.call('dialogs', stayOnLeaving=True) == ['confirm'],
                                'the question before the text is replaced')
        self.assertEqual(self.text(), changed)
        self.browser.call('dialogs', stayOnLeaving=False)
        self.give_file('faulty.txt', FAULTY.encode(), 'drop')
        self.browser.wait_until(lambda: self.text() == FAULTY, 'the file opened once agreed to')
        self.assertEqual(self.browser.call('dialogs', stayOnLeaving=False), ['confirm'])
        # The file as opened loses nothing: the template replaces it without a question.
        self.press('Пустой шаблон')
        self.assertTrue(self.text().startswith('# Строка'), self.text())
        self.assertEqual(self.browser.call('dialogs', stayOnLeaving=False), [])

    def test_a_file_of_the_largest_size_opens_and_is_checked(self):
        one = 'Задание\nУсловие: Найдите сумму a и b.\nПрограмма:\nprogram zadacha;\nBEGIN\nwriteln(1+2)\nEND.\n'
        text = one * 50
        text += '#' * (128 * 1024 - len(text.encode()) - 1) + '\n'
        self.give_file('largest.txt', text, 'drop')
        self.browser.wait_until(lambda: self.status().startswith('largest.txt: ошибок нет; 50 заданий'),
                                'the file checked clean')
        self.assertEqual(self.text(), text)

    def test_leaving_asks_only_while_the_text_holds_changes(self):
        self.browser.js('document.getElementById("editor").focus()')
        self.type_text('# ')
        self.assertEqual(self.browser.asks_before(LEAVE), 'beforeunload')
        self.browser.key('z', CTRL)
        self.browser.wait_until(lambda: not self.text().startswith('#  '), 'the typing undone')
        self.assertIsNone(self.browser.asks_before(LEAVE), 'the browser asked of an untouched text')

    def test_the_download_is_the_text_in_utf8_with_a_byte_order_mark_and_reads_back_as_the_same_set(self):
        self.press('Образец: branching.txt')
        summary = 'ошибок нет; 4 задания, в сеансе 3, тема «Паскаль: ветвления.»'
        self.browser.wait_until(lambda: self.status() == 'branching.txt: ' + summary, 'the example checked')
        self.browser.js('document.getElementById("editor").focus()')
        self.browser.key('Home', CTRL)
        self.type_text('# Мой набор\n')
        # The link the page clicks is kept, not followed: its address gives the bytes a browser would save.
        self.browser.js('HTMLAnchorElement.prototype.click = function () { '
                        'window.downloaded = {href: this.href, name: this.download}; };')
        self.press('Скачать exercises.txt')
        self.assertEqual(self.browser.js('return window.downloaded.name'), 'exercises.txt')
        saved = bytes(self.browser.js_async(
            'fetch(window.downloaded.href).then((r) => r.arrayBuffer())'
            '.then((b) => arguments[0](Array.from(new Uint8Array(b))));'))
        self.assertEqual(saved, b'\xef\xbb\xbf' + ('# Мой набор\n' + example('branching.txt')).replace('\n', '\r\n')
                         .encode())
        self.assertEqual(self.browser.js('return Module.drillTeacher.check(new Uint8Array(arguments[0]), '
                                         '"exercises.txt").summary', list(saved)), 'exercises.txt: ' + summary + '\n')
        self.assertIsNone(self.browser.asks_before(LEAVE), 'the browser asked after the download')


class WritingOverHttp(Writing, TeacherPageTest):
    pass


class WritingFromDisk(Writing, TeacherPageFromDisk):
    pass


class InEnglish(TeacherPageTest):
    def setUp(self):
        self.english = self.browser.on_new_document(
            "Object.defineProperty(navigator, 'language', {get: () => 'en-GB'});")
        super().setUp()

    def tearDown(self):
        self.browser.forget_new_document(self.english)

    def test_an_english_browser_gets_the_page_and_the_drills_messages_in_english(self):
        self.assertEqual(self.browser.js('return [document.title, document.documentElement.lang]'),
                         ['Exercises for the drill', 'en'])
        self.assertEqual(self.faults()[0],
                         (3, "line 3: the topic is empty: write it after 'Тема:' or delete the line."))
        self.assertTrue(self.status().startswith('Faults: '), self.status())


class Accessible(TeacherPageTest):
    def test_the_text_and_each_fault_are_named_in_the_accessibility_tree(self):
        self.assertEqual(self.browser.accessible_ids('textbox', 'Файл заданий exercises.txt'), ['editor'])
        first = self.faults()[0][1]
        self.assertEqual(len(self.browser.accessible_ids('link', first)), 1)
        self.assertEqual(self.browser.accessible_ids('button', 'Открыть файл…'), ['open'])


if __name__ == '__main__':
    unittest.main()
