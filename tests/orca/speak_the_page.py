#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Plays a run of the page in a real browser with the real Orca listening, and checks what Orca says at every step.

Usage: speak_the_page.py chromium|firefox alone|frame SITE [LOG_COPY]
The test build of the page (SITE) is served on 127.0.0.1 and opened in the browser under Xvfb, with its
accessibility on: alone, or in the frame of the platform for tests (tests/web/platform), where the pupil brings the
keyboard into the frame from the platform's page, by a click in Chromium and by Tab in Firefox. puppeteer-core opens
it and reads the grid and the hidden characters, and the keys are real X keys (xdotool), as in the desktop window's
test. LOG_COPY keeps Orca's log.
"""
import os
import re
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web"))
from listening import (Listening, OrcaFellBehind, character, expect, in_order, play_in_own_session,  # noqa: E402
                       position, says)
from desktop_session import CAPTION, wait_for  # noqa: E402
from browser import Browser, Server  # noqa: E402
from platform_fixture import copy_platform, platform_address  # noqa: E402

CORRECT, WRONG = "Правильно !", "Ошибка !!"


def ends_in(text):
    """An utterance that ends in the text: Orca may say a region's description before it."""
    return lambda utterance: utterance.rstrip(".").endswith(text)


def told(shown, row, col):
    """What the page tells of a key on the current cell: the character the cell shows now, then its place."""
    return lambda utterance: says(utterance, f"{shown}, {position(row, col).rstrip('.')}")


def holds(*lines):
    """One utterance of the lines in their order, apart: the statement, or the result."""
    return lambda utterance: re.fullmatch(r"\s+".join(re.escape(line.strip()) for line in lines) + r"\.?",
                                          utterance.strip()) is not None


class PageRun(Listening):
    """A run of the page; page is the browser with its scripts run in the page, in the platform's frame or alone."""

    def __init__(self, session, orca, browser, server, in_frame):
        super().__init__(session, orca)
        self.browser, self.server, self.in_frame = browser, server, in_frame
        if in_frame:
            self.url = platform_address(server, "2004", "frame", server.url + "site/index.html?draws=0")
            self.page = browser.in_frame("/site/")
        else:
            self.url = server.url + "index.html?draws=0"
            self.page = browser

    def cells(self):
        return self.page.js('''
            const cells = Array.from(document.querySelectorAll('#StringGrid1 .cell'), (c) => c.textContent);
            return Array.from({length: 20}, (_, r) => cells.slice(r * 40, r * 40 + 40));''')

    def answer(self, col, row):
        return chr(self.page.js('return Module._drill_test_answer(arguments[0], arguments[1])', col, row))

    def again_in_the_pause(self, name, key, verdict):
        """The key pressed again in the first three quarters of the one-second pause in which Orca has said the
        verdict; the verdict a key gives later in the pause is cut off by the next task."""
        late = time.monotonic() - self.pressed_at
        if late > 0.75 or self.page.js('return document.getElementById("Label5").textContent') != verdict:
            raise OrcaFellBehind(f"{name}: Orca said '{verdict}' only {late:.2f} s into the pause")
        heard = self.step(name, [key], ends_in(verdict))
        if all(ends_in(verdict)(u) for u in heard):
            # What Orca said of the key before came late, once more: the key's own echo and verdict are still to come.
            heard += self.step(name, [], ends_in(verdict))
        return heard

    def statement(self):
        return [line for line in (self.page.js('return document.getElementById(arguments[0]).textContent', name)
                                  for name in ("Label2", "Label3", "Label4")) if line]


PLATFORM = "Платформа для тестов"


def start(kind, site, in_frame):
    def started(session, orca):
        folder = site
        if in_frame:
            folder = tempfile.mkdtemp()
            copy_platform(folder)
            os.symlink(site, os.path.join(folder, "site"))
        run = PageRun(session, orca, Browser(kind=kind, headful=True), Server(folder), in_frame)
        run.folder = folder if in_frame else None
        return run
    return started


def closed_after(play_steps):
    """The run's steps played, then its browser, its server and any folder made for it closed."""
    def play(run):
        try:
            play_steps(run)
        finally:
            run.browser.close()
            run.server.stop()
            if getattr(run, "folder", None):
                shutil.rmtree(run.folder)
    return play


def top_focus(run):
    return run.browser.js("return document.activeElement.tagName")


