#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package end to end: builds it in a build folder of its own, checks it with lintian, installs it
# with apt, checks the installed files with the desktop's validators, starts the installed
# /usr/bin/vantrel-calc under Xvfb (twice: the second start must show the first window and open none), and
# removes the package again.
# Installs and removes system packages: runs as root, or through sudo.
# Usage: tests/package/package_test.sh [BUILD_FOLDER]   (default build-package)
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build-package}
package=vantrel-calc
deb="$PWD/$build/${package}_1.0.0_amd64.deb"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
failures=0

check() {  # name, command...
    local name=$1
    shift
    if "$@"; then
        echo "ok   $name"
    else
        echo "FAIL $name"
        failures=$((failures + 1))
    fi
}

if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    echo "$package is already installed on this machine; this test installs and removes it, so it stops here"
    exit 1
fi

cmake -S . -B "$build" -G Ninja -DVANTREL_TESTS=OFF -DVANTREL_BENCH=OFF >/dev/null
rm -f "$deb"
cmake --build "$build" -j2 --target package

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
check "the package depends on the libraries the program links (computed)" grep -q 'libwebkit2gtk-4.1-0' <<<"$depends"
check "and on the TLS module the currency rates need" grep -q 'glib-networking' <<<"$depends"
# Debian's own package checks: an error fails the test, warnings are printed for the record.
check "lintian finds no errors in the package" lintian --fail-on error --tag-display-limit 0 "$deb"

remove_package() {
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y "$package" >/dev/null 2>&1 || true
}
trap remove_package EXIT
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$deb"

check "the program is installed in /usr/bin" test -x /usr/bin/vantrel-calc
check "the desktop entry is valid" desktop-file-validate /usr/share/applications/org.vantrel.Calc.desktop
check "the AppStream file is valid" appstreamcli validate --no-net /usr/share/metainfo/org.vantrel.Calc.metainfo.xml
check "the scalable icon is installed" test -s /usr/share/icons/hicolor/scalable/apps/org.vantrel.Calc.svg
for size in 16 24 32 48 64 128 256 512; do
    check "the ${size} px icon is a ${size} by ${size} PNG" \
        grep -q "PNG image data, $size x $size," <<<"$(file /usr/share/icons/hicolor/${size}x${size}/apps/org.vantrel.Calc.png)"
done
check "the licence is installed as Debian's machine-readable copyright file" \
    grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' /usr/share/doc/$package/copyright
check "the manual page is found" test "$(man -w vantrel-calc 2>/dev/null)" = /usr/share/man/man1/vantrel-calc.1.gz

check "the installed program runs as a desktop application" \
    python3 tests/host/e2e/desktop_test.py /usr/bin/vantrel-calc --installed

remove_package
trap - EXIT
check "removing the package takes the program away" test ! -e /usr/bin/vantrel-calc
check "and its desktop entry" test ! -e /usr/share/applications/org.vantrel.Calc.desktop

if [ "$failures" -ne 0 ]; then
    echo "package test: $failures failed"
    exit 1
fi
echo "package test: all passed"
