#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Plays a set of the widest and longest programs a teacher may write on the built program, under a real X server
of 1024 x 768: every cell of every line in view, the verdict right of the grown grid, nothing scrolled.

Usage: play_a_wide_set.py PROGRAM [SCREENSHOT_DIR]
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from play_under_xvfb import (client_top, ink, program_env, run, screen_sized_window, shot_of, stop,  # noqa: E402
                             wait_for, BLACK, CELL_H, CELL_W, GRID_LEFT, GRID_TOP, SCREEN_H, SCREEN_W, TEAL, YELLOW)
from xvfb import start_xvfb  # noqa: E402

COLS, ROWS = 40, 20
CAPTION = "Исправление ошибок. Паскаль: длинные строки"
# Each line 40 characters, of which only the last can be hidden: the blank is in the last column of every row.
LINE = "ж" * (COLS - 1) + "q"
SET = ("Тема: Паскаль: длинные строки\nЗаданий в сеансе: 1\nЗадание\nУсловие: Сорок клеток и двадцать строк.\n"
       "Программа:\n" + (LINE + "\n") * ROWS)
# The grown grid in the client area: its border around the cells, the verdict as far right of it as ever.
GRID_RIGHT, GRID_BOTTOM = GRID_LEFT + COLS * CELL_W, GRID_TOP + ROWS * CELL_H
VERDICT_LEFT, VERDICT_TOP = 639 + COLS * CELL_W + 2 - 550, 296


def main():
    program = os.path.abspath(sys.argv[1])
    shots_dir = sys.argv[2] if len(sys.argv) > 2 else None
    xvfb, display = start_xvfb(SCREEN_W, SCREEN_H, stderr=subprocess.DEVNULL)
    scratch = tempfile.mkdtemp()
    env = program_env(display, scratch)
    named = os.path.join(scratch, "wide.txt")
    with open(named, "w", encoding="utf-8") as f:
        f.write(SET)
    app = subprocess.Popen([program, named], env=env, stderr=subprocess.DEVNULL)
    try:
        window = screen_sized_window(CAPTION, env)

        def shot():
            return shot_of(window, env)

        menu = wait_for("the window at full size", lambda: client_top(shot()))

        def task_shown():
            s = shot()
            return s if all(ink(s, menu, COLS - 1, row) > 5 for row in range(ROWS)) else None

        task = wait_for("the task with a blank in the last column of every row", task_shown)
        # Nothing scrolled: the grid's border all round, past the last cell, where the layout puts it.
        for x, y, edge in ((GRID_LEFT - 1, GRID_TOP + 5, "left"), (GRID_RIGHT, GRID_TOP + 5, "right"),
                           (GRID_LEFT + 5, GRID_TOP - 1, "top"), (GRID_LEFT + 5, GRID_BOTTOM, "bottom"),
                           (GRID_RIGHT, GRID_BOTTOM, "bottom right")):
            assert task.at(x, menu + y) == BLACK, f"the grid's {edge} border is not at {x}, {y}"
        assert task.at(GRID_RIGHT + 1, menu + GRID_TOP + 5) == TEAL, "the grid is wider than its 40 cells"
        for row in range(ROWS):
            assert all(ink(task, menu, col, row) > 5 for col in range(COLS)), f"row {row + 1} is not whole"
        if shots_dir:
            task.save_png(os.path.join(shots_dir, "wide-set-task.png"))

        keys = ["ctrl+Home"]
        for row in range(ROWS):
            keys += ["End", "q", "Down"]
        run("xdotool", "key", *keys, env=env)

        def verdict():
            s = shot()
            return s if s.count(YELLOW, VERDICT_LEFT, VERDICT_TOP, SCREEN_W, VERDICT_TOP + 24, menu) > 20 else None

        solved = wait_for("the verdict right of the grid", verdict)
        assert solved.count(YELLOW, 0, VERDICT_TOP, GRID_RIGHT + 1, VERDICT_TOP + 24, menu) == 0, \
            "the verdict touches the grid"
        if shots_dir:
            solved.save_png(os.path.join(shots_dir, "wide-set-verdict.png"))
        wait_for("the result screen", lambda: shot().at(GRID_RIGHT, menu + GRID_TOP + 5) == TEAL)
        assert app.poll() is None, "the program ended by itself"
        print("a set of 40-character lines and 20-line programs: every cell in view at 1024 x 768, solved, the result")
    finally:
        stop([app], xvfb)


if __name__ == "__main__":
    main()
