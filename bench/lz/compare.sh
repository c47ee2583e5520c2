#!/usr/bin/env bash
# Times whole-process expansion of a compressed file of a few megabytes with
# our szdd tool, Debian's msexpand and 7-Zip, and prints the compressed sizes
# that our compressor and mscompress reach on the same inputs.
#
#   bench/lz/compare.sh [path/to/szdd] [ROUNDS]
#
# Ours and 7-Zip run side by side in ROUNDS rounds (default 11), in turn
# first, 10 runs each per round; the figures are the medians of the rounds'
# medians (wall) and means (user, system). Both replace the output of the
# run before: ours by renaming its finished file over it, 7-Zip's through the
# shell's truncating redirection. msexpand, a thousand times slower, is timed
# once, with 3 runs. Needs mscompress (mscompress, msexpand) and hyperfine;
# 7zz (package 7zip) is used when installed.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
szdd=${1:-$root/build/platform/lz/szdd}
rounds=${2:-11}
[ -x "$szdd" ] || { echo "compare.sh: no szdd at $szdd (give its path)" >&2; exit 1; }
command -v mscompress >/dev/null && command -v msexpand >/dev/null ||
    { echo "compare.sh: mscompress and msexpand are needed (package mscompress)" >&2; exit 1; }
command -v hyperfine >/dev/null || { echo "compare.sh: hyperfine is needed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
size=$((4 * 1024 * 1024))

# Repeats the file's contents into the target until it has the size.
fill() {
    : >"$2"
    while [ "$(stat -c %s "$2")" -lt $size ]; do cat "$1" >>"$2"; done
    truncate -s $size "$2"
}

# Text: the project's own sources, repeated to the size. Binary: a shared
# library of the system. Random: incompressible data.
(cd "$root" && git ls-files -z '*.cpp' '*.h' '*.md' | xargs -0 cat) >"$work/sources"
fill "$work/sources" "$work/text"
fill "$(ls /usr/lib/x86_64-linux-gnu/libQt6Core.so.6 /usr/bin/cmake 2>/dev/null | head -n 1)" \
    "$work/binary"
head -c $size /dev/urandom >"$work/random"

printf '%-8s %10s %12s %12s %8s\n' input bytes ours mscompress saved
for name in text binary random; do
    "$szdd" compress "$work/$name" "$work/$name.ours"
    (cd "$work" && mscompress "$name")
    ours=$(stat -c %s "$work/$name.ours")
    theirs=$(stat -c %s "$work/${name}_")
    printf '%-8s %10d %12d %12d %7.2f%%\n' "$name" $size "$ours" "$theirs" \
        "$(echo "scale=4; 100 * ($theirs - $ours) / $theirs" | bc)"
done
echo

file="$work/text.ours"
expand_ours="'$szdd' expand '$file' '$work/out.ours'"
expand_ms="msexpand < '$file' > '$work/out.ms'"
expand_7z="7zz e -tMsLZ -so '$file' > '$work/out.7z' 2>/dev/null"
check() {
    for out in ours ms 7z; do
        if [ -f "$work/out.$out" ] && ! cmp -s "$work/out.$out" "$work/text"; then
            echo "out.$out differs!"
        fi
    done
}
hyperfine --warmup 1 --runs 3 "$expand_ms"
command -v 7zz >/dev/null || { hyperfine --warmup 3 --runs 20 "$expand_ours"; check; exit 0; }

median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
: >"$work/rounds"
for ((r = 0; r < rounds; ++r)); do
    order=("$expand_ours" "$expand_7z")
    ((r % 2)) && order=("$expand_7z" "$expand_ours")
    hyperfine --style none --warmup 2 --runs 10 --export-json "$work/round.json" "${order[@]}" >/dev/null
    # One line per command: ours or 7zz, then the median wall, mean user and mean system time in ms.
    python3 -c '
import json, sys
for r in json.load(open(sys.argv[1]))["results"]:
    tool = "7zz" if r["command"].startswith("7zz") else "ours"
    print(tool, r["median"] * 1000, r["user"] * 1000, r["system"] * 1000)' "$work/round.json" >>"$work/rounds"
done
printf '\n%d rounds, medians (ms):\n%-6s %8s %8s %8s\n' "$rounds" tool wall user system
for tool in ours 7zz; do
    printf '%-6s' "$tool"
    for column in 2 3 4; do
        printf ' %8.2f' "$(awk -v t="$tool" -v c="$column" '$1 == t {print $c}' "$work/rounds" | median)"
    done
    echo
done
wall() { awk -v t="$1" '$1 == t {print $2}' "$work/rounds" | median; }
awk -v a="$(wall ours)" -v b="$(wall 7zz)" 'BEGIN {printf "ratio (wall, ours / 7zz): %.2f\n", a / b}'
check
