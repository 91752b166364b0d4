#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the notices of the libraries that a download carries compiled in, copied from the copyright files of the
Debian packages it is built with. win32: the GCC runtime (libgcc and libstdc++), the C run-time start-up and support
code of MinGW-w64 and its winpthreads. web: emscripten's runtime and its C and C++ libraries (musl, libc++,
libc++abi, compiler-rt).

Usage: runtime_notices.py win32|web DESTINATION
"""
import re
import subprocess
import sys
from pathlib import Path

GCC_PACKAGE = "gcc-mingw-w64-base"
MINGW_PACKAGE = "mingw-w64-common"
EMSCRIPTEN_PACKAGE = "emscripten"
GPL3 = Path("/usr/share/common-licenses/GPL-3")
APACHE2 = Path("/usr/share/common-licenses/Apache-2.0")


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


def notices_of(package, linked):
    """The paragraphs of a package's copyright file that name a file for which linked(path) holds, each with its
    licence's text."""
    dep5 = copyright_file(package)
    stanzas = paragraphs(dep5)
    texts = {p["License"][0]: p["License"][1:] for p in stanzas if "License" in p and "Files" not in p}
    parts = []
    for stanza in stanzas:
        files = " ".join(stanza.get("Files", [])).split()
        if not any(linked(f) for f in files):
            continue
        name, *inline = stanza["License"]
        # A name like "BSD-2-clause-NetBSD and ISC" or "Expat or NCSA" stands for each of the licences it joins.
        joined = re.split(" and | or ", name)
        body = license_text(inline) if inline else "\n\n".join(
            f"{part}:\n" + license_text(texts[part]) if len(joined) > 1 else license_text(texts[part])
            for part in joined if part in texts)
        parts.append("Files: " + " ".join(files) + "\nCopyright: " + "\n           ".join(
            line.strip() for line in stanza["Copyright"]) + f"\nLicense: {name}\n" + (f"\n{body}\n" if body else ""))
    if not parts:
        raise SystemExit(f"FAIL: no notice found in the copyright file of {package}")
    return "\n".join(parts)


def crt_linked(path):
    # The whole project's licence, and the run-time library's files; its profiling code needs -pg.
    return path == "*" or (path.startswith("mingw-w64-crt/") and not path.startswith("mingw-w64-crt/profile/"))


def winpthreads_linked(path):
    # The library's own tests are not linked into any program.
    return path.startswith("mingw-w64-libraries/winpthreads/") and "/tests_pthread/" not in path


def web_linked(path):
    # The project's own licence covers its JavaScript runtime and allocator; of its libraries, the C and C++ ones.
    return path in ("*", "system/lib/libc/musl/*", "system/lib/libcxx/*", "system/lib/libcxxabi/*",
                    "system/lib/compiler-rt/*")


def win32_notices():
    gcc = copyright_file(GCC_PACKAGE)
    return [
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
        "2. The C run-time support of MinGW-w64\n\n" + notices_of(MINGW_PACKAGE, crt_linked),
        "3. winpthreads of MinGW-w64\n\n" + notices_of(MINGW_PACKAGE, winpthreads_linked),
        "4. The GNU General Public License, version 3\n\n" + GPL3.read_text(encoding="utf-8"),
    ]


def web_notices():
    return [
        "Notices of the libraries compiled into drill.js and drill-set.js\n"
        "\n"
        "drill.js and drill-set.js are built with emscripten and carry, compiled in:\n"
        "  - emscripten's JavaScript runtime and its allocator: MIT (called Expat below) or NCSA;\n"
        "  - musl, the C library: MIT;\n"
        "  - libc++, libc++abi and compiler-rt of the LLVM project: Apache-2.0 with LLVM exception.\n"
        "The fonts in fonts/ have their own licence, fonts/LICENSE.\n"
        "Their notices follow, copied from the copyright file of Debian's package\n"
        f"{EMSCRIPTEN_PACKAGE} {version(EMSCRIPTEN_PACKAGE)}.\n",
        "1. emscripten and its libraries\n\n" + notices_of(EMSCRIPTEN_PACKAGE, web_linked),
        "2. The Apache License, version 2.0\n\n" + APACHE2.read_text(encoding="utf-8"),
    ]


def main():
    target, destination = sys.argv[1:3]
    sections = {"win32": win32_notices, "web": web_notices}[target]()
    rule = "\n" + "-" * 78 + "\n\n"
    Path(destination).write_text(rule.join(sections), encoding="utf-8")


if __name__ == "__main__":
    main()
