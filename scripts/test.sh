#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite:
#   1. the ordinary build in build/ (program, tests, benchmarks built, not run);
#   2. the same tests built with AddressSanitizer and UBSan in build-asan/;
#   3. every fuzz target for a bounded number of inputs (scripts/fuzz.sh);
#   4. the differential check of the numeric core, 32-bit x87 against x86-64;
#   5. the Windows builds, their tests under wine64 and the i686 checks, the
#      desktop program's window tests under Wine and the release archive.
# Between 1 and 2 the Debian package is made and checked.
# Window tests use Qt's offscreen platform, so no display is needed. Every
# build is configured from its preset (CMakePresets.json), warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
export QT_QPA_PLATFORM=offscreen

# Each stage's name, and when the next begins (or the run ends) the time it took.
stage_name=
stage_start=$SECONDS
stage() {
    [[ -z "$stage_name" ]] || echo "-- $stage_name: $((SECONDS - stage_start)) s"
    stage_name=$1
    stage_start=$SECONDS
    [[ -z "$stage_name" ]] || echo "== $stage_name"
}

stage "build and test"
scripts/build.sh tests
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

stage "package"
scripts/check-package.sh build

stage "sanitizers"
cmake --preset sanitizers
cmake --build build-asan --parallel "$(nproc)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"

stage "fuzzing"
scripts/fuzz.sh

stage "differential check, 32-bit x87 against x86-64"
# rtl/, geodesy/, ring/ and the format writers built with the i686 Windows
# build's code generation and for x86-64, both run under qemu-user, their
# outputs compared byte for byte.
scripts/differential-check.sh build-differential

stage "Windows"
# Both Windows builds, the i686 build's
# disassembly check, the x86-64 suites under wine64, and halomark-ring.exe's
# point lines compared with the Linux build's. The Wine prefix is made once
# in the cache folder; console programs need no display.
scripts/build-windows.sh
ctest --test-dir build-win32 --output-on-failure -R '^(i686_|test_properties_check$)'
export WINEDEBUG=-all
# The prefix the build's tests were configured with, whatever the caller set.
unset WINEPREFIX
source scripts/wine-prefix.sh build-win64
ctest --test-dir build-win64 --output-on-failure
# A table of commands (tests/windows/ring_commands.txt) through halomark-ring
# and halomark-ring.exe: every format, centre files, --output-dir, paths and
# waypoint names outside ASCII, degree signs in the arguments.
scripts/compare-ring-commands.sh build build-win64

stage "Windows desktop program"
# halomark.exe of the x86-64 build under wine64 on a private X server, driven
# with xdotool: the start-up boxes, a centre typed in each format and the
# file compared with halomark-ring's, the directory chooser, Help, Exit and
# the settings file, and the stand-in OziExplorer library found, its
# double-click taken over and track 50 loaded. About a minute; screenshots of
# every window are kept in build-win64/gui-test/.
scripts/test-windows-gui.sh build-win64 build
# The i686 program is the one users take: a 32-bit Windows GUI program.
file build-win32/halomark.exe | grep -q 'PE32 executable (GUI) Intel 80386' \
    || { echo "build-win32/halomark.exe is not a 32-bit Windows GUI program" >&2; exit 1; }

stage "Windows release archive"
# Halomark-<version>-win32.zip from the i686 build: the programs with their
# version resources, the guide for Windows users (its commands run under
# wine64), the README with its pictures and the licence.
scripts/check-windows-archive.sh build-win32 build-win64
stage ""
echo "-- the whole test command: $SECONDS s"
