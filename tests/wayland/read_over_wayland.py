#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The program on the Wayland platform under a headless weston, read and driven through the AT-SPI bus.

Usage: read_over_wayland.py PROGRAM
Reads the caption, the statement and the grid, shows and hides the help through the menu item's action, then closes
the program and the compositor.
"""
import os
import signal
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "atspi"))
from desktop_session import CAPTION, in_own_session, start_accessibility_bus, wait_for  # noqa: E402
from grid_cells import shown_line  # noqa: E402


def main():
    in_own_session()
    program = os.path.abspath(sys.argv[1])
    runtime_dir = os.environ["XDG_RUNTIME_DIR"]
    env = dict(os.environ, QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               WAYLAND_DISPLAY="drill-test")
    os.environ.update(env)
    started = []

    def start(args, **kw):
        process = subprocess.Popen(args, env=env, start_new_session=True, **kw)
        started.append(process)
        return process

    try:
        weston = start(["weston", "--backend=headless-backend.so", "--socket=drill-test", "--idle-time=0"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("weston's socket", lambda: os.path.exists(os.path.join(runtime_dir, "drill-test")))
        start_accessibility_bus(env)
        import pyatspi
        app = start([program], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)

        def find_app():
            desktop = pyatspi.Registry.getDesktop(0)
            return next((a for a in (desktop.getChildAtIndex(i) for i in range(desktop.childCount))
                         if a is not None and a.get_process_id() == app.pid), None)
        frame = wait_for("the window on the bus", lambda: (a := find_app()) and a.getChildAtIndex(0))
        assert frame.name == CAPTION, f"the caption is '{frame.name}'"

        def find(test):
            return pyatspi.findDescendant(frame, test)
        statement = find(lambda o: o.getRole() == pyatspi.ROLE_NOTIFICATION and o.getIndexInParent() == 1)
        wait_for("the statement", lambda: statement.name)
        table = find(lambda o: o.getRole() == pyatspi.ROLE_TABLE).queryTable()
        first_line = shown_line(table, 0, 16)
        differ = [col for col, (shown, source) in enumerate(zip(first_line, "program zadacha;")) if shown != source]
        assert len(differ) == 1 and differ[0] < 7 and first_line[differ[0]] == "_", \
            f"the first line reads '{first_line}'"
        assert table.getAccessibleAt(19, 39).description == "строка 20, столбец 40"

        memo = find(lambda o: o.getRole() == pyatspi.ROLE_TEXT and o.name == "Справка")
        item = find(lambda o: o.getRole() == pyatspi.ROLE_MENU_ITEM and o.name == "Справка")
        for shown in (True, False):
            item.queryAction().doAction(0)
            wait_for(f"the help {'shown' if shown else 'hidden'}",
                     lambda: (pyatspi.STATE_SHOWING in memo.getState().getStates()) == shown)
        extents = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(f"read over Wayland: '{frame.name}', '{statement.name}', '{first_line}'; the help shown and hidden; "
              f"the window at {extents.x}, {extents.y}, {extents.width} x {extents.height} as the bus tells it")
        assert app.poll() is None, "the program ended by itself"
        # Nothing on a headless weston asks a window to close; the program ends as the session ends it, by closing
        # its window.
        app.send_signal(signal.SIGTERM)
        assert app.wait(10) == 0, f"the program ended with {app.returncode}"
        weston.send_signal(signal.SIGTERM)
        assert weston.wait(10) == 0, f"weston ended with {weston.returncode}"
    finally:
        for process in started:
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()


if __name__ == "__main__":
    main()
