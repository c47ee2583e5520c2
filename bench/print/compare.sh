#!/usr/bin/env bash
# Quick Print of a 64,000-byte text to PDF beside `enscript | ps2pdf` of the
# same text, interleaved, and the sizes of the two PDFs.
#
#   bench/print/compare.sh [BUILD_DIR] [ROUNDS]
#
# BUILD_DIR is a release build with -DVELLUM_BUILD_BENCH=ON (default
# build-bench). The editor's time is print_bench's BM_QuickPrint: one Quick
# Print command in the running editor (layout, drawing and the PDF written),
# the median of its repetitions; the peer's is the whole pipeline as a shell
# runs it, the median of the rounds. print_bench's preview figure is printed
# as well. Needs enscript and ghostscript (ps2pdf).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build-bench}
rounds=${2:-11}
bench=$build/bench/print/print_bench
[ -x "$bench" ] || { echo "compare.sh: no $bench (build with -DVELLUM_BUILD_BENCH=ON)" >&2; exit 1; }
command -v enscript >/dev/null && command -v ps2pdf >/dev/null ||
    { echo "compare.sh: enscript and ps2pdf are needed (packages enscript, ghostscript)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
text=$work/text.txt
while [ "$(stat -c %s "$text" 2>/dev/null || echo 0)" -lt 64000 ]; do
    printf 'The quick brown fox jumps over the lazy dog, again and again.\r\n' >>"$text"
done
truncate -s 64000 "$text"

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
now_ms() { date +%s%N | awk '{printf "%.1f", $1 / 1e6}'; }

peer=()
ours=()
preview=()
for ((r = 0; r < rounds; ++r)); do
    start=$(now_ms)
    enscript -q -p - "$text" | ps2pdf - "$work/enscript.pdf"
    peer+=("$(awk -v a="$start" -v b="$(now_ms)" 'BEGIN {print b - a}')")
    VELLUM_BENCH_TEXT=$text "$bench" --benchmark_out="$work/out.json" >/dev/null 2>&1
    read -r quick view bytes < <(python3 -c '
import json, sys
runs = {b["name"]: b for b in json.load(open(sys.argv[1]))["benchmarks"]}
q, p = runs["BM_QuickPrint"], runs["BM_PrintPreviewToFirstPage"]
print(q["real_time"], p["real_time"], int(q["pdf_bytes"]))' "$work/out.json")
    ours+=("$quick")
    preview+=("$view")
done
ours_ms=$(printf '%s\n' "${ours[@]}" | median)
peer_ms=$(printf '%s\n' "${peer[@]}" | median)
preview_ms=$(printf '%s\n' "${preview[@]}" | median)
peer_bytes=$(stat -c %s "$work/enscript.pdf")
echo "Quick Print (in the editor): $ours_ms ms, PDF $bytes bytes"
echo "enscript | ps2pdf (whole):   $peer_ms ms, PDF $peer_bytes bytes"
echo "Print Preview to its first page: $preview_ms ms"
awk -v a="$ours_ms" -v b="$peer_ms" -v c="$bytes" -v d="$peer_bytes" \
    'BEGIN {printf "ratios: time %.2f, size %.2f\n", a / b, c / d}'
