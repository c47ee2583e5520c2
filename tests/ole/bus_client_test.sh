#!/usr/bin/env bash
# A client that is not ours reaches the server on a private session bus:
# gdbus lists the documented interface, GLib's own binding creates an object,
# gives it a text, is told of the change and gets a picture that
# rsvg-convert renders; once released, the copy started for embedding ends.
# Usage: bus_client_test.sh VELLUM_PROGRAM SOURCE_DIR
set -euo pipefail
vellum=$1
source_dir=$2
source "$source_dir/tests/support/session.sh"
export QT_QPA_PLATFORM=offscreen
start_bus
start_embedding_server "$vellum" "$work/server.log"

gdbus introspect --session -d "$text_factory" -o "/org/compound/Factory/$text_class" \
    >"$work/introspect.txt"
grep -q "interface org.compound.ClassFactory" "$work/introspect.txt"
grep -q "CreateObject" "$work/introspect.txt"

/usr/bin/python3 "$source_dir/tests/ole/glib_client.py" "$work" | tee "$work/client.log"
grep -qx "text Hello from GLib" "$work/client.log"
grep -qx "told DataChanged" "$work/client.log"
rsvg-convert "$work/picture.svg" -o "$work/picture.png"
[ "$(head -c 8 "$work/picture.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ]

# Released, the embedding copy has nothing left to serve and ends.
server_ended() { ! kill -0 "$server_pid" 2>/dev/null; }
wait_for server_ended || { echo "the embedding copy still runs after its object was released" >&2; exit 1; }
wait "$server_pid"

# A client whose connection ends without releasing ends the copy as well.
start_embedding_server "$vellum" "$work/server.log"
/usr/bin/python3 "$source_dir/tests/ole/glib_client.py" "$work" --keep >/dev/null
wait_for server_ended || { echo "the embedding copy still runs after its client's connection ended" >&2; exit 1; }
echo "passed"
