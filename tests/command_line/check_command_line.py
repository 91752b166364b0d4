#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs the program with each kind of command line and checks what it answers, where, and with which exit code.

Usage: check_command_line.py PROGRAM VERSION EXAMPLES_DIR
--help, --version and --check are answered without any window system; a refusal comes after the toolkit has taken
its own options, with or without a window system, and so does a file that cannot be played. A program that opens
its window instead never ends by itself and fails on the time limit.
"""
import os
import subprocess
import sys
import tempfile

ENGLISH = {"LANG": "C.UTF-8"}
RUSSIAN = {"LANG": "ru_RU.UTF-8"}
OFFSCREEN = {"QT_QPA_PLATFORM": "offscreen"}
USAGE = {"en": "Usage: pascal-drill [option] [FILE]", "ru": "Использование: pascal-drill [параметр] [ФАЙЛ]"}
HINT = {"en": "Try 'pascal-drill --help' for the options.", "ru": "Справка о параметрах: pascal-drill --help"}


def run(program, args, env, home, user=()):
    """The program's answer, with a home of the test's own, so that no exercise file of the machine's user leaks
    in; run as the given setpriv user, if any."""
    base = {k: v for k, v in os.environ.items()
            if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS")}
    base.update(LC_ALL="", LANGUAGE="", HOME=home)
    base.update(env)
    try:
        done = subprocess.run([*user, program, *args], env=base, capture_output=True, text=True, timeout=30)
    except subprocess.TimeoutExpired:
        raise SystemExit(f"FAIL: pascal-drill {' '.join(args)} did not end: it opened its window")
    # The toolkit's own chatter about the session (XDG_RUNTIME_DIR and such) is not the program's answer.
    errors = [line for line in done.stderr.splitlines() if not line.startswith("QStandardPaths:")]
    return done.returncode, done.stdout, errors


def main():
    program, version, examples = sys.argv[1], sys.argv[2], sys.argv[3]
    scratch = tempfile.mkdtemp()
    home = os.path.join(scratch, "home")
    os.makedirs(home)
    failures = []

    def expect(args, env, code, out=None, err=None, user=()):
        got_code, got_out, got_err = run(program, args, env, env.get("HOME", home), user)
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
                            and "--check" in out and "/etc/xdg/pascal-drill/exercises.txt" in out
                            and "~/.config/pascal-drill/exercises.txt" in out and "-platform" in out)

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
    # A value where an option takes none, a second file, --check without its file.
    expect(["--help=x"], RUSSIAN, 2, lambda out: out == "",
           refusal("ru", "pascal-drill: параметр «--help» не принимает значения"))
    expect(["--version=1"], {**ENGLISH, **OFFSCREEN}, 2, lambda out: out == "",
           refusal("en", "pascal-drill: option '--version' takes no value"))
    expect(["-platform", "offscreen", "lesson.txt", "more.txt"], ENGLISH, 2, lambda out: out == "",
           refusal("en", "pascal-drill: unexpected argument 'more.txt'"))
    expect(["--check"], RUSSIAN, 2, lambda out: out == "",
           refusal("ru", "pascal-drill: после «--check» нужно имя файла заданий"))

    # --check: one line for a file that holds a set, every fault otherwise; no window either way.
    branching = os.path.join(examples, "branching.txt")
    expect(["--check", branching], RUSSIAN, 0,
           lambda out: out == f"{branching}: ошибок нет; 4 задания, в сеансе 3, тема «Паскаль: ветвления.»\n", [])
    expect([f"--check={branching}"], ENGLISH, 0,
           lambda out: out == f"{branching}: no faults; 4 exercises, 3 per run, topic 'Паскаль: ветвления.'\n", [])
    bad = os.path.join(scratch, "задания с ошибкой.txt")
    with open(bad, "w", encoding="utf-8") as f:
        f.write("Задание\nУсловие: Найдите x.\nПрограмма:\nprogram p;\n\tx:=1;\n")
    expect(["--check", bad], RUSSIAN, 1, lambda out: out == (
        f"{bad}, строка 5, позиция 1 (задание 1, строка 2 программы «x:=1;»): знак табуляции: замените его пробелами "
        "(в программе — столькими, сколько нужно для отступа).\n"
        f"{bad}: в файле 1 задание, а в сеансе их 2, если не сказано иначе: добавьте задания или напишите строку "
        "«Заданий в сеансе: 1».\n"), [])
    # Several files at once, each reported in turn; one faulty file makes the exit code 1.
    expect(["--check", branching, bad], RUSSIAN, 1, lambda out: out.startswith(
        f"{branching}: ошибок нет; 4 задания, в сеансе 3, тема «Паскаль: ветвления.»\n{bad}, строка 5, позиция 1 "),
        [])
    # Exactly as large as a file may be, read from the disk; one byte more is refused by its size.
    largest = os.path.join(scratch, "largest.txt")
    for size, code, said in ((131072, 0, "no faults; 1 exercise, 1 per run"),
                             (131073, 1, "the file is too large (129 KB, at most 128 KB)")):
        body = "Заданий в сеансе: 1\nЗадание\nУсловие: x\nПрограмма:\nx:=1;\n".encode()
        with open(largest, "wb") as f:
            f.write(body + b"#" * (size - len(body) - 1) + b"\n")
        expect(["--check", largest], ENGLISH, code, lambda out, said=said: out.startswith(f"{largest}: {said}"), [])
    # --show: each exercise as the drill shows it, the program in the grid's cells, where the blank may fall.
    shown = os.path.join(scratch, "shown.txt")
    with open(shown, "w", encoding="utf-8") as f:
        f.write("Заданий в сеансе: 1\nЗадание\nУсловие: Сложите a и b.\nУсловие:\nУсловие: Выведите сумму.\n"
                "Программа:\n{ сумма }\n       x:=a+b;\n\nEND.\n")
    expect(["--show", shown], RUSSIAN, 0, lambda out: out == (
        f"{shown}: ошибок нет; 1 задание, в сеансе 1, тема «Паскаль: линейные алгоритмы.»\n"
        "\n"
        "Задание 1\n"
        "Условие: Сложите a и b.\n"
        "Условие:\n"
        "Условие: Выведите сумму.\n"
        "Программа (27 клеток и 16 строк видно в таблице; ^ — где может выпасть пропуск):\n"
        " 1 |{ сумма }                  |\n"
        " 2 |       x:=a+b;             |\n"
        "   |       ^^^^^^^             |\n"
        " 3 |                           |\n"
        " 4 |END.                       |\n"
        "   |^^^^                       |\n"), [])
    # A set with a longer line and a longer program: the grid grows to show them, and so does its preview.
    grown = os.path.join(scratch, "grown.txt")
    with open(grown, "w", encoding="utf-8") as f:
        f.write("Заданий в сеансе: 1\nЗадание\nУсловие: x\nПрограмма:\n" + "x;\n" * 16 +
                "writeln('Число':8, 'Квадрат':10);\n")
    expect(["--show", grown], ENGLISH, 0, lambda out: (
        "Program (the grid shows 33 cells by 17 lines; ^ where the blank may fall):\n" in out and
        out.endswith("17 |writeln('Число':8, 'Квадрат':10);|\n"
                     "   |^^^^^^^^       ^^^          ^^^^^|\n") and
        "16 |x;                               |\n" in out), [])
    expect(["--check", "--show", branching, "--check"], ENGLISH, 0,
           lambda out: out.count("\nExercise ") == 4 and out.endswith("   |^^^^                       |\n"), [])
    expect(["--show"], ENGLISH, 2, lambda out: out == "",
           refusal("en", "pascal-drill: '--show' needs the name of an exercise file"))
    # A file its user may not read, as a user who cannot (the tests run as root, who reads every file).
    locked_folder = tempfile.mkdtemp()
    os.chmod(locked_folder, 0o755)
    locked = os.path.join(locked_folder, "locked.txt")
    with open(locked, "w", encoding="utf-8") as f:
        f.write("Заданий в сеансе: 1\n")
    os.chmod(locked, 0)
    expect(["--check", locked], {**RUSSIAN, "HOME": locked_folder}, 1,
           lambda out: out == f"{locked}: нет права читать этот файл: попросите администратора открыть его для "
                              "чтения.\n", [], user=("setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"))
    fifo = os.path.join(scratch, "fifo")
    os.mkfifo(fifo)
    for path, said in ((os.path.join(scratch, "missing.txt"), "file not found: check its name and folder."),
                       (scratch, "this is a folder, not a file: name the exercise file in it."),
                       (fifo, "this is not a regular file: name a text file of exercises."),
                       ("/dev/zero", "this is not a regular file: name a text file of exercises.")):
        expect(["--check", path], ENGLISH, 1, lambda out, path=path, said=said: out == f"{path}: {said}\n", [])

    # A file the window cannot play is refused before it opens, the faults on standard error (on a screen, in a
    # message box too): named, or in the user's configuration folder, which wins over the system's.
    expect(["-platform", "offscreen", "lesson.txt"], ENGLISH, 1, lambda out: out == "",
           ["lesson.txt: file not found: check its name and folder."])
    user, system = os.path.join(scratch, "user"), os.path.join(scratch, "system")
    for folder, body in ((user, "Тема: свои\n"), (system, "# nothing\n")):
        os.makedirs(os.path.join(folder, "pascal-drill"))
        with open(os.path.join(folder, "pascal-drill", "exercises.txt"), "w", encoding="utf-8") as f:
            f.write(body)
    defaults = {"XDG_CONFIG_HOME": user, "XDG_CONFIG_DIRS": f"{scratch}/none:{system}"}
    expect(["-platform", "offscreen"], {**RUSSIAN, **defaults}, 1, lambda out: out == "",
           [f"{user}/pascal-drill/exercises.txt: в файле нет ни одного задания: каждое задание начинается строкой "
            "«Задание»."])
    # Without XDG_CONFIG_HOME, the user's file is the one in ~/.config, as on most desktops.
    home_file = os.path.join(home, ".config", "pascal-drill", "exercises.txt")
    os.makedirs(os.path.dirname(home_file))
    with open(home_file, "w", encoding="utf-8") as f:
        f.write("Тема: из дома\n")
    expect(["-platform", "offscreen"], ENGLISH, 1, lambda out: out == "",
           [f"{home_file}: the file holds no exercise: every exercise begins with a line 'Задание'."])
    os.remove(home_file)
    # Without the user's own, the system's in a later entry of XDG_CONFIG_DIRS.
    later = os.path.join(scratch, "later")
    os.makedirs(os.path.join(later, "pascal-drill"))
    with open(os.path.join(later, "pascal-drill", "exercises.txt"), "w", encoding="utf-8") as f:
        f.write("Тема: для всех\n")
    expect(["-platform", "offscreen"], {**ENGLISH, "XDG_CONFIG_HOME": os.path.join(scratch, "none"),
                                        "XDG_CONFIG_DIRS": f"{scratch}/none:{later}"}, 1, lambda out: out == "",
           [f"{later}/pascal-drill/exercises.txt: the file holds no exercise: every exercise begins with a line "
            "'Задание'."])

    # The toolkit's options alone still open the window, which cannot be seen without a window system.
    expect(["-style", "fusion"], ENGLISH, 1, lambda out: out == "",
           ["pascal-drill: no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set"])

    if failures:
        raise SystemExit("FAIL:\n" + "\n".join(failures))
    print("every command line is answered as documented")


if __name__ == "__main__":
    main()
