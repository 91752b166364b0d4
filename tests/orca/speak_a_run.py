#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Plays a run of the built program with the real Orca listening, and checks what Orca says at every step.

Usage: speak_a_run.py PROGRAM [LOG_COPY]
Orca runs headless (speech-dispatcher on the null sound device); every utterance is a "SPEECH OUTPUT" line of its
debug log. The keys are real X keys (xdotool); after each, the test waits for the utterance that ends what should
be said and checks everything said since the key. LOG_COPY keeps Orca's log.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from listening import Listening, character, expect, in_order, play_in_own_session, position, says  # noqa: E402
from desktop_session import CAPTION, wait_for  # noqa: E402
from grid_cells import SPACE_NAME, shown_line  # noqa: E402

FIRST_LINE = "program zadacha;"  # every exercise's first line
CATALOGUE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "engine", "catalogue.cpp")


def hidden_character(shown):
    """The character under the one blank of a shown line, from the exercise catalogue's lines."""
    with open(CATALOGUE, encoding="utf-8") as f:
        lines = re.findall(r'"([^"]*)"', f.read())
    blank = shown.index("_")
    for line in lines:
        if len(line) == len(shown) and all(a == b for i, (a, b) in enumerate(zip(line, shown)) if i != blank):
            return line[blank]
    raise AssertionError(f"no line of the catalogue reads '{shown}'")


class Run(Listening):
    def __init__(self, session, orca, pyatspi):
        super().__init__(session, orca)
        self.pyatspi = pyatspi

    def find(self, test):
        def app():
            desktop = self.pyatspi.Registry.getDesktop(0)
            return next((a for a in (desktop.getChildAtIndex(i) for i in range(desktop.childCount))
                         if a is not None and a.get_process_id() == self.session.program.pid), None)
        # Breadth first, and not among the 800 cells of the table.
        queue = [wait_for("the program on the bus", app)]
        while queue:
            obj = queue.pop(0)
            if test(obj):
                return obj
            if obj.getRole() != self.pyatspi.ROLE_TABLE:
                queue.extend(child for child in (obj.getChildAtIndex(i) for i in range(obj.childCount)) if child)
        return None

    def label_text(self, number):
        """What the label shows, through its text interface, which no cache stands in front of."""
        label = self.find(lambda obj: obj.getRole() == self.pyatspi.ROLE_NOTIFICATION and
                          obj.getIndexInParent() == number - 1)
        return label.queryText().getText(0, -1)

    def statement(self):
        return [line for line in (self.label_text(number) for number in (2, 3, 4)) if line]


