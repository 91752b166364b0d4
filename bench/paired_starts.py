#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Times two commands' whole runs in turn, one after the other RUNS times, so that both meet the same load at every
moment, and writes the wall and processor times of each pair as JSON: [[wall A, cpu A], [wall B, cpu B]].

Usage: paired_starts.py OUT.json RUNS COMMAND_A -- COMMAND_B
"""
import json
import os
import subprocess
import sys
import time


def timed(command):
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        raise SystemExit(f"{command} ended with {process.returncode}")
    return wall, usage.ru_utime + usage.ru_stime


def main():
    out, runs = sys.argv[1], int(sys.argv[2])
    split = sys.argv.index("--")
    first, second = sys.argv[3:split], sys.argv[split + 1:]
    for _ in range(5):
        timed(first), timed(second)
    pairs = []
    for run in range(runs):
        # Each pair in either order, so that neither always comes first.
        a, b = (timed(first), timed(second)) if run % 2 == 0 else reversed((timed(second), timed(first)))
        pairs.append((a, b))
    json.dump({"first": first, "second": second, "pairs": pairs}, open(out, "w"))


if __name__ == "__main__":
    main()
