#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the page as a SCORM package for a learning platform: a zip with imsmanifest.xml at its root, which names
one organisation, one item and one resource of SCORM type sco launched by index.html, and lists every file of the
package, but the teacher's page. Its bytes depend on the files alone, as with reproducible_zip.py.

Usage: scorm_package.py 1.2|2004 ARCHIVE IDENTIFIER VERSION NAME=PATH...
NAME=PATH as for reproducible_zip.py, the files at the archive's root.
"""
import sys
import tempfile
from pathlib import Path
from xml.sax.saxutils import quoteattr

sys.path.insert(0, str(Path(__file__).resolve().parent))
import reproducible_zip  # noqa: E402

TITLE = "Исправление ошибок. Паскаль: линейные алгоритмы"
LAUNCH = "index.html"
MANIFEST = "imsmanifest.xml"
# The teacher's page and the files it alone loads, all at the folder's top: a package is the pupils'.
TEACHER_PAGE = "teacher"

# Each version's namespaces, where its schemas are, and how it writes the SCORM type.
STANDARDS = {
    "1.2": {
        "content": "http://www.imsproject.org/xsd/imscp_rootv1p1p2",
        "adlcp": "http://www.adlnet.org/xsd/adlcp_rootv1p2",
        "schemas": "imscp_rootv1p1p2.xsd", "adlcp_schema": "adlcp_rootv1p2.xsd",
        "schemaversion": "1.2", "scormtype": "adlcp:scormtype",
    },
    "2004": {
        "content": "http://www.imsglobal.org/xsd/imscp_v1p1",
        "adlcp": "http://www.adlnet.org/xsd/adlcp_v1p3",
        "schemas": "imscp_v1p1.xsd", "adlcp_schema": "adlcp_v1p3.xsd",
        "schemaversion": "2004 4th Edition", "scormtype": "adlcp:scormType",
    },
}


def manifest(standard, identifier, version, names):
    s = STANDARDS[standard]
    files = "".join(f"      <file href={quoteattr(name)}/>\n" for name in names)
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier={quoteattr(identifier)} version={quoteattr(version)}
          xmlns="{s['content']}" xmlns:adlcp="{s['adlcp']}"
          xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
          xsi:schemaLocation="{s['content']} {s['schemas']} {s['adlcp']} {s['adlcp_schema']}">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>{s['schemaversion']}</schemaversion>
  </metadata>
  <organizations default="drill">
    <organization identifier="drill">
      <title>{TITLE}</title>
      <item identifier="drill-run" identifierref="drill-page">
        <title>{TITLE}</title>
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="drill-page" type="webcontent" {s['scormtype']}="sco" href="{LAUNCH}">
{files}    </resource>
  </resources>
</manifest>
""".encode("utf-8")


def main():
    standard, archive, identifier, version, specs = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:]
    files = [(name, path) for name, path in reproducible_zip.members(specs) if not name.startswith(TEACHER_PAGE)]
    names = [name for name, _ in files]
    if LAUNCH not in names:
        raise SystemExit(f"scorm_package.py: no {LAUNCH} among the files")
    with tempfile.TemporaryDirectory() as work:
        written = Path(work) / MANIFEST
        written.write_bytes(manifest(standard, identifier, version, names))
        reproducible_zip.write(archive, "", [(MANIFEST, written)] + files)


if __name__ == "__main__":
    main()
