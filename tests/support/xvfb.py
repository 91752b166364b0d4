# SPDX-License-Identifier: MIT
"""Xvfb on a display number it picks itself, so that tests running side by side never share a display."""
import os
import subprocess


def start_xvfb(width, height, start=subprocess.Popen, **kw):
    """Starts Xvfb through start(args, pass_fds=..., **kw) and returns the process and its display number."""
    read_fd, write_fd = os.pipe()
    process = start(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
                    pass_fds=(write_fd,), **kw)
    os.close(write_fd)
    # Xvfb writes the number and the newline separately, and gives up if the pipe is closed in between.
    display = b""
    try:
        while not display.endswith(b"\n"):
            chunk = os.read(read_fd, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            display += chunk
    finally:
        os.close(read_fd)
    return process, display.decode().strip()
