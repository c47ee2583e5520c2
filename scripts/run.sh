#!/usr/bin/env bash
# Installs what is needed, builds the editor and its help viewer (and nothing
# else: the tests are built by scripts/test.sh) and starts it. Arguments go to
# the editor's command line. Without a display, set QT_QPA_PLATFORM=offscreen
# or start this under xvfb-run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target vellum vellum-help
exec build/vellum "$@"
