# SPDX-License-Identifier: MIT
"""The teacher's page of the built folder open in the browser under test, over HTTP or from the disk, and what a
teacher sees and does on it."""
import pathlib
import unittest

from browser import Browser, Server
from page_fixture import SITE


class TeacherPageTest(unittest.TestCase):
    """Opens the page over HTTP; TeacherPageFromDisk opens it as a file."""

    @classmethod
    def setUpClass(cls):
        cls.server = Server(SITE)
        cls.browser = Browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.stop()

    def address(self):
        return self.server.url + 'teacher.html'

    def setUp(self):
        self.browser.call('goto', url=self.address())
        self.browser.wait_until(lambda: self.browser.js(
            'return !!document.getElementById("faults").firstChild || '
            'document.getElementById("status").classList.contains("clean")'), 'the first check')

    # What the page shows.
    def text(self):
        return self.browser.js('return document.getElementById("editor").value')

    def status(self):
        return self.browser.js('return document.getElementById("status").textContent')

    def faults(self):
        """Each fault listed as (its line, 0 where it is no link; its text)."""
        return [tuple(f) for f in self.browser.js('''
            return Array.from(document.querySelectorAll('#faults li'), (li) => {
              const link = li.querySelector('a[data-line]');
              return [link ? Number(link.dataset.line) : 0, li.textContent];
            });''')]

    def open_faults(self):
        return self.browser.js('return document.getElementById("open-faults").textContent')

    def cursor_line(self):
        """The line of the editor's cursor, from 1, when the editor has the keyboard."""
        return self.browser.js('''
            const editor = document.getElementById('editor');
            if (document.activeElement !== editor) return 0;
            return editor.value.slice(0, editor.selectionStart).split('\\n').length;''')

    def wait_for_faults(self, condition, what):
        return self.browser.wait_until(lambda: condition(self.faults()), what)

    # What the teacher does.
    def give_file(self, name, data, how):
        """Hands the page a file of these bytes (or of so many bytes "#", or of this text in UTF-8), dropped onto it
        ('drop') or chosen in its file picker ('pick')."""
        self.browser.js('''
            const [name, codes, how] = arguments;
            const transfer = new DataTransfer();
            const bytes = typeof codes === 'number' ? new Uint8Array(codes).fill(35)
              : typeof codes === 'string' ? new TextEncoder().encode(codes) : new Uint8Array(codes);
            transfer.items.add(new File([bytes], name));
            if (how === 'pick') {
              const input = document.getElementById('file');
              input.files = transfer.files;
              input.dispatchEvent(new Event('change'));
              return;
            }
            const target = document.getElementById('editor');
            const over = new DragEvent('dragover', {dataTransfer: transfer, bubbles: true, cancelable: true});
            target.dispatchEvent(over);
            if (!over.defaultPrevented) throw new Error('the page does not take a dropped file');
            target.dispatchEvent(new DragEvent('drop', {dataTransfer: transfer, bubbles: true, cancelable: true}));''',
                        name, data if isinstance(data, (int, str)) else list(data), how)

    def press(self, button_text):
        """Clicks the button with that text."""
        self.browser.js('''
            const button = Array.from(document.querySelectorAll('button')).find((b) => b.textContent === arguments[0]);
            button.click();''', button_text)


class TeacherPageFromDisk(TeacherPageTest):
    def address(self):
        return pathlib.Path(SITE, 'teacher.html').as_uri()
