#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian package the project needs. Safe to run again: apt-get skips what is there.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ clang-14 libclang-rt-14-dev llvm-14 pkg-config git
  # engines
  libgmp-dev nlohmann-json3-dev
  # window shell: GTK 3, WebKitGTK, libsoup 3, Brotli
  libwebkit2gtk-4.1-dev libgtk-3-dev libsoup-3.0-dev libbrotli-dev glib-networking
  # the lettering: Liberation Mono is metric-compatible with Courier New, which Debian does not ship;
  # DejaVu Sans and DejaVu Sans Mono draw the keys' "⌫" and subscript digits
  fonts-liberation2 fonts-dejavu-core
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev nodejs
  # window shell tests: web driver, virtual display and its tools, throw-away TLS certificate
  webkit2gtk-driver xvfb xdotool imagemagick x11-utils xcompmgr openbox openssl python3
  # the desktop clipboard as copy and paste reach it
  xclip
  # desktop integration: icons drawn from the SVG, the Debian package and its checks, a private session
  # bus, the accessibility bus and its Python client, a headless Wayland compositor; lintian checks the
  # package and groff the manual page
  librsvg2-bin dpkg-dev file desktop-file-utils appstream lintian groff-base dbus libglib2.0-bin at-spi2-core
  python3-pyatspi
  weston
  # the screen reader the accessibility end-to-end test listens to, and its speech server (the test uses
  # speech-dispatcher's dummy output: no sound card is needed)
  orca speech-dispatcher
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
