#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Installs the build into a scratch folder and checks what a desktop and a software centre find there.

Usage: check_install.py BUILD_DIR STAGE_DIR APP_ID SOURCE_DIR
"""
import configparser
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

CYRILLIC = re.compile("[\u0400-\u04FF]")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def check(condition, message):
    if not condition:
        raise SystemExit(f"FAIL: {message}")


def run(*args):
    result = subprocess.run(args, capture_output=True, text=True)
    check(result.returncode == 0, f"{' '.join(args)} failed:\n{result.stdout}{result.stderr}")


def main():
    build, stage, app_id, source = Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3], Path(sys.argv[4])
    shutil.rmtree(stage, ignore_errors=True)
    run("cmake", "--install", str(build), "--prefix", str(stage))

    program = stage / "bin/pascal-drill"
    desktop_file = stage / f"share/applications/{app_id}.desktop"
    icon = stage / f"share/icons/hicolor/scalable/apps/{app_id}.svg"
    metainfo = stage / f"share/metainfo/{app_id}.metainfo.xml"
    for path in (program, desktop_file, icon, metainfo):
        check(path.is_file(), f"{path.relative_to(stage)} is not installed")
    check(program.stat().st_mode & 0o111, "the program is not executable")

    run("desktop-file-validate", str(desktop_file))
    # The tree as a software centre reads it: the metainfo, and the desktop entry it names as its launchable.
    run("appstreamcli", "validate-tree", "--no-net", "--strict", str(stage))

    entry = configparser.RawConfigParser(interpolation=None, delimiters=("=",))
    entry.optionxform = str
    entry.read(desktop_file, encoding="utf-8")
    keys = entry["Desktop Entry"]
    check(keys["Exec"] == program.name, f"Exec={keys['Exec']} is not the installed program")
    check(keys["Icon"] == icon.stem, f"Icon={keys['Icon']} is not the installed icon")
    check({"Education", "ComputerScience"} <= set(keys["Categories"].split(";")), "not in the Education menu")
    for key in ("Name", "Comment"):
        check(CYRILLIC.search(keys[f"{key}[ru]"]), f"{key}[ru] is not Russian")
        check(not CYRILLIC.search(keys[key]), f"{key}, the fallback for other languages, is not English")

    svg = ET.parse(icon).getroot()
    check(svg.tag == "{http://www.w3.org/2000/svg}svg", "the icon is not an SVG picture")
    _, _, width, height = svg.get("viewBox").split()
    check(width == height, "the icon is not square")

    component = ET.parse(metainfo).getroot()
    check(component.findtext("id") == app_id, "the metainfo describes another id")
    check(any(CYRILLIC.search(s.text) for s in component.iter("summary") if s.get(XML_LANG) == "ru"),
          "no Russian summary")
    check(component.findtext("project_license") == "MIT", "the metainfo does not give the MIT licence")
    # The home page and the pictures published from the project's docs folder come together, once there is a home.
    homepage = component.findtext("url[@type='homepage']")
    check((homepage is None) == (component.find("screenshots") is None), "a home page without screenshots or back")
    if homepage is not None:
        check(component.find("screenshots/screenshot[@type='default']/image") is not None, "no default screenshot")
    for image in component.iter("image"):
        check(image.text.startswith(f"{homepage}/"), f"screenshot {image.text} is not on the home page")
        picture = image.text.partition("/docs/")[2]
        check(picture and (source / "docs" / picture).is_file(), f"screenshot {image.text} is not in docs/")
    check(component.findtext("launchable") == desktop_file.name, "the launchable is not the installed entry")
    check(component.findtext("provides/binary") == program.name, "the metainfo does not provide the program")
    check(component.find("content_rating") is not None, "no content rating")
    print("installed tree is complete and valid")


if __name__ == "__main__":
    main()
