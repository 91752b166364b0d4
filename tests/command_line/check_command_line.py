#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs the program with each kind of command line and checks what it answers, where, and with which exit code.

Usage: check_command_line.py PROGRAM VERSION
--help and --version are answered without any window system; a refusal comes after the toolkit has taken its own
options, with or without a window system. A program that opens its window instead never ends by itself and fails
on the time limit.
"""
import os
import subprocess
import sys

ENGLISH = {"LANG": "C.UTF-8"}
RUSSIAN = {"LANG": "ru_RU.UTF-8"}
OFFSCREEN = {"QT_QPA_PLATFORM": "offscreen"}
USAGE = {"en": "Usage: pascal-drill [option]", "ru": "Использование: pascal-drill [параметр]"}
HINT = {"en": "Try 'pascal-drill --help' for the options.", "ru": "Справка о параметрах: pascal-drill --help"}


def run(program, args, env):
    base = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    base.update(LC_ALL="", LANGUAGE="", **env)
    try:
        done = subprocess.run([program, *args], env=base, capture_output=True, text=True, timeout=30)
    except subprocess.TimeoutExpired:
        raise SystemExit(f"FAIL: pascal-drill {' '.join(args)} did not end: it opened its window")
    # The toolkit's own chatter about the session (XDG_RUNTIME_DIR and such) is not the program's answer.
    errors = [line for line in done.stderr.splitlines() if not line.startswith("QStandardPaths:")]
    return done.returncode, done.stdout, errors


def main():
    program, version = sys.argv[1], sys.argv[2]
    failures = []

    def expect(args, env, code, out=None, err=None):
        got_code, got_out, got_err = run(program, args, env)
        what = f"pascal-drill {' '.join(args)} ({env.get('LANG')})"
        if got_code != code:
            failures.append(f"{what}: exit code {got_code}, expected {code}; stderr: {got_err}")
        if out is not None and not out(got_out):
            failures.append(f"{what}: unexpected output {got_out!r}")
        if err is not None and got_err != err:
            failures.append(f"{what}: stderr {got_err}, expected {err}")
        print(f"{what}: exit code {got_code}")

    def usage(language):
        return lambda out: (out.splitlines()[0] == USAGE[language] and "--help" in out and "--version" in out
                            and "-platform" in out)

    def refusal(language, first):
        return [first, HINT[language]]

    for spelling in ("--help", "-h"):
        expect([spelling], ENGLISH, 0, usage("en"), [])
        expect([spelling], RUSSIAN, 0, usage("ru"), [])
    for spelling in ("--version", "-v"):
        expect([spelling], ENGLISH, 0, lambda out: out == f"pascal-drill {version}\n", [])
        expect([spelling], RUSSIAN, 0, lambda out: out == f"pascal-drill {version}\n", [])
    # The toolkit's options keep working beside ours, in either spelling.
    expect(["-platform", "offscreen", "--version"], ENGLISH, 0, lambda out: out == f"pascal-drill {version}\n", [])
    expect(["-style=fusion", "-reverse", "-h"], {**ENGLISH, **OFFSCREEN}, 0, usage("en"), [])

    # Refused without a window system too, where the toolkit by itself would abort.
    expect(["--bogus"], ENGLISH, 2, lambda out: out == "", refusal("en", "pascal-drill: unknown option '--bogus'"))
    expect(["--bogus"], {**RUSSIAN, **OFFSCREEN}, 2, lambda out: out == "",
           refusal("ru", "pascal-drill: неизвестный параметр «--bogus»"))
    expect(["-x", "--version"], {**ENGLISH, **OFFSCREEN}, 2, lambda out: out == "",
           refusal("en", "pascal-drill: unknown option '-x'"))
    # Named as typed: a word after one dash is one option, a value is not part of the name.
    expect(["-bogus"], {**ENGLISH, **OFFSCREEN}, 2, lambda out: out == "",
           refusal("en", "pascal-drill: unknown option '-bogus'"))
    expect(["--level=3"], {**ENGLISH, **OFFSCREEN}, 2, lambda out: out == "",
           refusal("en", "pascal-drill: unknown option '--level'"))
    expect(["-platform", "offscreen", "lesson.pas"], ENGLISH, 2, lambda out: out == "",
           refusal("en", "pascal-drill: unexpected argument 'lesson.pas'"))
    expect(["lesson.pas"], {**RUSSIAN, **OFFSCREEN}, 2, lambda out: out == "",
           refusal("ru", "pascal-drill: лишний аргумент «lesson.pas»"))

    # The toolkit's options alone still open the window, which cannot be seen without a window system.
    expect(["-style", "fusion"], ENGLISH, 1, lambda out: out == "",
           ["pascal-drill: no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set"])

    if failures:
        raise SystemExit("FAIL:\n" + "\n".join(failures))
    print("every command line is answered as documented")


if __name__ == "__main__":
    main()