def enter_the_frame(run, window, since):
    """The platform's page, which Orca reads as it loads, with the page in its frame; then the pupil brings the
    keyboard into the frame: in Chromium by a click into it after Ctrl, which stops Orca's reading of the platform's
    page (a click does not), in Firefox by Tab from the platform's page. Returns what Orca said from then."""
    run.browser.call("goto", url=run.url)
    # Orca sums the page up once it has loaded, then reads it all aloud.
    heard = run.step("the platform's page", [], "Page has 1 table", timeout=30, since=since)
    expect(in_order(heard, f"Finished loading {PLATFORM}", "Page has 1 table"), "the platform's page", heard,
           "not the platform's page")
    wait_for("the page up in the frame", lambda: run.page.js(
        'return !!(window.Module && Module.drillPage && Module.drillPage.layout) && '
        '!!document.getElementById("Label2").textContent'), timeout=30)
    expect(top_focus(run) != "IFRAME", "the platform's page", run.orca.utterances()[since:],
           "the page took the keyboard from the platform")
    entered = len(run.orca.utterances())
    if run.browser.kind == "chromium":
        # Orca reads the platform's page from its top once it has summed it up, and Ctrl stops it. The key is let
        # go once Orca has stopped, as a pupil's is: Orca takes a key let go before that as a reading still under
        # way, and keeps the grid that then takes the keyboard out of focus mode.
        wait_for("Orca to read the platform's page", run.reading_the_page, timeout=30)
        pressed = len(run.orca.utterances())
        run.session.xdotool("keydown", "ctrl")
        try:
            wait_for("Orca to stop reading", lambda: not run.reading_the_page())
        finally:
            run.session.xdotool("keyup", "ctrl")
        run.step("Ctrl: the reading stopped", [], "left control ", since=pressed)
        entered = len(run.orca.utterances())
        run.session.xdotool("mousemove", "--window", window, "500", "400", "click", "1")
    else:
        run.session.xdotool("key", "Tab")
        if wait_for("the keyboard on the platform's page", lambda: top_focus(run) in ("BUTTON", "IFRAME") and
                    top_focus(run)) == "BUTTON":
            run.session.xdotool("key", "Tab")
    wait_for("the keyboard in the frame", lambda: top_focus(run) == "IFRAME")
    statement = run.statement()
    return run.step("into the frame", [], holds(*statement), timeout=30, since=entered), statement


def take_up_the_blank_page(run):
    """The browser's window, which Orca knows before the page comes: it is on screen and has the focus, in its blank
    page, where a click on it takes it from the address bar in Chromium, and F6 in Firefox (where Orca stays in
    browse mode after a click). Returns the window and the count of utterances said until then."""
    window = wait_for("the browser's window", lambda: run.session.xdotool(
        "search", "--onlyvisible", "--class", "chromium|firefox").split())[-1]
    run.session.xdotool("windowfocus", "--sync", window)
    wait_for("Orca to take up the window", lambda: len(run.orca.utterances()) > 1, timeout=30)
    heard = len(run.orca.utterances())
    if run.browser.kind == "chromium":
        run.session.xdotool("mousemove", "--window", window, "500", "400", "click", "1")
    else:
        run.session.xdotool("key", "F6")
    wait_for("Orca to take up the blank page", lambda: len(run.orca.utterances()) > heard, timeout=30)
    return window, len(run.orca.utterances())


