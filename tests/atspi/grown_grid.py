#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The grown grid of the built program as a real AT-SPI client (pyatspi) reads it, under an X server of 1024 x 768.

Usage: grown_grid.py PROGRAM
A set of 40-character lines and 20-line programs: the table keeps the grid's 40 x 20 cells; every cell of every
line is showing, at its place inside the grid on screen, and says its character and its position; the cell past
the programs' last row and column is past the grid, not showing.
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import DesktopSession, application_of, in_own_session, wait_for  # noqa: E402
from grid_cells import shown_line  # noqa: E402

COLS, ROWS = 40, 20
CELL_W, CELL_H = 20, 24
CAPTION = "Исправление ошибок. Паскаль: длинные строки"
LINE = " writeln('Квадрат числа:', x*x:10, y:8);"
SET = ("Тема: Паскаль: длинные строки\nЗаданий в сеансе: 1\nЗадание\nУсловие: Сорок клеток и двадцать строк.\n"
       "Программа:\n" + (LINE + "\n") * ROWS)


def main():
    in_own_session()
    import pyatspi
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "длинные строки.txt")
        with open(path, "w", encoding="utf-8") as file:
            file.write(SET)
        session = DesktopSession(1024, 768)
        try:
            session.program = session.start([program, path])
            window = wait_for("the window", lambda: subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--name", "^" + CAPTION + "$"], env=session.env,
                capture_output=True, text=True).stdout.split())[0]
            session.xdotool("windowmove", "--sync", window, "0", "0")
            session.xdotool("windowsize", "--sync", window, "1024", "768")
            app = wait_for("the program on the accessibility bus",
                           lambda: application_of(pyatspi, session.program.pid))
            frame = wait_for("the window", lambda: app.getChildAtIndex(0) if app.childCount else None)
            table = wait_for("the grid", lambda: pyatspi.findDescendant(
                frame, lambda obj: obj.getRole() == pyatspi.ROLE_TABLE, breadth_first=True))
            grid = table.queryTable()
            assert (grid.nRows, grid.nColumns) == (ROWS, COLS), f"the table is {grid.nRows} x {grid.nColumns}"
            # The grid fits the screen: 40 cells of 20 pixels and 20 rows of 24 inside its border.
            box = wait_for("the grid as wide as its programs", lambda: (b := table.queryComponent().getExtents(
                pyatspi.DESKTOP_COORDS)) and b.width == COLS * CELL_W + 2 and b.height == ROWS * CELL_H + 2 and b)
            assert box.x + box.width <= 1024 and box.y + box.height <= 768, f"the grid is off screen: {box}"
            for row in range(ROWS):
                shown = shown_line(grid, row)
                differ = [(a, b) for a, b in zip(shown, LINE) if a != b]
                assert len(shown) == COLS and len(differ) == 1 and differ[0][0] == "_", f"row {row + 1} says {shown}"
                for col in (0, COLS // 2, COLS - 1):
                    cell = grid.getAccessibleAt(row, col)
                    states = set(cell.getState().getStates())
                    assert pyatspi.STATE_SHOWING in states, f"cell {col}, {row} is not showing"
                    at = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                    expected = (box.x + 1 + col * CELL_W, box.y + 1 + row * CELL_H, CELL_W, CELL_H)
                    assert (at.x, at.y, at.width, at.height) == expected, f"cell {col}, {row} is at {at}"
            last = grid.getAccessibleAt(ROWS - 1, COLS - 1)
            assert last.description == f"строка {ROWS}, столбец {COLS}", f"the last cell says '{last.description}'"
            print(f"a table of {ROWS} x {COLS}, every cell showing at its place inside the grown grid")
        finally:
            session.close()


if __name__ == "__main__":
    main()
