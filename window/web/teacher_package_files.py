# SPDX-License-Identifier: MIT
"""Writes what the teacher's page needs to make the pupils' SCORM packages of a set, as a script, since a page opened
from the disk can fetch no file: every member of each release package as it is stored in the zip, compressed, but
exercises.txt and the manifest, whose text comes in parts around its two titles. The members are the same in
both versions' packages, and written once.

teacher_package_files.py OUTPUT IDENTIFIER VERSION NAME=PATH..."""
import base64
import json
import os
import struct
import sys
import tempfile
import zipfile
from pathlib import Path
from xml.sax.saxutils import escape

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / 'scripts'))
import scorm_package  # noqa: E402

SET = 'exercises.txt'
LOCAL_HEADER = struct.Struct('<4s5H3L2H')


def stored(archive, info):
    """The member's bytes as the zip holds them."""
    archive.seek(info.header_offset)
    fields = LOCAL_HEADER.unpack(archive.read(LOCAL_HEADER.size))
    archive.seek(fields[-2] + fields[-1], os.SEEK_CUR)
    return archive.read(info.compress_size)


def member(archive, info):
    """The member's name, date and permissions, and but for the two the page writes, how and what it stores."""
    kept = {'name': info.filename, 'time': info.date_time, 'attributes': info.external_attr}
    if info.filename in (SET, scorm_package.MANIFEST):
        return kept
    return dict(kept, crc=info.CRC, size=info.file_size, method=info.compress_type,
                data=base64.b64encode(stored(archive, info)).decode('ascii'))


def package(standard, identifier, version, specs):
    """The release's package of the files: its manifest in parts around the titles, and its other members."""
    with tempfile.TemporaryDirectory() as work:
        made = Path(work, 'package.zip')
        sys.argv = ['scorm_package.py', standard, str(made), identifier, version, *specs]
        scorm_package.main()
        with zipfile.ZipFile(made) as z, open(made, 'rb') as raw:
            manifest = z.read(scorm_package.MANIFEST).decode('utf-8')
            members = [member(raw, i) for i in z.infolist()]
    parts = manifest.split('<title>' + escape(scorm_package.TITLE) + '</title>')
    if len(parts) != 3 or SET not in [m['name'] for m in members]:
        raise SystemExit('teacher_package_files.py: the package is not the one this page knows')
    return {'manifest': parts, 'members': members}


def main():
    # Where no release sets the date, the earliest a zip can hold.
    os.environ.setdefault('SOURCE_DATE_EPOCH', '315532800')
    output, identifier, version, *specs = sys.argv[1:]
    packages = {standard: package(standard, f'{identifier}-scorm{standard.replace(".", "")}', version, specs)
                for standard in scorm_package.STANDARDS}
    members = [made['members'] for made in packages.values()]
    if any(other != members[0] for other in members):
        raise SystemExit('teacher_package_files.py: the versions\' packages hold different files')
    files = {'members': members[0], 'manifests': {standard: made['manifest'] for standard, made in packages.items()}}
    with open(output, 'w', encoding='utf-8') as f:
        f.write('// Made by teacher_package_files.py.\nconst teacherPackageFiles = ' + json.dumps(files, ensure_ascii=False)
                + ';\n')


if __name__ == '__main__':
    main()
