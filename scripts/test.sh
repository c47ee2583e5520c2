#!/usr/bin/env bash
# Installs what is needed, builds Vellum and runs the whole test suite twice:
# once in a normal build and once with AddressSanitizer and
# UndefinedBehaviorSanitizer, where any sanitizer report fails the test.
# Then it builds every fuzz target and runs each for a bounded number of inputs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

scripts/build.sh build
(cd build && ctest --output-on-failure -j "$jobs")

scripts/build.sh build-asan -DVELLUM_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
# Programs the tests start (the editor, the installer) inherit these.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan-suppressions.txt"
(cd build-asan && ctest --output-on-failure -j "$jobs")

scripts/fuzz.sh
