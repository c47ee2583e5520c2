#!/usr/bin/env bash
# Installs what is needed, builds Vellum and starts it. Arguments go to the
# editor's command line. Without a display, set QT_QPA_PLATFORM=offscreen or
# start this under xvfb-run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
exec build/vellum "$@"
