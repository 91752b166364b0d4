#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A file system of one teacher's file that stops answering, as a network share does when it hangs.

Usage: hanging_share.py MOUNTPOINT open|read
exercises.txt in MOUNTPOINT is there and has a size, but every open of it (or every read) waits, in the kernel's
file system call, as a call to a share that hangs does, until this program's standard input is closed: the share
then answers with an input/output error. Prints "mounted" once the file can be reached and "hung at open" (or "hung
at read") each time a call starts to wait. Ends when the file system is unmounted.
"""
import errno
import stat
import sys
import threading

from fusepy import FUSE, FuseOSError, Operations

FILE = "/exercises.txt"
SET = "Задание\nУсловие: x\nПрограмма:\nbegin end.\n".encode("utf-8")


class HangingShare(Operations):
    def __init__(self, hang_at):
        self.hang_at = hang_at
        self.answers = threading.Event()
        threading.Thread(target=self.answer_when_told, daemon=True).start()

    def answer_when_told(self):
        sys.stdin.read()
        self.answers.set()

    def init(self, path):
        print("mounted", flush=True)

    def getattr(self, path, fh=None):
        if path == "/":
            return {"st_mode": stat.S_IFDIR | 0o755, "st_nlink": 2}
        if path == FILE:
            return {"st_mode": stat.S_IFREG | 0o644, "st_nlink": 1, "st_size": len(SET)}
        raise FuseOSError(errno.ENOENT)

    def readdir(self, path, fh):
        return [".", "..", FILE[1:]]

    def open(self, path, flags):
        self.hang("open")
        return 0

    def read(self, path, size, offset, fh):
        self.hang("read")
        return SET[offset:offset + size]

    def hang(self, call):
        if call == self.hang_at:
            print("hung at " + call, flush=True)
            self.answers.wait()
            raise FuseOSError(errno.EIO)


def main():
    mountpoint, hang_at = sys.argv[1], sys.argv[2]
    FUSE(HangingShare(hang_at), mountpoint, foreground=True, direct_io=True, ro=True)


if __name__ == "__main__":
    main()
