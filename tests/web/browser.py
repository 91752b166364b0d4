# SPDX-License-Identifier: MIT
"""Debian's headless Chromium on a folder served from 127.0.0.1, driven through the DevTools protocol."""
import functools
import http.server
import json
import os
import shutil
import tempfile
import threading
import time
import urllib.request

import trio
from trio_websocket import open_websocket_url
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = '/usr/bin/chromium'
CHROMEDRIVER = '/usr/bin/chromedriver'


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.js': 'text/javascript', '.woff2': 'font/woff2', '.webmanifest': 'application/manifest+json',
                      '.svg': 'image/svg+xml'}

    def log_message(self, *args):
        pass

    def copyfile(self, source, outputfile):
        before = source.tell()
        super().copyfile(source, outputfile)
        self.server.served.append((self.path, source.tell() - before))


class Server:
    """Serves a folder on 127.0.0.1 at a free port until stopped; records what it served."""

    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        self.httpd.served = []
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


KEYS = {
    'Escape': ('Escape', 27), 'ArrowLeft': ('ArrowLeft', 37), 'ArrowUp': ('ArrowUp', 38),
    'ArrowRight': ('ArrowRight', 39), 'ArrowDown': ('ArrowDown', 40), 'Home': ('Home', 36), 'End': ('End', 35),
    'PageUp': ('PageUp', 33), 'PageDown': ('PageDown', 34), 'Tab': ('Tab', 9), 'Enter': ('Enter', 13),
    'F5': ('F5', 116), 'Alt': ('AltLeft', 18),
}
ALT, CTRL, META, SHIFT = 1, 2, 4, 8


class Browser:
    """A fresh Chromium profile; keys, clicks and the wheel go in as input events of the DevTools protocol."""

    def __init__(self, width=1024, height=768):
        self.profile = tempfile.mkdtemp(prefix='drill-chromium-')
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for arg in ('--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                    '--disable-component-update', '--disable-sync', '--user-data-dir=' + self.profile,
                    '--window-size=%d,%d' % (width, height), '--lang=ru'):
            options.add_argument(arg)
        if os.geteuid() == 0:
            options.add_argument('--no-sandbox')
        options.set_capability('unhandledPromptBehavior', 'ignore')
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    def cdp(self, command, **params):
        return self.driver.execute_cdp_cmd(command, params)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def open(self, url):
        self.driver.get(url)
        self.wait_until(lambda: self.js('return !!document.querySelector("#StringGrid1 .cell")'), 'the page is up')

    def wait_until(self, condition, what, timeout=10.0):
        end = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > end:
                raise AssertionError('timed out waiting until ' + what)
            time.sleep(0.01)

    def key(self, name, modifiers=0):
        """A named key (Escape, ArrowLeft, ...)."""
        code, vk = KEYS[name]
        for kind in ('rawKeyDown', 'keyUp'):
            self.cdp('Input.dispatchKeyEvent', type=kind, key=name, code=code, windowsVirtualKeyCode=vk,
                     modifiers=modifiers)

    def type(self, character, modifiers=0):
        """A key that types the character, as a keyboard layout would send it."""
        params = dict(key=character, modifiers=modifiers)
        if len(character) == 1 and character.isascii() and character.isalnum():
            params.update(code=('Digit' if character.isdigit() else 'Key') + character.upper(),
                          windowsVirtualKeyCode=ord(character.upper()))
        if not modifiers & (CTRL | ALT | META) or modifiers & CTRL and modifiers & ALT:
            params.update(text=character, unmodifiedText=character)
        self.cdp('Input.dispatchKeyEvent', type='keyDown', **params)
        self.cdp('Input.dispatchKeyEvent', type='keyUp', **{k: v for k, v in params.items() if 'ext' not in k})

    def click(self, x, y):
        for kind in ('mousePressed', 'mouseReleased'):
            self.cdp('Input.dispatchMouseEvent', type=kind, x=x, y=y, button='left', clickCount=1)

    def wheel(self, x, y, delta_y):
        self.cdp('Input.dispatchMouseEvent', type='mouseWheel', x=x, y=y, deltaX=0, deltaY=delta_y)

    def asks_before(self, script, timeout=3.0):
        """Runs the script, which leaves the page, on a DevTools connection of its own and says whether the browser
        asked first; the question is answered "stay". WebDriver would accept the question by itself."""
        address = self.driver.capabilities['goog:chromeOptions']['debuggerAddress']
        with urllib.request.urlopen('http://%s/json' % address) as answer:
            page = next(t for t in json.load(answer) if t['type'] == 'page')

        async def watch():
            async with open_websocket_url(page['webSocketDebuggerUrl']) as socket:
                await socket.send_message(json.dumps({'id': 1, 'method': 'Page.enable'}))
                await socket.send_message(json.dumps({'id': 2, 'method': 'Runtime.evaluate',
                                                      'params': {'expression': script}}))
                with trio.move_on_after(timeout):
                    while True:
                        message = json.loads(await socket.get_message())
                        if message.get('method') == 'Page.javascriptDialogOpening':
                            await socket.send_message(json.dumps({'id': 3, 'method': 'Page.handleJavaScriptDialog',
                                                                  'params': {'accept': False}}))
                            return message['params']['type']
                        if message.get('method') == 'Page.loadEventFired':
                            return None
            return None

        return trio.run(watch)

    def accessibility_tree(self):
        self.cdp('Accessibility.enable')
        return self.cdp('Accessibility.getFullAXTree')['nodes']

    def console_errors(self):
        return [entry['message'] for entry in self.driver.get_log('browser') if entry['level'] == 'SEVERE']
