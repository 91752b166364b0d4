#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The real Orca on the teacher's page: a fault in the list said with its line, and the way from it to that line.

Usage: speak_the_teachers_page.py chromium|firefox SITE [LOG_COPY]
The built page (SITE) is served on 127.0.0.1 and opened in the browser under Xvfb, headful, with the template in its
editor, whose empty topic on line 3 is the first fault. From the editor the teacher presses Tab: Orca says the first
fault as a link, its line in its text; Enter on it: Orca says the editor and line 3, where the cursor is now.
The keys are real X keys (xdotool). LOG_COPY keeps Orca's log.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web"))
from listening import Listening, expect, in_order, play_in_own_session  # noqa: E402
from desktop_session import wait_for  # noqa: E402
from browser import Browser, Server  # noqa: E402
from speak_the_page import closed_after, take_up_the_blank_page  # noqa: E402

TITLE = "Задания для тренажёра «Исправление ошибок»"
# The editor by its name, the file's name apart from the words before it.
EDITOR = "Файл заданий exercises.txt entry"
FAULT = "строка 3: тема пуста"


class TeacherRun(Listening):
    def __init__(self, session, orca, browser, server):
        super().__init__(session, orca)
        self.browser, self.server = browser, server

    def js(self, script):
        return self.browser.js(script)

    def cursor(self):
        """The editor's cursor as (its line from 1, its column from 1), or None when the editor has not the keyboard."""
        return self.js('''
            const editor = document.getElementById('editor');
            if (document.activeElement !== editor) return null;
            const before = editor.value.slice(0, editor.selectionStart).split('\\n');
            return [before.length, before[before.length - 1].length + 1];''')


def click_on(run, window, element):
    """A real click in the middle of the page's element, in the browser's window below its toolbars."""
    x, y = run.js(f'''
        const box = document.getElementById("{element}").getBoundingClientRect();
        return [Math.round(box.left + box.width / 2 + (window.outerWidth - window.innerWidth) / 2),
                Math.round(box.top + box.height / 2 + window.outerHeight - window.innerHeight)];''')
    run.session.xdotool("mousemove", "--window", window, str(x), str(y), "click", "1")


def play_the_page(run):
    window, since = take_up_the_blank_page(run)
    run.browser.call("goto", url=run.server.url + "teacher.html")
    # Orca sums the page up once it has loaded, then reads it aloud; Ctrl stops the reading.
    heard = run.step("the page", [], lambda u: u.startswith("Page has"), timeout=30, since=since)
    expect(in_order(heard, f"Finished loading {TITLE}"), "the page", heard, "not the teacher's page")
    first = wait_for("the first check", lambda: run.js(
        'const link = document.querySelector("#faults a[data-line]"); return link && link.textContent'), timeout=30)
    expect(first.startswith(FAULT), "the first check", [], f"the first fault is '{first}'")
    # Orca's log tells when it has begun to read the page, or that it will not: a key before that leaves the
    # reading to start after it, and take the keyboard's way from the teacher.
    wait_for("Orca to begin reading the page, or not to", lambda: re.search(
        r"WEB SAY ALL: |WEB: Not doing SayAll", run.orca_log()), timeout=30)
    run.step("Ctrl: any reading stopped", ["ctrl"], "left control ")
    # The teacher writes in the editor; the list of faults is the next stop of Tab.
    clicked = len(run.orca.utterances())
    click_on(run, window, "editor")
    wait_for("the keyboard in the editor", lambda: run.cursor() is not None)
    run.step("a click in the editor", [], lambda u: EDITOR in u, since=clicked)
    heard = run.step("Tab: the first fault", ["Tab"], lambda u: FAULT in u)
    expect(any(first.rstrip(".") in u and "link" in u for u in heard), "Tab: the first fault", heard,
           "not the fault's whole text as a link")
    line = run.js('return document.getElementById("editor").value.split("\\n")[2]')
    heard = run.step("Enter: the editor at the fault's line", ["Return"], lambda u: EDITOR in u)
    expect(heard[-1].split(EDITOR, 1)[1].strip() == line.strip(), "Enter", heard, f"not the line '{line}'")
    expect(wait_for("the cursor in the editor", run.cursor) == [3, 1], "Enter", heard,
           f"the cursor is at {run.cursor()}, not at the start of line 3")


def main():
    kind, site = sys.argv[1], os.path.abspath(sys.argv[2])
    play_in_own_session(lambda session, orca: TeacherRun(session, orca, Browser(kind=kind, headful=True),
                                                          Server(site)),
                        closed_after(play_the_page), sys.argv[3] if len(sys.argv) > 3 else None)


if __name__ == "__main__":
    main()
