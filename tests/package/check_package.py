#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks the Debian package built by CPack: what it installs, what it depends on, and that it is stripped.

Usage: check_package.py PACKAGE_DIR APP_ID VERSION PACKAGES_SH
"""
import re
import subprocess
import sys
import tempfile
from pathlib import Path


def check(condition, message):
    if not condition:
        raise SystemExit(f"FAIL: {message}")


def output(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def runtime_packages(packages_sh):
    """The packages that the run script installs for the program to run."""
    return output("bash", "-c", 'source "$0"; printf "%s\\n" "${RUNTIME_PACKAGES[@]}"', packages_sh).split()


def main():
    package_dir, app_id, version, packages_sh = Path(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
    debs = list(package_dir.glob("*.deb"))
    check(len(debs) == 1, f"expected one package in {package_dir}, found {[d.name for d in debs]}")
    deb = str(debs[0])

    field = lambda name: output("dpkg-deb", "-f", deb, name).strip()
    check(field("Package") == "pascal-drill", "wrong package name")
    check(field("Version") == version, f"version {field('Version')} is not the program's {version}")
    check(field("Architecture") == output("dpkg", "--print-architecture").strip(), "wrong architecture")
    check(field("Section") == "education", "not in the education section")

    depends = {}
    for item in field("Depends").split(","):
        name, _, constraint = item.strip().partition(" ")
        depends[name] = constraint
    # Computed from the binary, so each comes with the oldest version that has the symbols used.
    for library in ("libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6"):
        check(depends.get(library, "").startswith("(>="), f"Depends lacks {library} with its version: {depends}")
    # Loaded at run time by name, so no library dependency shows them.
    for package in ("qt6-qpa-plugins", "fonts-liberation", "qt6-translations-l10n"):
        check(package in depends, f"Depends lacks {package}")
    for package in runtime_packages(packages_sh):
        check(package in depends, f"the run script installs {package}, but the package does not depend on it")

    listing = output("dpkg-deb", "-c", deb).splitlines()
    files = {}
    for line in listing:
        mode, owner, *_, path = line.split()
        if not mode.startswith("d"):
            files[path.removeprefix("./")] = (mode, owner)
    expected = {
        "usr/bin/pascal-drill",
        f"usr/share/applications/{app_id}.desktop",
        f"usr/share/icons/hicolor/scalable/apps/{app_id}.svg",
        f"usr/share/metainfo/{app_id}.metainfo.xml",
        "usr/share/doc/pascal-drill/copyright",
        "usr/share/doc/pascal-drill/changelog.gz",
        "usr/share/man/man1/pascal-drill.1.gz",
        "usr/share/doc/pascal-drill/examples/linear-algorithms.txt",
        "usr/share/doc/pascal-drill/examples/branching.txt",
    }
    check(set(files) == expected, f"installs {sorted(set(files) - expected)}, lacks {sorted(expected - set(files))}")
    check(all(owner == "root/root" for _, owner in files.values()), "files not owned by root")
    check(files["usr/bin/pascal-drill"][0] == "-rwxr-xr-x", "the program is not executable by every user")

    with tempfile.TemporaryDirectory() as unpacked:
        output("dpkg-deb", "-x", deb, unpacked)
        sections = output("readelf", "-S", "-W", f"{unpacked}/usr/bin/pascal-drill")
        check(not re.search(r"\.(symtab|debug_info)\b", sections), "the program is not stripped")
    print(f"{Path(deb).name}: files and dependencies as expected")


if __name__ == "__main__":
    main()
