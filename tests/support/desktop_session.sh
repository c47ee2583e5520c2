# The desktop session that the container's end-to-end tests run in, sourced
# by them after they set build, source_dir, tools and screenshot: the
# private session with a private X server, a window manager, a private
# session bus, and the editor's registration written once.

source "$source_dir/tests/support/session.sh"

# The screen as a PNG picture.
take_screenshot() {
    /usr/bin/python3 "$tools/xwd2png.py" "$screen_file" "$1"
}
fail() {
    echo "FAILED: $*" >&2
    cat "$work"/*.log >&2 || true
    [ -z "$screenshot" ] || take_screenshot "$screenshot"
    exit 1
}

unset QT_QPA_PLATFORM
start_x_server 1024x768x24
openbox >/dev/null 2>&1 &
pids+=($!)
# Windows are activated through the window manager: it must be up first.
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for wm_ready || fail "the window manager did not start"
start_bus

# One start of the editor away from the bus writes the registration.
DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus QT_QPA_PLATFORM=offscreen "$build/vellum" /NO &
first=$!
wait_for grep -q 'BusName' "$work/windows/REG.DAT" || fail "no registration was written"
kill "$first"; wait "$first" 2>/dev/null || true
