#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Starts Debian's Orca as /usr/bin/orca does, with two changes for a test on a shared machine:

- its debug file is written line by line, so that the test can read each utterance as it is logged, and nothing is
  lost when Orca is stopped;
- it neither counts nor replaces Orcas outside this test: /usr/bin/orca looks for them by process name among all of
  the user's processes, and would kill another session's Orca (or refuse to start beside it).

Usage: run_orca.py ORCA_ARGUMENTS...
"""
import builtins
import importlib.machinery
import importlib.util
import sys

loader = importlib.machinery.SourceFileLoader("orca_launcher", "/usr/bin/orca")
definition = importlib.util.spec_from_loader("orca_launcher", loader)
launcher = importlib.util.module_from_spec(definition)
loader.exec_module(launcher)


def open_line_by_line(file, mode="r", *args, **kwargs):
    if "w" in mode:
        kwargs["buffering"] = 1
    return builtins.open(file, mode, *args, **kwargs)


launcher.open = open_line_by_line
launcher.otherOrcas = lambda: []
launcher.setProcessName = lambda name: False
sys.argv = ["orca", *sys.argv[1:]]
sys.exit(launcher.main())
