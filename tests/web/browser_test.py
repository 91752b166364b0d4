# SPDX-License-Identifier: MIT
"""What only a browser does: the question before leaving a run, the random source, a start without errors over HTTP
and from the disk, what a first visit costs, the manifest, and the page offline after its first visit."""
import os
import pathlib
import unittest

from browser import PAGE_UP, Browser, Server
from page_fixture import SITE, PageTest

# Once the service worker has stored the site and controls the page.
WORKER_READY = '''
    const done = arguments[0];
    navigator.serviceWorker.ready.then(() => {
      if (navigator.serviceWorker.controller) done(true);
      else navigator.serviceWorker.addEventListener('controllerchange', () => done(true));
    });'''


class LeavingTheRun(PageTest):
    # Leaves the page for the same page (Firefox does not reload a page whose question was answered "stay").
    LEAVE = 'window.beforeLeaving = true; setTimeout(() => location.assign(location.href + "&left"), 0)'

    def test_the_browser_asks_during_a_run_and_not_after_it(self):
        self.open(draws='4')
        # A browser asks only on a page the user has done something on.
        self.browser.key('ArrowRight')
        self.assertEqual(self.browser.asks_before(self.LEAVE), 'beforeunload')
        self.assertTrue(self.browser.js('return window.beforeLeaving === true'), 'the page was left')
        for _ in range(2):
            self.browser.key('Escape')
            self.browser.wait_until(lambda: self.shown('Label5'), 'the verdict')
            self.browser.wait_until(lambda: not self.shown('Label5'), 'the pause ends')
        self.browser.wait_until(lambda: not self.shown('StringGrid1'), 'the result screen')
        self.assertIsNone(self.browser.asks_before(self.LEAVE), 'the browser asked after the run')
        self.browser.wait_until(lambda: self.browser.js(
            'return window.beforeLeaving === undefined && !!document.querySelector(".cell")'), 'the page is left')


class TheRealSite(PageTest):
    folder = SITE

    def test_pages_opened_at_the_same_clock_time_draw_different_tasks(self):
        # Every page reads the same time: only the browser's random source can tell them apart.
        browser = Browser()
        try:
            browser.on_new_document('Date.now = () => 1766000000000; performance.now = () => 1;')
            tasks = set()
            for _ in range(3):
                browser.open(self.server.url + 'index.html')
                tasks.add(browser.js('return Array.from(document.querySelectorAll(".cell"), (c) => c.textContent)'
                                     '.join("")'))
            self.assertFalse(browser.js('return typeof Module._drill_test_answer !== "undefined"'),
                             'the test hook is in the page')
        finally:
            browser.close()
        self.assertGreater(len(tasks), 1)

    def test_the_manifest_names_the_app_and_its_icons_are_there(self):
        self.browser.open(self.server.url + 'index.html')
        manifest = self.browser.js_async('''
            const done = arguments[0];
            const link = () => document.querySelector('link[rel=manifest]');
            const read = () => fetch(link().href).then((r) => r.json()).then(async (m) => {
              m.iconStatus = await Promise.all(m.icons.map((i) => fetch(i.src).then((r) => r.status)));
              done(m);
            });
            const wait = () => (link() ? read() : requestAnimationFrame(wait));
            wait();''')
        self.assertEqual(manifest['name'], self.layout()['caption'])
        self.assertEqual(manifest['iconStatus'], [200] * len(manifest['icons']))
        self.assertIn('192x192', [i['sizes'] for i in manifest['icons']])


class FirstVisit(unittest.TestCase):
    """A fresh profile visiting the site over HTTP on 127.0.0.1, where a service worker runs, counted at the
    server, which has the browser ask again for every file it keeps."""

    def setUp(self):
        self.server = Server(SITE, revalidate=True)
        self.browser = Browser()

    def tearDown(self):
        self.browser.close()
        if self.server:
            self.server.stop()

    def visit(self):
        self.browser.open(self.server.url + 'index.html')
        self.assertTrue(self.browser.js_async(WORKER_READY))

    def test_a_first_visit_starts_without_errors_and_costs_at_most_300_kb(self):
        self.visit()
        self.assertEqual(self.browser.problems(), [])
        served = sum(size for _, size in self.server.served)
        self.assertLessEqual(served, 300000, self.server.served)
        # The folder's own exercise file, of comments alone, gives no set to read.
        self.assertNotIn('/drill-set.js', [path for path, _ in self.server.served])

    def test_the_page_starts_offline_after_its_first_visit(self):
        self.visit()
        self.server.stop()
        self.server = None
        self.browser.call('reload')
        self.browser.wait_until(lambda: self.browser.js('return ' + PAGE_UP), 'the page is up offline')
        cells = self.browser.js('return Array.from(document.querySelectorAll(".cell"), (c) => c.textContent)')
        self.assertIn('_', cells)


class FromTheDisk(PageTest):
    folder = SITE

    def test_the_folder_works_opened_as_a_file(self):
        self.browser.open(pathlib.Path(os.path.abspath(SITE), 'index.html').as_uri())
        self.assertTrue(self.blanks())
        self.assertEqual(self.browser.js('return Array.from(document.fonts, (f) => f.status)'), ['loaded'] * 2)
        self.browser.key('Escape')
        self.browser.wait_until(lambda: self.shown('Label5'), 'the verdict')
        self.assertFalse(self.browser.js('return !!document.querySelector("link[rel=manifest]")'))
        self.assertEqual(self.browser.problems(), [])


if __name__ == '__main__':
    unittest.main()
