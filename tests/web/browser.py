# SPDX-License-Identifier: MIT
"""Debian's headless Chromium or Firefox ESR on a folder served from 127.0.0.1, driven by puppeteer-core over
WebDriver BiDi (driver.js, run by node)."""
import functools
import http.server
import json
import os
import subprocess
import threading
import time

# Which browser the tests drive: chromium or firefox.
KIND = os.environ.get('DRILL_BROWSER', 'chromium')
DRIVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'driver.js')
# Where scripts/packages.sh installs the test's npm packages.
NODE_MODULES = os.environ.get('DRILL_NODE_MODULES', os.path.join(os.path.dirname(DRIVER), '..', '..', 'build', 'web',
                                                                  'node', 'node_modules'))


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.js': 'text/javascript', '.woff2': 'font/woff2', '.webmanifest': 'application/manifest+json',
                      '.svg': 'image/svg+xml'}

    def log_message(self, *args):
        pass

    def end_headers(self):
        if self.server.revalidate:
            self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def send_header(self, keyword, value):
        # A server that gives no validator: what the browser keeps, it must fetch whole again to use.
        if not (self.server.revalidate and keyword == 'Last-Modified'):
            super().send_header(keyword, value)

    def copyfile(self, source, outputfile):
        before = source.tell()
        super().copyfile(source, outputfile)
        self.server.served.append((self.path, source.tell() - before))


