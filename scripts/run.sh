#!/usr/bin/env bash
# Builds the calculator and starts it. The window is still being built; until it lands this starts
# vantrel-eval, the command-line calculator on the same calculation core.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
CC=gcc CXX=g++ cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j2 --target vantrel-eval

echo "The calculator window is not built yet: starting vantrel-eval, the command-line calculator." >&2
exec build/tools/vantrel-eval
