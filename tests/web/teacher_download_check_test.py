# SPDX-License-Identifier: MIT
"""The set written on the teacher's page, downloaded, is the set the desktop program's --check reads: the same
summary the page showed, and no fault."""
import os
import subprocess
import tempfile
import unittest

from teacher_fixture import TeacherPageFromDisk, TeacherPageTest

# The desktop program of the suite's own build, handed over by scripts/test-web.sh.
DESKTOP = os.environ.get('DRILL_DESKTOP_PROGRAM', '')


def desktop_check(path):
    """The desktop program's exit code and answer to --check, in Russian and with no window system at all."""
    env = {k: v for k, v in os.environ.items()
           if k not in ('DISPLAY', 'WAYLAND_DISPLAY', 'QT_QPA_PLATFORM', 'XDG_CONFIG_HOME', 'XDG_CONFIG_DIRS')}
    with tempfile.TemporaryDirectory() as home:
        env.update(LANG='ru_RU.UTF-8', LC_ALL='', LANGUAGE='', HOME=home)
        done = subprocess.run([DESKTOP, '--check', path], env=env, capture_output=True, text=True, timeout=30)
    return done.returncode, done.stdout


@unittest.skipUnless(DESKTOP, 'DRILL_DESKTOP_PROGRAM names no desktop program: scripts/test-web.sh sets it once '
                              'scripts/test.sh has built build/test/window/qt/pascal-drill')
class ReadBack:
    def edit_topic(self, old, new):
        """The words of the topic line selected in the editor, deleted and the new ones typed, with real keys."""
        self.browser.js('''
            const [old] = arguments;
            const editor = document.getElementById('editor');
            editor.focus();
            const line = editor.value.indexOf('Тема: ');
            const start = editor.value.indexOf(old, line);
            editor.setSelectionRange(start, start + old.length);''', old)
        self.browser.key('Delete')
        for character in new:
            self.browser.type(character)

    def checked_by_the_desktop(self):
        """The page's download saved under the name it gives, and the desktop program's --check of that file: its
        path, exit code and answer, and the bytes saved."""
        name, saved = self.download()
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, name)
            with open(path, 'wb') as f:
                f.write(saved)
            return (path, *desktop_check(path), saved)

    def download(self):
        """The bytes of the page's download and the name it gives them."""
        # The link the page clicks is kept, not followed: its address gives the bytes a browser would save.
        self.browser.js('HTMLAnchorElement.prototype.click = function () { '
                        'window.downloaded = {href: this.href, name: this.download}; };')
        self.press('Скачать exercises.txt')
        name = self.browser.js('return window.downloaded.name')
        return name, bytes(self.browser.js_async(
            'fetch(window.downloaded.href).then((r) => r.arrayBuffer())'
            '.then((b) => arguments[0](Array.from(new Uint8Array(b))));'))

    def test_an_edited_example_downloaded_is_checked_by_the_desktop_program_as_the_page_checked_it(self):
        self.press('Образец: branching.txt')
        self.browser.wait_until(lambda: self.status().startswith('branching.txt: ошибок нет;'), 'the example checked')
        self.edit_topic('ветвления', 'выбор из двух')
        shown = 'ошибок нет; 4 задания, в сеансе 3, тема «Паскаль: выбор из двух.»'
        self.browser.wait_until(lambda: self.status() == 'branching.txt: ' + shown, 'the edited topic checked')
        path, code, said, saved = self.checked_by_the_desktop()
        self.assertEqual((code, said), (0, '%s: %s\n' % (path, shown)))
        # A summary alike hides a program line lost: the file the desktop read is the page's text, whole.
        self.assertEqual(saved.decode('utf-8-sig').replace('\r\n', '\n'), self.text())

    def test_a_set_with_a_fault_is_refused_by_the_desktop_program_too(self):
        # The reading is no echo of the page: a fault typed into the set makes the desktop program fail it.
        self.press('Образец: branching.txt')
        self.browser.wait_until(lambda: self.status().startswith('branching.txt: ошибок нет;'), 'the example checked')
        self.edit_topic('Паскаль: ветвления.', '')
        self.wait_for_faults(lambda f: f and f[0][1].startswith('строка 6: тема пуста'), 'the empty topic listed')
        path, code, said, _ = self.checked_by_the_desktop()
        self.assertEqual(code, 1)
        self.assertIn('%s, строка 6: тема пуста' % path, said)


class ReadBackOverHttp(ReadBack, TeacherPageTest):
    pass


class ReadBackFromDisk(ReadBack, TeacherPageFromDisk):
    pass


if __name__ == '__main__':
    unittest.main()
