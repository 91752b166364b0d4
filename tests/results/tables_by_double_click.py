#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The record and the class table opened as a teacher opens them: by a double click, in LibreOffice's import dialog
with what it preselects (separators tab, comma and semicolon, the quote ", UTF-8).

Usage: tables_by_double_click.py FINISH_A_RUN PASCAL_DRILL
Pupils whose names hold commas, semicolons and quotes play a teacher's set whose topic and statements hold them
too, one of them three times under a name typed three ways; the program makes the class table and the table by
pupil; Debian's LibreOffice reads the record and both tables with the dialog's separators, and every cell, header
included, must be the field the program wrote, in its own column. The teacher then saves both tables from
LibreOffice: the program never writes over them again.
"""
import csv
import os
import shutil
import subprocess
import sys
import tempfile

from results_of_a_class import cells_of, expect, read_csv

EPOCH = 1797667509  # 2026-12-19 08:05:09 UTC
NAMES = ['Иванов, Пётр; "Петя"', "Сидорова,Анна", "О'Коннор\tАнна", "=1,2;3"]
# One pupil three times, the name typed each time another way.
ONE_PUPIL = ["Ёлкин Ёж", "ЕЛКИН  ЕЖ", "елкинёж"]
RUNS = NAMES + ONE_PUPIL
SET = """Тема: Ветвления, циклы; "повторение"
Заданий в сеансе: 2

Задание 1
Условие: Найдите большее из a, b; выведите "m":
Программа:
program zadacha;
  var a,b,m:integer;
BEGIN
readln(a,b);
if a>b then m:=a else m:=b;
writeln('m=',m)
END.

Задание 2
Условие: Выведите a, b; через "пробел",
Условие: а затем их сумму:
Программа:
program zadacha;
  var a,b:integer;
BEGIN
readln(a,b);
writeln(a,' ',b,' ',a+b)
END.
"""
# What LibreOffice's text import dialog preselects: tab (9), comma (44) and semicolon (59) as separators, the
# quote (34) around text, UTF-8 (76), from the first line; formulas evaluated, so that a field read as a formula
# would show as one.
DIALOG = "CSV:9/44/59,34,76,1,,1049,false,false,false,false,false,,true"


def finish_runs(program, folder, set_file):
    env = dict(os.environ, TZ="UTC")
    for n, name in enumerate(RUNS):
        done = subprocess.run([program, folder, str(EPOCH + 60 * n), name, set_file], input="go\n",
                              capture_output=True, text=True, env=env, timeout=30)
        expect(done.returncode == 0, f"{name}: the run was not recorded: {done.stdout} {done.stderr}")


def in_libreoffice(path, scratch):
    """The cells of the first sheet, each as its type and text, as LibreOffice reads the file with the dialog's
    preselection."""
    out = os.path.join(scratch, "ods")
    done = subprocess.run(["soffice", "--headless", "--norestore", "--convert-to", "ods", "--infilter=" + DIALOG,
                           "--outdir", out, path], capture_output=True, text=True, timeout=120,
                          env=dict(os.environ, HOME=os.path.join(scratch, "home")))
    ods = os.path.join(out, os.path.basename(path)[:-len(".csv")] + ".ods")
    expect(done.returncode == 0 and os.path.exists(ods), f"LibreOffice did not convert {path}: {done.stderr}")
    rows = cells_of(ods)
    expect(all(formula is None for row in rows for _, _, formula in row), f"{path}: a field was taken for a formula")
    return [[(kind, text) for kind, text, _ in row] for row in rows]


def same_cells(path, scratch):
    """LibreOffice's cells are the fields the file holds: the text ones exactly, every one in its column."""
    written = read_csv(path)
    shown = in_libreoffice(path, scratch)
    expect(len(shown) == len(written), f"{os.path.basename(path)}: {len(shown)} rows, not {len(written)}")
    for line, (ours, theirs) in enumerate(zip(written, shown), 1):
        expect(len(theirs) == len(ours), f"{os.path.basename(path)}, row {line}: {len(theirs)} cells, not "
                                         f"{len(ours)}: {theirs}")
        for field, (kind, cell) in zip(ours, theirs):
            # Dates and times are shown in LibreOffice's own format; every text and number is as written.
            if kind not in ("date", "time"):
                expect(cell == field, f"{os.path.basename(path)}, row {line}: {cell!r} instead of {field!r}")
    return written


def kept_after_a_teachers_save(drill, folder, scratch, env):
    """A teacher opens both tables in LibreOffice and saves them as CSV: the next ones go beside them."""
    saved = {}
    for stem in ("итоги-класса", "итоги-учеников"):
        done = subprocess.run(["soffice", "--headless", "--norestore", "--convert-to",
                               "csv:Text - txt - csv (StarCalc):59,34,76,1", "--outdir", folder,
                               os.path.join(scratch, "ods", stem + ".ods")],
                              capture_output=True, text=True, timeout=120,
                              env=dict(os.environ, HOME=os.path.join(scratch, "home")))
        expect(done.returncode == 0, f"LibreOffice did not save {stem}: {done.stderr}")
        with open(os.path.join(folder, stem + ".csv"), "rb") as f:
            saved[stem] = f.read()
    for _ in range(2):
        done = subprocess.run([drill, "--results", folder], capture_output=True, text=True, env=env, timeout=30)
        beside = os.path.join(folder, "итоги-класса-2.csv")
        expect(done.returncode == 0 and done.stdout.startswith(
            f"Таблица {beside}: {len(RUNS)} сеансов, {len(NAMES) + 1} учеников,") and
               all(f"Файл {stem}.csv изменён после того, как его записал тренажёр, и оставлен как есть: новая "
                   f"таблица записана рядом, в {stem}-2.csv.\n" in done.stdout for stem in saved) and
               f"По ученикам: {os.path.join(folder, 'итоги-учеников-2.csv')}.\n" in done.stdout,
               f"--results said {done.stdout!r}")
        for stem, bytes_saved in saved.items():
            with open(os.path.join(folder, stem + ".csv"), "rb") as f:
                expect(f.read() == bytes_saved, f"{stem}.csv, which the teacher saved, was written over")
        expect(len(read_csv(beside)) == len(RUNS) + 1, "the table beside is not whole")
        expect(len(read_csv(os.path.join(folder, "итоги-учеников-2.csv"))) == len(NAMES) + 2,
               "the table by pupil beside is not whole")
    expect(not {"итоги-класса-3.csv", "итоги-учеников-3.csv"} & set(os.listdir(folder)),
           "a third table for the same records")
    print("tables the teacher saved from LibreOffice are kept; the new ones go beside them, and stay there")


def main():
    finish, drill = sys.argv[1], sys.argv[2]
    if not shutil.which("soffice"):
        sys.exit("FAILED: LibreOffice (libreoffice-calc-nogui) is not installed")
    scratch = tempfile.mkdtemp()
    try:
        os.makedirs(os.path.join(scratch, "home"))
        set_file = os.path.join(scratch, "ветвления, циклы.txt")
        with open(set_file, "w", encoding="utf-8") as f:
            f.write(SET)
        folder = os.path.join(scratch, "итоги")
        os.makedirs(folder)
        finish_runs(finish, folder, set_file)
        records = sorted(os.listdir(folder))
        expect(len(records) == len(RUNS), f"records: {records}")
        record = same_cells(os.path.join(folder, records[0]), scratch)
        expect(record[1][3] == NAMES[0] and record[1][6] == 'Ветвления, циклы; "повторение"' and
               record[1][15] == 'Найдите большее из a, b; выведите "m":', f"the record's fields: {record[1]}")
        print("a record: every cell in its column with the dialog's separators")

        env = dict(os.environ, LANG="ru_RU.UTF-8", LANGUAGE="ru", LC_ALL="")
        env.pop("DISPLAY", None)
        done = subprocess.run([drill, "--results", folder], capture_output=True, text=True, env=env, timeout=30)
        expect(done.returncode == 0, f"--results failed: {done.stdout} {done.stderr}")
        table = same_cells(os.path.join(folder, "итоги-класса.csv"), scratch)
        expect(sorted(line[3] for line in table[1:]) == sorted("'" + n if n[0] == "=" else n for n in RUNS),
               f"the table's pupils: {[line[3] for line in table[1:]]}")
        print("the class table: every cell in its column with the dialog's separators, header included")
        by_pupil = same_cells(os.path.join(folder, "итоги-учеников.csv"), scratch)
        expect(by_pupil[0][:2] == ["Ученик", "Учётная запись"] and len(by_pupil) == len(NAMES) + 2,
               f"the table by pupil: {by_pupil}")
        rows = {line[0]: line for line in by_pupil[1:]}
        expect(rows[ONE_PUPIL[-1]][4:10] == ["3", "3", "не засчитано", "50", "не засчитано", "50"] and
               rows[ONE_PUPIL[-1]][2] == 'Ветвления, циклы; "повторение"', f"one pupil's row: {rows[ONE_PUPIL[-1]]}")
        expect(set(rows) == set(["'=1,2;3"] + NAMES[:3] + ONE_PUPIL[-1:]), f"the pupils: {list(rows)}")
        print("the table by pupil: one row a pupil, every cell in its column with the dialog's separators")

        kept_after_a_teachers_save(drill, folder, scratch, env)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
