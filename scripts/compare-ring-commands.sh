#!/usr/bin/env bash
# Runs every command of tests/windows/ring_commands.txt through the Linux
# build's halomark-ring and through the x86-64 Windows build's
# halomark-ring.exe under wine64, each in a folder named outside ASCII, and
# compares the exit status and every file written.
#   scripts/compare-ring-commands.sh [LINUX_BUILD [WINDOWS_BUILD]]   (build, build-win64)
set -euo pipefail
cd "$(dirname "$0")/.."
linux_build="${1:-build}"
windows_build="${2:-build-win64}"
export WINEDEBUG=-all
source scripts/wine-prefix.sh "$windows_build"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
folder="Zürich Москва"

# The centre files, the same for both programs.
make_inputs() {
    local in
    mkdir -p "$1/out/$folder"
    for in in "$1/in/$folder" "$1/in/plain"; do
        mkdir -p "$in"
        printf 'latitude,longitude,name\n47.3769,8.5417,Zürich HB\n55.7558,37.6173,Москва\n-0.5,179.9,"Date line, east"\n' \
            >"$in/marks.csv"
        printf '10,20\r\n-10.5,-20.25\r\n' >"$in/plain.csv"
        # A spreadsheet's semicolons and decimal commas, a column ignored.
        printf '\xef\xbb\xbfName;Latitude;Longitude;Radius;Remark\r\nPier;-33,9071;18,4224;1,5km;"a;\nb"\r\n;;;;\r\n' \
            >"$in/sheet.csv"
        # GPX read by XmlLite on Windows: a name across a comment and CDATA,
        # values in extensions and desc keys, and one of tracks alone.
        printf '<?xml version="1.0" encoding="UTF-8"?>\n<gpx version="1.1" creator="t" xmlns="http://www.topografix.com/GPX/1/1" xmlns:h="https://halomark.org/xmlns/rings/1">\n<wpt lat="47.3769" lon="8.5417"><name>Z\xc3\xbcrich<!-- HB --> <![CDATA[HB & Co]]></name><desc>Station\nRadials=4</desc><extensions><h:Rings>2</h:Rings></extensions></wpt>\n<wpt lat="-0.5" lon="179.9"><name>\xd0\x9c\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0</name></wpt>\n</gpx>\n' \
            >"$in/marks.gpx"
        printf '<?xml version="1.0"?>\n<gpx version="1.1" creator="t"><trk><trkseg><trkpt lat="1" lon="2"/></trkseg></trk></gpx>\n' \
            >"$in/tracks.gpx"
        # Windows-1252 names: "Café" and "Bärenstein".
        printf 'OziExplorer Waypoint File Version 1.1\r\nWGS 84\r\nReserved 2\r\ngarmin\r\n1,Caf\xe9,-33.906000,18.421000,,0,1,3,0,65535,,0,0,0,-777,6,0,17\r\n2,B\xe4renstein,50.5,12.9,,0,1,3,0,65535,,0,0,0,-777,6,0,17\r\n' \
            >"$in/marks.wpt"
        # Waypoints named as Windows' devices are, with blanks before an extension.
        printf 'latitude,longitude,name\n1,2,NUL .a\n3,4,CON .txt\n5,6,COM1 .x\n7,8,LPT1 .plt\n9,10,CONIN$\n11,12,conout$\n' \
            >"$in/devices.csv"
    done
}

# Every file under a folder, one after the other with its name; the clock's
# two fields of a track file left out.
written() {
    local file
    (cd "$1" && find . -type f | LC_ALL=C sort) | while read -r file; do
        echo "== $file"
        if [[ "$file" == *.plt ]]; then cut -d, -f1-4 "$1/$file"; else cat "$1/$file"; fi
    done
}

failed=0
rows=0
while IFS=$'\t' read -r name arguments; do
    [[ -z "$name" || "$name" == \#* ]] && continue
    rows=$((rows + 1))
    rm -rf "$scratch/linux" "$scratch/windows"
    make_inputs "$scratch/linux"
    make_inputs "$scratch/windows"

    in="$scratch/linux/in/$folder" plain="$scratch/linux/in/plain" out="$scratch/linux/out/$folder"
    eval "linux_arguments=($arguments)"
    linux_status=0
    "$linux_build/halomark-ring" "${linux_arguments[@]}" >/dev/null 2>"$scratch/linux.err" || linux_status=$?

    in="Z:$scratch/windows/in/$folder" plain="Z:$scratch/windows/in/plain" out="Z:$scratch/windows/out/$folder"
    eval "windows_arguments=($arguments)"
    windows_status=0
    /usr/lib/wine/wine64 "$windows_build/halomark-ring.exe" "${windows_arguments[@]}" >/dev/null \
        2>"$scratch/windows.err" || windows_status=$?

    if [[ $linux_status -ne $windows_status ]]; then
        echo "$name: exit status $linux_status on Linux, $windows_status on Windows" >&2
        sed 's/^/  linux: /' "$scratch/linux.err" >&2
        sed 's/^/  windows: /' "$scratch/windows.err" >&2
        failed=1
    elif [[ $linux_status -eq 0 && -z "$(find "$scratch/linux/out" -type f)" ]]; then
        echo "$name: succeeded without writing a file" >&2
        failed=1
    elif ! diff <(written "$scratch/linux/out") <(written "$scratch/windows/out") >"$scratch/diff"; then
        echo "$name: halomark-ring.exe writes other files than the Linux build:" >&2
        head -20 "$scratch/diff" >&2
        failed=1
    fi
done <tests/windows/ring_commands.txt
if [[ $failed -ne 0 ]]; then
    exit 1
fi
echo "halomark-ring.exe and the Linux build write the same files for all $rows commands."
