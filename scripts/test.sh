#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
# Window tests use Qt's offscreen platform, so no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
scripts/build.sh -DHALOMARK_BUILD_TESTS=ON -DHALOMARK_BUILD_BENCH=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
