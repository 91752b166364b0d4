# SPDX-License-Identifier: MIT
"""The SCORM packages the teacher's page makes of a set, over HTTP and from the disk: each the release's package of
the folder, member for member, but for the set as its exercises.txt and the manifest titled with the set's topic;
valid against the schemas; named after the topic; offered only for a set without faults; and played in the
platform for tests with the set."""
import io
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest
import zipfile
from pathlib import Path
from xml.sax.saxutils import escape

from page_fixture import SITE, TEST_SITE
from platform_fixture import FINISH, SET
from platform_runs_test import PlatformRun
from scorm_package_test import SCHEMAS, scorm_manifest
from teacher_fixture import TeacherPageFromDisk, TeacherPageTest

ROOT = Path(__file__).resolve().parents[2]
VERSION = re.search(r'^project\(\w+ VERSION ([0-9.]+)', (ROOT / 'CMakeLists.txt').read_text(), re.M).group(1)
BUTTONS = {'1.2': 'package-12', '2004': 'package-2004'}
EXAMPLE = (ROOT / 'examples' / 'branching.txt').read_text(encoding='utf-8-sig')


def with_topic(topic):
    """The branching example under another topic."""
    return re.sub(r'^Тема:.*$', 'Тема: ' + topic, EXAMPLE, count=1, flags=re.M)


def set_file(text):
    """The set as the page downloads it."""
    return b'\xef\xbb\xbf' + text.replace('\n', '\r\n').encode()


def release_package(standard, site, folder):
    """The release's package of the folder, made as the release makes it."""
    notices = Path(folder, 'notices.txt')
    if not notices.exists():
        subprocess.run([sys.executable, str(ROOT / 'packaging' / 'runtime_notices.py'), 'web', str(notices)],
                       check=True)
    archive = Path(folder, f'release{standard}.zip')
    subprocess.run([sys.executable, str(ROOT / 'scripts' / 'scorm_package.py'), standard, str(archive),
                    f'pascal-drill-{VERSION}-scorm{standard.replace(".", "")}', VERSION, f'={site}/',
                    f'LICENSE={ROOT / "LICENSE"}', f'THIRD-PARTY-NOTICES.txt={notices}'], check=True,
                   env=dict(os.environ, SOURCE_DATE_EPOCH='1700000000'))
    return archive


def write_set(browser, text):
    """The text in the editor as the teacher leaves it, once the page has checked it."""
    browser.js('''
        window.setChecked = false;
        document.addEventListener('teacher-checked', () => { window.setChecked = true; }, {once: true});
        const editor = document.getElementById('editor');
        editor.value = arguments[0];
        editor.dispatchEvent(new Event('input'));''', text)
    browser.wait_until(lambda: browser.js('return window.setChecked'), 'the set checked')


def download_package(browser, standard):
    """The package the page's button gives: its file name and its bytes."""
    # The link the page clicks is kept, not followed: its address gives the bytes a browser would save.
    browser.js('window.downloaded = null; HTMLAnchorElement.prototype.click = function () { '
               'window.downloaded = {href: this.href, name: this.download}; };')
    browser.js('document.getElementById(arguments[0]).click()', BUTTONS[standard])
    browser.wait_until(lambda: browser.js('return !!window.downloaded'), 'the package downloaded')
    name = browser.js('return window.downloaded.name')
    return name, bytes(browser.js_async('fetch(window.downloaded.href).then((r) => r.arrayBuffer())'
                                        '.then((b) => arguments[0](Array.from(new Uint8Array(b))));'))


