#!/usr/bin/env bash
# Quick Print of a 64,000-byte text to PDF as whole processes, beside
# `enscript | ps2pdf`: the desktop's Print action (`vellum-shell print FILE`)
# with no editor running, from its start until the finished PDF is in place,
# against the enscript pipeline from its start to its end. Interleaved
# rounds; the medians and their ratio are printed.
#
#   bench/print/whole.sh [BUILD_DIR] [ROUNDS]
#
# BUILD_DIR is a release build (default build-bench). The editor runs on
# Qt's offscreen platform; the printer writes the PDF, then rewrites it
# compactly and renames that over it, so the file is finished once it holds
# object streams. The editor is then ended: it stays open after a shell's
# print, as it should.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build-bench}
rounds=${2:-11}
shell=$build/platform/shell/vellum-shell
for f in "$build/vellum" "$shell"; do
    [ -x "$f" ] || { echo "whole.sh: $f is missing" >&2; exit 1; }
done
command -v enscript >/dev/null && command -v ps2pdf >/dev/null ||
    { echo "whole.sh: enscript and ps2pdf are needed (packages enscript, ghostscript)" >&2; exit 1; }

work=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'pkill -f "^$build/vellum $text"; rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
mkdir -p "$work/windows" "$work/c" "$work/pdf"
export XDG_RUNTIME_DIR=$work/run VELLUM_WINDIR=$work/windows VELLUM_DRIVE_C=$work/c
export HOME=$work XDG_CONFIG_HOME=$work/.config VELLUM_PDF_DIR=$work/pdf QT_QPA_PLATFORM=offscreen
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
text=$work/c/text.txt
while [ "$(stat -c %s "$text" 2>/dev/null || echo 0)" -lt 64000 ]; do
    printf 'The quick brown fox jumps over the lazy dog, again and again.\r\n' >>"$text"
done
truncate -s 64000 "$text"

# One start writes the registration that the Print action reads.
"$build/vellum" /NO >/dev/null 2>&1 &
first=$!
for _ in $(seq 100); do grep -q 'print' "$work/windows/REG.DAT" 2>/dev/null && break; sleep 0.1; done
kill "$first"; wait "$first" 2>/dev/null || true

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
now_ms() { date +%s%N | awk '{printf "%.1f", $1 / 1e6}'; }
finished() { grep -qs --binary-files=text '/ObjStm' "$work/pdf/"*.pdf; }

ours=()
peer=()
for ((r = 0; r < rounds; ++r)); do
    rm -f "$work/pdf/"*.pdf
    start=$(now_ms)
    "$shell" print "$text" >/dev/null 2>&1
    until finished; do sleep 0.002; done
    ours+=("$(awk -v a="$start" -v b="$(now_ms)" 'BEGIN {print b - a}')")
    pkill -f "^$build/vellum $text" || true
    for _ in $(seq 100); do pgrep -f "^$build/vellum $text" >/dev/null || break; sleep 0.05; done

    start=$(now_ms)
    enscript -q -p - "$text" | ps2pdf - "$work/enscript.pdf"
    peer+=("$(awk -v a="$start" -v b="$(now_ms)" 'BEGIN {print b - a}')")
done
ours_ms=$(printf '%s\n' "${ours[@]}" | median)
peer_ms=$(printf '%s\n' "${peer[@]}" | median)
echo "vellum-shell print, start to finished PDF: $ours_ms ms, $(stat -c %s "$work/pdf/"*.pdf) bytes"
echo "enscript | ps2pdf, whole pipeline:          $peer_ms ms, $(stat -c %s "$work/enscript.pdf") bytes"
awk -v a="$ours_ms" -v b="$peer_ms" 'BEGIN {printf "ratio: %.2f\n", a / b}'
