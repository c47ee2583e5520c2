#!/usr/bin/env bash
# The object active in place in an XEmbed embedder that is not ours, driven
# by a client that is not ours: tabbed on a private X server, the editor
# started for embedding on a private session bus, and a GLib client.
# Usage: tabbed_client_test.sh VELLUM_PROGRAM SOURCE_DIR
set -euo pipefail
vellum=$1
source_dir=$2
work=$(mktemp -d)
bus_pid=""
server_pid=""
xvfb_pid=""
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
    # tabbed ends with its X server.
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work" 2>/dev/null || { sleep 1; rm -rf "$work"; }
    return 0
}
trap cleanup EXIT

mkdir -p "$work/windows" "$work/runtime" "$work/home"
chmod 700 "$work/runtime"
export VELLUM_WINDIR=$work/windows XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
export VELLUM_DRIVE_C=$work/home XDG_CONFIG_HOME=$work/home/.config QT_QPA_PLATFORM=xcb

# Each server prints where it listens once it does. The X server does not
# reset when its last client leaves, which would end it here.
exec 4< <(Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 800x600x24 2>/dev/null & echo "pid $!")
read -r -t 20 first <&4
read -r -t 20 second <&4
for line in "$first" "$second"; do
    case $line in pid*) xvfb_pid=${line#pid } ;; *) export DISPLAY=:$line ;; esac
done
exec 3< <(dbus-daemon --session --nofork --print-address=1 --print-pid=1)
read -r -t 20 address <&3
read -r -t 20 bus_pid <&3
export DBUS_SESSION_BUS_ADDRESS=$address

tabbed=$(tabbed -d)
"$vellum" /Embedding >"$work/server.log" 2>&1 &
server_pid=$!
name=org.compound.Class_5A1E7C013B2D4E6F9A116C2E0B7D4101
for _ in $(seq 200); do
    gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
        -m org.freedesktop.DBus.NameHasOwner "$name" 2>/dev/null | grep -q true && break
    sleep 0.1
done

/usr/bin/python3 "$source_dir/tests/inplace/tabbed_client.py" "$tabbed" | tee "$work/client.log"
grep -qx "focus True" "$work/client.log"
grep -qx "text typed object" "$work/client.log"
grep -qx "menu &Edit &View - - &Help" "$work/client.log"
grep -qx "copy enabled False True" "$work/client.log"
echo "passed"
