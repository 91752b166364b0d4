# SPDX-License-Identifier: MIT
"""The test page as the SCORM packages a platform takes, hosted by a platform for tests (platform/: scorm-again's
runtime as the API, the page in a frame or a new window; saving in the page's own window, or to the test server by
synchronous requests as Moodle's player saves), and what a test reads from the calls the page made and from what
reached the server."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import uuid
import zipfile
from urllib.parse import urlencode

from browser import NODE_MODULES, Browser
from page_fixture import TEST_SITE, PageTest
from platform_server import PlatformServer

HERE = os.path.dirname(os.path.abspath(__file__))
PACKAGER = os.path.join(HERE, '..', '..', 'scripts', 'scorm_package.py')
VERSIONS = ('1.2', '2004')
FINISH = {'1.2': 'LMSFinish', '2004': 'Terminate'}
COMMIT = {'1.2': 'LMSCommit', '2004': 'Commit'}
LAST_ERROR = {'1.2': 'LMSGetLastError', '2004': 'GetLastError'}
SET_VALUE = {'1.2': 'LMSSetValue', '2004': 'SetValue'}
INITIALIZE = {'1.2': 'LMSInitialize', '2004': 'Initialize'}
# A teacher's set of four exercises, three tasks a run; and one with a fault.
SET = 'Тема: Паскаль: ветвления\nЗаданий в сеансе: 3\n' + ''.join(
    f'Задание {n}\nУсловие: Задание номер {n}.\nПрограмма:\nprogram zadacha;\n  var a:integer;\nBEGIN\n'
    f'readln(a);\nif a>{n} then writeln(a)\nEND.\n' for n in range(1, 5))
FAULTY = 'Задание\nУсловие: Найдите x.\nПрограмма:\nprogram p;\n\tx:=1;\n'
# The same exercises, two tasks a run, on the school's five-point scale.
SCALE = SET.replace('Заданий в сеансе: 3\n', 'Заданий в сеансе: 2\nОценки: 5 от 90, 4 от 75, 3 от 50, иначе 2\n')


def make_package(version, archive, exercises=None):
    """The package as the release makes it, from the test page's folder; with a teacher's exercises.txt put in it
    in place of the default, as an archive manager does."""
    made = archive + '.made'
    env = dict(os.environ, SOURCE_DATE_EPOCH='1700000000')
    subprocess.run([sys.executable, PACKAGER, version, made, 'pascal-drill-test-scorm', '1.0.0', '=' + TEST_SITE + '/'],
                   check=True, env=env)
    with zipfile.ZipFile(made) as source, zipfile.ZipFile(archive, 'w', zipfile.ZIP_DEFLATED) as out:
        for info in source.infolist():
            if exercises is not None and info.filename == 'exercises.txt':
                out.writestr('exercises.txt', exercises.encode('utf-8'))
            else:
                out.writestr(info, source.read(info))
    os.remove(made)


def copy_platform(folder):
    """The platform for tests, with scorm-again's runtimes, into the folder."""
    shutil.copytree(os.path.join(HERE, 'platform'), folder, dirs_exist_ok=True)
    os.makedirs(os.path.join(folder, 'scorm-again'))
    for runtime in ('scorm12.js', 'scorm2004.js'):
        shutil.copy(os.path.join(NODE_MODULES, 'scorm-again', 'dist', runtime), os.path.join(folder, 'scorm-again'))


def platform_address(server, version, mode, launch, **more):
    """The platform's page on the server, showing the page at launch."""
    return server.url + 'platform.html?' + urlencode(dict(version=version, mode=mode, launch=launch, **more))


