#!/usr/bin/env bash
# The container as a user drives it, on a private X server with a window
# manager and a private session bus: Insert Object starts the editor for
# embedding, text typed in the editor's window reaches the container's
# picture, the document saves, closes (the embedding copy ends) and reopens
# with the same picture; then Copy of a range in a running editor and Paste
# Link in the container show that range, and editing it updates the
# container.
# Usage: container_flow_test.sh BUILD_DIR SOURCE_DIR [SCREENSHOT.png]
set -euo pipefail
build=$1
source_dir=$2
screenshot=${3:-}
tools=$source_dir/tests/container
source "$source_dir/tests/support/desktop_session.sh"

name=org.compound.Class_5A1E7C013B2D4E6F9A116C2E0B7D4101
owner_pid() {
    gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
        -m org.freedesktop.DBus.GetConnectionUnixProcessID "$name" 2>/dev/null |
        sed -n 's/^(uint32 \([0-9]*\),)$/\1/p'
}
# The first window whose name matches; fails when there is none.
window() {
    local id
    id=$(xdotool search --name "$1" 2>/dev/null | head -1)
    [ -n "$id" ] && echo "$id"
}
activate() {
    local id
    wait_for window "$1" || fail "no window named $1"
    id=$(window "$1")
    xdotool windowactivate --sync "$id"
    sleep 0.5
}
pictures() { /usr/bin/python3 "$tools/picture_text.py" "$work/doc.vcd"; }
doc_pictures_are() { [ "$(pictures)" = "$1" ]; }

# Insert a new Text File object: the server starts with /Embedding.
"$build/container/vellum-container" "$work/doc.vcd" >"$work/container.log" 2>&1 &
container=$!
pids+=("$container")
wait_for window "Vellum Container" || fail "the container did not open"
activate "Vellum Container"
xdotool key ctrl+i
wait_for window "Insert Object" || fail "no Insert Object dialog"
xdotool key Return
wait_for window "Vellum - " || fail "the server's window did not open"
server=$(owner_pid)
[ -n "$server" ] && grep -q -- "/Embedding" "/proc/$server/cmdline" || fail "no embedding server"
activate "Vellum - "
xdotool type --delay 20 "Typed in the server"
sleep 1
# The changed object makes the document modified: closing asks, and Cancel keeps it open.
activate "Vellum Container"
xdotool key ctrl+q
wait_for window "^Save Changes$" || fail "closing a modified document did not ask"
activate "^Save Changes$"
xdotool key Escape
sleep 1
kill -0 "$container" || fail "Cancel did not keep the container open"
activate "Vellum Container"
xdotool key ctrl+s
wait_for doc_pictures_are "embed Typed in the server" || fail "picture: $(pictures)"

# Closed, the container releases the object and the embedding copy ends.
xdotool key ctrl+q
wait_for test ! -e "/proc/$container" || fail "the container did not close"
wait_for test ! -e "/proc/$server" || fail "the embedding copy still runs"

# Reopened, the document shows the same picture, now drawn by a new server.
rm -f "$work/doc.vcd.bak"
"$build/container/vellum-container" "$work/doc.vcd" >>"$work/container.log" 2>&1 &
container=$!
pids+=("$container")
wait_for window "doc.vcd - Vellum Container" || fail "the container did not reopen"
wait_for owner_pid || fail "no server for the reopened document"
pids+=("$(owner_pid)")
activate "Vellum Container"
xdotool key ctrl+s
wait_for doc_pictures_are "embed Typed in the server" || fail "reopened: $(pictures)"
xdotool key ctrl+q
wait_for test ! -e "/proc/$container" || fail "the container did not close"
wait_for sh -c '! gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
    -m org.freedesktop.DBus.NameHasOwner '"$name"' | grep -q true' || fail "server stayed"

# A running editor: Copy of "beta", then Paste Link in the container.
printf 'alpha beta gamma delta' >"$work/c/LINK.TXT"
"$build/vellum" "$work/c/LINK.TXT" >"$work/editor.log" 2>&1 &
pids+=($!)
wait_for window "LINK.TXT" || fail "the editor did not open the file"
wait_for owner_pid || fail "the editor serves no class"
"$build/container/vellum-container" "$work/doc.vcd" >>"$work/container.log" 2>&1 &
container=$!
pids+=("$container")
wait_for window "doc.vcd - Vellum Container" || fail "the container did not reopen"
activate "LINK.TXT"
xdotool key ctrl+Home
for _ in 1 2 3 4 5 6; do xdotool key Right; done
for _ in 1 2 3 4; do xdotool key shift+Right; done
xdotool key ctrl+c
sleep 0.5
activate "Vellum Container"
xdotool key ctrl+shift+v
sleep 1
xdotool key ctrl+s
wait_for doc_pictures_are "$(printf 'embed Typed in the server\nlink beta')" ||
    fail "after Paste Link: $(pictures)"

# Editing the range in the editor updates the container.
editor=$(owner_pid)
activate "LINK.TXT"
xdotool type --delay 20 "BETA"
sleep 1
activate "Vellum Container"
[ -z "$screenshot" ] || take_screenshot "$screenshot"
xdotool key ctrl+s
wait_for doc_pictures_are "$(printf 'embed Typed in the server\nlink BETA')" ||
    fail "after the edit: $(pictures)"

# A server that dies leaves the container working with the last pictures.
kill -9 "$editor"
wait "$editor" 2>/dev/null || true
xdotool key ctrl+s
sleep 1
doc_pictures_are "$(printf 'embed Typed in the server\nlink BETA')" ||
    fail "after the server died: $(pictures)"
kill -0 "$container" || fail "the container ended with its server"

# Shown again, the embedding gets a new server; typing there and closing
# the window at once (before the delayed update) still reaches the container.
xdotool key Home Return
wait_for window "Vellum - " || fail "the object did not open again"
wait_for owner_pid && pids+=("$(owner_pid)")
activate "Vellum - "
xdotool key ctrl+End
xdotool type --delay 20 " again"
xdotool key ctrl+k
sleep 1
activate "doc.vcd - Vellum Container"
xdotool key ctrl+s
wait_for doc_pictures_are "$(printf 'embed Typed in the server again\nlink BETA')" ||
    fail "after closing the object's window: $(pictures)"
xdotool key ctrl+q
wait_for test ! -e "/proc/$container" || fail "the container did not close"

# A linked file that is gone is reported, and the link keeps its picture.
rm "$work/c/LINK.TXT"
"$build/container/vellum-container" "$work/doc.vcd" >"$work/container.log" 2>&1 &
container=$!
pids+=("$container")
wait_for grep -q "cannot be found" "$work/container.log" || fail "no message for the missing file"
wait_for owner_pid && pids+=("$(owner_pid)")
wait_for window "^Vellum Container$" || fail "the message box did not show"
activate "^Vellum Container$"
xdotool key Return
activate "doc.vcd - Vellum Container"
xdotool key ctrl+s
wait_for doc_pictures_are "$(printf 'embed Typed in the server again\nlink BETA')" ||
    fail "after the missing file: $(pictures)"
echo passed
