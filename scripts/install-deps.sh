#!/usr/bin/env bash
# Installs what building and testing Vellum needs on Debian 12.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang
    qt6-base-dev qt6-base-dev-tools libqt6widgets6 libqt6printsupport6
    qt6-qpa-plugins libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth x11-utils x11-apps openbox shared-mime-info fonts-liberation fontconfig poppler-utils mscompress 7zip xdotool
    # The PDF printer tidies the files Qt writes with qpdf's library; qpdf checks them in tests.
    libqpdf-dev qpdf
    qt6-svg-dev libqt6svg6 dbus-daemon libglib2.0-bin python3-gi librsvg2-bin
    desktop-file-utils libxcb1-dev suckless-tools gir1.2-glib-2.0
    # The peers that the benchmarks in bench/ are measured against.
    enscript ghostscript l3afpad hyperfine valgrind
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
