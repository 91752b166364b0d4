#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A class's results in one folder, read back as a teacher's spreadsheet reads them.

Usage: results_of_a_class.py FINISH_A_RUN PASCAL_DRILL
Twenty-five pupils finish their runs into one folder at the same moment, all wanting the same record name (one
computer, one account, one second): twenty-five whole records, no clash, no temporary file left. Python's csv module
reads every record back; the program makes the class table from the folder with a broken record skipped and named;
Debian's LibreOffice converts the table to a spreadsheet, formulas evaluated as they are on import, and every cell is
read back from it: Cyrillic names, a semicolon, a quote and the leading "=", "+", "-" and "@" left as text.
"""
import csv
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile
import xml.etree.ElementTree as ET

PUPILS = 25
EPOCH = 1797667509  # 2026-12-19 08:05:09 UTC
# Names a pupil could type, or an account could hold, that a spreadsheet would take for a formula or break apart.
TRICKY = ['=Иванов; "Петя"', "+7 916 000-00-00", "-Сидорова", "@Петрова", "О'Коннор Анна", "Ёлкин  Ёж"]
NAMES = TRICKY + [f"Ученик номер {n}" for n in range(len(TRICKY) + 1, PUPILS + 1)]
HEADER = ["Дата", "Начало", "Конец", "Ученик", "Учётная запись", "Компьютер", "Тема", "Файл заданий",
          "Отпечаток файла", "Заданий", "Ошибок", "Процент", "Оценка", "Сеанс"] + [
    f"Задание {t}: {c}" for t in (1, 2) for c in ("номер", "условие", "итог", "секунд")]


def defused(name):
    return "'" + name if name[0] in "=+-@" else name


def expect(condition, what):
    if not condition:
        sys.exit("FAILED: " + what)


def read_csv(path):
    with open(path, encoding="utf-8-sig", newline="") as f:
        return list(csv.reader(f, delimiter=";"))


def finish_runs_at_once(program, folder):
    env = dict(os.environ, TZ="UTC")
    runs = [subprocess.Popen([program, folder, str(EPOCH), name], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             text=True, env=env) for name in NAMES]
    for run in runs:
        expect(run.stdout.readline().strip() == "ready", "a run did not get to its result")
    # Every run has its result on screen; now all of them write at once.
    for run in runs:
        run.stdin.write("go\n")
        run.stdin.flush()
    for run in runs:
        run.stdin.close()
    names = [run.stdout.readline().strip() for run in runs]
    expect(all(run.wait(30) == 0 for run in runs), f"a record was not written: {names}")
    return names


def check_records(folder, written):
    files = sorted(os.listdir(folder))
    expect(len(set(written)) == PUPILS and sorted(written) == files, f"records and names differ: {files}")
    stem = files[0][:-len(".csv")]
    expect(set(files) == {stem + ".csv"} | {f"{stem}_{n}.csv" for n in range(2, PUPILS + 1)},
           f"not one name each, with a suffix where taken: {files}")
    pupils = []
    for name in files:
        with open(os.path.join(folder, name), "rb") as f:
            expect(f.read(3) == b"\xef\xbb\xbf", f"{name} has no byte order mark")
        lines = read_csv(os.path.join(folder, name))
        expect(len(lines) == 2 and lines[0] == HEADER and len(lines[1]) == len(HEADER), f"{name} is not whole")
        row = lines[1]
        expect(row[0:3] == ["2026-12-19", "08:05:09", "08:05:09"], f"{name}: times {row[0:3]}")
        expect(row[9:14] == ["2", "1", "50", "не засчитано", "завершён"], f"{name}: result {row[9:14]}")
        expect(row[16] == "не решено" and row[20] == "решено", f"{name}: outcomes {row[16]}, {row[20]}")
        expect(row[6] == "Паскаль: линейные алгоритмы.", f"{name}: topic {row[6]}")
        pupils.append(row[3])
    expect(sorted(pupils) == sorted(defused(n) for n in NAMES), f"pupils read back: {pupils}")
    print(f"{PUPILS} records at once under one wanted name: {PUPILS} names, each whole, read back by csv")


def make_class_table(program, folder):
    with open(os.path.join(folder, "сломанная запись.csv"), "wb") as f:
        f.write("\ufeffДата;Начало\r\n2026-12-19;\"08:0".encode("utf-8"))
    with open(os.path.join(folder, "записка.txt"), "w", encoding="utf-8") as f:
        f.write("не запись\n")
    env = dict(os.environ, LANG="ru_RU.UTF-8", LANGUAGE="ru", LC_ALL="")
    env.pop("DISPLAY", None)
    done = subprocess.run([program, "--results", folder], capture_output=True, text=True, env=env, timeout=30)
    table = os.path.join(folder, "итоги-класса.csv")
    expect(done.returncode == 0, f"--results failed: {done.stderr}")
    expect(done.stdout == f"Таблица {table}: 25 сеансов, 25 учеников, с 2026-12-19 08:05:09 по 2026-12-19 08:05:09.\n"
                          "Пропущен файл сломанная запись.csv: запись оборвана посреди поля в кавычках.\n"
                          f"По ученикам: {os.path.join(folder, 'итоги-учеников.csv')}.\n",
           f"what --results said: {done.stdout!r}")
    # Named from the folder above as "./name", the folder is still said in full, and the table the program wrote
    # itself is written over, not kept.
    again = subprocess.run([program, "--results", "./" + os.path.basename(folder)], capture_output=True, text=True,
                           env=env, timeout=30, cwd=os.path.dirname(folder))
    expect(again.returncode == 0 and again.stdout.startswith(f"Таблица {table}: "),
           f"--results ./folder said: {again.stdout!r}")
    lines = read_csv(table)
    expect(lines[0] == HEADER + ["Лучшая оценка по этим заданиям"], f"the table's header: {lines[0]}")
    expect(len(lines) == PUPILS + 1 and all(len(line) == len(HEADER) + 1 for line in lines), "the table is not whole")
    expect(sorted(line[3] for line in lines[1:]) == sorted(defused(n) for n in NAMES), "the table's pupils")
    expect(all(line[-1] == "не засчитано" for line in lines[1:]), "the best grades so far")

    shown = subprocess.run([program, "--results", folder, "--stdout"], capture_output=True, text=True, env=env,
                           timeout=30)
    runs, _, by_pupil = shown.stdout.partition("\n\n")
    expect(shown.returncode == 0 and len(runs.splitlines()) == PUPILS + 1, "--stdout's columns")
    expect(len(by_pupil.splitlines()) == PUPILS + 1 and by_pupil.startswith("Ученик  "),
           f"--stdout's table by pupil: {by_pupil!r}")
    header, *rows = runs.splitlines()
    column = header.index("Ученик")
    expect(all(any(row[column:].startswith(defused(n) + "  ") for n in NAMES) for row in rows),
           "--stdout's pupils are not in their column")
    expect("Пропущен файл сломанная запись.csv" in shown.stderr, "--stdout does not name the skipped record")
    print("the class table: every record, the broken one skipped and named, the best grade, --stdout in columns")
    return table


def paragraph_text(element, ns):
    """A paragraph's text, with the runs of spaces that ODF writes as <text:s text:c="N"/> and its tabs."""
    text = element.text or ""
    for child in element:
        if child.tag == f"{{{ns['text']}}}s":
            text += " " * int(child.get(f"{{{ns['text']}}}c", "1"))
        elif child.tag == f"{{{ns['text']}}}tab":
            text += "\t"
        else:
            text += paragraph_text(child, ns)
        text += child.tail or ""
    return text


