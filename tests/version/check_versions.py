#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks that every place that shows the program's version shows the project's one.

Usage: check_versions.py VERSION PROGRAM BUILD_DIR WINDOWS_RESOURCE SOURCE_DIR
WINDOWS_RESOURCE is the Windows program's resource script as configured from its template.
"""
import gzip
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path


def main():
    version, program, build, resource, source = sys.argv[1], sys.argv[2], Path(sys.argv[3]), Path(sys.argv[4]), \
        Path(sys.argv[5])
    shown = {}

    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    answer = subprocess.run([program, "--version"], env=env, capture_output=True, text=True, timeout=30).stdout
    shown["pascal-drill --version"] = answer.strip().removeprefix("pascal-drill ")

    manual = gzip.decompress((build / "packaging/pascal-drill.1.gz").read_bytes()).decode()
    shown["the manual page"] = re.search(r'^\.TH .*"pascal-drill ([^"]*)"', manual, re.M).group(1)
    changelog = gzip.decompress((build / "packaging/changelog.gz").read_bytes()).decode()
    shown["the Debian changelog"] = re.match(r"pascal-drill \(([^)]*)\)", changelog).group(1)

    metainfo = ET.parse(build / "data/ru.pascaldrill.PascalDrill.metainfo.xml").getroot()
    shown["the metainfo's latest release"] = metainfo.find("releases/release").get("version")

    cpack = (build / "CPackConfig.cmake").read_text()
    shown["the Debian package"] = re.search(r'^set\(CPACK_PACKAGE_VERSION "([^"]*)"\)', cpack, re.M).group(1)

    script = resource.read_text()
    for key in ("FILEVERSION", "PRODUCTVERSION"):
        numbers = re.search(rf"^{key} (\S+)", script, re.M).group(1).split(",")
        shown[f"the Windows {key}"] = ".".join(numbers[:3]) if numbers[3:] == ["0"] else ",".join(numbers)
    for key in ("FileVersion", "ProductVersion"):
        for i, value in enumerate(re.findall(rf'VALUE "{key}", "([^"]*)"', script)):
            shown[f"the Windows {key} #{i + 1}"] = value

    for i, named in enumerate(re.findall(r"pascal-drill[-_](\d+\.\d+\.\d+)", (source / "README.md").read_text())):
        shown[f"the README's file name #{i + 1}"] = named

    wrong = {where: value for where, value in shown.items() if value != version}
    for where, value in shown.items():
        print(f"{where}: {value}")
    if wrong:
        raise SystemExit(f"FAIL: not the project's version {version}: {wrong}")
    print(f"all {len(shown)} places show {version}")


if __name__ == "__main__":
    main()
