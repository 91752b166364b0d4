#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The pupil's name dialog of the built program as a real AT-SPI client (pyatspi) reads it, with real X keys.

Usage: name_dialog.py PROGRAM
A teacher's set that asks for the name: the dialog, before any window of the drill, says the question as a label
that labels the focused field named by it; keys the field refuses do not reach its text; Esc ends the program with
exit code 0 and no window of the drill. Started again, a name and Enter lead to the drill with a cell of the grid
focused.
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import DesktopSession, application_of, in_own_session, wait_for  # noqa: E402

QUESTION = "Фамилия и имя"
CAPTION = "Исправление ошибок. Паскаль: линейные алгоритмы."
SET = ("Спрашивать имя: да\nЗаданий в сеансе: 1\n"
       "Задание\nУсловие: Присвойте x единицу.\nПрограмма:\nprogram p;\nbegin\n  x:=1;\nend.\n")


class Reader:
    def __init__(self, session, pyatspi):
        self.pyatspi = pyatspi
        self.session = session
        self.app = wait_for("the program on the accessibility bus",
                            lambda: application_of(self.pyatspi, self.session.program.pid))

    def windows(self):
        return [self.app.getChildAtIndex(i) for i in range(self.app.childCount)]

    def states(self, obj):
        return set(obj.getState().getStates())

    def find(self, root, role):
        return self.pyatspi.findDescendant(root, lambda obj: obj.getRole() == role, breadth_first=True)

    def text(self, obj):
        text = obj.queryText()
        return text.getText(0, text.characterCount)


def check_dialog(reader, pyatspi):
    """The dialog is the program's only window, and the field with the keyboard is named and labelled by the
    question. Returns the field."""
    dialog = wait_for("the dialog", lambda: next(iter(reader.windows()), None))
    roles = [window.getRole() for window in reader.windows()]
    assert roles == [pyatspi.ROLE_DIALOG], f"the program shows {[pyatspi.roleToName(r) for r in roles]}"
    assert dialog.name == CAPTION, f"the dialog is named '{dialog.name}'"
    label = reader.find(dialog, pyatspi.ROLE_LABEL)
    assert label is not None and label.name == QUESTION, "the question is not a label of the dialog"
    assert reader.text(label) == QUESTION, f"the question's label offers '{reader.text(label)}'"
    assert pyatspi.STATE_SHOWING in reader.states(label), "the question is not showing"
    field = reader.find(dialog, pyatspi.ROLE_TEXT)
    assert field is not None, "the dialog has no text field"
    assert field.name == QUESTION, f"the field is named '{field.name}'"
    wait_for("the focus on the field", lambda: pyatspi.STATE_FOCUSED in reader.states(field))
    for state in (pyatspi.STATE_EDITABLE, pyatspi.STATE_FOCUSABLE, pyatspi.STATE_SHOWING, pyatspi.STATE_ENABLED):
        assert state in reader.states(field), f"the field is not {str(state)}"
    labelled_by = [relation.getTarget(i) for relation in field.getRelationSet()
                   if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                   for i in range(relation.getNTargets())]
    assert label in labelled_by, "the field is not labelled by the question"
    return field


def main():
    in_own_session()
    import pyatspi
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "имена класса.txt")
        with open(path, "w", encoding="utf-8") as file:
            file.write(SET)

        session = DesktopSession()
        try:
            session.program = session.start([program, path])
            reader = Reader(session, pyatspi)
            field = check_dialog(reader, pyatspi)
            session.xdotool("type", "--delay", "20", "O'Brien Petr 7B_#")
            wait_for("the typed name in the field", lambda: reader.text(field) == "O'Brien Petr 7B")
            session.xdotool("key", "Escape")
            assert session.program.wait(10) == 0, f"Esc ended the program with {session.program.returncode}"
            print("the dialog read and closed by Esc with exit code 0")

            session.program = session.start([program, path])
            reader = Reader(session, pyatspi)
            field = check_dialog(reader, pyatspi)
            session.xdotool("key", "Return", "space", "Return")
            assert reader.text(field) == " ", f"the field holds '{reader.text(field)}' after a space"
            assert reader.windows()[0].getRole() == pyatspi.ROLE_DIALOG, "Enter on a blank field left the dialog"
            session.xdotool("type", "--delay", "20", "Sidorova Olga")
            session.xdotool("key", "Return")

            def drill_window():
                windows = reader.windows()
                return windows[0] if windows and windows[0].getRole() == pyatspi.ROLE_FRAME else None
            frame = wait_for("the drill's window after Enter", drill_window)
            assert frame.name == CAPTION, f"the drill's window is named '{frame.name}'"
            assert len(reader.windows()) == 1, "the dialog stays beside the drill's window"
            table = reader.find(frame, pyatspi.ROLE_TABLE)

            # The current cell is the grid's one selected cell, which must have the focus.
            def focused_cell():
                grid = table.queryTable()
                selected = [(row, col) for row in range(grid.nRows) for col in range(grid.nColumns)
                            if grid.isSelected(row, col)]
                if len(selected) != 1:
                    return None
                cell = grid.getAccessibleAt(*selected[0])
                return cell if pyatspi.STATE_FOCUSED in reader.states(cell) else None
            cell = wait_for("a focused cell of the grid", focused_cell)
            assert cell.description.startswith("строка "), f"the focused cell says '{cell.description}'"
            assert session.program.poll() is None, "the program ended after Enter"
            print(f"Enter led to the drill, the cell '{cell.name}' ({cell.description}) focused")
        finally:
            session.close()


if __name__ == "__main__":
    main()
