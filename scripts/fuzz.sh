#!/usr/bin/env bash
# Builds the libFuzzer targets with Clang into build-fuzz/ and runs each one
# for a bounded number of inputs, starting from its seed corpus.
#   scripts/fuzz.sh            200,000 inputs a target (what the test command runs)
#   scripts/fuzz.sh 10000000   a long run
# New inputs go to a scratch corpus, so the seed corpus in the tree stays as
# committed. A finding stops the run, leaves its input in build-fuzz/findings/
# and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-200000}"

cmake --preset fuzzing
cmake --build build-fuzz --parallel "${HALOMARK_JOBS:-$(nproc)}"

mkdir -p build-fuzz/findings
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for target in build-fuzz/fuzz/fuzz_*; do
    name=${target##*/fuzz_}
    mkdir -p "$scratch/$name"
    echo "== $name: $runs inputs"
    log="$scratch/$name.log"
    if ! "$target" -runs="$runs" -max_len=4096 -timeout=10 -print_final_stats=1 \
            -artifact_prefix="build-fuzz/findings/$name-" "$scratch/$name" "fuzz/corpus/$name" >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "fuzz target $name found a failure" >&2
        exit 1
    fi
    grep -E '^(stat::number_of_executed_units|Done)' "$log" || true
done
