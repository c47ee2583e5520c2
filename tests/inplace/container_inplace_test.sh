#!/usr/bin/env bash
# In-place editing as a user does it, on a private X server with a window
# manager and a private session bus: the container inserts a Text File
# object, a double-click activates it in place (its window in the page, its
# toolbar in the container's frame), typed keys and the in-place keys edit
# its text, Copy on its toolbar reaches its view, dragging a handle resizes
# it, and Escape ends the activation with the edited text in the picture.
# The object's window shows even where the server's own window lies under it.
# Usage: container_inplace_test.sh BUILD_DIR SOURCE_DIR [SCREENSHOT.png]
set -euo pipefail
build=$1
source_dir=$2
screenshot=${3:-}
tools=$source_dir/tests/container
source "$source_dir/tests/support/desktop_session.sh"

window() { xdotool search --name "$1" 2>/dev/null | head -1; }
pictures() { /usr/bin/python3 "$tools/picture_text.py" "$work/doc.vcd"; }
doc_pictures_are() { [ "$(pictures)" = "$1" ]; }
# The object's window inside the container, as "id width height x y" (screen position).
object_window() {
    local id
    id=$(xwininfo -tree -id "$container_window" | sed -n 's/^ *\(0x[0-9a-f]*\) "Vellum": .*/\1/p' | head -1)
    [ -n "$id" ] || return 1
    xwininfo -id "$id" | awk -v id="$id" '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print id, w, h, x, y}'
}
no_object_window() { ! object_window; }
# Whether the object's window is really on the screen: its hatched border
# with the handles, round the white page of its text.
object_is_drawn() {
    local _ width height x y dark light
    read -r _ width height x y < <(object_window) || return 1
    read -r dark light < <(/usr/bin/python3 "$tools/border_shares.py" "$screen_file" \
        "$x" "$y" "$width" "$height" 6)
    echo "border dark $dark%, inside light $light%"
    [ "$dark" -ge 10 ] && [ "$light" -ge 50 ]
}
# The top of the page on the screen: lower while the object's tools take room above it.
page_top() { xwininfo -id "$page" | awk '/Absolute upper-left Y/ {print $4}'; }
page_is_idle() { [ "$(page_top)" = "$page_top_idle" ]; }
page_is_lowered() { [ "$(page_top)" -gt "$page_top_idle" ]; }
name=org.compound.Class_5A1E7C013B2D4E6F9A116C2E0B7D4101
owner_pid() {
    gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
        -m org.freedesktop.DBus.GetConnectionUnixProcessID "$name" 2>/dev/null |
        sed -n 's/^(uint32 \([0-9]*\),)$/\1/p'
}
# The server's windows directly in the container's frame: its toolbar strip.
toolbar_strips() { xwininfo -children -id "$container_window" | grep -c '("vellum" "vellum")' || true; }

"$build/container/vellum-container" "$work/doc.vcd" >"$work/container.log" 2>&1 &
container=$!
pids+=("$container")
wait_for window "Vellum Container" || fail "the container did not open"
container_window=$(window "Vellum Container")
xdotool windowactivate --sync "$container_window"
xdotool key ctrl+i
wait_for window "Insert Object" || fail "no Insert Object dialog"
xdotool key Return
wait_for window "Vellum - " || fail "the server's window did not open"
# The server's own main window lies under the object's place, as it often
# does: the object's window must still show.
xdotool windowmove --sync "$(window "Vellum - ")" 0 0
xdotool windowmove --sync "$container_window" 100 100
xdotool windowactivate --sync "$container_window"
sleep 0.5

# A double-click on the object's picture activates it in place.
xdotool mousemove --window "$container_window" 120 45 click --repeat 2 --delay 80 1
wait_for object_window || fail "the object did not become active in place"
[ "$(toolbar_strips)" = 1 ] || fail "no toolbar in the container's frame"
wait_for object_is_drawn || fail "the object's window is not drawn on the screen"

# Typed keys and the in-place keys act on the object's text.
xdotool type --delay 30 "alpha beta"
xdotool key --delay 50 shift+Left shift+Left shift+Left shift+Left ctrl+x
xdotool key --delay 50 ctrl+z End F5
xdotool key --delay 50 shift+Left shift+Left shift+Left shift+Left ctrl+Insert End shift+Insert
xdotool key --delay 50 alt+BackSpace
# Copy on the object's toolbar (its second button) copies the selection.
xdotool key --delay 50 Home shift+Right shift+Right shift+Right shift+Right shift+Right
# The button is enabled once the toolbar has seen the selection.
sleep 0.5
xdotool mousemove --window "$container_window" 42 33 click 1
sleep 0.5
xdotool key --delay 50 End ctrl+v
sleep 0.5

# Dragging the bottom right handle makes the object wider.
read -r _ width height x y < <(object_window)
xdotool mousemove $((x + width - 3)) $((y + height - 3)) mousedown 1
xdotool mousemove_relative --sync 30 10
xdotool mousemove_relative --sync 30 10
xdotool mouseup 1
wait_for sh -c "[ \$(xwininfo -id $(object_window | cut -d' ' -f1) | awk '/Width:/ {print \$2}') -eq $((width + 60)) ]" ||
    fail "the drag did not resize the object"
[ -z "$screenshot" ] || take_screenshot "$screenshot"

# Escape ends the activation: no object window, no toolbar, the new picture.
page=$(xwininfo -tree -id "$(object_window | cut -d' ' -f1)" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
xdotool key Escape
wait_for no_object_window || fail "Escape did not end the activation"
[ "$(toolbar_strips)" = 0 ] || fail "the toolbar stayed in the container's frame"
xdotool windowactivate --sync "$container_window"
xdotool key ctrl+s
wait_for doc_pictures_are "embed alpha betaalpha" || fail "picture: $(pictures)"
page_top_idle=$(page_top)

# The same object is activated again, and its server killed while it is
# active: the activation ends with the room for its tools, and the next
# double-click activates it in a new server.
xdotool mousemove --window "$container_window" 120 45 click --repeat 2 --delay 80 1
wait_for object_window || fail "the object did not become active in place a second time"
wait_for page_is_lowered || fail "no room was made for the object's tools"
server=$(owner_pid)
[ -n "$server" ] || fail "no server owns the class"
kill -KILL "$server"
wait_for no_object_window || fail "the object's window stayed after its server was killed"
wait_for page_is_idle || fail "the room for the killed server's tools stayed"
xdotool windowactivate --sync "$container_window"
xdotool mousemove --window "$container_window" 120 45 click --repeat 2 --delay 80 1
wait_for object_window || fail "the object was not activated in a new server"
pids+=("$(owner_pid)")

# The container closed (File, Exit) while the object is active in place
# saves the object's text and ends cleanly.
xdotool key ctrl+End
xdotool type --delay 30 " gamma"
xdotool windowactivate --sync "$container_window"
xdotool mousemove --window "$container_window" 20 8 click 1
sleep 0.5
xdotool key x
wait_for window "^Save Changes$" || fail "closing a modified document did not ask"
xdotool windowactivate --sync "$(window "^Save Changes$")"
xdotool key Return
wait_for test ! -e "/proc/$container" || fail "the container did not close"
wait "$container" || fail "the container failed as it closed with an object active in place"
doc_pictures_are "embed alpha betaalpha gamma" || fail "picture at the close: $(pictures)"
echo passed
