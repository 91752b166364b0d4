# SPDX-License-Identifier: MIT
"""Keys pressed on an X server as a keyboard presses them: key codes through XTest, read through the server's own
keyboard layout, and that layout's group (0 for the first layout, 1 for the second).

xdotool is no use here: it looks a key up by the character it types and locks the layout group it found the
character in, so it never types in the second layout and never leaves a group switched by Alt+Shift.
"""
import ctypes
import ctypes.util

XKB_USE_CORE_KEYBOARD = 0x100


class _XkbState(ctypes.Structure):
    _fields_ = [("group", ctypes.c_ubyte), ("locked_group", ctypes.c_ubyte), ("base_group", ctypes.c_ushort),
                ("latched_group", ctypes.c_short), ("mods", ctypes.c_ubyte), ("base_mods", ctypes.c_ubyte),
                ("latched_mods", ctypes.c_ubyte), ("locked_mods", ctypes.c_ubyte), ("compat_state", ctypes.c_ubyte),
                ("grab_mods", ctypes.c_ubyte), ("compat_grab_mods", ctypes.c_ubyte), ("lookup_mods", ctypes.c_ubyte),
                ("compat_lookup_mods", ctypes.c_ubyte), ("ptr_buttons", ctypes.c_ushort)]


class XKeyboard:
    """A connection of its own to the display; while it is open, the server keeps the layout it was given."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.xtest = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x11.XkbGetState.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.POINTER(_XkbState)]
        self.xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError(f"cannot open the display {display}")
        self.codes = {}

    def close(self):
        self.x11.XCloseDisplay(self.display)

    def learn(self, *names):
        """Remembers the keys that type these key symbols in the layout of now, by their names ("x", "Alt_L")."""
        for name in names:
            code = self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(name.encode()))
            if not code:
                raise RuntimeError(f"no key types {name}")
            self.codes[name] = code

    def press(self, *events):
        """Events as "+name" (the key goes down) or "-name" (it comes up), or a name alone for both, in order."""
        for event in events:
            name = event.lstrip("+-")
            for down in ((True, False) if name == event else (event[0] == "+",)):
                self.xtest.XTestFakeKeyEvent(self.display, self.codes[name], down, 0)
        self.x11.XSync(self.display, 0)

    def group(self):
        state = _XkbState()
        self.x11.XkbGetState(self.display, XKB_USE_CORE_KEYBOARD, ctypes.byref(state))
        return state.group
