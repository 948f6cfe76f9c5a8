#!/usr/bin/env bash
# The differential check of the numeric core: rtl/, geodesy/, ring/ and the
# format writers, with tests/differential/differential_driver.cpp, built
#   - for 32-bit x86 with the i686 Windows build's code generation: the
#     MinGW i686 compiler's defaults (-march=pentiumpro, x87 arithmetic, no
#     SSE) and the project's flags, so that doubles live on the x87 stack as
#     in the program users take;
#   - for x86-64, the code generation the tests run on;
# then both run under qemu-user and their outputs compared byte for byte.
# Both run emulated, since qemu works FSIN and FCOS out through the host's
# doubles: an emulated run is only ever compared with another emulated run.
#   scripts/differential-check.sh [WORK_DIR]     (default build-differential/)
#
# -malign-double, also a MinGW i686 default, is left out: it changes the
# layout of the C library's structures and moves no arithmetic.
set -euo pipefail
cd "$(dirname "$0")/.."
work="${1:-build-differential}"
mkdir -p "$work"

# The compile flags of the top CMakeLists.txt and of a RelWithDebInfo build,
# without the debug information, which changes no instruction.
flags=(-std=c++20 -O2 -DNDEBUG -Wall -Wextra -Wfloat-conversion -ffp-contract=off -Werror -I.)
i686_flags=(-m32 -march=pentiumpro -mfpmath=387 -mno-sse)
x86_64_flags=(-m64 -march=x86-64)

# Every portable and POSIX source of the layers but the centre readers,
# which the driver does not call: the GPX one needs pugixml, which Debian has
# for the build machine's word size only.
sources=()
for file in rtl/*.cpp geodesy/*.cpp ring/*.cpp formats/*.cpp; do
    case "$file" in
        *_windows.cpp | formats/*_centres.cpp | formats/centre_files.cpp | formats/xml_reading*.cpp) ;;
        *) sources+=("$file") ;;
    esac
done
sources+=(tests/differential/differential_driver.cpp)

compiler=(g++)
command -v ccache >/dev/null && compiler=(ccache g++)

build() {
    local name="$1"
    shift
    mkdir -p "$work/$name"
    local objects=() pids=() source object pid
    for source in "${sources[@]}"; do
        object="$work/$name/$(echo "$source" | tr / _).o"
        objects+=("$object")
        # Every time: ccache makes an unchanged source cheap.
        nice -n 10 "${compiler[@]}" "${flags[@]}" "$@" -c "$source" -o "$object" &
        pids+=($!)
        if (( ${#pids[@]} >= ${HALOMARK_JOBS:-2} )); then
            wait "${pids[0]}"
            pids=("${pids[@]:1}")
        fi
    done
    for pid in "${pids[@]}"; do wait "$pid"; done
    g++ "$@" "${objects[@]}" -o "$work/$name/differential_driver"
}

start=$SECONDS
build i686 "${i686_flags[@]}"
build x86_64 "${x86_64_flags[@]}"
echo "built in $((SECONDS - start)) s"

# The two emulated runs side by side, one a core.
start=$SECONDS
mkdir -p "$work/i686/scratch" "$work/x86_64/scratch"
qemu-i386-static "$work/i686/differential_driver" "$work/i686/scratch" >"$work/i686.out" &
i686_run=$!
qemu-x86_64-static "$work/x86_64/differential_driver" "$work/x86_64/scratch" >"$work/x86_64.out"
wait "$i686_run"
echo "ran in $((SECONDS - start)) s: $(wc -l <"$work/x86_64.out") lines"

if ! cmp -s "$work/i686.out" "$work/x86_64.out"; then
    echo "The 32-bit x87 build computes other results than the x86-64 build:" >&2
    # The first differing lines (cut to 300 characters), then a count a section.
    diff <(grep -an '' "$work/i686.out") <(grep -an '' "$work/x86_64.out") | cut -c1-300 | head -40 >&2 || true
    echo "$(diff -a "$work/i686.out" "$work/x86_64.out" | grep -ac '^<' || true) lines differ; by section:" >&2
    awk 'NR == FNR { a[FNR] = $0; next } /^== / { section = $0 } a[FNR] != $0 { n[section]++ }
         END { for (s in n) print "  " s ": " n[s] }' "$work/i686.out" "$work/x86_64.out" >&2
    exit 1
fi
echo "The 32-bit x87 build and the x86-64 build give the same $(wc -c <"$work/x86_64.out") bytes."
