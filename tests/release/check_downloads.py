#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Unpacks the downloads that scripts/release.sh made and checks what each one holds.

Usage: check_downloads.py OUT_DIR VERSION SOURCE_DIR BUILD_DIR...
SOURCE_DIR is the checkout the release was made from; no file may carry the path of it or of a BUILD_DIR.
"""
import base64
import hashlib
import io
import json
import re
import struct
import subprocess
import sys
import tarfile
import time
import zipfile
import zlib
from pathlib import Path

import scorm_manifest

PACKAGE_CHECK = Path(__file__).resolve().parents[1] / "package/check_package.py"
BOM = b"\xef\xbb\xbf"


def check(condition, message):
    if not condition:
        raise SystemExit(f"FAIL: {message}")


def output(*args, cwd=None):
    return subprocess.run(args, check=True, capture_output=True, cwd=cwd).stdout


def check_no_paths(what, data, paths):
    for path in paths:
        check(str(path).encode() not in data, f"{what} carries the build path {path}")


def check_sums(out, files):
    listed = {}
    for line in (out / "SHA256SUMS").read_text().splitlines():
        digest, name = line.split(maxsplit=1)
        listed[name.lstrip("*")] = digest
    check(set(listed) == set(files), f"SHA256SUMS lists {sorted(listed)}, the downloads are {sorted(files)}")
    for name, digest in listed.items():
        check(hashlib.sha256((out / name).read_bytes()).hexdigest() == digest, f"{name} does not match SHA256SUMS")


def check_tarball(tarball, name, source, epoch):
    # NUL-separated, so that names outside ASCII come as they are, not quoted.
    listed = output("git", "ls-tree", "-r", "-z", "--name-only", "HEAD", cwd=source).decode()
    committed = set(listed.split("\0")[:-1])
    with tarfile.open(tarball) as tar:
        members = [m for m in tar.getmembers() if m.name != "pax_global_header"]
        files = {m.name.removeprefix(f"{name}/") for m in members if m.isfile() or m.issym()}
        check(all(m.name == name or m.name.startswith(f"{name}/") for m in members), f"not all under {name}/")
        check(files == committed, f"the tarball differs from the commit: adds {sorted(files - committed)[:5]}, "
                                  f"lacks {sorted(committed - files)[:5]}")
        check(all(m.mtime == epoch for m in members), "a file of the tarball is not dated by the commit")
    print(f"{tarball.name}: the {len(files)} files of the commit, dated by it")


def check_deb(out, deb, version, source, epoch, paths):
    subprocess.run([sys.executable, str(PACKAGE_CHECK), str(out), "ru.pascaldrill.PascalDrill", version,
                    str(source / "scripts/packages.sh")], check=True)
    data = tarfile.open(fileobj=io.BytesIO(output("dpkg-deb", "--fsys-tarfile", str(deb))))
    check(all(m.mtime == epoch for m in data.getmembers()), "a file of the package is not dated by the commit")
    copyright = data.extractfile("./usr/share/doc/pascal-drill/copyright").read()
    check(copyright == (source / "packaging/copyright").read_bytes(), "the package's copyright is not ours")
    check(b"\nLicense: MIT\n" in copyright, "the package's copyright does not say MIT")
    check_no_paths("the program in the package", data.extractfile("./usr/bin/pascal-drill").read(), paths)
    print(f"{deb.name}: its files dated by the commit, MIT, no build path")


def windows_text(what, data):
    """The text of a file meant for Notepad: CRLF only, UTF-8 with a byte order mark unless plain ASCII."""
    check(b"\n" not in data.replace(b"\r\n", b""), f"{what} has a line end other than CRLF")
    if data.startswith(BOM):
        text = data[len(BOM):].decode("utf-8")
        check(not text.isascii(), f"{what} is plain ASCII behind a byte order mark")
    else:
        check(data.isascii(), f"{what} is not plain ASCII and has no byte order mark")
        text = data.decode("ascii")
    check("SPDX-License-Identifier" not in text, f"{what} shows our licence marker to its reader")
    return text.replace("\r\n", "\n")


def pe_time_stamp(exe):
    header = struct.unpack_from("<I", exe, 0x3C)[0]
    check(exe[header:header + 4] == b"PE\0\0", "pascal-drill.exe is not a PE program")
    return struct.unpack_from("<I", exe, header + 8)[0]


def check_dated(archive, z, epoch):
    """Zip members carry local times to the even second; the release's are the commit's in UTC."""
    stamp = time.gmtime(epoch)[:6]
    expected = tuple(stamp[:5]) + (stamp[5] // 2 * 2,)
    check(all(i.date_time == expected for i in z.infolist()), f"a member of {archive.name} is not dated by the commit")


def check_win32_zip(archive, name, source, epoch, paths):
    folder = f"{name}-win32"
    examples = sorted(p.name for p in (source / "examples").glob("*.txt"))
    expected = {"pascal-drill.exe", "README.txt", "LICENSE.txt", "THIRD-PARTY-NOTICES.txt",
                *(f"examples/{example}" for example in examples)}
    with zipfile.ZipFile(archive) as z:
        infos = z.infolist()
        names = {i.filename.removeprefix(f"{folder}/") for i in infos}
        check(names == expected and all(i.filename.startswith(f"{folder}/") for i in infos),
              f"{archive.name} holds {sorted(i.filename for i in infos)}")
        check_dated(archive, z, epoch)
        read = lambda member: z.read(f"{folder}/{member}")
        readme = windows_text("README.txt", read("README.txt"))
        check(re.search("[а-яё]{4}", readme) and "pascal-drill.exe" in readme, "README.txt is not the Russian read-me")
        licence = windows_text("LICENSE.txt", read("LICENSE.txt"))
        check(licence == (source / "LICENSE").read_text(), "LICENSE.txt is not the project's licence")
        notices = windows_text("THIRD-PARTY-NOTICES.txt", read("THIRD-PARTY-NOTICES.txt"))
        for wanted in ("GCC RUNTIME LIBRARY EXCEPTION", "libstdc++", "ZPL-2.1", "mingw-w64-libraries/winpthreads/",
                       "GNU GENERAL PUBLIC LICENSE"):
            check(wanted in notices, f"THIRD-PARTY-NOTICES.txt lacks {wanted}")
        for example in examples:
            text = windows_text(example, read(f"examples/{example}"))
            ours = (source / "examples" / example).read_text(encoding="utf-8").split("\n", 1)[1]
            check(text == ours, f"examples/{example} is not the example set for Notepad")
        exe = read("pascal-drill.exe")
        check(pe_time_stamp(exe) == 0, "pascal-drill.exe carries its link time")
        check_no_paths("pascal-drill.exe", exe, paths)
    print(f"{archive.name}: the program without link time or build path, a Russian read-me, the licence, the "
          "runtime notices and the example sets for Notepad")


def check_web_zip(archive, name, source, epoch, paths):
    folder = f"{name}-web"
    with zipfile.ZipFile(archive) as z:
        names = z.namelist()
        check(f"{folder}/index.html" in names, f"{archive.name} has no index.html at its top")
        check(z.read(f"{folder}/LICENSE") == (source / "LICENSE").read_bytes(), f"{archive.name} lacks our licence")
        readme = windows_text("README.txt", z.read(f"{folder}/README.txt"))
        check(re.search("[а-яё]{4}", readme) and "index.html" in readme, "the web README.txt is not the Russian read-me")
        notices = z.read(f"{folder}/THIRD-PARTY-NOTICES.txt").decode("utf-8")
        for wanted in ("The Emscripten Authors", "system/lib/libc/musl/*", "system/lib/libcxx/*",
                       "Apache-2.0 with LLVM exception", "Apache License"):
            check(wanted in notices, f"the web version's THIRD-PARTY-NOTICES.txt lacks {wanted}")
        for example in sorted(p.name for p in (source / "examples").glob("*.txt")):
            check(z.read(f"{folder}/examples/{example}") == (source / "examples" / example).read_bytes(),
                  f"{archive.name} lacks the example set {example}")
        default = z.read(f"{folder}/exercises.txt").decode("utf-8")
        check(all(line.startswith("#") for line in default.splitlines()),
              "the web version's exercises.txt is not the default file of comments alone")
        check_dated(archive, z, epoch)
        for member in names:
            check_no_paths(member, z.read(member), paths)
    print(f"{archive.name}: {len(names)} files of the web version with a Russian read-me, our licence and the runtime's "
          "notices, the example sets and the default exercise file, dated by the commit, no build path")


def check_teachers_packages(files_script, archive, standard):
    """What the teacher's page makes its packages of: the package's members as they are stored in it, the set and
    the manifest aside, and the manifest around its titles."""
    files = json.loads(files_script.decode("utf-8").partition(" = ")[2].rstrip().rstrip(";"))
    title = "<title>" + scorm_manifest.TITLE + "</title>"
    with zipfile.ZipFile(archive) as z:
        check(title.join(files["manifests"][standard]).encode() == z.read("imsmanifest.xml"),
              f"the teacher's page writes another manifest than {archive.name}'s")
        check([member["name"] for member in files["members"]] == z.namelist(),
              f"the teacher's page makes a package of other files than {archive.name}")
        for member in files["members"]:
            info = z.getinfo(member["name"])
            check(tuple(member["time"]) == info.date_time and member["attributes"] == info.external_attr,
                  f"the teacher's page dates {info.filename} otherwise than {archive.name}")
            if "data" in member:
                data = base64.b64decode(member["data"])
                check(member["method"] == info.compress_type == zipfile.ZIP_DEFLATED and member["crc"] == info.CRC
                      and zlib.decompress(data, -15) == z.read(info), f"the teacher's page stores {info.filename} "
                                                                     f"otherwise than {archive.name}")


def check_scorm_packages(out, name, source, epoch):
    """Each SCORM package: the web version's folder as it is but the teacher's page, at the zip's root, with our
    licence and the notices, under a manifest that lists it all."""
    with zipfile.ZipFile(out / f"{name}-web.zip") as web:
        folder = f"{name}-web/"
        expected = {i.filename.removeprefix(folder): web.read(i) for i in web.infolist()
                    if i.filename.removeprefix(folder) != "README.txt"}
    # The teacher's page is the teacher's: in the web version, in no package of the pupils' page.
    check("teacher.html" in expected, "the web version has no teacher's page")
    files_script = expected["teacher-package-files.js"]
    expected = {member: data for member, data in expected.items() if not member.startswith("teacher")}
    for standard in ("1.2", "2004"):
        archive = out / f"{name}-scorm{standard.replace('.', '')}.zip"
        try:
            files = scorm_manifest.check_package(standard, archive)
        except scorm_manifest.ManifestFault as fault:
            raise SystemExit(f"FAIL: {archive.name}: {fault}")
        with zipfile.ZipFile(archive) as z:
            check(sorted(files) == sorted(expected), f"{archive.name} holds {sorted(set(files) ^ set(expected))} apart "
                                                     "from the web version")
            check(all(z.read(member) == expected[member] for member in files),
                  f"a file of {archive.name} differs from the web version's")
            check(z.namelist()[0] == "imsmanifest.xml", f"{archive.name} does not open with its manifest")
            check_dated(archive, z, epoch)
        check_teachers_packages(files_script, archive, standard)
        print(f"{archive.name}: the web version's {len(files)} files under a SCORM {standard} manifest that lists them, "
              "as the teacher's page makes it")


def main():
    out, version, source = Path(sys.argv[1]), sys.argv[2], Path(sys.argv[3]).resolve()
    paths = [source] + [Path(p).resolve() for p in sys.argv[4:]]
    name = f"pascal-drill-{version}"
    epoch = int(output("git", "log", "-1", "--format=%ct", cwd=source))
    downloads = {f"{name}.tar.gz", f"pascal-drill_{version}_amd64.deb", f"{name}-win32.zip"}
    if (source / "scripts/build-web.sh").exists():
        downloads |= {f"{name}-web.zip", f"{name}-scorm12.zip", f"{name}-scorm2004.zip"}
    present = {p.name for p in out.iterdir()}
    check(present == downloads | {"SHA256SUMS"}, f"{out} holds {sorted(present)}, expected {sorted(downloads)}")
    check_sums(out, downloads)
    check_tarball(out / f"{name}.tar.gz", name, source, epoch)
    check_deb(out, out / f"pascal-drill_{version}_amd64.deb", version, source, epoch, paths)
    check_win32_zip(out / f"{name}-win32.zip", name, source, epoch, paths)
    if f"{name}-web.zip" in downloads:
        check_web_zip(out / f"{name}-web.zip", name, source, epoch, paths)
        check_scorm_packages(out, name, source, epoch)
    print(f"every download of {version} holds what it should")


if __name__ == "__main__":
    main()
