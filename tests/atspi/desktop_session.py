# SPDX-License-Identifier: MIT
"""A private desktop for one test: a runtime folder, a session bus, Xvfb on a free display, the accessibility bus,
the program.

A test script calls in_own_session() first: it runs the script again inside `dbus-run-session`, with the runtime
folder and home of its own already set, so that the session bus and everything it starts (the accessibility bus
among them) are the test's own, also beside other tests.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xvfb import start_xvfb  # noqa: E402

CAPTION = "Исправление ошибок. Паскаль: линейные алгоритмы."


def wait_for(what, test, timeout=20.0, step=0.05):
    deadline = time.monotonic() + timeout
    while True:
        result = test()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(step)


def application_of(pyatspi, pid):
    """The application of process pid on the accessibility bus, or None while it is not there yet."""
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def in_own_session():
    """Runs this script again inside a session bus of its own and exits with its status; returns inside it."""
    if os.environ.get("DRILL_TEST_SESSION"):
        return
    runtime_dir = tempfile.mkdtemp(prefix="drill-a11y-")
    os.chmod(runtime_dir, 0o700)
    env = dict(os.environ, DRILL_TEST_SESSION="1", XDG_RUNTIME_DIR=runtime_dir, HOME=runtime_dir,
               XDG_CONFIG_HOME=os.path.join(runtime_dir, "config"), XDG_DATA_HOME=os.path.join(runtime_dir, "data"),
               XDG_CACHE_HOME=os.path.join(runtime_dir, "cache"), LC_ALL="C.UTF-8", LANG="C.UTF-8")
    for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                 "QT_ACCESSIBILITY", "NO_AT_BRIDGE"):
        env.pop(name, None)
    try:
        status = subprocess.run(["dbus-run-session", "--", sys.executable, *sys.argv], env=env).returncode
    finally:
        shutil.rmtree(runtime_dir, ignore_errors=True)
    sys.exit(status)


def start_accessibility_bus(env):
    """The session bus starts the accessibility bus when first asked for its address, with the environment it was
    given: the test's runtime folder and display, so that tests running side by side keep their buses apart."""
    pairs = ",".join(f'"{name}","{env[name]}"' for name in ("XDG_RUNTIME_DIR", "DISPLAY", "WAYLAND_DISPLAY")
                     if name in env)
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                    "org.freedesktop.DBus.UpdateActivationEnvironment", f"dict:string:string:{pairs}"],
                   env=env, check=True, capture_output=True)

    def ready():
        reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                "org.a11y.Bus.GetAddress"], env=env, capture_output=True, text=True)
        return reply.returncode == 0 and "unix:" in reply.stdout
    wait_for("the accessibility bus", ready)


class DesktopSession:
    """Starts Xvfb and the accessibility bus; start_program() starts the program with accessibility always on."""

    def __init__(self, width=1024, height=768):
        self.processes = []
        # One folder a desktop: a test may open two, one after the other.
        self.runtime_dir = tempfile.mkdtemp(prefix="desktop-", dir=os.environ["XDG_RUNTIME_DIR"])
        os.chmod(self.runtime_dir, 0o700)
        self.env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.env["DISPLAY"] = ":" + start_xvfb(width, height, self.start)[1]
        start_accessibility_bus(self.env)

    def start(self, args, **kw):
        kw.setdefault("stdout", subprocess.DEVNULL)
        kw.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(args, env=kw.pop("env", self.env), start_new_session=True, **kw)
        self.processes.append(process)
        return process

    def start_program(self, program, **kw):
        self.program = self.start([program], **kw)
        return self.program

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, check=True, capture_output=True, text=True).stdout

    def window(self):
        return wait_for("the program's window", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^" + CAPTION + "$"], env=self.env,
            capture_output=True, text=True).stdout.split())[0]

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, 15)
                except ProcessLookupError:
                    continue
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, 9)
                    process.wait()
        shutil.rmtree(self.runtime_dir, ignore_errors=True)
