#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks that scripts/reproducible_zip.py takes a folder's files in sorted order, whatever order the file system
lists them in: another machine's disk lists the same files in another order, and the zip must not change with it.

Usage: check_zip_order.py REPRODUCIBLE_ZIP
The files are written in an order that is neither sorted nor its reverse, into two folders in two such orders; a
file system lists them in the order they were written, in the reverse, or by a hash of their names, and sorted in
none of these.
"""
import os
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path, PurePosixPath

FILES = ["index.html", "sw.js", "fonts/LICENSE", "drill.js", "icons/icon-512.png", "page.css", "a/b/c.txt",
         "manifest.webmanifest", "fonts/MS Sans Serif.woff2", "icons/icon-192.png", "LICENSE", "zz.txt"]


def make_folder(folder, order):
    for name in order:
        path = folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(f"{name}\n")


def zipped(script, work, folder):
    archive = work / f"{folder.name}.zip"
    env = dict(os.environ, SOURCE_DATE_EPOCH="1700000000")
    subprocess.run([sys.executable, script, str(archive), "top", f"={folder}/", f"extra.txt={folder / 'zz.txt'}"],
                   check=True, env=env)
    return archive


def main():
    script = sys.argv[1]
    with tempfile.TemporaryDirectory() as temporary:
        work = Path(temporary)
        orders = {"written": FILES, "written-otherwise": FILES[1::2] + FILES[0::2]}
        archives = []
        for name, order in orders.items():
            make_folder(work / name, order)
            archives.append(zipped(script, work, work / name))
        expected = [f"top/{p}" for p in sorted(PurePosixPath(f) for f in FILES)] + ["top/extra.txt"]
        for archive in archives:
            names = zipfile.ZipFile(archive).namelist()
            if names != expected:
                raise SystemExit(f"FAIL: {archive.name} holds {names}, not {expected}")
        if archives[0].read_bytes() != archives[1].read_bytes():
            raise SystemExit("FAIL: the same files written in another order make another zip")
    print(f"a folder's {len(FILES)} files go into the zip sorted, whatever order they were written in")


if __name__ == "__main__":
    main()
