#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Reads the results that scripts/bench.sh left in a folder and prints them as one Markdown table, each figure
against its target.

Usage: bench_report.py RESULTS_DIR
"""
import glob
import json
import os
import re
import statistics
import sys

ENGINE = [
    ("BM_PrepareNextTask", "PrepareNextTask (a new task)", None),
    ("BM_KeyPressCorrect", "StringGrid1KeyPress, right key", 1000.0),
    ("BM_KeyPressCorrectSolvingTheTask", "StringGrid1KeyPress, right key solving the task", 1000.0),
    ("BM_KeyPressWrong", "StringGrid1KeyPress, wrong key", 1000.0),
    ("BM_CountSolvedLines", "CountSolvedLines", None),
    ("BM_WholeRun", "A whole run of handler calls", None),
]


def verdict(ok):
    return "met" if ok else "**missed**"


def engine_rows(out):
    runs = json.load(open(os.path.join(out, "engine.json")))["benchmarks"]
    median = {b["run_name"]: b["real_time"] for b in runs if b.get("aggregate_name") == "median"}
    for name, what, most_ns in ENGINE:
        ns = median[name]
        figure = f"{ns / 1000:.2f} µs" if ns >= 1000 else f"{ns:.0f} ns"
        target = f"≤ {most_ns / 1000:g} µs median" if most_ns else "—"
        yield f"Engine: {what}", f"median {figure}", target, verdict(ns <= most_ns) if most_ns else "—"


def exercise_file_rows(out):
    runs = json.load(open(os.path.join(out, "exercise_file.json")))["benchmarks"]
    median = {b["run_name"]: b["real_time"] for b in runs if b.get("aggregate_name") == "median"}
    for name, what in (("BM_ReadLargestExerciseFile", "from memory"), ("BM_ReadLargestExerciseFileFromDisk",
                                                                       "from disk, as at start")):
        # What it adds to the start-up is the target, measured below; these show where that time goes.
        yield f"Largest exercise file (128 KiB) read and checked, {what}", f"median {median[name] / 1000:.2f} ms", "—", "—"


def startup_rows(out):
    times = {"startup_baseline": [], "startup_form1": []}
    for path in sorted(glob.glob(os.path.join(out, "startup-[0-9]*.json"))):
        for result in json.load(open(path))["results"]:
            times[os.path.basename(result["command"])] += result["times"]
    base = statistics.median(times["startup_baseline"]) * 1000
    form = statistics.median(times["startup_form1"]) * 1000
    ratio = form / base
    runs = len(times["startup_form1"])
    yield ("Start-up to first frame, offscreen", f"{form:.1f} ms vs baseline {base:.1f} ms: {ratio:.2f} x "
           f"(medians of {runs} runs each)", "≤ 1.10 x baseline", verdict(ratio <= 1.10))

    at_start = [float(line) for line in open(os.path.join(out, "exercises-at-start.txt")) if line.strip()]
    within = statistics.median(at_start)
    yield ("Largest exercise file read and checked in the program's start", f"median {within:.2f} ms, most "
           f"{max(at_start):.2f} ms over {len(at_start)} starts", "≤ 2 ms", verdict(within <= 2))
    pairs = json.load(open(os.path.join(out, "startup-exercises.json")))["pairs"]
    added = statistics.median(b[0] - a[0] for a, b in pairs) * 1000
    added_cpu = statistics.median(b[1] - a[1] for a, b in pairs) * 1000
    without = statistics.median(a[0] for a, _ in pairs) * 1000
    yield ("Start-up with the built-in five from a file of 128 KiB", f"{added:+.2f} ms on {without:.1f} ms without, "
           f"processor time {added_cpu:+.2f} ms (median differences of {len(pairs)} starts in pairs)", "≤ +2 ms",
           verdict(added <= 2))

    def rss(program):
        values = [int(line) for line in open(os.path.join(out, f"rss-{program}.txt")) if line.strip().isdigit()]
        return statistics.median(values) / 1024

    base_mib, form_mib = rss("startup_baseline"), rss("startup_form1")
    yield ("Peak resident memory", f"{form_mib:.1f} MiB vs baseline {base_mib:.1f} MiB: +{form_mib - base_mib:.1f} MiB",
           "≤ baseline + 4 MiB", verdict(form_mib - base_mib <= 4.0))


def latency_rows(out):
    fields = open(os.path.join(out, "key_latency.txt")).read().split()
    values = dict(zip(fields[::2], fields[1::2]))
    p99_ms = float(values["p99_us"]) / 1000
    yield ("Key to repaint done, real window", f"median {float(values['median_us']) / 1000:.3f} ms, "
           f"p99 {p99_ms:.3f} ms, max {float(values['max_us']) / 1000:.3f} ms over {values['keys']} keys",
           "≤ 2 ms at p99", verdict(p99_ms <= 2.0))


def idle_rows(out):
    phases = {}
    for line in open(os.path.join(out, "idle.txt")):
        fields = line.split()
        phases[fields[0]] = dict(zip(fields[1:7:2], map(int, fields[2:7:2])))
        phases[fields[0]]["receivers"] = " ".join(fields[7:])
    for phase, what in (("idle_task", "Idle 5 s, task on screen"), ("idle_after_pause", "Idle 5 s after the pause")):
        p = phases[phase]
        quiet = p["wakeups"] == 0 and p["timer_events"] == 0 and not p["timer1_enabled"]
        yield (what, f"{p['wakeups']} wake-ups, {p['timer_events']} timer events, Timer1 running: {p['timer1_enabled']}",
               "0 wake-ups, no timer", verdict(quiet))
    p = phases["pause"]
    yield ("The pause, 1.5 s", f"{p['timer_events']} timer event ({p['receivers']}), {p['wakeups']} loop rounds "
           "(the tick and the repaint it asks for)", "exactly one timer",
           verdict(p["timer_events"] == 1 and p["timer1_enabled"] and len(p["receivers"].split()) == 1))

    attach = open(os.path.join(out, "strace-attach.txt")).read()
    if "attached" not in attach:
        yield "System calls idle 5 s, under Xvfb", "not measured: strace could not attach", "0", "—"
        return
    threads = re.search(r"attached with (\d+) threads", attach)
    total = 0
    for line in open(os.path.join(out, "strace-idle.txt")):
        if line.rstrip().endswith("total"):
            total = int(line.split()[3])
    yield ("System calls idle 5 s, under Xvfb", f"{total} in all {threads.group(1) if threads else 1} threads",
           "0", verdict(total == 0))


def main():
    out = sys.argv[1]
    print("| Measure | Result | Target | |")
    print("|---|---|---|---|")
    for rows in (engine_rows, exercise_file_rows, startup_rows, latency_rows, idle_rows):
        for row in rows(out):
            print("| " + " | ".join(row) + " |")


if __name__ == "__main__":
    main()
