#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# A folder that hangs as a share does and then answers: a FUSE file system at MOUNT that passes everything to the
# folder BACKING, except that the first file made in it waits until a line (or the end) comes on standard input.
# Prints "mounted" once it serves, and "hanging" once the first file is waiting.
# Usage: hanging_share.py BACKING MOUNT
import os
import sys
import threading

import fusepy

STAT_FIELDS = ('st_atime', 'st_ctime', 'st_gid', 'st_mode', 'st_mtime', 'st_nlink', 'st_size', 'st_uid')


class HangingShare(fusepy.Operations):
    def __init__(self, backing):
        self.backing = backing
        self.answer = threading.Event()
        self.waiting = threading.Lock()
        self.hung = False

    def __call__(self, operation, path, *arguments):
        try:
            return super().__call__(operation, path, *arguments)
        except OSError as error:
            raise fusepy.FuseOSError(error.errno) from error

    def full(self, path):
        return os.path.join(self.backing, path.lstrip('/'))

    def init(self, path):
        print('mounted', flush=True)

    def getattr(self, path, fh=None):
        status = os.lstat(self.full(path))
        return {field: getattr(status, field) for field in STAT_FIELDS}

    def readdir(self, path, fh):
        return ['.', '..'] + os.listdir(self.full(path))

    def mkdir(self, path, mode):
        os.mkdir(self.full(path), mode)

    def create(self, path, mode, fi=None):
        with self.waiting:
            first, self.hung = not self.hung, True
        if first:
            print('hanging', flush=True)
            self.answer.wait()
        return os.open(self.full(path), os.O_WRONLY | os.O_CREAT | os.O_EXCL, mode)

    def open(self, path, flags):
        return os.open(self.full(path), flags)

    def read(self, path, size, offset, fh):
        return os.pread(fh, size, offset)

    def write(self, path, data, offset, fh):
        return os.pwrite(fh, data, offset)

    def fsync(self, path, datasync, fh):
        os.fsync(fh)
        return 0

    def flush(self, path, fh):
        return 0

    def release(self, path, fh):
        os.close(fh)
        return 0

    def truncate(self, path, length, fh=None):
        os.truncate(self.full(path), length)

    def chmod(self, path, mode):
        os.chmod(self.full(path), mode)

    def utimens(self, path, times=None):
        os.utime(self.full(path), times)

    def rename(self, old, new):
        os.rename(self.full(old), self.full(new))

    # fusepy names the new link first.
    def link(self, target, source):
        os.link(self.full(source), self.full(target))

    def unlink(self, path):
        os.unlink(self.full(path))


def main():
    backing, mount = sys.argv[1], sys.argv[2]
    share = HangingShare(backing)

    def answer_when_told():
        sys.stdin.readline()
        share.answer.set()

    threading.Thread(target=answer_when_told, daemon=True).start()
    fusepy.FUSE(share, mount, foreground=True, nothreads=False)


if __name__ == '__main__':
    main()
