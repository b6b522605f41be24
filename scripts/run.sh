#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the calculator and starts it on the desktop.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
CC=gcc CXX=g++ cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j2 --target vantrel-calc
exec build/src/host/vantrel-calc
