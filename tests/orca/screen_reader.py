# SPDX-License-Identifier: MIT
"""Orca, headless: its own speech-dispatcher on the null sound device, and what it says, read from its debug log."""
import os
import re
import subprocess
import time

from desktop_session import wait_for

# An utterance may hold line breaks: the lines of one live region.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:\{'established'[^\n]*)?$", re.M | re.S)

SPEECHD_CONF = """\
AudioOutputMethod "alsa"
AudioALSADevice "null"
DefaultModule espeak-ng
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultLanguage "ru"
LogLevel 1
"""


class Orca:
    """Starts speech-dispatcher and Orca in the session; heard() gives the utterances logged since the last call."""

    def __init__(self, session):
        self.session = session
        home = session.runtime_dir
        config = os.path.join(home, "speechd")
        os.makedirs(os.path.join(config, "modules"))
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF)
        open(os.path.join(config, "modules", "espeak-ng.conf"), "w").close()
        # Orca looks for the dispatcher here; started by hand, it is ours, not one spawned with the system's settings.
        socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        os.makedirs(os.path.dirname(socket))
        self.speech_server = session.start(["speech-dispatcher", "-s", "-t", "0", "-C", config, "-m", "/usr/lib/speech-dispatcher-modules",
                       "-S", socket, "-L", config])
        wait_for("speech-dispatcher's socket", lambda: os.path.exists(socket))
        self.prefs = os.path.join(home, "orca")
        os.makedirs(self.prefs)
        self.log = os.path.join(home, "orca.log")
        launcher = os.path.join(os.path.dirname(os.path.abspath(__file__)), "run_orca.py")
        self.process = session.start(["/usr/bin/python3", launcher, "--replace", "-u", self.prefs,
                                      "--debug-file", self.log], stdin=subprocess.DEVNULL)
        wait_for("Orca to start listening", lambda: "ORCA: Starting ATSPI registry." in self._read_all(), timeout=60)

    def speech_server_crashed(self):
        """Whether speech-dispatcher was ended by a signal (it is started in a process group of its own)."""
        return (self.speech_server.poll() or 0) < 0

    def _read_all(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def utterances(self):
        return [m.group(1) for m in SPEECH.finditer(self._read_all())]
