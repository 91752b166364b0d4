#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that a Windows program's header names Windows 7 (6.1) as the oldest system it runs on, both as the operating
# system and as the version of the GUI subsystem, which is what Windows itself looks at.
# Usage: check_pe_header.sh OBJDUMP PROGRAM.exe
set -euo pipefail
objdump=$1
program=$2

header=$("$objdump" -p "$program")
field() { sed -n "s/^$1[[:space:]]*//p" <<<"$header"; }
failed=0
for name in MajorOSystemVersion:6 MinorOSystemVersion:1 MajorSubsystemVersion:6 MinorSubsystemVersion:1; do
  value=$(field "${name%%:*}")
  if [ "$value" != "${name##*:}" ]; then
    echo "FAILED: $program has ${name%%:*} '$value' instead of ${name##*:}"
    failed=1
  fi
done
subsystem=$(field Subsystem)
if [[ $subsystem != *"(Windows GUI)"* ]]; then
  echo "FAILED: $program is not a Windows GUI program: Subsystem $subsystem"
  failed=1
fi
[ $failed -eq 0 ] && echo "$program is a Windows GUI program for Windows 6.1 and later"
exit $failed