class Server:
    """Serves a folder on 127.0.0.1 at a free port until stopped; records what it served. With revalidate, every
    answer must be fetched again before a browser uses it again; a handler class of QuietHandler's answers more."""

    def __init__(self, folder, revalidate=False, handler_class=None):
        handler = functools.partial(handler_class or QuietHandler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        self.httpd.served = []
        self.httpd.revalidate = revalidate
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    @property
    def url(self):
        return 'http://127.0.0.1:%d/' % self.httpd.server_address[1]

    @property
    def served(self):
        return self.httpd.served

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()
        self.thread.join()


ALT, CTRL, META, SHIFT = 1, 2, 4, 8
# The page alone is up: it has told its start, and the keyboard is on the grid (which takes it as soon as it is built).
PAGE_UP = ('!!(window.Module && Module.drillPage && Module.drillPage.up) && '
           'document.activeElement.id === "StringGrid1"')


class Browser:
    """A fresh profile of the browser; keys, clicks and the wheel go in as the protocol's input actions."""

    def __init__(self, width=1024, height=768, kind=KIND, headful=False):
        """Headful: a window on the environment's display, with the browser's accessibility on."""
        self.kind = kind
        env = dict(os.environ, NODE_PATH=os.path.abspath(NODE_MODULES))
        self.driver = subprocess.Popen(['node', DRIVER, kind, str(width), str(height)] + (['headful'] if headful else []),
                                       stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=env, text=True,
                                       encoding='utf-8')
        self.version = self.call('launch')

    def call(self, command, **args):
        self.driver.stdin.write(json.dumps(dict(args, command=command)) + '\n')
        self.driver.stdin.flush()
        line = self.driver.stdout.readline()
        if not line:
            raise RuntimeError('the browser driver ended')
        answer = json.loads(line)
        if 'error' in answer:
            raise RuntimeError(answer['error'])
        return answer['value']

    def close(self):
        try:
            self.driver.stdin.close()
            self.driver.wait(30)
        except subprocess.TimeoutExpired:
            self.driver.kill()
            self.driver.wait()

    def js(self, script, *args):
        """Runs a function body that reads its arguments as `arguments`; returns what it returns."""
        return self.call('js', script=script, args=list(args))

    def in_frame(self, address_part):
        """This browser with its scripts run in the page's frame whose address holds the text."""
        return InFrame(self, address_part)

    def use_page(self, index):
        """Keys and scripts go to that tab from now on: 0 the first, -1 the newest."""
        self.call('usePage', index=index)

    def only_first_page(self):
        """Back to the first tab, every other one closed."""
        self.call('onlyFirstPage')

    def page_count(self):
        return self.call('pageCount')

    def warnings(self):
        """The console's warnings since they were last asked for."""
        return self.call('warnings')

    def js_async(self, script, *args):
        """Runs a function body whose last argument is the callback that gives its result."""
        return self.call('jsAsync', script=script, args=list(args))

    def open(self, url):
        self.call('goto', url=url)
        self.wait_until(lambda: self.js('return ' + PAGE_UP), 'the page is up, with the keyboard on the grid')

    def wait_until(self, condition, what, timeout=30.0):
        end = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > end:
                raise AssertionError('timed out waiting until ' + what)
            time.sleep(0.01)

    def key(self, name, modifiers=0):
        """A named key (Escape, ArrowLeft, ...), with the modifiers held."""
        self.call('key', key=name, modifiers=modifiers)

    def key_down(self, name):
        self.call('keyDown', key=name)

    def key_up(self, name):
        self.call('keyUp', key=name)

    def type(self, character, modifiers=0):
        """A key that types the character, with the modifiers held."""
        self.call('type', text=character, modifiers=modifiers)

    def click(self, x, y):
        self.call('click', x=x, y=y)

    def wheel(self, x, y, delta_y):
        self.call('wheel', x=x, y=y, deltaY=delta_y)

    def set_size(self, width, height):
        self.call('size', width=width, height=height)

    def screenshot(self, path):
        self.call('screenshot', path=path)

    def pixels(self, left, top, width, height):
        """The RGB of every pixel of a box of the page as drawn, row by row."""
        data = self.call('screenshotData')
        return self.js_async('''
            const [data, left, top, width, height, done] = arguments;
            const image = new Image();
            image.onload = () => {
              const canvas = document.createElement('canvas');
              canvas.width = width;
              canvas.height = height;
              const context = canvas.getContext('2d');
              context.drawImage(image, -left, -top);
              const rgba = context.getImageData(0, 0, width, height).data;
              done(Array.from({length: height}, (_, y) => Array.from({length: width}, (_, x) =>
                Array.from(rgba.slice((y * width + x) * 4, (y * width + x) * 4 + 3)))));
            };
            image.src = 'data:image/png;base64,' + data;''', data, left, top, width, height)

    def on_new_document(self, source):
        return self.call('initScript', source=source)

    def forget_new_document(self, identifier):
        self.call('removeInitScript', identifier=identifier)

    def cdp(self, method, **params):
        """A DevTools command: Chromium only."""
        return self.call('cdp', method=method, params=params)

    def asks_before(self, script, timeout=3.0):
        """Runs the script, which sets window.beforeLeaving and leaves the page, and says whether the browser asked
        first (the question is answered "stay"), or None once the page has been left without a question."""
        self.call('dialogs', stayOnLeaving=True)
        self.js(script)
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            asked = self.call('dialogs', stayOnLeaving=True)
            if asked:
                return asked[0]
            try:
                if self.js('return window.beforeLeaving === undefined'):
                    return None
            except RuntimeError:
                pass
            time.sleep(0.05)
        return None

    def accessibility_tree(self):
        """Chromium's own accessibility tree, through the DevTools protocol."""
        self.cdp('Accessibility.enable')
        return self.cdp('Accessibility.getFullAXTree')['nodes']

    def accessible_ids(self, role, name):
        """The ids of the elements the browser's accessibility tree holds with that role and name."""
        return self.call('axNodes', role=role, name=name)

    def choose(self, selector, *paths):
        """The files (or a folder, for a folder's input) at these paths chosen in the file input."""
        return self.call('choose', selector=selector, paths=list(paths))

    def requests(self):
        """The addresses the page asked for since the last call, data: and blob: ones included."""
        return self.call('requests')

    def problems(self):
        """The console errors, exceptions, failed requests and error answers since the last page was opened or the
        last call."""
        return self.call('problems')


class InFrame:
    """A browser whose scripts run in one of the page's frames; keys, clicks and the rest go to the browser."""

    def __init__(self, browser, address_part):
        self.browser = browser
        self.address_part = address_part

    def js(self, script, *args):
        return self.browser.call('js', script=script, args=list(args), frame=self.address_part)

    def __getattr__(self, name):
        return getattr(self.browser, name)
