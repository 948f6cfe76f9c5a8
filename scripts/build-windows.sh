#!/usr/bin/env bash
# Builds Halomark for Windows with Debian's MinGW-w64 "-posix" compilers,
# linked statically, from the same sources as the Linux build, each from its
# preset of CMakePresets.json (tests included, warnings as errors):
#   build-win32/  i686 (preset windows-i686), the build users take (only a
#                 32-bit program can load OziExplorer's API library); its
#                 tests are built but cannot run here;
#   build-win64/  x86-64 (preset windows-x86-64), whose tests run under wine64
#                 (ctest --test-dir build-win64).
# Extra arguments go to both configure steps.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${HALOMARK_JOBS:-2}"

configure_and_build() {
    local preset="$1" dir="$2"
    shift 2
    cmake --preset "$preset" "$@"
    nice -n 10 cmake --build "$dir" --parallel "$jobs"
}

echo "== Windows i686 (build-win32)"
configure_and_build windows-i686 build-win32 "$@"
echo "== Windows x86-64 (build-win64)"
configure_and_build windows-x86-64 build-win64 "$@"
