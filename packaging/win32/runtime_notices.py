#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the notices of the libraries that the Windows program carries linked in: the GCC runtime (libgcc and
libstdc++), the C run-time start-up and support code of MinGW-w64 and its winpthreads, copied from the copyright
files of the Debian packages it is built with.

Usage: runtime_notices.py DESTINATION
"""
import subprocess
import sys
from pathlib import Path

GCC_PACKAGE = "gcc-mingw-w64-base"
MINGW_PACKAGE = "mingw-w64-common"
GPL3 = Path("/usr/share/common-licenses/GPL-3")


def copyright_file(package):
    return Path(f"/usr/share/doc/{package}/copyright").read_text(encoding="utf-8")


def version(package):
    return subprocess.run(["dpkg-query", "-W", "-f", "${Version}", package], check=True, capture_output=True,
                          text=True).stdout


def between(text, start, end):
    """The part of text from the line that starts with start up to the one that starts with end."""
    first = text.index(start)
    last = text.index(end, first)
    return text[first:last].rstrip() + "\n"


def paragraphs(dep5):
    """The paragraphs of a machine-readable copyright file, each as a dict of field to its lines."""
    result = []
    for block in dep5.split("\n\n"):
        fields = {}
        name = None
        for line in block.splitlines():
            if line.startswith((" ", "\t")) and name:
                fields[name].append(line)
            elif ":" in line:
                name, _, value = line.partition(":")
                fields[name] = [value.strip()]
        if fields:
            result.append(fields)
    return result


def license_text(lines):
    return "\n".join("" if line.strip() == "." else line[1:] for line in lines)


def notices_of(dep5, linked):
    """The paragraphs that name a file for which linked(path) holds, each with its licence's text."""
    stanzas = paragraphs(dep5)
    texts = {p["License"][0]: p["License"][1:] for p in stanzas if "License" in p and "Files" not in p}
    parts = []
    for stanza in stanzas:
        files = " ".join(stanza.get("Files", [])).split()
        if not any(linked(f) for f in files):
            continue
        name, *inline = stanza["License"]
        # A name like "BSD-2-clause-NetBSD and ISC" stands for each of the licences it joins.
        body = license_text(inline) if inline else "\n\n".join(
            f"{part}:\n" + license_text(texts[part]) if " and " in name else license_text(texts[part])
            for part in name.split(" and ") if part in texts)
        parts.append("Files: " + " ".join(files) + "\nCopyright: " + "\n           ".join(
            line.strip() for line in stanza["Copyright"]) + f"\nLicense: {name}\n" + (f"\n{body}\n" if body else ""))
    if not parts:
        raise SystemExit(f"FAIL: no notice found in the copyright file of {MINGW_PACKAGE}")
    return "\n".join(parts)


def crt_linked(path):
    # The whole project's licence, and the run-time library's files; its profiling code needs -pg.
    return path == "*" or (path.startswith("mingw-w64-crt/") and not path.startswith("mingw-w64-crt/profile/"))


def winpthreads_linked(path):
    # The library's own tests are not linked into any program.
    return path.startswith("mingw-w64-libraries/winpthreads/") and "/tests_pthread/" not in path


def main():
    gcc = copyright_file(GCC_PACKAGE)
    mingw = copyright_file(MINGW_PACKAGE)
    sections = [
        "Notices of the libraries linked into pascal-drill.exe\n"
        "\n"
        "pascal-drill.exe is built with the GNU Compiler Collection for MinGW-w64 and carries, linked in:\n"
        "  - the GCC runtime, libgcc and libstdc++: GPL-3.0-or-later with the GCC Runtime Library Exception 3.1;\n"
        "  - the C run-time support of MinGW-w64: ZPL-2.1, public domain and a few permissive licences;\n"
        "  - winpthreads of MinGW-w64: MIT (called expat below), BSD-3-clause and public domain.\n"
        "Their notices follow, copied from the copyright files of Debian's packages\n"
        f"{GCC_PACKAGE} {version(GCC_PACKAGE)} and {MINGW_PACKAGE} {version(MINGW_PACKAGE)}.\n",
        "1. The GCC runtime: libgcc and libstdc++\n\n" + between(gcc, "GCC is Copyright", "The libbacktrace library"),
        between(gcc, "GCC RUNTIME LIBRARY EXCEPTION", "libquadmath/"),
        "2. The C run-time support of MinGW-w64\n\n" + notices_of(mingw, crt_linked),
        "3. winpthreads of MinGW-w64\n\n" + notices_of(mingw, winpthreads_linked),
        "4. The GNU General Public License, version 3\n\n" + GPL3.read_text(encoding="utf-8"),
    ]
    rule = "\n" + "-" * 78 + "\n\n"
    Path(sys.argv[1]).write_text(rule.join(sections), encoding="utf-8")


if __name__ == "__main__":
    main()
