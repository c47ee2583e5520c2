# The desktop session that the container's end-to-end tests run in, sourced
# by them after they set build, source_dir, tools and screenshot: a folder of
# their own with the editor's Windows directory, drive C: and runtime folder,
# a private X server with a window manager, a private session bus, and the
# editor's registration written once. Every process started goes into pids
# and ends with the script.

work=$(mktemp -d)
pids=()
# Every process goes, and is waited for (a bounded time) before its files;
# a server that the script did not start may still be removing its socket.
cleanup() {
    set +e
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${pids[@]}"; do
        for _ in $(seq 50); do [ -e "/proc/$pid" ] || break; sleep 0.1; done
    done
    rm -rf "$work" 2>/dev/null || { sleep 1; rm -rf "$work"; }
    return 0
}
trap cleanup EXIT
# The screen as a PNG picture.
take_screenshot() {
    xwd -root -silent >"$work/screen.xwd"
    /usr/bin/python3 "$tools/xwd2png.py" "$work/screen.xwd" "$1"
}
fail() {
    echo "FAILED: $*" >&2
    cat "$work"/*.log >&2 || true
    [ -z "$screenshot" ] || take_screenshot "$screenshot"
    exit 1
}
# Runs the command until it succeeds, for at most 40 seconds.
wait_for() {
    for _ in $(seq 200); do "$@" >/dev/null 2>&1 && return 0; sleep 0.2; done
    return 1
}

mkdir -p "$work/windows" "$work/runtime" "$work/c"
chmod 700 "$work/runtime"
export VELLUM_WINDIR=$work/windows XDG_RUNTIME_DIR=$work/runtime HOME=$work
export VELLUM_DRIVE_C=$work/c XDG_CONFIG_HOME=$work/.config
unset QT_QPA_PLATFORM

# A display of its own: Xvfb chooses a free number and tells it, in either
# order with the line that gives the server's process.
exec 4< <(Xvfb -displayfd 1 -noreset -screen 0 1024x768x24 -nolisten tcp 2>/dev/null & echo "pid $!")
read -r -t 60 first <&4
read -r -t 60 second <&4
for line in "$first" "$second"; do
    case $line in pid*) pids+=("${line#pid }") ;; *) export DISPLAY=:$line ;; esac
done
openbox >/dev/null 2>&1 &
pids+=($!)
# Windows are activated through the window manager: it must be up first.
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for wm_ready || fail "the window manager did not start"
exec 3< <(dbus-daemon --session --nofork --print-address=1 --print-pid=1)
read -r -t 60 address <&3
read -r -t 60 bus_pid <&3
pids+=("$bus_pid")
export DBUS_SESSION_BUS_ADDRESS=$address

# One start of the editor away from the bus writes the registration.
DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus QT_QPA_PLATFORM=offscreen "$build/vellum" /NO &
first=$!
wait_for grep -q 'BusName' "$work/windows/REG.DAT" || fail "no registration was written"
kill "$first"; wait "$first" 2>/dev/null || true
