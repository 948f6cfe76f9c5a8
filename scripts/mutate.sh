#!/usr/bin/env bash
# Mutation testing, on demand (not part of the test command): each row of
# scripts/mutations.tsv is one plausible bug, applied alone to a copy of the
# tree, built incrementally, and the test folders it names are run.
#   scripts/mutate.sh                  every row (the Windows rows under wine64)
#   scripts/mutate.sh --linux          the rows built in the Linux build only
#   scripts/mutate.sh --windows        the rows built in the x86-64 Windows build only
#   scripts/mutate.sh ROW-REGEX        the rows whose id matches (with either switch too)
#   scripts/mutate.sh --summary        the figures of the last run again
#   scripts/mutate.sh --keep-copy ...  the copy as it stands, not brought up to the tree's files
# For each row it prints
#   killed      a test of the named folders failed: the bug is caught
#   survived    every test passed: a test row is missing
#   equivalent  marked so in the table (the mutant cannot change behaviour)
#   gone        the text is no longer in the file (the code changed: re-target the row)
#   not unique  the text occurs more than once (a table error)
#   no build    the mutant does not compile (a table error: write a bug, not a syntax break)
# and at the end the figures per folder. Exit status 0 when nothing survived
# and the table has no error.
#
# The copy and its builds stay in build-mutate/ (or $HALOMARK_MUTATE_DIR)
# between runs, so that only what a row touches is rebuilt; with
# CMAKE_CXX_COMPILER_LAUNCHER=ccache the reverted files come from the cache.
# Each run first builds and runs the rows' folders unmutated (the first run
# builds them whole). Builds and tests run under nice -n 19, or the
# niceness in $HALOMARK_MUTATE_NICE.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
table=$root/scripts/mutations.tsv
work=${HALOMARK_MUTATE_DIR:-$root/build-mutate}
results=$work/results.tsv
jobs=${HALOMARK_JOBS:-2}
niceness=${HALOMARK_MUTATE_NICE:-19}
keep_copy=false
wanted_builds="linux win64"
row_filter=
summary_only=false
for argument in "$@"; do
    case "$argument" in
        --linux) wanted_builds=linux ;;
        --windows) wanted_builds=win64 ;;
        --summary) summary_only=true ;;
        --keep-copy) keep_copy=true ;;
        -*) echo "usage: $0 [--linux|--windows] [--summary] [--keep-copy] [ROW-REGEX]" >&2; exit 2 ;;
        *) row_filter=$argument ;;
    esac
done

# Killed, survived, ... per folder of the mutated files, from the results file.
print_summary() {
    awk -F'\t' '
        { folder[$2] = 1; count[$2 "\t" $3]++; total[$3]++ }
        END {
            n = split("killed survived equivalent gone not-unique no-build", kinds, " ")
            printf "%-10s", "folder"; for (k = 1; k <= n; k++) printf " %10s", kinds[k]; printf "\n"
            for (f in folder) {
                printf "%-10s", f; for (k = 1; k <= n; k++) printf " %10d", count[f "\t" kinds[k]]; printf "\n"
            }
            printf "%-10s", "all"; for (k = 1; k <= n; k++) printf " %10d", total[kinds[k]]; printf "\n"
        }' "$results" | { read -r header; echo "$header"; sort; }
}
if $summary_only; then
    [[ -f "$results" ]] || { echo "no results yet: run $0 first" >&2; exit 1; }
    print_summary
    exit 0
fi

# The copy: every file git knows or would add, copied when it differs. A
# copied file gets the present time, so that the build sees it as changed.
sync_copy() {
    mkdir -p "$work"
    git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do
        [[ -f "$file" ]] || continue
        if ! cmp -s "$file" "$work/$file"; then
            mkdir -p "$work/$(dirname "$file")"
            cp "$file" "$work/$file"
        fi
    done
}

build_dir() { [[ $1 == win64 ]] && echo "$work/build-win64" || echo "$work/build"; }

# Configures a build of the copy from its preset. The Linux copy leaves out
# the benchmarks, and the Qt program unless a row runs the tests of ui/ or
# packaging/. Only what the rows' folders test is built, when the baseline is.
prepare_build() {
    local build=$1 folders=$2 dir preset=tests options=(-DHALOMARK_BUILD_BENCH=OFF)
    dir=$(build_dir "$build")
    if [[ $build == win64 ]]; then
        preset=windows-x86-64
        options=()
    elif [[ ,$folders, == *,ui,* || ,$folders, == *,packaging,* ]]; then
        options+=(-DHALOMARK_BUILD_GUI=ON)
    else
        options+=(-DHALOMARK_BUILD_GUI=OFF)
    fi
    echo "== configuring $dir"
    (cd "$work" && cmake --preset "$preset" -B "$dir" "${options[@]}" >"$work/configure-$build.log") ||
        { cat "$work/configure-$build.log"; exit 1; }
}

# CTest's label expression for a list of test folders: "formats,cli".
labels_of() { echo "^(${1//,/|})\$"; }

