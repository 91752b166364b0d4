#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Plays a run of the built program as a person would: a real X server, real key presses, screenshots. On the way
the keyboard gets a Latin and a Russian layout, switched by Alt+Shift as a Russian pupil switches them.

Usage: play_under_xvfb.py PROGRAM [SCREENSHOT_DIR]
"""
import os
import struct
import subprocess
import sys
import tempfile
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xvfb import start_xvfb  # noqa: E402
from x_keyboard import XKeyboard  # noqa: E402

CAPTION = "Исправление ошибок. Паскаль: линейные алгоритмы."
TEAL, BLACK, LIME, YELLOW, WHITE = (0, 128, 128), (0, 0, 0), (0, 255, 0), (255, 255, 0), (255, 255, 255)
SCREEN_W, SCREEN_H = 1024, 768
# The grid's first cell inside its border, and a cell's size, in the client area.
GRID_LEFT, GRID_TOP, CELL_W, CELL_H = 9, 129, 20, 24
# The focus mark inverts the teal under it.
MARK = tuple(255 - c for c in TEAL)
# In "program zadacha;", every exercise's first line, the blank is among the first seven characters: the space and
# the z after it always show.
SPACE_COL, Z_COL = 7, 8


class Shot:
    """A window's picture read from xwd's dump: ZPixmap, 24 or 32 bits a pixel."""

    def __init__(self, data):
        fields = struct.unpack(">25I", data[:100])
        header_size, width, height = fields[0], fields[4], fields[5]
        byte_order, bits_per_pixel, bytes_per_line, ncolors = fields[7], fields[11], fields[12], fields[19]
        if bits_per_pixel not in (24, 32):
            raise SystemExit(f"unexpected screenshot format: {bits_per_pixel} bits a pixel")
        self.width, self.height = width, height
        self.step, self.line = bits_per_pixel // 8, bytes_per_line
        self.little = byte_order == 0
        self.pixels = data[header_size + 12 * ncolors:]

    def at(self, x, y):
        i = y * self.line + x * self.step
        b0, b1, b2 = self.pixels[i], self.pixels[i + 1], self.pixels[i + 2]
        return (b2, b1, b0) if self.little else (b0, b1, b2)

    def count(self, colour, left, top, right, bottom, dy=0):
        return sum(self.at(x, y + dy) == colour for y in range(top, bottom) for x in range(left, right))

    def save_png(self, path):
        rows = b"".join(b"\0" + bytes(c for x in range(self.width) for c in self.at(x, y)) for y in range(self.height))

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0))
                    + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def run(*args, **kw):
    return subprocess.run(args, check=True, capture_output=True, text=kw.pop("text", True), **kw)


def cell_pixels(shot, menu, col, row):
    left, top = GRID_LEFT + CELL_W * col, menu + GRID_TOP + CELL_H * row
    return [shot.at(x, y) for y in range(top, top + CELL_H) for x in range(left, left + CELL_W)]


def ink(shot, menu, col, row):
    """The pixels of the cell that its character has touched."""
    return sum(p not in (TEAL, MARK) for p in cell_pixels(shot, menu, col, row))


def has_focus_mark(shot, menu, col, row):
    return cell_pixels(shot, menu, col, row).count(MARK) > 10


def screen_sized_window(caption, env):
    """The program's window found by its caption, made the size of the screen (no window manager maximises it here)
    and given the keyboard."""
    window = run("xdotool", "search", "--sync", "--onlyvisible", "--name", "^" + caption + "$",
                 env=env).stdout.split()[0]
    run("xdotool", "windowmove", "--sync", window, "0", "0", env=env)
    run("xdotool", "windowsize", "--sync", window, str(SCREEN_W), str(SCREEN_H), env=env)
    run("xdotool", "windowfocus", "--sync", window, env=env)
    return window


def shot_of(window, env):
    return Shot(subprocess.run(["xwd", "-silent", "-id", window], env=env, check=True, capture_output=True).stdout)


def client_top(shot):
    """Where the client area begins under the menu bar, the first teal row at the far right; None while the window
    is not yet the screen's width."""
    if shot.width != SCREEN_W:
        return None
    return next((y for y in range(shot.height // 2) if shot.at(SCREEN_W - 5, y) == TEAL), None)


def program_env(display, scratch, **more):
    """The environment of a program on the Xvfb display: Qt on X whatever platform the caller's session has, in
    C.UTF-8, with a settings folder in the scratch folder; more names what else it holds."""
    env = {k: v for k, v in os.environ.items() if k not in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY")}
    env.update(DISPLAY=":" + display, LANG="C.UTF-8", XDG_CONFIG_HOME=os.path.join(scratch, "config"), **more)
    return env


def stop(apps, xvfb):
    """The programs that still run ended, then the X server."""
    for app in apps:
        if app and app.poll() is None:
            app.terminate()
            app.wait(10)
    xvfb.terminate()
    xvfb.wait(10)


def wait_for(what, test, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = test()
        if result:
            return result
        time.sleep(0.05)
    raise SystemExit(f"timed out waiting for {what}")


def main():
    program = os.path.abspath(sys.argv[1])
    shots_dir = sys.argv[2] if len(sys.argv) > 2 else None
    xvfb, display = start_xvfb(SCREEN_W, SCREEN_H, stderr=subprocess.DEVNULL)
    env = dict(os.environ, DISPLAY=":" + display)
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("WAYLAND_DISPLAY", None)
    app = keyboard = None
    try:
        app = subprocess.Popen([program], env=env, stderr=subprocess.DEVNULL)
        keyboard = XKeyboard(env["DISPLAY"])
        window = screen_sized_window(CAPTION, env)

        def shot():
            return shot_of(window, env)

        def save(name, picture):
            if shots_dir:
                picture.save_png(os.path.join(shots_dir, name + ".png"))

        menu = wait_for("the window at full size", lambda: client_top(shot()))

        def verdict_shown(s):
            return s.count(YELLOW, 639, 296, 760, 320, menu) > 20

        def grid_shown(s):
            return s.count(BLACK, 8, 128, 558, 129, menu) > 500

        task = wait_for("the first task", lambda: (s := shot()) and grid_shown(s) and s or None)
        assert task.count(LIME, 160, 8, 719, 37, menu) > 200, "the title is not shown"
        assert task.count(WHITE, 72, 56, 600, 78, menu) > 100, "the statement is not shown"
        assert task.count(WHITE, 9, 129, 557, 350, menu) > 300, "the program is not shown"
        save("task", task)

        # Alt+Shift switches to the Russian layout and back, Alt let go last and first; the keys after each
        # switch still go to the grid. The Russian key of x types ч, which the drill ignores, the Latin one a wrong x.
        keyboard.learn("Right", "Left", "x", "Alt_L", "Shift_L")
        run("setxkbmap", "-layout", "us,ru", "-option", "grp:alt_shift_toggle", env=env)
        keyboard.press(*["Right"] * Z_COL)
        wait_for("the current cell on the z", lambda: has_focus_mark(shot(), menu, Z_COL, 0))
        keyboard.press("+Alt_L", "+Shift_L", "-Shift_L", "-Alt_L")
        assert keyboard.group() == 1, "Alt+Shift did not switch to the Russian layout"
        keyboard.press("x", "Left")
        russian = wait_for("the current cell on the space after a Russian key",
                           lambda: (s := shot()) and has_focus_mark(s, menu, SPACE_COL, 0) and s)
        assert ink(russian, menu, Z_COL, 0) == ink(task, menu, Z_COL, 0), "the Russian key changed the z"
        keyboard.press("+Alt_L", "+Shift_L", "-Alt_L", "-Shift_L")
        assert keyboard.group() == 0, "Alt+Shift did not switch back to the Latin layout"
        keyboard.press("x")
        latin = wait_for("the wrong Latin letter shown as _ on the space, the grid with the keyboard",
                         lambda: (s := shot()) and has_focus_mark(s, menu, SPACE_COL, 0) and
                         ink(s, menu, SPACE_COL, 0) > 0 and s)
        save("layouts", latin)

        for number in (1, 2):
            run("xdotool", "key", "Escape", env=env)
            wait_for(f"the verdict of task {number}", lambda: verdict_shown(shot()))
            wait_for(f"the end of pause {number}", lambda: not verdict_shown(shot()))

        result = wait_for("the result screen", lambda: (s := shot()) and not grid_shown(s) and s or None)
        assert result.count(LIME, 160, 8, 719, 37, menu) == 0, "the title is still shown"
        assert result.count(WHITE, 300, 200, 600, 285, menu) > 300, "the result is not shown"
        save("result", result)
        assert app.poll() is None, "the program ended by itself"
        print("played a run under Xvfb: task, keys after switching layouts with Alt+Shift, two verdicts and pauses, "
              "result screen")
    finally:
        if keyboard:
            keyboard.close()
        stop([app], xvfb)


if __name__ == "__main__":
    main()
