#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The one command that builds everything and passes every test, on a fresh Debian 12 / Ubuntu machine:
#   1. installs the packages the project needs (scripts/setup.sh; uses sudo when not root)
#   2. g++ build (build/) and every ctest test: unit tests, the Node.js comparisons, long inputs
#   then the Debian package (build-package/): built, installed with apt, validated, started twice, removed
#   3. clang AddressSanitizer + UndefinedBehaviorSanitizer build (build-asan/) and the same tests
#   4. libFuzzer build (build-fuzz/): each fuzz target on a fresh copy of its seed corpus, then the
#      evaluator and the host's request handling on a few megabyte-long inputs
# Exits non-zero at the first failing stage; the last line says which, or that all passed.
# VANTREL_FUZZ_SECONDS sets the evaluator's fuzzing time (default 30; the number forms get half).
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=2
fuzz_seconds=${VANTREL_FUZZ_SECONDS:-30}
symbolizer=/usr/lib/llvm-14/bin/llvm-symbolizer
[ -x "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH="$symbolizer"
export UBSAN_OPTIONS=print_stacktrace=1

summary=()
started=$SECONDS

finish() {
    local verdict=$1
    echo
    echo "=== Summary"
    printf '  %s\n' "${summary[@]}"
    echo "scripts/test.sh: $verdict in $((SECONDS - started)) s"
}

stage() {
    local name=$1
    shift
    echo
    echo "=== $name"
    local begin=$SECONDS
    if "$@"; then
        summary+=("$(printf '%-26s passed  %4d s' "$name" $((SECONDS - begin)))")
    else
        summary+=("$(printf '%-26s FAILED  %4d s' "$name" $((SECONDS - begin)))")
        finish "FAILED at stage '$name'"
        exit 1
    fi
}

configure() {  # build directory, C compiler, C++ compiler, extra cmake options
    local dir=$1 cc=$2 cxx=$3
    shift 3
    CC=$cc CXX=$cxx cmake -S . -B "$dir" -G Ninja "$@"
}

build_gcc() {
    configure build gcc g++ && cmake --build build -j"$jobs"
}

build_sanitized() {
    configure build-asan clang-14 clang++-14 -DVANTREL_SANITIZE=ON -DVANTREL_BENCH=OFF &&
        cmake --build build-asan -j"$jobs"
}

build_fuzz() {
    configure build-fuzz clang-14 clang++-14 -DVANTREL_FUZZ=ON -DVANTREL_TESTS=OFF -DVANTREL_BENCH=OFF &&
        cmake --build build-fuzz -j"$jobs" --target evaluator_fuzz number_forms_fuzz prog_calc_fuzz host_requests_fuzz kept_files_fuzz
}

# Runs a fuzz target on a fresh copy of its seed corpus; its chatter goes to a log, shown on failure.
fuzz_target() {  # target, corpus name, seconds, extra libFuzzer options
    local target=$1 corpus=$2 seconds=$3
    shift 3
    local work=build-fuzz/run/$corpus
    rm -rf "$work" && mkdir -p "$work/corpus" "$work/artifacts" && cp fuzz/corpus/"$corpus"/* "$work/corpus/" || return 1
    if ! build-fuzz/fuzz/"$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$@" "$work/corpus" >"$work/log" 2>&1; then
        tail -n 60 "$work/log"
        echo "The failing input is in $work/artifacts/"
        return 1
    fi
    grep -E '^Done|new_units_added' "$work/log" || true
}

repeat() {  # text, count: the text written count times, without line breaks
    awk -v text="$1" -v count="$2" 'BEGIN { for (i = 0; i < count; i++) printf "%s", text }'
}

# Megabyte-long texts that a fuzzer limited to short inputs never builds: deep nesting must fail cleanly.
long_inputs() {
    local dir=build-fuzz/run/long-inputs
    rm -rf "$dir" && mkdir -p "$dir" || return 1
    repeat '(' 1000000 >"$dir/open-parentheses"
    { repeat '(' 1000000; printf 1; repeat ')' 1000000; } >"$dir/balanced-parentheses"
    { repeat '- ' 1000000; printf 5; } >"$dir/spaced-prefixes"
    { repeat '~' 1000000; printf 5; } >"$dir/tilde-run"
    repeat '-' 1000000 >"$dir/minus-run"
    { repeat '2**' 300000; printf 1; } >"$dir/power-chain"
    repeat 'Math.sin(' 100000 >"$dir/open-calls"
    { repeat '1+' 500000; printf 1; } >"$dir/long-sum"
    { printf '0.'; repeat 0 1000000; printf '1e1000001'; } >"$dir/long-numeral"
    build-fuzz/fuzz/evaluator_fuzz "$dir"/* >"$dir/evaluator.log" 2>&1 || { tail -n 60 "$dir/evaluator.log"; return 1; }
    grep '^Executed' "$dir/evaluator.log"
    build-fuzz/fuzz/number_forms_fuzz "$dir"/* >"$dir/number-forms.log" 2>&1 || { tail -n 60 "$dir/number-forms.log"; return 1; }
    build-fuzz/fuzz/prog_calc_fuzz "$dir"/* >"$dir/prog-calc.log" 2>&1 || { tail -n 60 "$dir/prog-calc.log"; return 1; }
    # Page requests as hostile script sends them: deep, huge, long names.
    local requests=build-fuzz/run/long-requests
    rm -rf "$requests" && mkdir -p "$requests" || return 1
    { printf '{"op":"event","args":'; repeat '[' 100000; repeat ']' 100000; printf '}'; } >"$requests/deep-event"
    { printf '{"op":"event","args":{"key":"'; repeat 7 1000000; printf '"}}'; } >"$requests/long-key"
    { printf '{"op":"'; repeat x 1000000; printf '"}'; } >"$requests/long-operation"
    build-fuzz/fuzz/host_requests_fuzz "$requests"/* >"$requests/host-requests.log" 2>&1 || { tail -n 60 "$requests/host-requests.log"; return 1; }
}

stage "setup" bash scripts/setup.sh
stage "g++ build" build_gcc
stage "g++ tests" ctest --test-dir build --output-on-failure -j"$jobs"
stage "Debian package" bash tests/package/package_test.sh build-package
stage "asan+ubsan build" build_sanitized
stage "asan+ubsan tests" ctest --test-dir build-asan --output-on-failure -j"$jobs"
stage "fuzz build" build_fuzz
stage "fuzz evaluator" fuzz_target evaluator_fuzz evaluator "$fuzz_seconds" -dict=fuzz/evaluator.dict
stage "fuzz number forms" fuzz_target number_forms_fuzz number_forms $((fuzz_seconds / 2))
stage "fuzz programming =" fuzz_target prog_calc_fuzz evaluator $((fuzz_seconds / 2)) -dict=fuzz/evaluator.dict
stage "fuzz host requests" fuzz_target host_requests_fuzz host_requests $((fuzz_seconds / 2))
stage "fuzz kept files" fuzz_target kept_files_fuzz kept_files $((fuzz_seconds / 2))
stage "fuzz long inputs" long_inputs
finish "all stages passed"
