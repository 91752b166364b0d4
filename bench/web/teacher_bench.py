# SPDX-License-Identifier: MIT
"""The teacher's page in Debian's headless Chromium and Firefox ESR: its start against the baseline page of the same
folder (fresh profiles), and the check of a file of the largest size the drill reads, typed into and opened in the
editor.

Usage: teacher_bench.py SITE"""
import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'tests', 'web'))
from browser import Browser, Server  # noqa: E402

SITE = sys.argv[1]
LOADS = int(os.environ.get('DRILL_WEB_LOADS', '20'))
CHECKS = int(os.environ.get('DRILL_WEB_CHECKS', '20'))
BROWSERS = ('chromium', 'firefox')
LARGEST = 128 * 1024

# On a new document: the frame after the one in which the editor holds its text (the baseline: its menu bar) with
# every font loaded, and the frame after the first check's answer is shown.
ON_SCREEN = '''
const painted = () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(
  () => resolve(performance.now()))));
window.firstCheck = new Promise((resolve) => document.addEventListener('teacher-checked',
  () => painted().then(resolve), {once: true}));
window.onScreen = new Promise((resolve) => {
  const ready = () => location.pathname.endsWith('baseline.html') ? document.querySelector('.menu-bar button')
    : document.getElementById('editor') && document.getElementById('editor').value !== '';
  const look = () => {
    if (!ready() || document.fonts.status !== 'loaded') return requestAnimationFrame(look);
    requestAnimationFrame(() => resolve(performance.now()));
  };
  requestAnimationFrame(look);
});'''

# On the page: for each change, the time from the change to the frame after the check's answer is shown, and from
# the call into the check to that frame, with the count of faults found.
WATCH_CHECKS = '''
window.checks = []; let changedAt = null; let calledAt = null;
document.getElementById('editor').addEventListener('input', () => { changedAt = performance.now(); }, true);
document.getElementById('file').addEventListener('change', () => { changedAt = performance.now(); }, true);
const check = Module.drillTeacher.check;
Module.drillTeacher.check = (...args) => { calledAt = performance.now(); return check(...args); };
document.addEventListener('teacher-checked', (event) => {
  const from = [changedAt, calledAt]; changedAt = null;
  if (from[0] === null) return;
  requestAnimationFrame(() => requestAnimationFrame(() => {
    const now = performance.now(); checks.push([now - from[0], now - from[1], event.detail.count]);
  }));
});'''


def largest_file():
    """A full set, fifty exercises of seven program lines, padded with comments to the largest size."""
    one = ('Задание\nУсловие: Найдите сумму a и b и выведите её.\nПрограмма:\nprogram summa;\nvar a, b: integer;\n'
           'BEGIN\na := 2;\nb := 3;\nwriteln(a + b)\nEND.\n')
    text = one * 50
    while len(text.encode()) < LARGEST:
        text += ('#' + '-' * min(79, LARGEST - len(text.encode()) - 2))[:LARGEST - len(text.encode()) - 1] + '\n'
    assert len(text.encode()) == LARGEST
    return text


def start(kind, page):
    browser = Browser(kind=kind)
    try:
        browser.on_new_document(ON_SCREEN)
        browser.call('goto', url=page)
        shown = browser.js_async('window.onScreen.then(arguments[0])')
        checked = None if page.endswith('baseline.html') else browser.js_async('window.firstCheck.then(arguments[0])')
        return shown, checked
    finally:
        browser.close()


def wait_for_checks(browser, count):
    browser.wait_until(lambda: browser.js('return checks.length') >= count, '%d checks shown' % count)


