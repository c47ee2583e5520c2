#!/usr/bin/env bash
# A client that is not ours reaches the server on a private session bus:
# gdbus lists the documented interface, GLib's own binding creates an object,
# gives it a text, is told of the change and gets a picture that
# rsvg-convert renders; once released, the copy started for embedding ends.
# Usage: bus_client_test.sh VELLUM_PROGRAM SOURCE_DIR
set -euo pipefail
vellum=$1
source_dir=$2
work=$(mktemp -d)
bus_pid=""
server_pid=""
# Every process goes, and is waited for (a bounded time) before its files.
cleanup() {
    set +e
    for pid in $server_pid $bus_pid; do
        kill "$pid" 2>/dev/null
        for _ in $(seq 50); do [ -e "/proc/$pid" ] || break; sleep 0.1; done
    done
    rm -rf "$work" 2>/dev/null || { sleep 1; rm -rf "$work"; }
    return 0
}
trap cleanup EXIT

mkdir -p "$work/windows" "$work/runtime" "$work/home"
chmod 700 "$work/runtime"
export VELLUM_WINDIR=$work/windows XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
export VELLUM_DRIVE_C=$work/home XDG_CONFIG_HOME=$work/home/.config QT_QPA_PLATFORM=offscreen

# The bus prints its address and process id once it listens.
exec 3< <(dbus-daemon --session --nofork --print-address=1 --print-pid=1)
read -r -t 20 address <&3
read -r -t 20 bus_pid <&3
export DBUS_SESSION_BUS_ADDRESS=$address

"$vellum" /Embedding >"$work/server.log" 2>&1 &
server_pid=$!
name=org.compound.Class_5A1E7C013B2D4E6F9A116C2E0B7D4101
for _ in $(seq 200); do
    gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
        -m org.freedesktop.DBus.NameHasOwner "$name" 2>/dev/null | grep -q true && break
    sleep 0.1
done

gdbus introspect --session -d "$name" -o /org/compound/Factory/5A1E7C013B2D4E6F9A116C2E0B7D4101 \
    >"$work/introspect.txt"
grep -q "interface org.compound.ClassFactory" "$work/introspect.txt"
grep -q "CreateObject" "$work/introspect.txt"

/usr/bin/python3 "$source_dir/tests/ole/glib_client.py" "$work" | tee "$work/client.log"
grep -qx "text Hello from GLib" "$work/client.log"
grep -qx "told DataChanged" "$work/client.log"
rsvg-convert "$work/picture.svg" -o "$work/picture.png"
[ "$(head -c 8 "$work/picture.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ]

# Released, the embedding copy has nothing left to serve and ends.
for _ in $(seq 200); do
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$server_pid" 2>/dev/null; then
    echo "the embedding copy still runs after its object was released" >&2
    exit 1
fi
wait "$server_pid"

# A client whose connection ends without releasing ends the copy as well.
"$vellum" /Embedding >>"$work/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 200); do
    gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
        -m org.freedesktop.DBus.NameHasOwner "$name" 2>/dev/null | grep -q true && break
    sleep 0.1
done
/usr/bin/python3 "$source_dir/tests/ole/glib_client.py" "$work" --keep >/dev/null
for _ in $(seq 200); do
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$server_pid" 2>/dev/null; then
    echo "the embedding copy still runs after its client's connection ended" >&2
    exit 1
fi
server_pid=""
echo "passed"
