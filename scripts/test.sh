#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite:
#   1. the ordinary build in build/ (program, tests, benchmarks built, not run);
#   2. the same tests built with AddressSanitizer and UBSan in build-asan/;
#   3. every fuzz target for a bounded number of inputs (scripts/fuzz.sh).
# Window tests use Qt's offscreen platform, so no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
export QT_QPA_PLATFORM=offscreen

echo "== build and test"
scripts/build.sh -DHALOMARK_BUILD_TESTS=ON -DHALOMARK_BUILD_BENCH=ON
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

echo "== package"
scripts/check-package.sh build

echo "== sanitizers"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHALOMARK_SANITIZE=ON \
    -DHALOMARK_BUILD_TESTS=ON -DHALOMARK_BUILD_BENCH=OFF
cmake --build build-asan --parallel "$(nproc)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"

echo "== fuzzing"
scripts/fuzz.sh
