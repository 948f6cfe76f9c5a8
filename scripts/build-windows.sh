#!/usr/bin/env bash
# Builds Halomark for Windows with Debian's MinGW-w64 "-posix" compilers,
# linked statically, from the same sources as the Linux build:
#   build-win32/  i686, the build users take (only a 32-bit program can load
#                 OziExplorer's API library); compiled in full with -Werror,
#                 tests included, which cannot run here;
#   build-win64/  x86-64, whose tests run under wine64 (ctest --test-dir build-win64).
# Extra arguments go to both configure steps.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${HALOMARK_JOBS:-2}"

configure_and_build() {
    local dir="$1" toolchain="$2" werror="$3"
    shift 3
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_TOOLCHAIN_FILE="cmake/$toolchain" -DHALOMARK_BUILD_GUI=OFF -DHALOMARK_BUILD_TESTS=ON \
        -DCMAKE_CXX_FLAGS="$werror" "$@"
    nice -n 10 cmake --build "$dir" --parallel "$jobs"
}

echo "== Windows i686 (build-win32)"
configure_and_build build-win32 mingw-i686.cmake "-Werror" "$@"
echo "== Windows x86-64 (build-win64)"
configure_and_build build-win64 mingw-x86_64.cmake "" "$@"