# The test executables of the folders, as build targets, from the CTest
# files of the configured build: "formats_tests[1]_include.cmake" where each
# case is a test, "windows_rtl_tests.exe" where each executable is.
targets_of() {
    local dir=$1 folder
    for folder in ${2//,/ }; do
        [[ -f "$dir/tests/$folder/CTestTestfile.cmake" ]] || continue
        grep -ohE '[A-Za-z0-9_-]+(\[1\]_include\.cmake|\.exe")' "$dir/tests/$folder/CTestTestfile.cmake" \
            "$dir"/tests/"$folder"/*/CTestTestfile.cmake 2>/dev/null | sed -E 's/(\[1\]_include\.cmake|\.exe")$//'
    done | sort -u | paste -sd' '
}

run_tests() {
    local dir=$1 labels=$2 log=$3
    env QT_QPA_PLATFORM=offscreen WINEDEBUG=-all nice -n "$niceness" \
        ctest --test-dir "$dir" -L "$labels" --no-tests=error --stop-on-failure --timeout 300 --parallel "$jobs" >"$log" 2>&1
}

build_targets() {
    local dir=$1 log=$2
    shift 2
    [[ $# -gt 0 ]] || return 0
    nice -n "$niceness" cmake --build "$dir" --parallel "$jobs" --target "$@" >"$log" 2>&1
}

# Count of `find` in `file`; with "apply", the one occurrence replaced.
occurrences() {
    python3 - "$@" <<'PYTHON'
import re, sys
path, find, replace, mode = sys.argv[1:5]
# The table's escapes: \n a line end, \\ a backslash.
find, replace = (re.sub(r"\\(.)", lambda m: "\n" if m.group(1) == "n" else m.group(1), t) for t in (find, replace))
data = open(path, "rb").read()
count = data.count(find.encode())
if mode == "apply" and count == 1:
    open(path, "wb").write(data.replace(find.encode(), replace.encode()))
print(count)
PYTHON
}

# The rows wanted, without comments and blank lines.
rows=$(grep -vE '^(#|[[:space:]]*$)' "$table" | awk -F'\t' -v builds=" $wanted_builds " -v filter="$row_filter" \
    'index(builds, " " $2 " ") && (filter == "" || $1 ~ filter)')
[[ -n "$rows" ]] || { echo "no row of $table matches" >&2; exit 2; }
if awk -F'\t' 'NF < 6 || NF > 7 { exit 1 }' <<<"$rows"; then :; else
    echo "every row has 6 or 7 tab-separated fields: id build file find replace folders [note]" >&2
    awk -F'\t' 'NF < 6 || NF > 7 { print "  " $0 }' <<<"$rows" >&2
    exit 2
fi

$keep_copy && [[ -d "$work" ]] || sync_copy
original=$work/.mutant-original
mutated=
restore() {
    if [[ -n "$mutated" ]]; then
        cp "$original" "$work/$mutated"  # a new time stamp: rebuilt before the next row's tests
        mutated=
    fi
}
trap restore EXIT

# The unmutated copy must pass what the rows run, or "killed" means nothing.
for build in $wanted_builds; do
    build_rows=$(awk -F'\t' -v b="$build" '$2 == b' <<<"$rows")
    [[ -n "$build_rows" ]] || continue
    folders=$(cut -f6 <<<"$build_rows" | tr ',' '\n' | sort -u | paste -sd,)
    prepare_build "$build" "$folders"
    dir=$(build_dir "$build")
    labels=$(labels_of "$folders")
    echo "== baseline of $build: folders $folders"
    # shellcheck disable=SC2046
    build_targets "$dir" "$work/baseline-$build.log" $(targets_of "$dir" "$folders") ||
        { tail -n 30 "$work/baseline-$build.log"; echo "the unmutated copy does not build" >&2; exit 1; }
    run_tests "$dir" "$labels" "$work/baseline-$build.log" ||
        { tail -n 30 "$work/baseline-$build.log"; echo "the unmutated copy fails its tests" >&2; exit 1; }
done

: >"$results"
mkdir -p "$work/logs"
# The rows come on descriptor 3: the builds and tests must not read them.
while IFS=$'\t' read -r -u 3 id build file find replace folders note; do
    folder=${file%%/*}
    dir=$(build_dir "$build")
    log="$work/logs/$id.log"
    count=$(occurrences "$work/$file" "$find" "" count)
    if [[ $count -eq 0 ]]; then
        result=gone
    elif [[ $count -gt 1 ]]; then
        result=not-unique
    elif [[ "${note:-}" == equivalent:* ]]; then
        result=equivalent
    else
        cp "$work/$file" "$original"
        mutated=$file
        occurrences "$work/$file" "$find" "$replace" apply >/dev/null
        labels=$(labels_of "$folders")
        # shellcheck disable=SC2046
        if ! build_targets "$dir" "$log" $(targets_of "$dir" "$folders"); then
            result=no-build
        elif run_tests "$dir" "$labels" "$log"; then
            result=survived
        else
            result=killed
        fi
        restore
    fi
    printf '%s\t%s\t%s\n' "$id" "$folder" "$result" >>"$results"
    printf '%-34s %-11s %s\n' "$id" "$result" "$file"
done 3<<<"$rows"

echo
print_summary
! grep -qE $'\t(survived|not-unique|no-build)$' "$results"
