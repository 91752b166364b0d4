# SPDX-License-Identifier: MIT
"""A private desktop for one test: Xvfb on a free display, a runtime folder, the accessibility bus, the program.

Run inside `dbus-run-session`, so that the session bus and everything started on it are the test's own.
"""
import os
import shutil
import subprocess
import tempfile
import time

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


class DesktopSession:
    """Starts Xvfb and the accessibility bus; start_program() starts the program with accessibility always on."""

    def __init__(self, width=1024, height=768):
        self.processes = []
        self.runtime_dir = tempfile.mkdtemp(prefix="drill-a11y-")
        os.chmod(self.runtime_dir, 0o700)
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime_dir, HOME=self.runtime_dir,
                        XDG_CONFIG_HOME=os.path.join(self.runtime_dir, "config"),
                        XDG_DATA_HOME=os.path.join(self.runtime_dir, "data"),
                        XDG_CACHE_HOME=os.path.join(self.runtime_dir, "cache"),
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8", LANG="C.UTF-8")
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_ACCESSIBILITY", "NO_AT_BRIDGE"):
            self.env.pop(name, None)
        self.env["DISPLAY"] = ":" + self._start_xvfb(width, height)
        # The session bus starts the accessibility bus when first asked for its address.
        wait_for("the accessibility bus", self._bus_ready)

    def _start_xvfb(self, width, height):
        read_fd, write_fd = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
                   pass_fds=(write_fd,))
        os.close(write_fd)
        # Xvfb writes the number and the newline separately.
        display = b""
        while not display.endswith(b"\n"):
            chunk = os.read(read_fd, 16)
            if not chunk:
                raise AssertionError("Xvfb did not start")
            display += chunk
        os.close(read_fd)
        return display.decode().strip()

    def _bus_ready(self):
        reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True, text=True)
        return reply.returncode == 0 and "unix:" in reply.stdout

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