class Packages:
    # Topics, and the names of the packages' files: the characters a file name cannot hold, and a dot at the end,
    # left out.
    TOPICS = [
        ('Циклы <for> & "while"', 'Циклы for & while-scorm'),
        ('Паскаль: ветвления.', 'Паскаль ветвления-scorm'),
    ]

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.work = tempfile.TemporaryDirectory()
        cls.release = {standard: release_package(standard, SITE, cls.work.name) for standard in BUTTONS}

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()
        super().tearDownClass()

    def test_each_package_is_the_releases_with_the_set_and_its_topic_valid_and_named_after_it(self):
        for topic, name in self.TOPICS:
            text = with_topic(topic)
            write_set(self.browser, text)
            for standard, release_archive in self.release.items():
                with self.subTest(topic=topic, standard=standard):
                    file_name, made = download_package(self.browser, standard)
                    self.assertEqual(file_name, name + standard.replace('.', '') + '.zip')
                    archive = Path(self.work.name, 'made.zip')
                    archive.write_bytes(made)
                    with zipfile.ZipFile(archive) as package, zipfile.ZipFile(release_archive) as release:
                        self.assertIsNone(package.testzip())
                        self.assertEqual(package.namelist(), release.namelist())
                        manifest = release.read('imsmanifest.xml').decode().replace(
                            '<title>' + scorm_manifest.TITLE + '</title>', '<title>' + escape(topic) + '</title>')
                        self.assertEqual(package.read('imsmanifest.xml').decode(), manifest)
                        self.assertEqual(package.read('exercises.txt'), set_file(text))
                        for info in release.infolist():
                            if info.filename not in ('imsmanifest.xml', 'exercises.txt'):
                                self.assertEqual(package.read(info.filename), release.read(info), info.filename)
                                self.assertEqual(package.getinfo(info.filename).external_attr, info.external_attr)
                    scorm_manifest.check_package(standard, archive, SCHEMAS, topic)
        self.assertEqual(self.browser.problems(), [])

    def test_a_package_is_offered_only_for_a_set_without_faults(self):
        def offered():
            return self.browser.js('return [document.getElementById("package-12").disabled, '
                                   'document.getElementById("package-2004").disabled, '
                                   'document.getElementById("package-hint").hidden]')
        # The page starts from the template, whose topic is empty.
        self.assertEqual(offered(), [True, True, False])
        write_set(self.browser, EXAMPLE)
        self.assertEqual(offered(), [False, False, True])
        write_set(self.browser, EXAMPLE.replace('Программа:', 'Программа', 1))
        self.assertEqual(offered(), [True, True, False])
        self.assertEqual(self.browser.js('return document.getElementById("package-hint").textContent'),
                         'Пакет делается из файла без ошибок.')
        for standard, button in BUTTONS.items():
            self.assertEqual(self.browser.accessible_ids('button', 'Скачать пакет SCORM ' + standard), [button])


class PackagesOverHttp(Packages, TeacherPageTest):
    pass


class PackagesFromDisk(Packages, TeacherPageFromDisk):
    pass


class PlayedInThePlatform(PlatformRun):
    """The test page's teacher's page makes the packages of the platform fixture's set, which then play in the
    platform for tests."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.browser.call('goto', url=Path(TEST_SITE, 'teacher.html').as_uri())
        cls.browser.wait_until(lambda: cls.browser.js('return !!document.querySelector("#faults li")'),
                               'the teacher\'s page up')
        write_set(cls.browser, SET)
        for standard in BUTTONS:
            _, made = download_package(cls.browser, standard)
            with zipfile.ZipFile(io.BytesIO(made)) as package:
                package.extractall(os.path.join(cls.folder, 'teacher' + standard.replace('.', '')))

    def test_a_whole_run_of_the_set_reaches_the_platform(self):
        for standard, mode in (('1.2', 'frame'), ('2004', 'window')):
            with self.subTest(standard=standard, mode=mode):
                self.enter(standard, 'teacher' + standard.replace('.', ''), mode, draws='0')
                self.give_keyboard()
                self.assertEqual(self.text('Label2'), 'Задание номер 1.')
                self.play([True, True, True], time.time())
                self.wait_for_text('Label4', 'Ваша оценка 9')
                self.browser.wait_until(lambda: FINISH[standard] in [c['name'] for c in self.calls()],
                                        'the attempt finished')
                self.assertEqual(self.browser.problems(), [])
                self.leave()


if __name__ == '__main__':
    unittest.main()