def play_the_page(run):
    window, since = take_up_the_blank_page(run)
    if run.in_frame:
        heard, statement = enter_the_frame(run, window, since)
        cells = run.cells()
        # A click on a cell makes it the current one.
        col, row = map(int, run.page.js(
            'return document.getElementById("StringGrid1").getAttribute("aria-activedescendant")').split("-")[1:])
        # Orca names the grid it comes to, switches to focus mode, and says the cell and then the statement, as in
        # a page alone.
        # A cell past the end of its line holds nothing, which Orca says as nothing.
        shown = [lambda u: character(u) == cells[row][col]] if cells[row][col].strip() else []
        expect("Focus mode" in heard and in_order(heard, "Текст программы", *shown, position(row, col),
                                                  holds(*statement)),
               "into the frame", heard, "not the grid, the current cell's character and place, then the statement")
        if (row, col) != (0, 0):
            run.step("Ctrl+Home", ["ctrl+Home"], position(0, 0))
    else:
        run.browser.open(run.url)
        statement = run.statement()
        heard = run.step("start", [], holds(*statement), timeout=30, since=since)
        cells = run.cells()
        # In Chromium the grid has the keyboard before the page has loaded: Orca, told of the load, stays in the grid
        # in focus mode rather than reading the page, and the page then tells the first cell as a key's effect. In
        # Firefox the grid takes it once the page has started, which Orca reads as the focus coming to the cell.
        first = ([told(cells[0][0], 0, 0)] if run.browser.kind == "chromium"
                 else [lambda u: character(u) == cells[0][0], position(0, 0)])
        expect(in_order(heard, f"Finished loading {CAPTION}", "Focus mode", *first, holds(*statement)),
               "start", heard, "not the page, the first cell's character and place, then the statement")
    blank = cells[0].index("_")
    heard = run.step("a move", ["Right"], position(0, 1))
    expect(in_order(heard, lambda u: character(u) == cells[0][1], position(0, 1)), "a move", heard,
           "the new cell's character is not said before its place")

    space = cells[0].index(" ")
    run.move_to((0, 1), 0, space - 1)
    run.step("a move to the space", ["Right"], told("пробел", 0, space))

    # The other lines first, each blank found in the page; the first line's blank is restored last.
    lines = [row for row in range(20) if any(cells[row])]
    at = (0, space)
    for row in lines[1:]:
        col = cells[row].index("_")
        run.move_to(at, row, col)
        at = (row, col)
        right = run.answer(col, row)
        run.step("the right key", [], told(right, row, col), typed=right, record=row == lines[1])
    run.step("Ctrl+Home", ["ctrl+Home"], position(0, 0), record=False)
    visible = blank + 1 if blank < 6 else blank - 1
    run.move_to((0, 0), 0, visible)
    run.step("a wrong key", ["9"], told("_", 0, visible))
    for again in ("a wrong key on \"_\"", "a third wrong key"):
        run.step(again, ["9"], told("_", 0, visible))
    run.move_to((0, visible), 0, blank)
    # The commonest slip: a wrong key on a blank just moved to, which leaves its "_" as it was.
    run.step("a wrong key on the blank just moved to", ["9"], told("_", 0, blank))
    # Ignored keys say nothing but Orca's echo of the key: everything up to the right key's echo is echo.
    hidden = run.answer(blank, 0)
    heard = run.step("ignored keys, then the right key on the last blank", ["Cyrillic_ya", "space", "Z", hidden],
                     ends_in(CORRECT))
    echo_of_right = heard.index(hidden + " ")
    expect(set(heard[:echo_of_right]) <= {"я ", "space ", "left shift ", "Z "}, "ignored keys", heard,
           "an ignored key said more than its echo")
    expect(in_order(heard[echo_of_right:], told(hidden, 0, blank), ends_in(CORRECT)),
           "the right key", heard, "not the restored character and its place, then the verdict")
    heard = run.again_in_the_pause("the right key again in the pause: the verdict again", hidden, CORRECT)
    said_verdict = len(run.orca.utterances())

    wait_for("the next task", lambda: run.statement() != statement)
    following = run.statement()
    heard = run.step("the next task", [], holds(*following), since=said_verdict)
    at = (0, blank)

    heard = run.step("Alt: the help button", ["alt"], lambda u: u.startswith("Справка"))
    expect("collapsed" in heard[-1], "Alt: the help button", heard, "not said to be collapsed")
    heard = run.step("Enter: the help shown, the keys back with the grid", ["Return"], position(*at))
    # In a frame Orca takes Chromium's caret move to the grid's start, told before the grid's focus, as the way
    # back into the grid, and does not name the grid again.
    grid = [] if run.in_frame and run.browser.kind == "chromium" else ["Текст программы"]
    expect(in_order(heard, "expanded", *grid, position(*at)), "Enter", heard,
           "not the button's new state, then the grid")
    wait_for("the help shown", lambda: run.page.js('return !document.getElementById("Memo1").hidden'))
    heard = run.step("Alt: the help button, expanded", ["alt"], lambda u: u.startswith("Справка"))
    expect("expanded" in heard[-1], "Alt: the help button, expanded", heard, "not said to be expanded")
    heard = run.step("Esc: the keys back with the grid", ["Escape"], position(*at))
    heard = run.step("Esc: the verdict", ["Escape"], ends_in(WRONG))
    heard = run.again_in_the_pause("Esc again in the pause: the verdict again", "Escape", WRONG)
    heard = run.step("the result screen", [], holds("Всего заданий  2", "Всего ошибок   2",
                                                   "Результат не засчитывается"))
    expect(not any("Текст программы" in u or "table" in u for u in heard), "the result screen", heard,
           "the hidden grid is announced")
    expect(not any(WRONG in u for u in heard), "the result screen", heard, "the verdict taken away is said again")


def main():
    kind, where, site = sys.argv[1], sys.argv[2], os.path.abspath(sys.argv[3])
    play_in_own_session(start(kind, site, where == "frame"), closed_after(play_the_page),
                        sys.argv[4] if len(sys.argv) > 4 else None)


if __name__ == "__main__":
    main()
