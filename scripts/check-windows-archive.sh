#!/usr/bin/env bash
# Checks the Windows release archive that a Windows user gets:
#   1. Halomark-<version>-win32.zip, made with cpack in the i686 build, holds
#      the two programs, README-Windows.txt, the README, the licence, and
#      every picture that the README shows and the guide names, and nothing
#      else;
#   2. README-Windows.txt is plain text for Notepad (UTF-8 with its byte
#      order mark, CR LF line ends), of the project's version, with its six
#      sections; its commands are cmd's and PowerShell's (^ and ` line
#      continuations, .\ before a program in PowerShell), the same commands
#      in both, with no bash and no Unix tool in them; every halomark-ring
#      command of it runs, under wine64 with the x86-64 build's program, and
#      writes its file;
#   3. both programs carry a version resource of the project's version and
#      name (read back with windres).
#   scripts/check-windows-archive.sh [i686 build dir] [x86-64 build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build32="${1:-build-win32}"
build64="${2:-build-win64}"
fail() { echo "check-windows-archive: $*" >&2; exit 1; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build32/CMakeCache.txt")
[[ -n "$version" ]] || fail "$build32 is not a configured build"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

echo "-- the archive's listing"
rm -f "$build32"/Halomark-*-win32.zip
(cd "$build32" && cpack -G ZIP >/dev/null)
archive="$build32/Halomark-$version-win32.zip"
[[ -f "$archive" ]] || fail "cpack made no $archive"
(cd "$scratch" && cmake -E tar xf "$OLDPWD/$archive")
listed=$(cd "$scratch" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
# The README's pictures, as it links them: "](packaging/NAME.png)".
pictures=$(grep -oE '\]\(packaging/[^)]+\.png\)' README.md | sed -E 's/^\]\(//; s/\)$//' | LC_ALL=C sort -u)
[[ -n "$pictures" ]] || fail "README.md shows no picture"
expected=$(printf '%s\n' LICENSE README-Windows.txt README.md halomark-ring.exe halomark.exe $pictures | LC_ALL=C sort)
[[ "$listed" == "$expected" ]] || fail "$archive holds:"$'\n'"$listed"$'\n'"not:"$'\n'"$expected"
guide="$scratch/README-Windows.txt"
# Every picture the guide names lies in the folder it names.
for named in $(grep -oE '[A-Za-z0-9_-]+\.png' "$guide" | sort -u); do
    [[ -f "$scratch/packaging/$named" ]] || fail "README-Windows.txt names $named, which the archive lacks"
done
echo "$archive holds the programs, the guide, the README, the licence and its pictures"

echo "-- README-Windows.txt"
python3 - "$guide" "$version" "$scratch/commands.txt" <<'EOF'
import re, shlex, sys
path, version, commands_path = sys.argv[1:]
raw = open(path, 'rb').read()
def fail(why):
    sys.exit('check-windows-archive: README-Windows.txt: ' + why)
if not raw.startswith(b'\xef\xbb\xbf'):
    fail('no UTF-8 byte order mark, which Notepad of Windows 7 needs')
text = raw[3:].decode('utf-8')
if re.search(r'(?<!\r)\n', text) or re.search(r'\r(?!\n)', text):
    fail('a line that does not end in CR LF')
lines = text.split('\r\n')
if 'Version %s.' % version not in text:
    fail('not of version ' + version)
sections = ['1. Unzip', '2. Start the desktop program', '3. Link with OziExplorer: oziapi.dll',
            '4. The command line: halomark-ring.exe', '5. Where the settings are kept', '6. Remove Halomark']
at = [lines.index(s) if s in lines else fail('no section "%s"' % s) for s in sections]
if at != sorted(at):
    fail('the sections out of order')
for needed in ['Extract All', 'Double-click halomark.exe', 'same folder as halomark.exe', 'maker of OziExplorer',
               'Halomark.Cfg', 'Halomark.ini', r'%APPDATA%\Halomark', '%ERRORLEVEL%', '$LASTEXITCODE',
               'delete the folder']:
    if needed not in text:
        fail('says nothing of ' + needed)
# No bash, no Unix tool: a "\" continuation, jq, grep, man, ls, cat, ./.
for number, line in enumerate(lines, 1):
    if line.rstrip().endswith(' \\'):
        fail('line %d continues as bash does' % number)
    for word in ('jq', 'grep', 'man', 'ls', 'cat', 'sed'):
        if re.search(r'(^|[\s|])%s\s' % word, line):
            fail('line %d uses %s' % (number, word))
    if re.search(r'(^|\s)\./', line):
        fail('line %d starts a program as bash does' % number)
# The commands of each shell: the indented lines of its part, continuations joined.
def commands(first, last, continuation):
    part = text[text.index(first):text.index(last)]
    found, pending = [], ''
    for line in part.split('\r\n'):
        if not line.startswith('  '):
            continue
        line = line.strip()
        if pending:
            line = pending + ' ' + line
        if line.endswith(' ' + continuation):
            pending = line[:-2]
            continue
        pending = ''
        found.append(line)
    if pending:
        fail('a continuation in the %s part leads nowhere' % first)
    return found
cmd = commands('From cmd', 'From PowerShell', '^')
powershell = commands('From PowerShell', '--centres reads', '`')
if any(line.endswith('`') for line in cmd) or any('^' in line for line in powershell):
    fail("a continuation of the other shell")
def rings(lines, program):
    return [line[len(program):] for line in lines if line.startswith(program + ' ')]
cmd_rings = rings(cmd, 'halomark-ring.exe')
powershell_rings = rings(powershell, r'.\halomark-ring.exe')
if not cmd_rings or len(cmd_rings) != len([l for l in cmd if 'halomark-ring' in l]):
    fail('cmd starts halomark-ring otherwise than as halomark-ring.exe')
if len(powershell_rings) != len([l for l in powershell if 'halomark-ring' in l]):
    fail(r'PowerShell starts halomark-ring otherwise than as .\halomark-ring.exe')
if cmd_rings != powershell_rings:
    fail('cmd and PowerShell give other commands:\n%s\n%s' % (cmd_rings, powershell_rings))
with open(commands_path, 'w', encoding='utf-8') as out:
    for arguments in cmd_rings:
        if '--help' in arguments:
            continue
        out.write('\t'.join(shlex.split(arguments)) + '\n')
print('%d sections; %d halomark-ring commands, the same in cmd and PowerShell'
      % (len(sections), len(cmd_rings)))
EOF

echo "-- the guide's commands, run"
# Under wine64, with the x86-64 build's program (the archive's is the same
# program for i686), in a folder as the guide has it: a waypoint file and a
# folder for one file a waypoint.
source scripts/wine-prefix.sh "$build64"
export WINEDEBUG=-all
run="$scratch/run"
mkdir -p "$run/rings"
cp "$build64/halomark-ring.exe" "$run/"
printf 'latitude,longitude,name\r\n-33.9248,18.4241,Harbour\r\n-34.3568,18.4740,Cape Point\r\n' >"$run/marks.csv"
while IFS=$'\t' read -r -a arguments; do
    (cd "$run" && /usr/lib/wine/wine64 halomark-ring.exe "${arguments[@]}" >/dev/null) \
        || fail "halomark-ring.exe ${arguments[*]} failed"
done <"$scratch/commands.txt"
for written in ring.plt rings.gpx "rings/Harbour.plt" "rings/Cape Point.plt"; do
    [[ -s "$run/$written" ]] || fail "the guide's commands wrote no $written"
done
echo "every command of the guide writes its file"

echo "-- version resources"
for program in halomark halomark-ring; do
    resource=$(i686-w64-mingw32-windres -i "$scratch/$program.exe" -O rc 2>&1) \
        || fail "windres cannot read $program.exe: $resource"
    # windres writes the numbers as "1, 0, 0, 0".
    numbers="${version//./, }, 0"
    for line in "FILEVERSION $numbers" "PRODUCTVERSION $numbers" \
        "VALUE \"ProductName\", \"Halomark\"" "VALUE \"ProductVersion\", \"$version\"" \
        "VALUE \"FileVersion\", \"$version\"" "VALUE \"OriginalFilename\", \"$program.exe\""; do
        grep -qF "$line" <<<"$resource" || fail "$program.exe's version resource lacks $line"
    done
    description=$(grep -oE 'VALUE "FileDescription", "[^"]+"' <<<"$resource") \
        || fail "$program.exe's version resource has no description"
    echo "$program.exe $version: ${description#VALUE \"FileDescription\", }"
done