def largest_checks(kind, page, text):
    """The largest file opened through the file picker CHECKS times, then one key typed into it CHECKS times, a
    letter inserted and taken back in turn: each change and the check's answer shown."""
    browser = Browser(kind=kind)
    try:
        browser.call('goto', url=page)
        browser.wait_until(lambda: browser.js('return document.getElementById("status").textContent !== "" && '
                                              '!!Module.drillTeacher'), 'the page is up')
        browser.wait_until(lambda: browser.js('return !!document.getElementById("faults").firstChild || '
                                              'document.getElementById("status").classList.contains("clean")'),
                           'the first check')
        browser.js(WATCH_CHECKS)
        for turn in range(CHECKS):
            browser.js('''
                const transfer = new DataTransfer();
                transfer.items.add(new File([arguments[0]], arguments[1]));
                const input = document.getElementById('file');
                input.files = transfer.files;
                input.dispatchEvent(new Event('change'));''', text, 'largest-%d.txt' % turn)
            wait_for_checks(browser, turn + 1)
        opened = browser.js('return checks.splice(0)')
        # After the first program line's "program", where a letter is a fault of the line and its removal mends it.
        at = text.index('program summa') + len('program')
        browser.js('const e = document.getElementById("editor"); e.focus(); e.setSelectionRange(arguments[0], '
                   'arguments[0]);', at)
        for turn in range(CHECKS):
            browser.type('z' if turn % 2 == 0 else 'Backspace')
            wait_for_checks(browser, turn + 1)
        typed = browser.js('return checks')
        # What is measured is what it says: the file clean, each letter a fault, each removal a mend.
        assert [o[2] for o in opened] == [0] * CHECKS, opened
        assert [t[2] > 0 for t in typed] == [turn % 2 == 0 for turn in range(CHECKS)], typed
        return opened, typed
    finally:
        browser.close()


def main():
    folder = tempfile.mkdtemp(prefix='drill-bench-teacher-')
    text = largest_file()
    try:
        shutil.copytree(SITE, folder, dirs_exist_ok=True)
        shutil.copy(os.path.join(os.path.dirname(__file__), 'baseline.html'), folder)
        server = Server(folder)
        try:
            shown = {(kind, page): [] for kind in BROWSERS for page in ('baseline.html', 'teacher.html')}
            checked = {kind: [] for kind in BROWSERS}
            for turn in range(LOADS):
                pages = ('baseline.html', 'teacher.html')[::1 if turn % 2 == 0 else -1]
                for kind in BROWSERS:
                    for page in pages:
                        on_screen, first_check = start(kind, server.url + page)
                        shown[(kind, page)].append(on_screen)
                        if first_check is not None:
                            checked[kind].append(first_check)
            largest = {kind: largest_checks(kind, server.url + 'teacher.html', text) for kind in BROWSERS}
        finally:
            server.stop()
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    def spread(values):
        return 'median %.0f ms, max %.0f ms' % (statistics.median(values), max(values))

    print('| Browser | Measure | Result |')
    print('|---|---|---|')
    for kind in BROWSERS:
        page, baseline = (statistics.median(shown[(kind, name)]) for name in ('teacher.html', 'baseline.html'))
        opened, typed = largest[kind]
        rows = [
            ('start to the editor on screen, median of %d fresh profiles' % LOADS,
             '%.0f ms (baseline %.0f ms): %.2f x' % (page, baseline, page / baseline)),
            ('start to the first check shown', '%.0f ms' % statistics.median(checked[kind])),
            ('%d KiB file opened: change to the check shown, %d opens' % (LARGEST // 1024, len(opened)),
             spread([o[0] for o in opened])),
            ('the same from the call into the check', spread([o[1] for o in opened])),
            ('a key typed into it: key to the check shown (after the page\'s wait of 120 ms), %d keys' % len(typed),
             spread([t[0] for t in typed])),
            ('the same from the call into the check', spread([t[1] for t in typed])),
        ]
        for measure, result in rows:
            print('| %s | %s | %s |' % (kind, measure, result))
    print()
    for kind in BROWSERS:
        print('start times, %s, teacher.html (ms):' % kind, ' '.join('%.0f' % t for t in shown[(kind, 'teacher.html')]))
        print('first check, %s (ms):' % kind, ' '.join('%.0f' % t for t in checked[kind]))


if __name__ == '__main__':
    main()
