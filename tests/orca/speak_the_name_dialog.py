#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The real Orca at the dialog that asks the pupil's name, and at the line the result screen adds late when the
record could not be saved.

Usage: speak_the_name_dialog.py PROGRAM [LOG_COPY]
A teacher's set that asks for the name and names a results folder that is not there. Orca says the question, the
field's name, each letter typed; Enter leads into the drill with the first statement and the cell; the task given up
leads to the result screen, and the line that the record was not saved, which comes seconds after the three lines
of the result (the record is tried again for a few seconds first), is said without a key. Started again, Esc on
the dialog ends the program with exit code 0 and Orca says no drill. LOG_COPY keeps Orca's log.
"""
import os
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from listening import Listening, character, expect, in_order, play_in_own_session, position  # noqa: E402
from desktop_session import CAPTION, application_of, wait_for  # noqa: E402

QUESTION = "Фамилия и имя"
NAME = "Петрова Анна"
# Its keys, as X names them.
NAME_KEYS = ["shift+Cyrillic_PE", "Cyrillic_ie", "Cyrillic_te", "Cyrillic_er", "Cyrillic_o", "Cyrillic_ve", "Cyrillic_a",
             "space", "shift+Cyrillic_A", "Cyrillic_en", "Cyrillic_en", "Cyrillic_a"]
STATEMENT = "Присвойте x единицу."
# A folder the program cannot make, since the folder above it is missing too.
MISSING = "нет такой папки"
SET = (f"Спрашивать имя: да\nИтоги: {MISSING}/итоги\nЗаданий в сеансе: 1\n"
       f"Задание\nУсловие: {STATEMENT}\nПрограмма:\nprogram p;\nbegin\n  x:=1;\nend.\n")


class DialogRun(Listening):
    def __init__(self, session, orca, program):
        super().__init__(session, orca)
        self.program = program
        self.exercises = os.path.join(session.runtime_dir, "имена класса.txt")
        with open(self.exercises, "w", encoding="utf-8") as f:
            f.write(SET)

    def open_dialog(self):
        """The program started on the set, and its dialog given the focus; what Orca said until the field."""
        start = len(self.orca.utterances())
        self.session.program = self.session.start([self.program, self.exercises])
        dialog = self.session.window()
        self.session.xdotool("windowfocus", "--sync", dialog)
        return self.step("the dialog", [], f"{QUESTION} text", timeout=30, since=start)

    def field_text(self):
        """What the dialog's field holds, read through its text interface."""
        import pyatspi
        app = wait_for("the program on the bus", lambda: application_of(pyatspi, self.session.program.pid))
        field = pyatspi.findDescendant(app, lambda obj: obj.getRole() == pyatspi.ROLE_TEXT)
        return field.queryText().getText(0, -1)


def play(run):
    heard = run.open_dialog()
    # The dialog by its caption with the question it shows, then the field the keyboard is in, named by it.
    expect(in_order(heard, f"{CAPTION} dialog {QUESTION}", f"{QUESTION} text"), "the dialog", heard,
           "not the dialog's caption and question, then the field named by the question")
    # Orca says each key as it goes to the field, a capital as its letter.
    for letter, key in zip(NAME, NAME_KEYS):
        heard = run.step(f"typed '{letter}'", [key], lambda u, letter=letter: letter.lower() in u.lower() or
                         (letter == " " and "space" in u))
    expect(run.field_text() == NAME, "typed", run.steps[-1][1], f"the field holds '{run.field_text()}'")
    heard = run.step("Enter: the drill", ["Return"], position(0, 0), timeout=30)
    expect(in_order(heard, f"{CAPTION} frame", f"notification {STATEMENT}", position(0, 0)), "Enter: the drill",
           heard, "not the drill's window, the statement, then the first cell")
    # The window's labels that hold nothing yet are not said as they show with it.
    expect(not [u for u in heard if u.rstrip(".") in ("notification", "Итог проверки ответа")], "Enter: the drill",
           heard, "an empty label said")
    heard = run.step("Esc: the verdict", ["Escape"], "notification Ошибка !!")
    grade = "notification Результат не засчитывается\xa0"
    heard = run.step("the result screen", [], grade)
    expect(in_order(heard, "notification Всего заданий  1", "notification Всего ошибок   1", grade),
           "the result screen", heard, "not the three result lines in order")
    not_saved = lambda u: u.startswith("notification Результат не сохранён: нет папки «") and MISSING in u
    said_grade = time.monotonic()
    heard = run.step("seconds later, with no key: the record not saved", [], not_saved, timeout=30)
    print(f"the record not saved said {time.monotonic() - said_grade:.1f} s after the result")
    expect(not any(not_saved(u) for u in heard[:-1]), "the record not saved", heard, "the line said twice")
    code = run.session.program.poll()
    expect(code is None, "the record not saved", heard, f"the program ended with {code}")
    os.killpg(run.session.program.pid, signal.SIGTERM)
    run.session.program.wait(10)

    heard = run.open_dialog()
    pressed = len(run.orca.utterances())
    run.step("Esc on the dialog", ["Escape"], "escape ")
    code = run.session.program.wait(10)
    heard = run.orca.utterances()[pressed:]
    expect(code == 0, "Esc on the dialog", heard, f"the program ended with {code}")
    expect(not any(CAPTION in u or "notification" in u for u in heard), "Esc on the dialog", heard,
           "the drill was said")


def main():
    program = os.path.abspath(sys.argv[1])
    play_in_own_session(lambda session, orca: DialogRun(session, orca, program), play,
                        sys.argv[2] if len(sys.argv) > 2 else None)


if __name__ == "__main__":
    main()
