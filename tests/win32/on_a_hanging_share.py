#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs a Windows test program under Wine with the path of a teacher's file on a share that hangs at every read.

Usage: on_a_hanging_share.py WINE PROGRAM.exe [ARGUMENTS...]

The share is tests/e2e/hanging_share.py, mounted on a folder with Cyrillic letters and spaces; the program gets the
file's path as Windows names it under Wine (Z:\\...) as its first argument, then the arguments given. Its opens
answer, as Wine's server makes them for every process, so that only the reading program's own thread waits. The
share is let go once the program has ended. Exits with the program's exit code, or 77 (skipped) where the kernel
offers no FUSE.
"""
import os
import subprocess
import sys
import tempfile

HANGING_SHARE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e", "hanging_share.py")


def main() -> int:
    if not os.path.exists("/dev/fuse"):
        print("no /dev/fuse: a share that hangs cannot be made here")
        return 77
    wine, program, *arguments = sys.argv[1:]
    folder = os.path.join(tempfile.mkdtemp(), "Общая папка")
    os.makedirs(folder)
    share = subprocess.Popen(["/usr/bin/python3", HANGING_SHARE, folder, "read"], stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE, text=True)
    try:
        assert share.stdout.readline() == "mounted\n", "the share was not mounted"
        path = "Z:" + os.path.join(folder, "exercises.txt").replace("/", "\\")
        return subprocess.run([wine, program, path, *arguments]).returncode
    finally:
        share.stdin.close()
        subprocess.run(["fusermount", "-u", "-z", folder], check=True)
        share.wait(10)


if __name__ == "__main__":
    sys.exit(main())
