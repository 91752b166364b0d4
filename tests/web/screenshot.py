# SPDX-License-Identifier: MIT
"""Writes a picture of the page with a task on screen (the test build, with fixed draws) to the given file."""
import sys

from browser import Browser, Server
from page_fixture import TEST_SITE


def main(target):
    server = Server(TEST_SITE)
    browser = Browser(width=800, height=700)
    try:
        browser.open(server.url + 'index.html?draws=0')
        browser.wait_until(lambda: browser.js('return document.fonts.status === "loaded"'), 'the fonts')
        browser.screenshot(target)
    finally:
        browser.close()
        server.stop()


if __name__ == '__main__':
    main(sys.argv[1])
