#!/usr/bin/env bash
# Builds every fuzz target with clang into build-fuzz and runs each on its
# seeds and a bounded number of new inputs: fuzz.sh [runs per target].
# A target that crashes, leaks or breaks one of its checks fails the run;
# what it found is kept in build-fuzz/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-2000}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DVELLUM_BUILD_FUZZ=ON -DVELLUM_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz --target fuzz_all -j "$(nproc)"

passed=0
failed=0
for seeds in fuzz/*/corpus; do
    name=$(basename "$(dirname "$seeds")")
    fuzzer=build-fuzz/fuzz/$name/${name}_fuzzer
    findings=build-fuzz/findings/$name
    work=$(mktemp -d)
    rm -rf "$findings"
    mkdir -p "$findings"
    if "$fuzzer" -runs="$runs" -max_total_time=30 -max_len=4096 -artifact_prefix="$findings/" \
        "$work" "$seeds" >"$findings/log.txt" 2>&1; then
        echo "fuzz $name: $(grep -o 'Done [0-9]* runs' "$findings/log.txt" || echo 'done')"
        passed=$((passed + 1))
    else
        echo "fuzz $name: FAILED, see $findings"
        tail -n 40 "$findings/log.txt"
        failed=$((failed + 1))
    fi
    rm -rf "$work"
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