def cells_of(ods):
    """The rows of the first sheet: each cell as (value type, text, formula)."""
    ns = {"table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
          "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
          "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0"}
    root = ET.fromstring(zipfile.ZipFile(ods).read("content.xml"))
    rows = []
    for row in root.iter(f"{{{ns['table']}}}table-row"):
        cells = []
        for cell in row.findall("table:table-cell", ns):
            repeat = int(cell.get(f"{{{ns['table']}}}number-columns-repeated", "1"))
            text = "\n".join(paragraph_text(p, ns) for p in cell.findall("text:p", ns))
            kind = cell.get(f"{{{ns['office']}}}value-type", "")
            formula = cell.get(f"{{{ns['table']}}}formula")
            cells.extend([(kind, text, formula)] * min(repeat, 64))
        while cells and cells[-1] == ("", "", None):
            cells.pop()
        if cells:
            rows.append(cells)
    return rows


def check_in_libreoffice(table, scratch):
    profile = os.path.join(scratch, "home")
    os.makedirs(profile)
    out = os.path.join(scratch, "ods")
    # Semicolons, quotes, UTF-8 (76), from line 1, Russian, and formulas evaluated: a field written as a formula
    # would run.
    options = "CSV:59,34,76,1,,1049,false,true,false,false,false,,true"
    done = subprocess.run(["soffice", "--headless", "--norestore", "--convert-to", "ods", "--infilter=" + options,
                           "--outdir", out, table], capture_output=True, text=True, timeout=120,
                          env=dict(os.environ, HOME=profile))
    ods = os.path.join(out, "итоги-класса.ods")
    expect(done.returncode == 0 and os.path.exists(ods), f"LibreOffice did not convert: {done.stderr}")
    rows = cells_of(ods)
    expect([text for _, text, _ in rows[0]] == HEADER + ["Лучшая оценка по этим заданиям"], "LibreOffice's header")
    expect(len(rows) == PUPILS + 1, f"LibreOffice read {len(rows)} rows")
    expect(all(formula is None for row in rows for _, _, formula in row), "LibreOffice took a field for a formula")
    pupils = [row[3] for row in rows[1:]]
    expect(all(kind == "string" for kind, _, _ in pupils), "a pupil's cell is not text")
    expect(sorted(text for _, text, _ in pupils) == sorted(defused(n) for n in NAMES),
           f"LibreOffice's pupils: {[text for _, text, _ in pupils]}")
    for row in rows[1:]:
        expect(len(row) == len(HEADER) + 1, f"a row of {len(row)} cells in LibreOffice")
        expect(row[10][:2] == ("float", "1") and row[11][:2] == ("float", "50"), f"errors and percent: {row[10:12]}")
        expect(row[12][1] == "не засчитано" and row[13][1] == "завершён", f"grade and state: {row[12:14]}")
        expect(row[15][1] == "Увеличить целое число  с в пять раз:", f"a statement: {row[15]}")
    print("LibreOffice: every cell in its column, names as text, no formula, numbers as numbers")


def main():
    finish, drill = sys.argv[1], sys.argv[2]
    scratch = tempfile.mkdtemp()
    try:
        folder = os.path.join(scratch, "Итоги 7 «Б» класса")
        os.makedirs(folder)
        written = finish_runs_at_once(finish, folder)
        check_records(folder, written)
        table = make_class_table(drill, folder)
        if shutil.which("soffice"):
            check_in_libreoffice(table, scratch)
        else:
            sys.exit("FAILED: LibreOffice (libreoffice-calc-nogui) is not installed")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
