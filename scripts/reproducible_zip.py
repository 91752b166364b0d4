#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes a zip archive whose bytes depend on the files alone: members in the order given, every one dated
SOURCE_DATE_EPOCH (in UTC), with fixed permissions and no extra fields.

Usage: reproducible_zip.py ARCHIVE FOLDER NAME=PATH...
Each file goes in as FOLDER/NAME; a PATH ending in / adds that folder's files, sorted, under FOLDER/NAME/, or
right under FOLDER/ when NAME is empty. An empty FOLDER puts the files at the archive's root.
"""
import os
import sys
import time
import zipfile
from pathlib import Path


def members(specs):
    for spec in specs:
        name, _, path = spec.partition("=")
        if path.endswith("/"):
            for file in sorted(p for p in Path(path).rglob("*") if p.is_file()):
                yield "/".join(filter(None, (name, file.relative_to(path).as_posix()))), file
        else:
            yield name, Path(path)


def write(archive, folder, files):
    """Writes the (NAME, PATH) pairs in their order."""
    # Zip dates are local times from 1980 on; UTC keeps them the same on every machine.
    stamp = time.gmtime(max(int(os.environ["SOURCE_DATE_EPOCH"]), 315532800))[:6]
    with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as out:
        for name, path in files:
            info = zipfile.ZipInfo("/".join(filter(None, (folder, name))), date_time=stamp)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.create_system = 3
            info.external_attr = (0o100755 if path.stat().st_mode & 0o111 else 0o100644) << 16
            out.writestr(info, path.read_bytes(), compresslevel=9)


def main():
    write(sys.argv[1], sys.argv[2], members(sys.argv[3:]))


if __name__ == "__main__":
    main()
