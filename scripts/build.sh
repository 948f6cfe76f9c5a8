#!/usr/bin/env bash
# Configures and builds into build/: build/halomark, build/halomark-ring, the
# tests and the benchmarks. Extra arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build build --parallel "$(nproc)"
