#!/usr/bin/env bash
# Start-up to a mapped window and wake-ups at rest, for the editor and its
# peers side by side, on a private Xvfb without a window manager.
#
#   bench/desktop/run.sh [BUILD_DIR] [ROUNDS]
#
# BUILD_DIR is a release build with -DVELLUM_BUILD_BENCH=ON (default
# build-bench). Each round starts every program once, in turn, with the same
# 60 KB text file; the medians of the rounds are printed. l3afpad is measured
# when it is installed. The wake-ups are the context switches of all the
# program's threads (/proc/PID/task/*/status) over 10 s, from 2 s after its
# window appeared.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build-bench}
rounds=${2:-11}
vellum=$build/vellum
bare=$build/bench/desktop/bare_qt_window
timer=$build/bench/desktop/map_timer
for f in "$vellum" "$bare" "$timer"; do
    [ -x "$f" ] || { echo "run.sh: $f is missing (build with -DVELLUM_BUILD_BENCH=ON)" >&2; exit 1; }
done

# On tmpfs, where fsync costs nothing: the start-up writes its settings files
# with fsyncs, whose cost depends on the disk traffic of other programs.
work=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
mkfifo "$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT
read -r number <"$work/display"
export DISPLAY=:$number
# The editor's own places, fresh: its settings, its channel, drive C:.
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run VELLUM_WINDIR=$work/windows VELLUM_DRIVE_C=$work/c
mkdir -p "$work/windows" "$work/c"

# A 60 KB text of lines of about 60 bytes.
text=$work/c/text.txt
while [ "$(stat -c %s "$text" 2>/dev/null || echo 0)" -lt 61440 ]; do
    echo "The quick brown fox jumps over the lazy dog, again and again." >>"$text"
done

names=(vellum bare_qt)
commands=("$vellum $text" "$bare $text")
if command -v l3afpad >/dev/null; then
    names+=(l3afpad)
    commands+=("l3afpad $text")
fi

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

declare -A startup
for ((r = 0; r < rounds; ++r)); do
    for i in "${!names[@]}"; do
        # shellcheck disable=SC2086
        startup[${names[$i]}]+="$("$timer" ${commands[$i]}) "
    done
done

switches() {
    cat /proc/"$1"/task/*/status 2>/dev/null |
        awk '/ctxt_switches/ {s += $2} END {print s + 0}'
}

printf '%-10s %12s %14s\n' program "start (ms)" "wake-ups/10 s"
for i in "${!names[@]}"; do
    # shellcheck disable=SC2086
    ${commands[$i]} >/dev/null 2>&1 &
    pid=$!
    sleep 2
    before=$(switches $pid)
    sleep 10
    after=$(switches $pid)
    kill $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
    ms=$(echo "${startup[${names[$i]}]}" | tr ' ' '\n' | grep . | median)
    printf '%-10s %12s %14s\n' "${names[$i]}" "$ms" "$((after - before))"
done
