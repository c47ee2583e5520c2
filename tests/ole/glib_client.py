#!/usr/bin/python3
"""A container that is not ours: GLib's own D-Bus binding, one connection.

Usage: glib_client.py OUTPUT_DIR [--keep]
Finds the Text File class's factory in the registration database, serves a
minimal client site, creates an object, gives it a text, writes its picture
to OUTPUT_DIR/picture.svg and waits (bounded) to be told of the change; then
releases the object, or with --keep leaves it to the end of the connection.
Prints one line per step; exits 0 when every step worked.
"""
import os
import sys

from gi.repository import Gio, GLib

SITE_XML = """
<node>
  <interface name="org.compound.ClientSite">
    <method name="SaveObject"/>
    <method name="ShowObject"/>
    <method name="OnShowWindow"><arg name="shown" type="b" direction="in"/></method>
  </interface>
</node>"""

TIMEOUT_MS = 10000


def registration_database():
    windir = os.environ.get("VELLUM_WINDIR") or os.path.join(
        os.environ.get("XDG_CONFIG_HOME", os.path.expanduser("~/.config")), "vellum")
    entries = {}
    with open(os.path.join(windir, "REG.DAT"), encoding="latin-1") as f:
        for line in f:
            key, sep, value = line.rstrip("\n").partition(" = ")
            if sep:
                entries[key.lower()] = value
    return entries


def main():
    out_dir = sys.argv[1]
    reg = registration_database()
    clsid = reg["hkey_classes_root\\textfile\\clsid"]
    bus_name = reg["hkey_classes_root\\clsid\\%s\\busname" % clsid.lower()]
    hexdigits = clsid.strip("{}").replace("-", "")
    print("class", clsid, bus_name)

    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    site_info = Gio.DBusNodeInfo.new_for_xml(SITE_XML).interfaces[0]

    def on_site_call(conn, sender, path, iface, method, params, invocation):
        invocation.return_value(None)

    bus.register_object("/site/1", site_info, on_site_call, None, None)

    loop = GLib.MainLoop()
    changes = []

    def on_signal(conn, sender, path, iface, name, params):
        changes.append(name)
        loop.quit()

    (obj,) = bus.call_sync(bus_name, "/org/compound/Factory/" + hexdigits,
                           "org.compound.ClassFactory", "CreateObject",
                           GLib.Variant("(o)", ("/site/1",)), GLib.VariantType("(o)"),
                           Gio.DBusCallFlags.NONE, TIMEOUT_MS, None).unpack()
    print("object", obj)
    bus.signal_subscribe(bus_name, "org.compound.Object", "DataChanged", obj, None,
                         Gio.DBusSignalFlags.NONE, on_signal)

    def call(method, signature=None, *args):
        params = GLib.Variant(signature, args) if signature else None
        return bus.call_sync(bus_name, obj, "org.compound.Object", method, params, None,
                             Gio.DBusCallFlags.NONE, TIMEOUT_MS, None).unpack()

    call("SetData", "(say)", "text/plain;charset=utf-8", "Hello from GLib".encode())
    print("text", bytes(call("GetData", "(s)", "text/plain;charset=utf-8")[0]).decode())
    GLib.timeout_add(TIMEOUT_MS, loop.quit)
    loop.run()
    print("told", ",".join(changes) or "nothing")
    svg = bytes(call("GetPicture")[0])
    with open(os.path.join(out_dir, "picture.svg"), "wb") as f:
        f.write(svg)
    print("extent", *call("GetExtent", "(u)", 1))
    if "--keep" not in sys.argv:
        call("Release")
    return 0 if changes == ["DataChanged"] else 1


if __name__ == "__main__":
    sys.exit(main())
