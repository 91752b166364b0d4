#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Starts the built program on a teacher's file in a share that hangs, as a person would: a real X server, a real
file system whose open (and then whose read) of the file never answers while the program runs.

Usage: start_from_a_hanging_share.py PROGRAM
The program must say within 5 seconds, in its refusal dialog, that the exercise file does not answer, naming it by
its full path, and end with exit code 1 once the dialog is closed, while the share still hangs; --check and --show
must say the same on standard output and end with 1. Exits with 77 (skipped) where the kernel offers no FUSE.
"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from play_under_xvfb import Shot, run  # noqa: E402
from xvfb import start_xvfb  # noqa: E402

HANGING_SHARE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "hanging_share.py")
MOST_SECONDS = 5
SAID = {"ru": "файл не отвечает уже 3 с: если он лежит в сетевой папке, проверьте, доступна ли она, и запустите "
              "тренажёр снова.",
        "en": "the file has not answered for 3 s: if it is in a network folder, check that the folder is available "
              "and start the drill again."}


class HangingShare:
    """The file system of hanging_share.py, mounted on a folder of the test's until it is let go."""

    def __init__(self, folder, hang_at):
        self.folder, self.hang_at = folder, hang_at
        os.makedirs(folder)
        self.process = subprocess.Popen([sys.executable, HANGING_SHARE, folder, hang_at], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)
        assert self.process.stdout.readline() == "mounted\n", "the share was not mounted"

    def wait_until_hung(self):
        assert self.process.stdout.readline() == f"hung at {self.hang_at}\n", "the program did not reach the share"

    def let_go(self):
        self.process.stdin.close()
        # Lazily: the children the program left on the share may still be closing the file.
        run("fusermount", "-u", "-z", self.folder)
        self.process.wait(10)


def start(program, args, env, cwd):
    return subprocess.Popen([program, *args], env=env, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            text=True)


def started_on_the_window_system(program, env, scratch, share, shots):
    """The file named, relative to the working folder, as a teacher's shortcut names it: the dialog, then 1."""
    started = time.monotonic()
    app = start(program, [os.path.relpath(share.folder, scratch) + "/exercises.txt"], env, scratch)
    share.wait_until_hung()
    box = run("xdotool", "search", "--sync", "--onlyvisible", "--name", "^pascal-drill$", env=env).stdout.split()[0]
    waited = time.monotonic() - started
    assert waited <= MOST_SECONDS, f"the dialog came after {waited:.1f} s"
    assert app.poll() is None, "the program did not wait for the message to be read"
    picture = Shot(subprocess.run(["xwd", "-silent", "-id", box], env=env, check=True, capture_output=True).stdout)
    assert picture.width > 400 and picture.height > 200, "the dialog is too small to read"
    picture.save_png(os.path.join(shots, f"no-answer-at-{share.hang_at}.png"))
    run("xdotool", "windowfocus", "--sync", box, env=env)
    run("xdotool", "key", "Return", env=env)
    _, said = app.communicate(timeout=10)
    assert app.returncode == 1, f"exit code {app.returncode}, while the share hangs"
    # A sanitizer build says more after it.
    assert said.startswith(os.path.join(share.folder, "exercises.txt") + ": " + SAID["ru"] + "\n"), said
    print(f"hung at {share.hang_at}: the dialog after {waited:.1f} s, then exit code 1 while the share still hangs")


def checked(program, env, scratch, share, option):
    path = os.path.join(share.folder, "exercises.txt")
    started = time.monotonic()
    app = start(program, [option, path], env, scratch)
    share.wait_until_hung()
    said, _ = app.communicate(timeout=MOST_SECONDS + 5)
    waited = time.monotonic() - started
    assert waited <= MOST_SECONDS, f"{option} ended after {waited:.1f} s"
    assert app.returncode == 1, f"{option}: exit code {app.returncode}"
    assert said == path + ": " + SAID["en"] + "\n", said
    print(f"hung at {share.hang_at}: {option} said so and ended with 1 after {waited:.1f} s")


def main():
    if not os.path.exists("/dev/fuse"):
        print("no /dev/fuse: a share that hangs cannot be made here")
        sys.exit(77)
    program = os.path.abspath(sys.argv[1])
    shots = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp()
    xvfb, display = start_xvfb(1024, 768, stderr=subprocess.DEVNULL)
    scratch = tempfile.mkdtemp()
    env = {k: v for k, v in os.environ.items() if k not in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "LANGUAGE")}
    runtime = os.path.join(scratch, "runtime")
    os.mkdir(runtime, 0o700)
    env.update(DISPLAY=":" + display, LANG="ru_RU.UTF-8", XDG_CONFIG_HOME=os.path.join(scratch, "config"),
               XDG_RUNTIME_DIR=runtime,
               LSAN_OPTIONS="suppressions=" + os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                           "x11_leaks.supp"))
    english = dict(env, LANG="C.UTF-8")
    try:
        for hang_at in ("open", "read"):
            share = HangingShare(os.path.join(scratch, f"Общая папка {hang_at}"), hang_at)
            try:
                started_on_the_window_system(program, env, scratch, share, shots)
                for option in ("--check", "--show"):
                    checked(program, english, scratch, share, option)
            finally:
                share.let_go()
    finally:
        xvfb.terminate()
        xvfb.wait(10)


if __name__ == "__main__":
    main()
