#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that every file of the project under version control opens with its licence identifier: on the first line,
# or on the second after a #! line, an XML declaration or an HTML document type. Files that are not ours or cannot carry a comment are left
# out: the licence itself, Markdown, pictures, the fuzz inputs, the two Debian files whose format has no comment,
# npm's two JSON files (the package names its licence), the teacher's page's empty template, which becomes the
# teacher's own file, and a results folder's records and tables kept as the program wrote them.
# Usage: check_spdx.sh SOURCE_DIR
set -euo pipefail
cd "$1"
marker='SPDX-License-Identifier: MIT'
unmarked=()
while IFS= read -r -d '' file; do
  case $file in
    LICENSE | *.md | *.png | fuzz/corpus/* | fuzz/exercise_file_corpus/* | packaging/copyright | packaging/changelog.in) continue ;;
    tests/web/class_records/*) continue ;;
    tests/web/package.json | tests/web/package-lock.json | window/web/teacher_template.txt) continue ;;
  esac
  [ -f "$file" ] || continue
  first=$(head -n 1 -- "$file")
  case $first in
    '#!'* | '<?xml'* | '<!DOCTYPE'* | '<!doctype'*) head=$(sed -n 2p -- "$file") ;;
    *) head=$first ;;
  esac
  [[ $head == *"$marker"* ]] || unmarked+=("$file")
done < <(git ls-files -z --cached --others --exclude-standard)
if [ ${#unmarked[@]} -gt 0 ]; then
  echo "FAILED: these files do not open with '$marker':"
  printf '  %s\n' "${unmarked[@]}"
  exit 1
fi
echo "every file of the project carries '$marker'"
