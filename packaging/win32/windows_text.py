#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes a text file as Notepad on Windows 7 reads it: CRLF line ends, and UTF-8 with a byte order mark when the
text is not plain ASCII. A first line with the licence identifier is ours, not the reader's, and is left out.

Usage: windows_text.py SOURCE DESTINATION
"""
import sys


def main():
    source, destination = sys.argv[1], sys.argv[2]
    lines = open(source, encoding="utf-8").read().splitlines()
    if lines and "SPDX-License-Identifier:" in lines[0]:
        lines = lines[1:]
    text = "".join(line + "\r\n" for line in lines)
    data = text.encode("utf-8")
    if not text.isascii():
        data = b"\xef\xbb\xbf" + data
    with open(destination, "wb") as out:
        out.write(data)


if __name__ == "__main__":
    main()
