# SPDX-License-Identifier: MIT
"""What only a browser does: the question before leaving a run, the random source, the folder opened from the disk,
the manifest and the service worker."""
import os
import pathlib
import unittest

from browser import Server
from page_fixture import SITE, PageTest


class LeavingTheRun(PageTest):
    RELOAD = 'window.beforeReload = true; setTimeout(() => location.reload(), 0)'

    def test_the_browser_asks_during_a_run_and_not_after_it(self):
        self.open(draws='4')
        # A browser asks only on a page the user has done something on.
        self.browser.key('ArrowRight')
        self.assertEqual(self.browser.asks_before(self.RELOAD), 'beforeunload')
        self.assertTrue(self.browser.js('return window.beforeReload === true'), 'the page was left')
        for _ in range(2):
            self.browser.key('Escape')
            self.browser.wait_until(lambda: self.shown('Label5'), 'the verdict')
            self.browser.wait_until(lambda: not self.shown('Label5'), 'the pause ends')
        self.browser.wait_until(lambda: not self.shown('StringGrid1'), 'the result screen')
        self.assertIsNone(self.browser.asks_before(self.RELOAD), 'the browser asked after the run')
        self.browser.wait_until(lambda: self.browser.js(
            'return window.beforeReload === undefined && !!document.querySelector(".cell")'), 'the page reloads')


class TheRealSite(PageTest):
    folder = SITE

    def first_task(self):
        self.browser.open(self.server.url + 'index.html')
        return self.cells()

    def test_pages_opened_at_the_same_clock_time_draw_different_tasks(self):
        # Every page reads the same time: only the browser's random source can tell them apart.
        script = self.browser.cdp('Page.addScriptToEvaluateOnNewDocument',
                                  source='Date.now = () => 1766000000000; performance.now = () => 1;')
        try:
            tasks = [self.first_task() for _ in range(3)]
        finally:
            self.browser.cdp('Page.removeScriptToEvaluateOnNewDocument', identifier=script['identifier'])
        self.assertGreater(len({str(t) for t in tasks}), 1)
        self.assertFalse(self.browser.js('return typeof Module._drill_test_answer !== "undefined"'),
                         'the test hook is in the page')

    def test_the_manifest_names_the_app_and_its_icons_are_there(self):
        self.browser.open(self.server.url + 'index.html')
        manifest = self.browser.driver.execute_async_script('''
            const done = arguments[0];
            fetch('manifest.webmanifest').then((r) => r.json()).then(async (m) => {
              m.iconStatus = await Promise.all(m.icons.map((i) => fetch(i.src).then((r) => r.status)));
              done(m);
            });''')
        self.assertEqual(manifest['name'], self.layout()['caption'])
        self.assertEqual(manifest['iconStatus'], [200] * len(manifest['icons']))
        self.assertIn('192x192', [i['sizes'] for i in manifest['icons']])

    def test_a_service_worker_keeps_the_page_working_offline(self):
        server = Server(SITE)
        try:
            self.browser.open(server.url.replace('127.0.0.1', 'localhost') + 'index.html')
            self.browser.driver.set_script_timeout(10)
            self.assertTrue(self.browser.driver.execute_async_script(
                'navigator.serviceWorker.ready.then(() => arguments[0](true))'))
        finally:
            server.stop()
        self.browser.open(self.browser.driver.current_url)
        self.assertTrue(self.blanks())


class FromTheDisk(PageTest):
    folder = SITE

    def test_the_folder_works_opened_as_a_file(self):
        self.browser.open(pathlib.Path(os.path.abspath(SITE), 'index.html').as_uri())
        self.assertTrue(self.blanks())
        self.assertEqual(self.browser.js('return Array.from(document.fonts, (f) => f.status)'), ['loaded'] * 2)
        self.assertEqual(self.browser.js('return document.activeElement.id'), 'StringGrid1')
        self.browser.key('Escape')
        self.browser.wait_until(lambda: self.shown('Label5'), 'the verdict')
        errors = [e for e in self.browser.console_errors() if 'manifest' not in e]
        self.assertEqual(errors, [])


if __name__ == '__main__':
    unittest.main()
