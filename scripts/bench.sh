#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in Release (build-release/) and runs them: the evaluator against muParser on the
# graph workload, and the number text forms against std::to_chars / std::from_chars.
# Extra arguments go to Google Benchmark, e.g. scripts/bench.sh --benchmark_filter=Graph
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
CC=gcc CXX=g++ cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTREL_TESTS=OFF >/dev/null
cmake --build build-release -j2 --target vantrel_bench
exec build-release/bench/vantrel_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true "$@"
