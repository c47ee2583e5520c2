#!/usr/bin/env bash
# Takes the README's pictures of the main window, the About box and the Page
# Setup dialog on a private X server (Xvfb), with the program's own rendering
# of its windows.
# Usage: scripts/screenshots.sh [build-directory]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target app_screenshots
mkdir -p docs/screenshots
VELLUM_SCREENSHOT_DIR="$PWD/docs/screenshots" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" "$build/tests/app/app_screenshots"
ls -l docs/screenshots
