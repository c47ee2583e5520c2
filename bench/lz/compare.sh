#!/usr/bin/env bash
# Times whole-process expansion of a compressed file of a few megabytes with
# our szdd tool, Debian's msexpand and 7-Zip, and prints the compressed sizes
# that our compressor and mscompress reach on the same inputs.
#
#   bench/lz/compare.sh [path/to/szdd]
#
# Needs mscompress (mscompress, msexpand); 7zz (package 7zip) and hyperfine
# are used when installed.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
szdd=${1:-$root/build/platform/lz/szdd}
[ -x "$szdd" ] || { echo "compare.sh: no szdd at $szdd (give its path)" >&2; exit 1; }
command -v mscompress >/dev/null && command -v msexpand >/dev/null ||
    { echo "compare.sh: mscompress and msexpand are needed (package mscompress)" >&2; exit 1; }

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
commands=("$expand_ours" "$expand_ms")
command -v 7zz >/dev/null && commands+=("$expand_7z")

if command -v hyperfine >/dev/null; then
    hyperfine --warmup 3 --runs 20 "${commands[@]}"
else
    for c in "${commands[@]}"; do
        start=$(date +%s%N)
        for _ in $(seq 20); do bash -c "$c"; done
        end=$(date +%s%N)
        printf '%8.2f ms  %s\n' "$(echo "scale=2; ($end - $start) / 20000000" | bc)" "$c"
    done
fi
for out in ours ms 7z; do
    [ -f "$work/out.$out" ] && { cmp -s "$work/out.$out" "$work/text" || echo "out.$out differs!"; }
done
