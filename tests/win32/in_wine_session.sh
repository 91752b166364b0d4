#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command in a Wine session of its own (a virtual X server and a fresh prefix, thrown away afterwards) on a
# screen of the given size. Usage: in_wine_session.sh WIDTHxHEIGHT COMMAND [ARGUMENTS...]
set -euo pipefail
export WINE_SESSION_SCREEN=$1
shift
source "$(dirname "$0")/../../scripts/wine_session.sh"
start_wine_session
"$@"
