#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Plays a teacher's set on the built program as a person would: a real X server, real key presses.

Usage: play_a_teachers_set.py PROGRAM
The set is named on the command line from a folder with Cyrillic letters and spaces in its path, then found in the
user's configuration folder; a file that breaks the rules is refused in a dialog, and the program ends with
exit code 1 once it is closed; a default file of comments alone leaves the built-in exercises in place.
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from play_under_xvfb import Shot, program_env, run, stop, wait_for, BLACK, CAPTION, YELLOW  # noqa: E402
from xvfb import start_xvfb  # noqa: E402

TOPIC_CAPTION = "Исправление ошибок. Паскаль: ветвления"
SCREEN_W, SCREEN_H = 1024, 768
# Every program line has one character that can be hidden, so the blank and its key are known: "a" in the first
# cell, "b" in the third cell of the second line. Three tasks a run, from four exercises.
SET = "Тема: Паскаль: ветвления\nЗаданий в сеансе: 3\n" + "".join(
    f"Задание {n}\nУсловие: Задание номер {n}.\nПрограмма:\na\n{{ b }}\n" for n in range(1, 5))


def start(program, args, env):
    return subprocess.Popen([program, *args], env=env, stderr=subprocess.DEVNULL)


def window_of(caption, env):
    return run("xdotool", "search", "--sync", "--onlyvisible", "--name", "^" + caption + "$", env=env).stdout.split()[0]


def play_run(app, caption, env, tasks):
    """Restores both blanks of every task by keys and sees each verdict and the result screen."""
    window = window_of(caption, env)
    run("xdotool", "windowmove", "--sync", window, "0", "0", env=env)
    run("xdotool", "windowsize", "--sync", window, str(SCREEN_W), str(SCREEN_H), env=env)
    run("xdotool", "windowfocus", "--sync", window, env=env)

    def shot():
        return Shot(subprocess.run(["xwd", "-silent", "-id", window], env=env, check=True,
                                   capture_output=True).stdout)

    def verdict_shown():
        s = shot()
        return s.width == SCREEN_W and s.count(YELLOW, 639, 296, 800, 360) > 20

    def grid_shown():
        # The grid's single-line border, black, along its top under the menu bar.
        return shot().count(BLACK, 8, 128, 558, 160) > 500

    for task in range(1, tasks + 1):
        assert grid_shown(), f"task {task} is not on screen"
        run("xdotool", "key", "ctrl+Home", "a", "Down", "Right", "Right", "b", env=env)
        wait_for(f"the verdict of task {task}", verdict_shown)
        wait_for(f"the end of pause {task}", lambda: not verdict_shown())
    wait_for("the result screen after the last task", lambda: not grid_shown())
    assert app.poll() is None, "the program ended by itself"
    app.terminate()
    app.wait(10)


def main():
    program = os.path.abspath(sys.argv[1])
    xvfb, display = start_xvfb(SCREEN_W, SCREEN_H, stderr=subprocess.DEVNULL)
    scratch = tempfile.mkdtemp()
    env = program_env(display, scratch, XDG_CONFIG_DIRS=os.path.join(scratch, "system"))
    apps = []
    try:
        folder = os.path.join(scratch, "Задания учителя", "8 класс")
        os.makedirs(folder)
        named = os.path.join(folder, "ветвления для урока.txt")
        with open(named, "w", encoding="utf-8") as f:
            f.write(SET)
        apps.append(start(program, [named], env))
        play_run(apps[-1], TOPIC_CAPTION, env, 3)
        print("a named set: its topic in the caption, three tasks restored by keys, the result screen")

        default = os.path.join(scratch, "config", "pascal-drill", "exercises.txt")
        os.makedirs(os.path.dirname(default))
        # Notepad's "Unicode": UTF-16 with its byte order mark, CRLF.
        with open(default, "wb") as f:
            f.write(b"\xff\xfe" + SET.replace("\n", "\r\n").encode("utf-16-le"))
        apps.append(start(program, [], env))
        play_run(apps[-1], TOPIC_CAPTION, env, 3)
        print("the set in the user's configuration folder, in UTF-16: the same run")

        with open(default, "w", encoding="utf-8") as f:
            f.write("Тема: Паскаль: ветвления\nЗадание\nУсловие: x\n")
        apps.append(start(program, [], env))
        box = window_of("pascal-drill", env)
        picture = Shot(subprocess.run(["xwd", "-silent", "-id", box], env=env, check=True,
                                      capture_output=True).stdout)
        assert picture.width > 400 and picture.height > 200, "the dialog is too small to read"
        assert apps[-1].poll() is None, "the program did not wait for the message to be read"
        run("xdotool", "windowfocus", "--sync", box, env=env)
        run("xdotool", "key", "Return", env=env)
        assert apps[-1].wait(10) == 1, "a refused file did not end the program with exit code 1"
        print("a file with faults: a dialog, then exit code 1 once it is closed")

        with open(default, "w", encoding="utf-8") as f:
            f.write("# Сюда учитель запишет свои задания.\n")
        apps.append(start(program, [], env))
        window_of(CAPTION, env)
        print("a default file of comments alone: the built-in exercises and their caption")
    finally:
        stop(apps, xvfb)


if __name__ == "__main__":
    main()
