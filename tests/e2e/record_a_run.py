#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The built program leaving its runs' records in a teacher's results folder: a real X server, real key presses.

Usage: record_a_run.py PROGRAM [SCREENSHOT_DIR]
A class folder with Cyrillic letters and spaces holds the teacher's file, which names "итоги" beside it, not made yet:
a run played by keys makes the folder and leaves its record there, and the result screen shows the three lines alone;
a run closed during its task (the session's SIGTERM) leaves a record marked unfinished and the program ends with 0; a
folder that cannot be made, since the one above it is missing too, puts one more line on the result screen and on
standard error, naming that folder by its full path; the keys still work, and the program still ends with 0.
"""
import csv
import os
import shutil
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from play_under_xvfb import Shot, program_env, run, wait_for, BLACK, TEAL, WHITE, YELLOW  # noqa: E402
from xvfb import start_xvfb  # noqa: E402

SCREEN_W, SCREEN_H = 1024, 768
TOPIC = "Паскаль: ветвления"
CAPTION = "Исправление ошибок. " + TOPIC
SET = f"Тема: {TOPIC}\nЗаданий в сеансе: 1\nЗадание\nУсловие: Найдите x.\nПрограмма:\na\n{{ b }}\n"
# The result screen's lines in the client area: the three of the result, and the one added under them.
RESULT_LINES = (200, 290)
NOT_SAVED_LINE = (290, 320)


def expect(condition, what):
    if not condition:
        raise SystemExit("FAILED: " + what)


class Drill:
    def __init__(self, program, file, env):
        self.app = subprocess.Popen([program, file], env=env, stderr=subprocess.PIPE, text=True)
        self.env = env
        self.window = run("xdotool", "search", "--sync", "--onlyvisible", "--name", "^" + CAPTION + "$",
                          env=env).stdout.split()[0]
        run("xdotool", "windowmove", "--sync", self.window, "0", "0", env=env)
        run("xdotool", "windowsize", "--sync", self.window, str(SCREEN_W), str(SCREEN_H), env=env)
        run("xdotool", "windowfocus", "--sync", self.window, env=env)
        wait_for("the window at the screen's size", lambda: self.shot().width == SCREEN_W)
        self.top = next(y for y in range(SCREEN_H // 2) if self.shot().at(SCREEN_W - 5, y) == TEAL)

    def shot(self):
        return Shot(subprocess.run(["xwd", "-silent", "-id", self.window], env=self.env, check=True,
                                   capture_output=True).stdout)

    def white_in(self, lines, shot=None):
        return (shot or self.shot()).count(WHITE, 300, self.top + lines[0], 900, self.top + lines[1])

    def grid_shown(self):
        return self.shot().count(BLACK, 8, self.top + 128, 558, self.top + 160) > 500

    def play_to_the_result(self):
        wait_for("the task", self.grid_shown)
        run("xdotool", "key", "ctrl+Home", "a", "Down", "Right", "Right", "b", env=self.env)
        wait_for("the verdict", lambda: self.shot().count(YELLOW, 639, self.top + 296, 800, self.top + 360) > 20)
        wait_for("the result screen", lambda: not self.grid_shown() and self.white_in(RESULT_LINES) > 200)

    def end_session(self):
        """What a session that ends does to the programs still running; the program's exit code."""
        self.app.send_signal(signal.SIGTERM)
        code = self.app.wait(20)
        self.stderr = self.app.stderr.read()
        return code


def records(folder):
    return sorted(name for name in os.listdir(folder) if name.endswith(".csv"))


def record(folder, name):
    with open(os.path.join(folder, name), encoding="utf-8-sig", newline="") as f:
        lines = list(csv.reader(f, delimiter=";"))
    expect(len(lines) == 2 and len(lines[0]) == len(lines[1]), f"{name} is not whole")
    return dict(zip(lines[0], lines[1]))


def main():
    program = os.path.abspath(sys.argv[1])
    shots_dir = sys.argv[2] if len(sys.argv) > 2 else None
    xvfb, display = start_xvfb(SCREEN_W, SCREEN_H, stderr=subprocess.DEVNULL)
    scratch = tempfile.mkdtemp()
    leaks = os.path.join(os.path.dirname(os.path.abspath(__file__)), "x11_leaks.supp")
    env = program_env(display, scratch, XDG_CONFIG_DIRS=os.path.join(scratch, "system"),
                      LSAN_OPTIONS="suppressions=" + leaks)
    drills = []
    try:
        folder = os.path.join(scratch, "Класс 7 Б")
        results = os.path.join(folder, "итоги")
        os.makedirs(folder)
        file = os.path.join(folder, "ветвления на урок.txt")
        with open(file, "w", encoding="utf-8") as f:
            f.write("Итоги: итоги\n" + SET)

        drills.append(Drill(program, file, env))
        drills[-1].play_to_the_result()
        wait_for("the record", lambda: os.path.isdir(results) and records(results))
        (name,) = records(results)
        fields = record(results, name)
        expect(fields["Тема"] == TOPIC and fields["Файл заданий"] == "ветвления на урок.txt", f"the set: {fields}")
        expect(len(fields["Отпечаток файла"]) == 8, "no fingerprint")
        expect((fields["Заданий"], fields["Ошибок"], fields["Оценка"], fields["Сеанс"]) == ("1", "0", "9", "завершён"),
               f"the result: {fields}")
        expect(fields["Задание 1: итог"] == "решено" and fields["Задание 1: условие"] == "Найдите x.", f"{fields}")
        expect(drills[-1].white_in(NOT_SAVED_LINE) == 0, "a line under the result of a record saved")
        code = drills[-1].end_session()
        expect(code == 0, f"the program did not end normally ({code}): {drills[-1].stderr}")
        expect(not [n for n in os.listdir(results) if not n.endswith(".csv")], "a temporary file was left")
        print("a run played by keys: the folder beside the file made, its record there, nothing more on screen")

        drills.append(Drill(program, file, env))
        wait_for("the task", drills[-1].grid_shown)
        expect(drills[-1].end_session() == 0, "the program closed by its session did not end with 0")
        (unfinished,) = [n for n in records(results) if n != name]
        fields = record(results, unfinished)
        expect((fields["Сеанс"], fields["Заданий"], fields["Оценка"]) == ("не завершён", "0", ""), f"{fields}")
        print("a run closed by its session during the task: a record marked unfinished, exit code 0")

        with open(file, "w", encoding="utf-8") as f:
            f.write("Итоги: нет такой папки/итоги\n" + SET)
        drills.append(Drill(program, file, env))
        drills[-1].play_to_the_result()
        missing = os.path.join(folder, "нет такой папки")
        wait_for("the line that the result was not saved", lambda: drills[-1].white_in(NOT_SAVED_LINE) > 200,
                 timeout=20)
        picture = drills[-1].shot()
        if shots_dir:
            picture.save_png(os.path.join(shots_dir, "result-not-saved-x11.png"))
        # The three lines of the result are as before; the help still opens and closes on F10 and Enter.
        expect(drills[-1].white_in(RESULT_LINES, picture) > 200, "the result's lines went")
        top = drills[-1].top

        def help_ink():
            return drills[-1].shot().count(WHITE, 168, top + 312, 497, top + 457)

        expect(help_ink() < 100, "the help is on screen before it was asked for")
        run("xdotool", "key", "F10", "Return", env=env)
        wait_for("the help", lambda: help_ink() > 20000)
        expect(drills[-1].end_session() == 0, "the program did not end normally after a record not saved")
        expect(f"pascal-drill: Результат не сохранён: нет папки «{missing}», в которой создаётся папка «итоги»."
               in drills[-1].stderr,
               f"standard error: {drills[-1].stderr!r}")
        print("a folder above the results folder missing: one more line on the result screen and on standard error, "
              "the keys still work")
    finally:
        for drill in drills:
            if drill.app.poll() is None:
                drill.app.kill()
                drill.app.wait(10)
        xvfb.terminate()
        xvfb.wait(10)
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