class PlatformTest(PageTest):
    """A folder with the platform, and each package unpacked under its name: pkg12, pkg2004, and the same with
    the teacher's set (-set), the set on a school's scale (-scale) or the faulty one (-faulty)."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp()
        copy_platform(cls.folder)
        with open(os.path.join(cls.folder, 'left.html'), 'w') as f:
            f.write('<!DOCTYPE html><title>left</title><link rel="icon" href="data:,">')
        for version in VERSIONS:
            for suffix, exercises in (('', None), ('-set', SET), ('-scale', SCALE), ('-faulty', FAULTY)):
                name = 'pkg' + version.replace('.', '') + suffix
                archive = os.path.join(cls.folder, name + '.zip')
                make_package(version, archive, exercises)
                with zipfile.ZipFile(archive) as package:
                    package.extractall(os.path.join(cls.folder, name))
        # Every answer fetched anew: a page that a browser takes from its cache and then leaves is told as failed
        # requests.
        cls.server = PlatformServer(cls.folder)
        cls.browser = Browser(1200, 800)

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(cls.folder)

    def setUp(self):
        self.top = type(self).browser
        self.browser = self.top

    def enter(self, version, package, mode='frame', draws='', platform_host='127.0.0.1', page_host='127.0.0.1',
              width=1000, height=600, refuse='', saving=False):
        """The platform's page with the package's page in a frame or, after a click on the platform's button, in a
        new window; scripts go to the package's page from then on, and the keyboard is given to it by a click.
        Saving: the platform saves to the test server, in a session of its own (self.session)."""
        self.version = version
        self.mode = mode
        self.package = package
        self.session = uuid.uuid4().hex if saving else ''
        self.top.only_first_page()
        launch = self.server.url.replace('127.0.0.1', page_host) + package + '/index.html' + (
            '?draws=' + draws if draws else '')
        self.top.call('goto', url=platform_address(self.server, version, mode, launch, width=width, height=height,
                                                   refuse=refuse, session=self.session).replace(
                                                       '127.0.0.1', platform_host, 1))
        if mode == 'window':
            self.top.wait_until(lambda: self.top.js('return !document.getElementById("enter").hidden'), 'the button')
            self.click_on(self.top, 'enter')
            self.top.wait_until(lambda: self.top.page_count() == 2, 'the new window')
            self.top.use_page(-1)
            self.browser = self.top
        else:
            self.browser = self.top.in_frame('/' + package + '/')
        self.wait_until_up()

    def wait_until_up(self):
        self.browser.wait_until(lambda: self.up(), 'the page is up in the platform')

    def up(self):
        try:
            return self.browser.js('return !!window.Module && !!Module.drillPage && !!Module.drillPage.layout && '
                                   'document.readyState === "complete"')
        except RuntimeError:
            return False

    def click_on(self, browser, element_id):
        box = browser.js('return document.getElementById(arguments[0]).getBoundingClientRect().toJSON()',
                         element_id)
        browser.click(box['left'] + box['width'] / 2, box['top'] + box['height'] / 2)

    def frame_box(self):
        return self.top.js('return document.querySelector("iframe").getBoundingClientRect().toJSON()')

    def give_keyboard(self):
        """A click into the page on the heading once it shows the task, as a pupil clicks into the frame; the grid
        has the keyboard then."""
        self.browser.wait_until(lambda: self.text('Label2'), 'the task shown')
        # Once the browser is idle and has drawn twice more, as the page waits before it starts.
        self.browser.js('return new Promise((done) => requestIdleCallback(() => requestAnimationFrame(() => '
                        'requestAnimationFrame(() => setTimeout(done)))))')
        box = self.browser.js('return document.getElementById("Label1").getBoundingClientRect().toJSON()')
        left, top = (self.frame_box()['left'], self.frame_box()['top']) if self.mode == 'frame' else (0, 0)
        self.top.click(left + box['left'] + 5, top + box['top'] + 5)
        self.browser.wait_until(lambda: self.browser.js('return document.activeElement.id === "StringGrid1"'),
                                'the keyboard on the grid')

    def stored(self, key):
        """What the platform keeps under the key, read in the tab the test is on (the platform's, or the drill's own
        window, of the same origin), which goes to the server first when the platform's tab was closed."""
        if self.top.js('return location.protocol') != 'http:':
            self.top.call('goto', url=self.server.url + 'left.html')
        return self.top.js('return localStorage.getItem(arguments[0])', key)

    def calls(self):
        """Every call the page made of the API so far, in order: {name, args, answer}."""
        return json.loads(self.stored('platform-calls') or '[]')

    def blocked(self):
        """The synchronous requests to the server the browser did not let through: the name of each one's error."""
        return (self.stored('platform-blocked') or '').split()

    def committed(self):
        """The data model as it last reached the server, as (element, value) pairs: {} when nothing did."""
        commits = self.server.commits(self.session)
        return dict(flattened(commits[-1])) if commits else {}

    def leave(self):
        """The pupil leaves the page: the platform's page for another (a frame), or the window closed; the questions
        the browser asked first (answered "leave")."""
        self.top.call('dialogs', stayOnLeaving=False)
        if self.mode == 'window':
            self.top.use_page(0)
            self.top.js('drillWindow.close()')
            self.top.wait_until(lambda: self.top.page_count() == 1, 'the window closed')
        else:
            self.top.call('goto', url=self.server.url + 'left.html')
        self.browser = self.top
        return self.top.call('dialogs', stayOnLeaving=False)

    def close_window(self):
        """The window the page is in closed by the pupil, as its close button does: the drill's own window, or the
        platform's tab with the page in its frame."""
        self.top.call('dialogs', stayOnLeaving=False)
        if self.mode == 'window':
            self.top.use_page(-1)
        self.top.call('closePage')
        self.browser = self.top
        self.top.wait_until(lambda: self.top.page_count() == 1, 'the window closed')

    def platform_away(self):
        """The platform's page left for another, the drill's own window left open."""
        self.top.call('dialogs', stayOnLeaving=False)
        self.top.use_page(0)
        self.top.call('goto', url=self.server.url + 'left.html')
        if self.mode == 'window':
            self.top.use_page(-1)
        self.browser = self.top

    def reload(self):
        """The page loaded again in its frame or its window, and up."""
        self.top.call('dialogs', stayOnLeaving=False)
        self.browser.js('window.loadedBefore = true')
        if self.mode == 'frame':
            self.top.js('document.querySelector("iframe").contentWindow.location.reload()')
        else:
            self.top.call('reload')
        self.browser.wait_until(lambda: self.up() and self.browser.js('return !window.loadedBefore'),
                                'the page is up again')

    # What the page sent.
    def values(self, calls):
        """The (element, value) pairs set, in order."""
        return [tuple(c['args']) for c in calls if c['name'] == SET_VALUE[self.version]]

    def named(self, calls, name):
        return [c for c in calls if c['name'] == name]


def flattened(data, prefix=''):
    """A data model as the runtime sends it (objects within objects, arrays of interactions) as its elements."""
    if isinstance(data, dict):
        items = data.items()
    elif isinstance(data, list):
        items = enumerate(data)
    else:
        yield prefix, data
        return
    for key, value in items:
        yield from flattened(value, '%s.%s' % (prefix, key) if prefix else str(key))


def seconds_of(version, timespan):
    """A SCORM 1.2 HH:MM:SS.SS or 2004 PT#H#M#S timespan in seconds."""
    if version == '1.2':
        hours, minutes, seconds = timespan.split(':')
        return int(hours) * 3600 + int(minutes) * 60 + float(seconds)
    match = re.fullmatch(r'PT(?:(\d+)H)?(?:(\d+)M)?(?:([\d.]+)S)?', timespan)
    hours, minutes, seconds = (float(part or 0) for part in match.groups())
    return hours * 3600 + minutes * 60 + seconds
