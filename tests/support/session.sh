# The private session that the scripted tests run in, sourced by them: a
# folder of their own with the editor's Windows directory, drive C: and
# runtime folder, and helpers to start a private X server, a private session
# bus and the editor started for embedding. Every process started goes into
# pids and ends with the script; its files go after it.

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
# Runs the command until it succeeds, for at most 40 seconds.
wait_for() {
    for _ in $(seq 200); do "$@" >/dev/null 2>&1 && return 0; sleep 0.2; done
    return 1
}

mkdir -p "$work/windows" "$work/runtime" "$work/c"
chmod 700 "$work/runtime"
export VELLUM_WINDIR=$work/windows XDG_RUNTIME_DIR=$work/runtime HOME=$work
export VELLUM_DRIVE_C=$work/c XDG_CONFIG_HOME=$work/.config

# A display of its own: Xvfb chooses a free number and tells it, in either
# order with the line that gives the server's process. It does not reset
# when its last client leaves, which would end it in the middle of a test.
# Its screen is also a file, $screen_file, an XWD picture of what is shown:
# the X server's own screen dump (xwd -root) shows a window black wherever
# another window of the same program lies under it.
start_x_server() {
    local first second line
    mkdir -p "$work/fb"
    screen_file=$work/fb/Xvfb_screen0
    exec 4< <(Xvfb -displayfd 1 -noreset -fbdir "$work/fb" -screen 0 "$1" -nolisten tcp 2>/dev/null &
        echo "pid $!")
    read -r -t 60 first <&4
    read -r -t 60 second <&4
    for line in "$first" "$second"; do
        case $line in pid*) pids+=("${line#pid }") ;; *) export DISPLAY=:$line ;; esac
    done
}

# The bus prints its address and process id once it listens.
start_bus() {
    local address bus_pid
    exec 3< <(dbus-daemon --session --nofork --print-address=1 --print-pid=1)
    read -r -t 60 address <&3
    read -r -t 60 bus_pid <&3
    pids+=("$bus_pid")
    export DBUS_SESSION_BUS_ADDRESS=$address
}

# The Text File class's factory on the bus.
text_class=5A1E7C013B2D4E6F9A116C2E0B7D4101
text_factory=org.compound.Class_$text_class
factory_on_bus() {
    gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
        -m org.freedesktop.DBus.NameHasOwner "$text_factory" 2>/dev/null | grep -q true
}
# Starts the editor for embedding (program, log) and waits until its
# factories are on the bus; its process is in server_pid.
start_embedding_server() {
    "$1" /Embedding >>"$2" 2>&1 &
    server_pid=$!
    pids+=("$server_pid")
    wait_for factory_on_bus || { echo "the editor's factories did not come on the bus" >&2; return 1; }
}
