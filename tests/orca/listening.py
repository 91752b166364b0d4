# SPDX-License-Identifier: MIT
"""What the Orca tests share: a run of keys, each followed by what Orca said until the utterance that ends it, and
the play of a whole run in a session of its own, played again when speech-dispatcher crashed."""
import os
import re
import shutil
import sys
import time
import traceback

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "atspi"))
from desktop_session import DesktopSession, in_own_session, wait_for  # noqa: E402
from screen_reader import Orca  # noqa: E402


def position(row, col):
    return f"строка {row + 1}, столбец {col + 1}."


def at_place(row, col):
    """The place of a cell, said alone or after what the cell holds ("пробел, строка 1, столбец 8")."""
    place = position(row, col).rstrip(".")
    return lambda utterance: utterance.rstrip(".") == place or utterance.rstrip(".").endswith(", " + place)


def says(utterance, text):
    """Orca ends a sentence that has no full stop with one."""
    return utterance in (text, text + ".")


def character(utterance):
    """Orca says a letter or digit with a full stop after it."""
    return utterance[:-1] if len(utterance) == 2 and utterance.endswith(".") else utterance


def expect(condition, step, heard, what):
    if not condition:
        raise AssertionError(f"{step}: {what}; Orca said {heard}")


def in_order(heard, *wanted):
    """Whether the utterances hold the wanted ones in this order; a wanted text or a test of an utterance."""
    at = 0
    for text in wanted:
        test = text if callable(text) else (lambda u, text=text: says(u, text))
        at = next((i for i in range(at, len(heard)) if test(heard[i])), None)
        if at is None:
            return False
        at += 1
    return True


class Listening:
    """Presses keys in the session and gathers what Orca says after each; steps keeps every recorded step."""

    def __init__(self, session, orca):
        self.session, self.orca = session, orca
        self.steps = []

    def orca_log(self):
        """Orca's debug log so far."""
        with open(self.orca.log, encoding="utf-8", errors="replace") as f:
            return f.read()

    def reading_the_page(self):
        """Whether Orca is reading a page aloud from its top, as its log says."""
        modes = re.findall(r"Switching active mode from \S+ to (\S+)", self.orca_log())
        return bool(modes) and modes[-1] == "say-all"

    def step(self, name, keys, ends_with, timeout=20, typed=None, record=True, since=None):
        """Presses the keys (or types the text) and returns what Orca said from then (or from the utterance since)
        until it said ends_with: a text, or a test of an utterance."""
        start = len(self.orca.utterances()) if since is None else since
        for key in keys:
            self.session.xdotool("key", key)
        if typed:
            self.session.xdotool("type", "--delay", "0", typed)
        self.pressed_at = time.monotonic()
        ends = ends_with if callable(ends_with) else (lambda u: says(u, ends_with))

        def said():
            heard = self.orca.utterances()[start:]
            end = next((i for i, u in enumerate(heard) if ends(u)), None)
            return None if end is None else heard[:end + 1]
        try:
            heard = wait_for(f"Orca to say '{ends_with}' ({name})", said, timeout)
        except AssertionError:
            raise AssertionError(f"{name}: Orca said {self.orca.utterances()[start:]}, never '{ends_with}'")
        if record:
            self.steps.append((name, heard))
        return heard

    def move_to(self, start, row, col):
        """Arrow keys from the cell start to (row, col), each move said."""
        at_row, at_col = start
        while (at_row, at_col) != (row, col):
            if at_row != row:
                at_row += 1 if row > at_row else -1
                key = "Down" if row > start[0] else "Up"
            else:
                at_col += 1 if col > at_col else -1
                key = "Right" if col > start[1] else "Left"
            self.step("a move", [key], at_place(at_row, at_col), record=False)


# Exit status of a run that says nothing about the program: speech-dispatcher crashed, or Orca fell behind.
SPEECH_SERVER_CRASHED = 75
INCONCLUSIVE = 76


class OrcaFellBehind(AssertionError):
    """Orca said what a key did only after the program had gone on (the pause after a verdict had ended), so that
    the next step could not be played as meant."""


def play_in_own_session(start, play, log_copy=None):
    """In a desktop of its own with Orca listening, start(session, orca) starts what Orca listens to and returns its
    Listening, and play(listening) plays the run; prints what Orca said at every step and keeps Orca's log as
    log_copy.

    Debian's speech-dispatcher 0.11 now and then dies of a segmentation fault under Orca's stream of interrupted
    speech (about one run in six here), and what Orca had to say then is lost; and now and then Orca says a verdict
    only after the one-second pause it belongs to has ended. Such a run is played again, in a fresh session, up to
    three times in all."""
    attempts = 3
    for attempt in range(1, attempts + 1):
        try:
            in_own_session()
            break
        except SystemExit as done:
            if done.code not in (SPEECH_SERVER_CRASHED, INCONCLUSIVE) or attempt == attempts:
                raise
            why = "speech-dispatcher crashed" if done.code == SPEECH_SERVER_CRASHED else "Orca fell behind"
            print(f"{why} during the run; playing it again in a fresh session", flush=True)
    session = DesktopSession()
    os.environ.update(session.env)
    orca = None
    try:
        orca = Orca(session)
        listening = start(session, orca)
        try:
            play(listening)
        except OrcaFellBehind:
            traceback.print_exc()
            sys.exit(INCONCLUSIVE)
        except AssertionError:
            if orca.speech_server_crashed():
                traceback.print_exc()
                sys.exit(SPEECH_SERVER_CRASHED)
            raise
        finally:
            for name, heard in listening.steps:
                print(f"{name}: {heard}")
    finally:
        if orca and log_copy:
            shutil.copy(orca.log, log_copy)
        session.close()
