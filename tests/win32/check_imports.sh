#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that a Windows program imports only DLLs that come with Windows itself, so that it runs from a bare copy.
# Usage: check_imports.sh OBJDUMP PROGRAM.exe
set -euo pipefail
objdump=$1
program=$2
allowed=" kernel32.dll user32.dll gdi32.dll msvcrt.dll oleacc.dll ole32.dll oleaut32.dll "

mapfile -t dlls < <("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:upper:]' '[:lower:]' | sort -u)
if [ ${#dlls[@]} -eq 0 ]; then
  echo "FAILED: $program lists no imported DLL; is it a Windows program?"
  exit 1
fi
foreign=()
for dll in "${dlls[@]}"; do
  [[ $allowed == *" $dll "* ]] || foreign+=("$dll")
done
if [ ${#foreign[@]} -gt 0 ]; then
  echo "FAILED: $program imports DLLs that Windows does not ship: ${foreign[*]}"
  exit 1
fi
echo "$program imports only ${dlls[*]}"
