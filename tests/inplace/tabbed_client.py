#!/usr/bin/python3
"""An embedder and a client that are not ours: tabbed holds the object's window,
GLib's own D-Bus binding drives the object through the documented interface.

Usage: tabbed_client.py TABBED_WINDOW_ID
Creates a Text File object, gives it a text, activates it in place with
tabbed's window as its document area only (no frame, no site), types with
xdotool into whatever has the keyboard, waits (bounded) for the typed text
to reach the object, reads the shared menu, and sends a command back by id
to see a command's state change. Prints one line per step; exits 0 when
every step worked.
"""
import os
import subprocess
import sys
import time

from gi.repository import Gio, GLib

TIMEOUT_MS = 10000


def registration_database():
    entries = {}
    with open(os.path.join(os.environ["VELLUM_WINDIR"], "REG.DAT"), encoding="latin-1") as f:
        for line in f:
            key, sep, value = line.rstrip("\n").partition(" = ")
            if sep:
                entries[key.lower()] = value
    return entries


def main():
    tabbed = int(sys.argv[1], 0)
    reg = registration_database()
    clsid = reg["hkey_classes_root\\textfile\\clsid"]
    bus_name = reg["hkey_classes_root\\clsid\\%s\\busname" % clsid.lower()]
    hexdigits = clsid.strip("{}").replace("-", "")
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    (obj,) = bus.call_sync(bus_name, "/org/compound/Factory/" + hexdigits,
                           "org.compound.ClassFactory", "CreateObject",
                           GLib.Variant("(o)", ("/",)), GLib.VariantType("(o)"),
                           Gio.DBusCallFlags.NONE, TIMEOUT_MS, None).unpack()

    def call(iface, method, signature=None, *args):
        params = GLib.Variant(signature, args) if signature else None
        return bus.call_sync(bus_name, obj, iface, method, params, None,
                             Gio.DBusCallFlags.NONE, TIMEOUT_MS, None).unpack()

    def text():
        data = call("org.compound.Object", "GetData", "(s)", "text/plain;charset=utf-8")[0]
        return bytes(data).decode()

    call("org.compound.Object", "SetData", "(say)", "text/plain;charset=utf-8", b"object")
    (window,) = call("org.compound.InPlaceObject", "ActivateInPlace", "(ttiiiiiiiio)",
                     tabbed, 0, 0, 0, 300, 200, 0, 0, 0, 0, "/")
    print("window", hex(window))
    # The object's window has the keyboard once tabbed has taken it.
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        focus = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True)
        if focus.stdout.strip() == str(window):
            break
        time.sleep(0.1)
    print("focus", focus.stdout.strip() == str(window))
    subprocess.run(["xdotool", "key", "ctrl+Home"], check=True)
    subprocess.run(["xdotool", "type", "--delay", "30", "typed "], check=True)
    deadline = time.monotonic() + 20
    while not text().startswith("typed ") and time.monotonic() < deadline:
        time.sleep(0.1)
    typed = text()
    print("text", typed)

    # The shared menu: the object's popups around the container's two groups
    # (menu 5 has no popups inside popups, so one level of nesting is all).
    flags, _, texts = call("org.compound.InPlaceObject", "GetMenu")
    top, inside = [], False
    for flag, label in zip(flags, texts):
        if not inside:
            top.append("-" if flag & 0x0800 else label)
            inside = bool(flag & 0x0010)
        elif flag & 0x0080:
            inside = False
    print("menu", " ".join(top))

    # Commands go back by id; their states come from the update handlers.
    copy, select_all = 57634, 57642
    (before,), _ = call("org.compound.InPlaceObject", "GetCommandStates", "(au)", [copy])
    call("org.compound.InPlaceObject", "DoCommand", "(u)", select_all)
    (after,), _ = call("org.compound.InPlaceObject", "GetCommandStates", "(au)", [copy])
    print("copy enabled", before, after)
    call("org.compound.InPlaceObject", "DeactivateInPlace")
    call("org.compound.Object", "Release")
    return 0 if typed == "typed object" and not before and after else 1


if __name__ == "__main__":
    sys.exit(main())
