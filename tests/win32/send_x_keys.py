#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs a Windows test program under Wine and presses real X keys for it with xdotool.

Usage: send_x_keys.py WINE PROGRAM.exe [ARGUMENTS...]

The program asks for keys with a line "@key NAMES" (as xdotool's "key" takes them) on its standard output and
waits for "sent" on its standard input; every other line is its log, passed through. The exit code is the program's.
"""
import subprocess
import sys


def main() -> int:
    wine, program, *arguments = sys.argv[1:]
    child = subprocess.Popen([wine, program, *arguments], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             text=True, encoding="utf-8", errors="replace", bufsize=1)
    for line in child.stdout:
        line = line.rstrip("\r\n")
        if line.startswith("@key "):
            keys = line[len("@key "):]
            done = subprocess.run(["xdotool", "key", *keys.split()], capture_output=True, text=True, timeout=30)
            answer = "sent" if done.returncode == 0 else "failed " + done.stderr.strip().replace("\n", " ")
            print(f"  > xdotool key {keys}", flush=True)
            child.stdin.write(answer + "\n")
            child.stdin.flush()
        else:
            print(line, flush=True)
    return child.wait()


if __name__ == "__main__":
    sys.exit(main())
