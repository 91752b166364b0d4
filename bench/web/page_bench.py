# SPDX-License-Identifier: MIT
"""The page against a baseline page of the same folder, side by side in one run, in Debian's headless Chromium:
load to the task on screen (fresh profiles), bytes loaded, and key to updated DOM.

Usage: page_bench.py SITE [EARLIER_SITE...]: the load of each earlier build of the page (another commit's
build/web/site) is measured in the same turns, served beside the page from a folder of its own."""
import json
import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'tests', 'web'))
from browser import Browser, Server  # noqa: E402

SITE, EARLIER = sys.argv[1], sys.argv[2:]
LOADS = int(os.environ.get('DRILL_WEB_LOADS', '20'))
KEYS = int(os.environ.get('DRILL_WEB_KEYS', '1000'))

# On a new document: the moment its content is on screen with its fonts, after the frame that shows it.
ON_SCREEN = '''
window.onScreen = new Promise((resolve) => {
  const ready = () => document.querySelector(window.benchShows || '#StringGrid1 .cell[id]');
  const check = () => {
    if (!ready() || document.fonts.status !== 'loaded') return requestAnimationFrame(check);
    requestAnimationFrame(() => resolve(performance.now()));
  };
  requestAnimationFrame(check);
});'''


def load_time(page, shows):
    browser = Browser()
    try:
        browser.on_new_document(('window.benchShows = %s;' % json.dumps(shows)) + ON_SCREEN)
        browser.call('goto', url=page)
        shown = browser.js_async('window.onScreen.then(arguments[0])')
        loaded = browser.js('''return performance.getEntriesByType('resource').concat(
            performance.getEntriesByType('navigation')).map((e) => [e.name, e.encodedBodySize]);''')
        return shown, loaded
    finally:
        browser.close()


def key_latencies(page):
    """Key to DOM in ms for every key: from the page's first key handler and from the key event's time stamp."""
    browser = Browser()
    try:
        browser.open(page)
        browser.js('''
            window.latencies = []; let pressed = null;
            window.addEventListener('keydown', (e) => { pressed = [e.timeStamp, performance.now()]; }, true);
            new MutationObserver(() => {
              if (pressed === null) return;
              const now = performance.now();
              latencies.push([now - pressed[1], now - pressed[0]]);
              pressed = null;
            }).observe(document.getElementById('StringGrid1'),
                       {subtree: true, childList: true, characterData: true, attributes: true});''')
        # A visible character of the program, typed wrong and right in turn: each key changes the cell, none ends
        # the task.
        cells = browser.js('return Array.from(document.querySelectorAll("#StringGrid1 .cell[id]"), (c) => c.textContent)')
        col = next(i for i, text in enumerate(cells[:40]) if text.strip() and text != '_')
        for _ in range(col):
            browser.key('ArrowRight')
        for i in range(KEYS):
            browser.type('z' if i % 2 == 0 and cells[col] != 'z' else 'q' if i % 2 == 0 else cells[col])
        return browser.js('return latencies')
    finally:
        browser.close()


def delivery(page):
    """From the key event's time stamp to the first key handler in ms, on a page that does nothing with the keys:
    the browser's own way in, through the DevTools protocol."""
    browser = Browser()
    try:
        browser.call('goto', url=page)
        browser.js("""window.gaps = [];
            window.addEventListener('keydown', (e) => gaps.push(performance.now() - e.timeStamp), true);""")
        for i in range(KEYS):
            browser.type('z' if i % 2 == 0 else 'q')
        return browser.js('return gaps')
    finally:
        browser.close()


def main():
    folder = tempfile.mkdtemp(prefix='drill-bench-site-')
    try:
        shutil.copytree(SITE, folder, dirs_exist_ok=True)
        shutil.copy(os.path.join(os.path.dirname(__file__), 'baseline.html'), folder)
        pages = [('baseline', 'baseline.html', '.menu-bar button'), ('page', 'index.html', '#StringGrid1 .cell[id]')]
        for number, earlier in enumerate(EARLIER, 1):
            shutil.copytree(earlier, os.path.join(folder, 'earlier-%d' % number))
            pages.append((earlier, 'earlier-%d/index.html' % number, '#StringGrid1 .cell[id]'))
        server = Server(folder)
        try:
            times = {name: [] for name, _, _ in pages}
            bytes_loaded = {}
            for turn in range(LOADS):
                # Each turn starts with another page, so that no page always comes first or after the same one.
                first = turn % len(pages)
                for name, page, shows in pages[first:] + pages[:first]:
                    shown, loaded = load_time(server.url + page, shows)
                    times[name].append(shown)
                    bytes_loaded[name] = loaded
            measured = key_latencies(server.url + 'index.html')
            way_in = sorted(delivery(server.url + 'baseline.html'))
        finally:
            server.stop()
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    page, baseline = statistics.median(times['page']), statistics.median(times['baseline'])
    total = sum(size for _, size in bytes_loaded['page'])
    fonts = sum(size for name, size in bytes_loaded['page'] if name.endswith('.woff2'))
    from_handler = sorted(m[0] for m in measured)
    from_event = sorted(m[1] for m in measured)

    def p99(values):
        return values[int(0.99 * (len(values) - 1))]

    def spread(values):
        return 'median %.2f ms, p99 %.2f ms, max %.2f ms' % (statistics.median(values), p99(values), values[-1])

    rows = [
        ('load to the task on screen, median of %d fresh profiles' % LOADS,
         '%.0f ms (baseline %.0f ms): %.2f x' % (page, baseline, page / baseline), 'at most 1.2 x the baseline',
         page / baseline <= 1.2),
        ('everything the page loads', '%.1f KB in %d files' % (total / 1000, len(bytes_loaded['page'])),
         'at most 300 KB', total <= 300000),
        ('the same without the fonts', '%.1f KB' % ((total - fonts) / 1000), 'at most 120 KB',
         total - fonts <= 120000),
        ('key to updated DOM, %d keys, from the page\'s first key handler' % len(from_handler),
         spread(from_handler), 'p99 at most 2 ms', p99(from_handler) <= 2),
        ('the same from the key event\'s time stamp', spread(from_event), '', None),
        ('the browser\'s way in alone: time stamp to first handler on the baseline page', spread(way_in), '', None),
    ]
    for earlier in EARLIER:
        median = statistics.median(times[earlier])
        without_fonts = sum(size for name, size in bytes_loaded[earlier] if not name.endswith('.woff2'))
        rows.insert(1, ('the same for %s' % earlier, '%.0f ms: %.2f x; %.1f KB without the fonts' % (
            median, median / baseline, without_fonts / 1000), '', None))
    print('| Measure | Result | Target | |')
    print('|---|---|---|---|')
    for measure, result, target, met in rows:
        print('| %s | %s | %s | %s |' % (measure, result, target, '' if met is None else 'met' if met else 'missed'))
    print()
    # Each turn's loads meet the same load of the machine: their ratios to the turn's baseline drift less.
    print('median of each turn\'s ratio to its baseline:', ', '.join('%s %.2f x' % (name, statistics.median(
        t / b for t, b in zip(times[name], times['baseline']))) for name in ['page'] + EARLIER))
    print('load times, page (ms):', ' '.join('%.0f' % t for t in times['page']))
    print('load times, baseline (ms):', ' '.join('%.0f' % t for t in times['baseline']))
    for earlier in EARLIER:
        print('load times, %s (ms):' % earlier, ' '.join('%.0f' % t for t in times[earlier]))
    print('page files:', ', '.join('%s %d' % (name.rsplit('/', 1)[-1], size) for name, size in bytes_loaded['page']))


if __name__ == '__main__':
    main()
