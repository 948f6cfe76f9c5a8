#!/usr/bin/env bash
# Configures and builds into build/: build/halomark and build/halomark-ring.
# Extra arguments go to CMake's configure step; the test command adds
# -DHALOMARK_BUILD_TESTS=ON -DHALOMARK_BUILD_BENCH=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build build --parallel "$(nproc)"
