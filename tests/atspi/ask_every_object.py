#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A real AT-SPI client against the built program: no request may crash it, and what the tree says is true.

Usage: ask_every_object.py PROGRAM
In a window smaller than the client area (how it opens without a window manager) and then in one the size of the
screen, it walks the whole tree, cells included, and asks every object for child -1, childCount and childCount + 1,
before and after each step of a run: the help shown and hidden, a move, a verdict, the next task, the result screen.
After each step it also asks every object of the walk before by the count it read then, as a client holding an old
count does. Along the way it checks the states and texts a reader is told.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import DesktopSession, application_of, in_own_session, wait_for  # noqa: E402

SCREEN = (1024, 768)
TITLE = "Исправьте ошибки в предложенной программе"


class Client:
    def __init__(self, session, pyatspi):
        self.session = session
        self.pyatspi = pyatspi
        self.app = wait_for("the program on the accessibility bus",
                            lambda: application_of(self.pyatspi, self.session.program.pid))
        self.frame = wait_for("the window", lambda: self.app.getChildAtIndex(0))
        self.requests = 0

    def alive(self, when):
        if self.session.program.poll() is not None:
            raise AssertionError(f"the program died ({self.session.program.returncode}) {when}")

    def ask(self, obj, index):
        self.requests += 1
        try:
            return obj.getChildAtIndex(index)
        except Exception:  # an error reply is an answer; only a dead program is a fault
            return None

    def walk(self, when):
        """Every object with the count it gave and its states; asks each out of range on the way."""
        counts = []
        stack = [self.frame]
        while stack:
            obj = stack.pop()
            try:
                count = obj.childCount
                states = self.states(obj)
            except Exception:
                continue
            counts.append((obj, count, states))
            for index in (-1, count, count + 1):
                if self.ask(obj, index) is not None:
                    raise AssertionError(f"{when}: {obj.getRoleName()} '{obj.name}' has a child {index} of {count}")
            stack.extend(child for child in (self.ask(obj, i) for i in range(count)) if child is not None)
        self.alive(when)
        return counts

    def ask_stale(self, counts, when):
        for obj, count, _ in counts:
            for index in (count - 1, count, count + 1, -1):
                self.ask(obj, index)
        self.alive(when + ", asked by the counts read before")

    def find(self, role, name=None):
        def match(obj):
            return obj.getRole() == role and (name is None or obj.name == name)
        return self.pyatspi.findDescendant(self.frame, match, breadth_first=True)

    def states(self, obj):
        return set(obj.getState().getStates())


def check_truth(client, pyatspi, counts, when, result_screen):
    """The states and texts a reader is told agree with what is on screen."""
    showing = pyatspi.STATE_SHOWING
    focused = [obj for obj, _, states in counts if pyatspi.STATE_FOCUSED in states]
    for obj, _, states in counts:
        if pyatspi.STATE_FOCUSED in states and not {showing, pyatspi.STATE_ENABLED} <= states:
            raise AssertionError(f"{when}: {obj.getRoleName()} '{obj.name}' says it is focused, hidden or disabled")
    labels = [obj for obj, _, _ in counts if obj.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_NOTIFICATION)]
    for label in labels:
        text = label.queryText()
        said = text.getText(0, text.characterCount)
        if said != label.name:
            raise AssertionError(f"{when}: a label named '{label.name}' offers the text '{said}'")
        # An empty label shows nothing; one with text may still lie outside the scrolled view.
        if showing in client.states(label) and (not label.name or result_screen and label.name == TITLE):
            raise AssertionError(f"{when}: label '{label.name}' says it is on screen")
    table = client.find(pyatspi.ROLE_TABLE)
    table_states = client.states(table)
    if result_screen:
        for state in (showing, pyatspi.STATE_FOCUSED, pyatspi.STATE_ENABLED):
            if state in table_states:
                raise AssertionError(f"{when}: the hidden, disabled grid says {state}")
        return
    grid = table.queryTable()
    if grid.nRows != 20 or grid.nColumns != 40:
        raise AssertionError(f"{when}: the table has {grid.nRows} rows and {grid.nColumns} columns")
    focused = [obj for obj in focused if obj.getRole() == pyatspi.ROLE_TABLE_CELL]
    if len(focused) != 1:
        raise AssertionError(f"{when}: {len(focused)} cells say they are focused")
    cell = focused[0]
    index = cell.getIndexInParent()
    row, col = grid.getRowAtIndex(index), grid.getColumnAtIndex(index)
    if cell.description != f"строка {row + 1}, столбец {col + 1}":
        raise AssertionError(f"{when}: the cell at {row}, {col} says '{cell.description}'")
    if not grid.isSelected(row, col) or grid.nSelectedRows or grid.nSelectedColumns:
        raise AssertionError(f"{when}: the table's selection does not agree with its current cell")


def play(program, maximised):
    session = DesktopSession(*SCREEN)
    os.environ.update(session.env)
    import pyatspi
    size = "in a window the size of the screen" if maximised else "in a small window"
    try:
        session.start_program(program)
        client = Client(session, pyatspi)
        window = session.window()
        if maximised:
            session.xdotool("windowmove", "--sync", window, "0", "0")
            session.xdotool("windowsize", "--sync", window, *map(str, SCREEN))
            wait_for("the window at the screen's size",
                     lambda: client.frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width == SCREEN[0])
        session.xdotool("windowfocus", "--sync", window)
        table = wait_for("the grid focused", lambda: (t := client.find(pyatspi.ROLE_TABLE)) and
                         pyatspi.STATE_FOCUSED in client.states(t) and t)
        verdict = pyatspi.findDescendant(client.frame, lambda obj: obj.description == "Итог проверки ответа")
        help_text = client.find(pyatspi.ROLE_TEXT, "Справка")
        help_item = client.find(pyatspi.ROLE_MENU_ITEM, "Справка")

        def toggle_help():
            help_item.queryAction().doAction(0)

        def help_shown(shown):
            return lambda: (pyatspi.STATE_SHOWING in client.states(help_text)) == shown

        steps = [
            ("the help shown", toggle_help, help_shown(True)),
            ("the help hidden", toggle_help, help_shown(False)),
            ("a move", lambda: session.xdotool("key", "Down"), lambda: True),
            ("a verdict", lambda: session.xdotool("key", "Escape"), lambda: verdict.name == "Ошибка !!"),
            ("the next task", lambda: None, lambda: pyatspi.STATE_SHOWING not in client.states(verdict)),
            ("the result screen", lambda: session.xdotool("key", "Escape"),
             lambda: pyatspi.STATE_SHOWING not in client.states(table)),
            ("the help on the result screen", toggle_help, help_shown(True)),
        ]
        started = time.monotonic()
        counts = client.walk(f"at start {size}")
        check_truth(client, pyatspi, counts, f"at start {size}", False)
        for name, act, done in steps:
            act()
            wait_for(name, lambda: client.alive(name) or done())
            when = f"after {name} {size}"
            client.ask_stale(counts, when)
            counts = client.walk(when)
            check_truth(client, pyatspi, counts, when, name.endswith("result screen"))
        print(f"{size}: {client.requests} requests for children in {time.monotonic() - started:.0f} s, "
              "the program alive throughout")
    finally:
        session.close()


def main():
    in_own_session()
    program = os.path.abspath(sys.argv[1])
    play(program, maximised=False)
    play(program, maximised=True)


if __name__ == "__main__":
    main()