def play(run):
    pyatspi = run.pyatspi
    window = run.session.window()
    statement = run.statement()
    # Orca does not know the window until it is active: focusing it is the start here.
    start_at = len(run.orca.utterances())
    run.session.xdotool("windowfocus", "--sync", window)
    heard = wait_for("Orca to say the first cell", lambda: (h := run.orca.utterances()[start_at:]) and
                     position(0, 0) in h and h, timeout=30)
    heard = heard[:heard.index(position(0, 0)) + 1]
    run.steps.append(("start", heard))
    expect(in_order(heard, CAPTION + " frame", *(f"notification {line}" for line in statement if line),
                    position(0, 0)), "start", heard, "not the caption, the statement, then the cell")
    table = run.find(lambda obj: obj.getRole() == pyatspi.ROLE_TABLE).queryTable()
    blank = next(col for col in range(7) if table.getAccessibleAt(0, col).name == "_")
    hidden = FIRST_LINE[blank]
    # Orca reads the row of the cell it arrives on, from the row's first cell, which is the current one here.
    row_start = next(i for i, u in enumerate(heard) if u.startswith("table with")) + 1
    expect(character(heard[row_start]) == ("_" if blank == 0 else "p"), "start", heard,
           "the current cell's character is not said")

    heard = run.step("a move", ["Right"], position(0, 1))
    expect(character(heard[-2]) == ("_" if blank == 1 else FIRST_LINE[1]), "a move", heard,
           "the new cell's character is not said before its position")

    # The other lines first, each blank found through the tree; the first line's blank is restored last.
    lines = [row for row in range(20) if any(table.getAccessibleAt(row, col).name for col in range(40))]
    # The space after "program" is said as a word, which tells it from an empty cell past the end of a line.
    run.move_to((0, 1), 0, 6)
    heard = run.step("a move to the space", ["Right"], position(0, 7))
    expect(says(heard[-2], SPACE_NAME), "a move to the space", heard, "the space is not said")

    # The other lines first, each blank found through the tree; the first line's blank is restored last.
    lines = [row for row in range(20) if any(table.getAccessibleAt(row, col).name for col in range(40))]
    at = (0, 7)
    for row in lines[1:]:
        shown = shown_line(table, row)
        col = shown.index("_")
        run.move_to(at, row, col)
        at = (row, col)
        right = hidden_character(shown)
        heard = run.step("the right key", [], position(row, col), typed=right, record=False)
        expect(character(heard[-2]) == right, "the right key", heard, "the restored character is not said")
    run.step("Ctrl+Home", ["ctrl+Home"], position(0, 0), record=False)
    run.move_to((0, 0), 0, 1)
    # To a visible cell beside the blank, where a wrong key shows "_".
    visible = blank + 1 if blank < 6 else blank - 1
    for col in range(2, visible + 1):
        run.step("a move", ["Right"], position(0, col))
    heard = run.step("a wrong key", ["9"], position(0, visible))
    expect(heard[-2] == "_", "a wrong key", heard, "the blank shown is not said")
    heard = run.step("a wrong key on \"_\"", ["9"], position(0, visible))
    expect(heard[-2] == "_", "a wrong key on \"_\"", heard, "the blank shown again is not said")

    for col in (range(visible - 1, blank - 1, -1) if visible > blank else range(visible + 1, blank + 1)):
        run.step("a move", ["Left" if visible > blank else "Right"], position(0, col))
    # Ignored keys say nothing but Orca's echo of the key: everything up to the right key is echo. Orca may say the
    # restored cell before or after its echo of the right key, whichever reaches its queue first.
    heard = run.step("ignored keys, then the right key on the last blank", ["Cyrillic_ya", "space", "Z", hidden],
                     "notification Правильно !")
    right_key = next(i for i, u in enumerate(heard) if u == hidden + " " or character(u) == hidden)
    echoes = {"я ", "space ", "left shift ", "Z "}
    expect(set(heard[:right_key]) <= echoes, "ignored keys", heard, "an ignored key said more than its echo")
    expect(in_order(heard[right_key:], hidden, position(0, blank), "notification Правильно !"), "the right key",
           heard, "not the restored character, its position, then the verdict")
    at = (0, blank)
    said_verdict = len(run.orca.utterances())


    wait_for("the next task", lambda: run.label_text(2) not in statement)
    following = run.statement()
    heard = run.step("the next task", [], f"notification {following[-1]}", since=said_verdict)
    expect(in_order(heard, *(f"notification {line}" for line in following)), "the next task", heard,
           "not the next statement")

    heard = run.step("F10: the help item", ["F10"], "Справка.")
    memo = run.find(lambda obj: obj.getRole() == pyatspi.ROLE_TEXT and obj.name == "Справка")
    heard = run.step("Enter: the help shown, the keys back with the grid", ["Return"], position(*at))
    wait_for("the help shown", lambda: pyatspi.STATE_SHOWING in memo.getState().getStates())
    moved = (at[0] - 1, at[1]) if at[0] else (1, at[1])
    heard = run.step("a move with the help shown", ["Up" if at[0] else "Down"], position(*moved))
    # The help item is checked exactly while the help is shown, and Orca names it with that state.
    heard = run.step("Alt: the help item, checked", ["alt"], "Справка checked")
    heard = run.step("Enter: the help hidden", ["Return"], position(*moved))
    wait_for("the help hidden", lambda: pyatspi.STATE_SHOWING not in memo.getState().getStates())
    heard = run.step("F10: the help item, not checked", ["F10"], "Справка")
    heard = run.step("Esc: the keys back with the grid", ["Escape"], position(*moved))

    heard = run.step("Esc: the verdict", ["Escape"], "notification Ошибка !!")
    # Orca drops an event that repeats one still queued: the second Esc comes once the first is said.
    heard = run.step("Esc again in the pause: the verdict again", ["Escape"], "notification Ошибка !!")
    grade = "notification Результат не засчитывается\xa0"
    heard = run.step("the result screen", [], grade)
    expect(not any("Текст программы" in u or "table" in u for u in heard), "the result screen", heard,
           "the hidden grid is announced")
    expect(in_order(heard, "notification Всего заданий  2", "notification Всего ошибок   2", grade),
           "the result screen", heard, "not the three result lines in order")


def main():
    program = os.path.abspath(sys.argv[1])

    def start(session, orca):
        import pyatspi
        session.start_program(program)
        return Run(session, orca, pyatspi)

    def play_whole(run):
        play(run)
        if run.session.program.poll() is not None:
            raise AssertionError("the program ended by itself")

    play_in_own_session(start, play_whole, sys.argv[2] if len(sys.argv) > 2 else None)


if __name__ == "__main__":
    main()
