#!/usr/bin/env bash
# Configures and builds into build/ from a preset of CMakePresets.json:
#   scripts/build.sh            the programs alone (preset "plain")
#   scripts/build.sh tests      with the tests and the benchmarks, as the test command builds
# Extra arguments after the preset go to CMake's configure step. A compiler
# launcher comes from the environment: CMAKE_CXX_COMPILER_LAUNCHER=ccache.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=plain
if [[ $# -gt 0 && "$1" != -* ]]; then
    preset=$1
    shift
fi
cmake --preset "$preset" "$@"
cmake --build build --parallel "${HALOMARK_JOBS:-$(nproc)}"
