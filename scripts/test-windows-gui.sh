#!/usr/bin/env bash
# The Windows desktop program of the x86-64 build, run under wine64 on a
# private X server (Xvfb). The build's tests/windows/halomark_driven.exe is
# halomark.exe with the window driver linked in (winui/window_driver.cpp): it
# is copied as halomark.exe beside its settings file and held as a
# coprocess, and every step asks the driver for the state it needs (a box up,
# a window shown, a text read) instead of waiting a time. Controls are found
# by their names in the design, never by a place on the screen. A few steps
# go through the real keyboard and mouse with xdotool: keys typed into a
# field, Escape in a field and in a box, a click on "..." at the place the
# driver reports, the Alt accelerators of Create, Accept, Close and the File
# menu.
#   1. first start without a settings file or OziExplorer: the boxes "File not
#      found." and "OziExplorer NOT found. ..." in that order, before the
#      window; a masked field left incomplete refusing until Escape gives its
#      text back; Create refusing a zero radius, and for a zero centre
#      asking, Escape answering No and nothing written;
#      a centre typed in each position format and Create: the Information box,
#      and the file's point lines identical to those of the Linux halomark-ring
#      given the same texts; the directory chooser's Accept and Cancel; Help;
#      File > Printer Setup reaching the system's dialog (with no printer
#      installed, its box saying so); File > Exit, and the settings file
#      written at close;
#      a coordinate beyond the pole refused as Tab leaves it: the focus kept
#      with the cursor in the field, Create writing nothing, Escape giving back
#      the text it had on entry;
#      every label, field and button showing its whole text, in each format;
#      File > Ring Set... by Alt+R: its centre line whole in every format,
#      Create by Alt+C, every refusal's box and the focus moved to its field
#      (radials "4.5", a file name with a stream or a way out, a relative
#      directory, its own waypoint file as the output), the preview's pixels
#      (a ring past the antipode folded back, every ring of a long list,
#      nothing for a refused value), a GPX ring set equal to halomark-ring's,
#      a long set stopped by Cancel and by Close with the old file kept and no
#      temporary left, a radii list past 32,767 characters kept whole, its
#      choices kept in Halomark.ini;
#   2. with the stand-in OziExplorer library beside the program: found (no
#      warning), a double-click taken over into the latitude field, the ring
#      written there and loaded as track 50, the link closed at exit;
#   3. at 144 pixels an inch (a prefix of its own), and with a wider font
#      standing in for the designed one: the windows' texts whole, the
#      fields' ink clear of their borders, and the Ring Set preview's "N"
#      and scale bar label clear of their lines (at 96 pixels an inch too).
# Each window's screenshot is kept in <build>/gui-test/ (not in the sources).
#   scripts/test-windows-gui.sh [windows build dir] [linux build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
windows_build="${1:-build-win64}"
linux_build="${2:-build}"
program="$windows_build/tests/windows/halomark_driven.exe"
stand_in="$windows_build/tests/windows/complete/oziapi.dll"
ring="$linux_build/halomark-ring"
for needed in "$program" "$stand_in" "$ring"; do
    [[ -e "$needed" ]] || { echo "missing: $needed" >&2; exit 1; }
done
wine=/usr/lib/wine/wine64
source scripts/wine-prefix.sh "$windows_build"
export WINEDEBUG=-all

shots="$PWD/$windows_build/gui-test"
rm -rf "$shots"
mkdir -p "$shots"
scratch=$(mktemp -d)
server_pid=
program_pid=
cleanup() {
    [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
    [[ -n "$server_pid" ]] && kill "$server_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# A private X server on the first free display.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
server_pid=$!
read -r -t 10 -u "$display_fd" display_number
export DISPLAY=":$display_number"

# Readies the prefix for a run: no Wine server left from console programs
# (its desktop has no display, and the windows started here would join it),
# and Wine's own fonts ("MS Sans Serif", Tahoma; package fonts-wine), which a
# prefix made before they were installed lacks.
ready_prefix() {
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    /usr/lib/wine/wineserver -w
    local fonts="$WINEPREFIX/drive_c/windows/Fonts"
    if [[ -d /usr/share/wine/fonts && ! -e "$fonts/sserife.fon" ]]; then
        mkdir -p "$fonts"
        cp -n /usr/share/wine/fonts/* "$fonts/"
    fi
}

fail() {
    echo "halomark.exe: $*" >&2
    shot failure
    exit 1
}
shot() {
    import -window root "$shots/$1.png" 2>/dev/null || true
}

# ------------------------------------------------------------------ driver
# Starts the program in folder $1 (its settings file lies beside it), with
# the environment assignments that follow, as the driver's coprocess.
start_program() {
    local folder="$1"
    shift
    program_log="$scratch/wine-$(basename "$folder").log"
    ready_prefix
    coproc driven { cd "$folder" && exec env "$@" "$wine" halomark.exe 2>"$program_log"; }
    program_pid=$driven_PID
    to_driver=${driven[1]}
    from_driver=${driven[0]}
}
# Asks the driver; its answer's value is left in $reply. A "fail" ends the test.
ask() {
    printf '%s\n' "$*" >&"$to_driver"
    IFS= read -r -t 60 -u "$from_driver" reply || fail "no answer from the driver to: $*"
    [[ "$reply" == ok* ]] || fail "$*: ${reply#fail }"
    reply="${reply#ok}"
    reply="${reply# }"
}
stop_program() {
    wait "$program_pid" || true
    program_pid=
}
# Real keys and a real click, through X: each is followed by a step that
# waits for its effect.
keys() {
    xdotool key --delay 40 "$@"
}
typed() {
    xdotool type --delay 30 "$1"
}
click_on() {
    ask rect "$1"
    local left top right bottom
    read -r left top right bottom <<<"$reply"
    xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2)) click 1
}
# A screenshot once every window has been drawn.
picture() {
    ask paint
    shot "$1"
}

# The message box of kind $1 titled $2 saying $3 is up, with the buttons $4
# ("OK" unless given); it is kept as screenshot $5 and answered with button
# $6 (OK unless given). The main window, once shown, becomes the active one
# again, as a window manager would make it.
expect_box() {
    local kind="$1" title="$2" text="$3" buttons="${4:-OK}" name="$5" answer="${6:-OK}"
    ask wait-box
    local got_kind got_title got_text got_buttons
    IFS=$'\t' read -r got_kind got_title got_text got_buttons <<<"$reply"
    [[ "$got_title" == "$title" && "$got_text" == "$text" ]] \
        || fail "box \"$got_title\" says \"$got_text\", not \"$title\": \"$text\""
    [[ "$got_kind" == "$kind" ]] || fail "box \"$text\" is of kind $got_kind, not $kind"
    [[ "$got_buttons" == "$buttons" ]] || fail "box \"$text\" has the buttons $got_buttons, not $buttons"
    picture "$name"
    ask answer "$answer"
    back_to_main
}
back_to_main() {
    if [[ -n "${main_shown:-}" ]]; then ask activate frmMainMenu; fi
}
# Every control named shows its whole text in its own font.
texts_fit() {
    local control
    for control in "$@"; do ask fits "$control"; done
}
main_controls=(Label1 Label2 Label3 Label4 Label5 RadioGroup1 "RadioGroup1[0]" "RadioGroup1[1]" "RadioGroup1[2]"
               MaskEdit1 MaskEdit2 spndtRadius edtTrackfileDir btnDirLook edtTrackFileName chkbxAutoLoad btnExecute)
ring_set_controls=(lblCentre rbtnCentreOfMainWindow rbtnCentreFromFile rbtnRingsByCount spndtRingCount lblInterval
                   edtInterval rbtnRingsByList edtRadii lblUnit lblPoints spndtPoints lblRadials spndtRadials lblFormat
                   lblDirectory edtDirectory lblFileName edtFileName chkbxOneFileEach chkbxAutoLoad btnCancel btnCreate btnClose)
# The format item $1 (0, 1, 2) chosen; the fields then show the centre in it.
choose_format() {
    ask press "RadioGroup1[$1]"
    ask checked "RadioGroup1[$1]"
    [[ "$reply" == 1 ]] || fail "format $1 not selected"
}

# The point lines (after the six header lines), without the clock's two fields.
points() {
    tail -n +7 "$1" | cut -d, -f1-4 | tr -d '\r'
}
windows_path() {
    echo "Z:${1//\//\\}"
}

first="$scratch/first"
out="$scratch/out"
mkdir -p "$first" "$out/sub"
cp "$program" "$first/halomark.exe"
out_windows=$(windows_path "$out")

main_shown=
echo "-- first start: no settings file, no OziExplorer"
start_program "$first"
# FormCreate's boxes come before the main window is shown.
expect_box error Halomark "File not found." OK startup-settings-missing
ask shown frmMainMenu
[[ "$reply" == 0 ]] || fail "the main window shown before the box \"File not found.\""
expect_box warning Warning "OziExplorer NOT found. Set centre manually." OK startup-ozi-not-found
ask wait-window frmMainMenu
main_shown=yes
ask wait-focus "RadioGroup1[1]"
picture main-window
texts_fit "${main_controls[@]}"

# Create's first check, by its accelerator: a radius of 0 is refused, and
# the focus goes to the radius.
keys alt+c
expect_box error Error "Error: Cannot create a zero-metre diameter ring. Please select a real diameter." OK \
    create-zero-radius
ask wait-focus spndtRadius

# A masked field changed (by real keys) and left incomplete refuses to be
# left, in the default error report, and keeps the focus; Escape gives back
# its text, and it can be left.
choose_format 0
texts_fit MaskEdit1 MaskEdit2
ask focus MaskEdit1
typed 12
ask wait-text MaskEdit1 "12._____° _"
ask focus MaskEdit2
expect_box error Halomark "Invalid input value.  Use escape key to abandon changes." OK mask-refuses-incomplete
ask wait-focus MaskEdit1
keys Escape
ask wait-text MaskEdit1 "00.00000° N"
ask focus MaskEdit2
ask boxes
[[ "$reply" == 0 ]] || fail "the field did not let go after Escape"
ask focused
[[ "$reply" == MaskEdit2 ]] || fail "the focus is on $reply after leaving the latitude field, not on MaskEdit2"
echo "an incomplete masked field refuses to be left until Escape"

# A latitude beyond the pole, typed and left by a real Tab: the box, the
# focus kept in the field with the cursor in it, Create refused the same way
# (no ring round the centre of before, not even its question), and Escape
# giving back the text the field had on entry.
ask type spndtRadius 1500
ask type edtTrackfileDir "$out_windows"
ask type edtTrackFileName refused.plt
choose_format 0
ask focus MaskEdit1
ask wait-text MaskEdit1 "00.00000° N"
ask type MaskEdit1 "9650000N"
ask wait-text MaskEdit1 "96.50000° N"
keys Tab
expect_box error Halomark "The latitude \"96.50000° N\" lies beyond 90° north or south." OK coordinate-refused
ask wait-focus MaskEdit1
ask selection MaskEdit1
[[ "$reply" == "0 0" ]] || fail "the cursor is not in the refused latitude: selection $reply"
ask text MaskEdit1
[[ "$reply" == "96.50000° N" ]] || fail "the refused latitude reads \"$reply\""
ask press btnExecute
expect_box error Halomark "The latitude \"96.50000° N\" lies beyond 90° north or south." OK coordinate-refused-create
ask wait-focus MaskEdit1
[[ -e "$out/refused.plt" ]] && fail "a ring written while the latitude field was refused"
keys Escape
ask wait-text MaskEdit1 "00.00000° N"
ask focus MaskEdit2
ask boxes
[[ "$reply" == 0 ]] || fail "the latitude given back by Escape did not let go"
echo "a refused coordinate keeps the focus and its text until Escape; Create writes nothing"

# A centre in each format: the format chosen, the fields typed into, and
# Create pressed, which commits the field being typed in.
create_ring() {
    local item="$1" format="$2" lat_keys="$3" lon_keys="$4" lat="$5" lon="$6" radius="$7" name="$8"
    choose_format "$item"
    ask type MaskEdit1 "$lat_keys"
    ask type MaskEdit2 "$lon_keys"
    ask type spndtRadius "$radius"
    ask type edtTrackfileDir "$out_windows"
    ask type edtTrackFileName "$name"
    ask wait-text MaskEdit1 "$lat"
    ask wait-text MaskEdit2 "$lon"
    texts_fit "${main_controls[@]}"
    picture "typed-$format"
    ask press btnExecute
    expect_box information Information "Your ${radius}m range ring has been saved as \"$out_windows\\$name\"" OK \
        "created-$format"
    [[ -f "$out/$name" ]] || fail "no file $out/$name"
    "$ring" --format "$format" --lat "$lat" --lon "$lon" --radius "$radius" --output "$scratch/linux-$name" >/dev/null
    cmp -s <(points "$out/$name") <(points "$scratch/linux-$name") \
        || fail "$name: other points than halomark-ring --format $format --lat '$lat' --lon '$lon' --radius $radius"
    [[ $(points "$out/$name" | wc -l) -eq 361 ]] || fail "$name: not 361 points"
    # Left by the program, each field shows its text from its start.
    texts_fit MaskEdit1 MaskEdit2
}
create_ring 0 dd "3392480S" "15120930E" "33.92480° S" "151.20930° E" 250000 dd.plt
create_ring 2 dms "523015250N" "0132405000E" "52° 30' 15.250\" N" "013° 24' 05.000\" E" 1500 dms.plt
create_ring 1 dm "451234567N" "0003010000W" "45° 12.34567' N" "000° 30.10000' W" 1 dm.plt
echo "typed centres in the three formats give the Linux program's points"

# The directory chooser from "..." (a real click where the driver says the
# button is), at the directory typed: Enter in the folder list opens the
# last folder (out/sub) and Accept takes it; then, opened at out/sub, the
# root opened and Cancel: the field keeps out/sub. Create shows which
# directory the field holds. Escape has no meaning in the chooser: pressed
# first, it leaves the chooser open, so the keys after it still reach the
# chooser (had it closed, Alt+C would be the main window's Create, and its box
# would stand where the next step expects its own).
click_on btnDirLook
ask wait-window frmDirectoryDlg
ask wait-focus lstbxDirectory
picture directory-chooser
texts_fit btnAccept btnCancel
keys End Return alt+a
ask wait-gone frmDirectoryDlg
ask wait-text edtTrackfileDir "$out_windows\\sub"
ask type edtTrackFileName accepted.plt
keys alt+c
expect_box information Information "Your 1m range ring has been saved as \"$out_windows\\sub\\accepted.plt\"" OK \
    created-after-accept
[[ -f "$out/sub/accepted.plt" ]] || fail "Accept: no file in the chosen directory"
ask press btnDirLook
ask wait-window frmDirectoryDlg
ask wait-focus lstbxDirectory
keys Escape Home Return alt+c
ask wait-gone frmDirectoryDlg
ask text edtTrackfileDir
[[ "$reply" == "$out_windows\\sub" ]] || fail "Cancel changed the directory field to $reply"
ask type edtTrackFileName cancelled.plt
ask press btnExecute
expect_box information Information "Your 1m range ring has been saved as \"$out_windows\\sub\\cancelled.plt\"" OK \
    created-after-cancel
echo "directory chooser: Accept takes the folder opened, Cancel keeps the field"

# Help by its accelerator, and its Close by the one of "&Close". Escape
# leaves the help window open (the Alt+C after it is its Close, not the main
# window's Create, whose box the printer step below would meet instead).
ask focus btnExecute
keys alt+h
ask wait-window frmHelp
ask wait-focus Memo1
picture help-window
texts_fit btnClose
keys Escape alt+c
ask wait-gone frmHelp
echo "help window opens and closes"

# File > Printer Setup: the system's printer set-up dialog, which here, with no
# printer installed, is comdlg32's own box saying so.
ask menu PrinterSetup1
expect_box warning Print "Before you can perform printer-related tasks such as page setup or printing a document, you need to install a printer. Please install one and retry." \
    OK printer-setup-without-printer
echo "File > Printer Setup opens the system's printer set-up"

# A centre of 0, 0: Create asks, Escape (a real key) answers No, and
# nothing is written and no box follows.
choose_format 0
ask type MaskEdit1 "0000000N"
ask type MaskEdit2 "00000000E"
ask type edtTrackFileName zero.plt
ask press btnExecute
ask wait-box
[[ "$reply" == $'warning\tWarning\tWarning: Both LAT and LON are set to ZERO. Continue anyway?\t&Yes|&No' ]] \
    || fail "not the zero centre's question: $reply"
picture create-zero-centre
keys Escape
ask wait-no-box
ask sync
ask boxes
[[ "$reply" == 0 ]] || fail "a box after the answer No"
[[ -e "$out/sub/zero.plt" ]] && fail "a file written for a zero centre answered No"
echo "Create refuses a zero radius and asks for a zero centre"

# File > Ring Set... by Alt+R: the Ring Set window around the main window's
# centre, shown in its format; a value refused with an error box and the
# focus on it; two rings 1.5 km apart written as GPX (the file name's
# extension following the format) and byte for byte the file halomark-ring
# writes for the same request; its choices in Halomark.ini at close.
# A box of the Ring Set window: kind $1, title $2, text $3, answered OK.
ring_set_box() {
    ask wait-box
    [[ "$reply" == "$1"$'\t'"$2"$'\t'"$3"$'\tOK' ]] || fail "not the Ring Set's box \"$3\": $reply"
    ask answer OK
    ask activate frmRingSet
}
choose_format 0
ask type MaskEdit1 "3392480S"
ask type MaskEdit2 "01842410E"
ask focus btnExecute
keys alt+r
ask wait-window frmRingSet
ask text lblCentre
[[ "$reply" == "33.92480° S  018.42410° E" ]] || fail "the Ring Set's centre reads \"$reply\""
ask enabled edtRadii
[[ "$reply" == 0 ]] || fail "the radii list open while the rings go by count"
# The README's picture: a directory of no machine in particular.
ask type edtDirectory 'C:\Rings'
picture ring-set-window
texts_fit "${ring_set_controls[@]}"
ask clear pbxPreview
# Alt+C is Create's alone.
ask type edtInterval "x"
ask focus edtInterval
keys alt+c
ring_set_box error Error "Error: Interval: 'x' is not a distance: a number such as 1500, 1.5 or 1.5e3 with an optional unit m, km, nm, mi or ft. Please correct the interval."
ask wait-focus edtInterval
ask type edtInterval "1.5"
# Each refusal names its field, the focus moved there.
refused() {
    local field="$1" text="$2"
    ask press btnCreate
    ring_set_box error Error "$text"
    ask wait-focus "$field"
}
ask type spndtRadials "4.5"
refused spndtRadials "Error: Radials: '4.5' is not a whole number from 0 to 3600. Please correct the radials."
ask type spndtRadials "0"
ask type edtDirectory "$out_windows\\sub"
ask type edtFileName "a:b"
refused edtFileName "Error: The file name \"a:b.plt\" holds \":\", which Windows reads as a stream of the file \"a\". Please leave the \":\" out."
ask type edtFileName '..\..\escape'
refused edtFileName "Error: The file name \"..\\..\\escape.plt\" holds \"\\\", which would write outside the directory. Please give a plain file name: the folder goes in Directory."
ask type edtFileName "rings"
ask type edtDirectory "rings"
refused edtDirectory "Error: The directory \"rings\" is not a full path. Please give the whole path from the root, such as \"C:\\Rings\"."
# Its own waypoint file as the output, and among one file a waypoint.
printf 'latitude,longitude,name\r\n-33.9,18.4,marks\r\n' >"$out/sub/marks.csv"
ask type edtDirectory "$out_windows\\sub"
ask press rbtnCentreFromFile
ask type edtCentreFile "$out_windows\\sub\\marks.csv"
ask choose cmbxFormat 4
ask type edtFileName "marks"
refused edtFileName "Error: \"$out_windows\\sub\\marks.csv\" is the waypoint file, which is read, never written over. Please choose another file name."
ask press chkbxOneFileEach
refused edtDirectory "Error: \"$out_windows\\sub\\marks.csv\" is the waypoint file, which is read, never written over. Please choose another directory."
ask press chkbxOneFileEach
ask press rbtnCentreOfMainWindow
ask type edtFileName "rings"
[[ $(cat "$out/sub/marks.csv") == $'latitude,longitude,name\r\n-33.9,18.4,marks\r' ]] || fail "the waypoint file was changed"
echo "the Ring Set window names each refused field and moves the focus there"

# The preview's pixels, in its rings' colour: a ring past the antipode drawn
# where it lies, on the 10,000 km ring (nothing inside it, 96 pixels out:
# none within 60 either way of the centre); every ring of a
# list of 200, the innermost too; nothing for a refused value, and the line
# under the preview saying so.
ring_colour=1F5FBF
ask press rbtnRingsByList
ask type edtRadii "10000, 30000"
ask colour-near pbxPreview "$ring_colour" 60
[[ "$reply" == 0 ]] || fail "a ring drawn inside the 10,000 km one: $reply pixels"
ask colour-near pbxPreview "$ring_colour" -1
[[ "$reply" -gt 0 ]] || fail "no ring drawn"
ask text lblPreviewNote
[[ "$reply" == "Past the antipode, 20,004 km away, a ring or radial folds back towards its centre: drawn where it lies." ]] \
    || fail "the preview's line reads \"$reply\""
texts_fit lblPreviewNote
picture ring-set-folded
ask type edtRadii "$(seq -s, 1 200)"
ask colour-near pbxPreview "$ring_colour" 20
[[ "$reply" -gt 20 ]] || fail "the inner rings of the list are not drawn: $reply pixels"
ask type spndtRadials "3601"
ask colour-near pbxPreview "$ring_colour" -1
[[ "$reply" == 0 ]] || fail "rings drawn for refused radials: $reply pixels"
ask text lblPreviewNote
[[ "$reply" == "Not drawn: Radials: '3601' is not a whole number from 0 to 3600." ]] || fail "the preview's line reads \"$reply\""
picture ring-set-refused
ask type spndtRadials "0"
ask press rbtnRingsByCount
echo "the preview draws every ring where it lies, and nothing for a refused value"
ask type spndtRingCount "2"
ask choose cmbxFormat 1
ask wait-text edtFileName rings.gpx
ask enabled chkbxAutoLoad
[[ "$reply" == 0 ]] || fail "Load Trackfile in Ozi open for a GPX file"
ask type edtDirectory "$out_windows\\sub"
ask press btnCreate
ring_set_box information Information "Your ring set has been saved as \"$out_windows\\sub\\rings.gpx\""
"$ring" --format dd --lat "33.92480° S" --lon "018.42410° E" --rings 2 --interval 1.5km \
    --output "$scratch/linux-ring-set.gpx" >/dev/null
cmp -s "$out/sub/rings.gpx" "$scratch/linux-ring-set.gpx" || fail "the Ring Set's GPX is not halomark-ring's"
# A long set (2,000 rings of 20,000 points) over an old file: the bar
# counts the rings written, Cancel stops the work, Create comes back, and
# the old file is whole with no temporary beside it; the same by Close.
long_set() {
    ask type spndtRingCount 2000
    ask type spndtPoints 20000
    ask choose cmbxFormat 4
    ask wait-text edtFileName rings.csv
    ask press btnCreate
    ask wait-box
    [[ "$reply" == *"rings.csv\" exists already. Replace it?"* ]] || fail "not the question before replacing: $reply"
    ask answer Yes
    ask activate frmRingSet
    ask wait-progress prgbCreate
    ask progress prgbCreate
    [[ "$reply" == *" 2000" ]] || fail "the bar does not count 2000 rings: $reply"
    ask enabled btnCreate
    [[ "$reply" == 0 ]] || fail "Create open while the work goes on"
}
kept_alone() {
    [[ $(cat "$out/sub/rings.csv") == old ]] || fail "the old rings.csv was not kept"
    local left
    left=$(ls -A "$out/sub" | tr '\n' ' ')
    [[ "$left" == "accepted.plt cancelled.plt marks.csv rings.csv rings.gpx " ]] || fail "left in the folder: $left"
}
printf old >"$out/sub/rings.csv"
long_set
picture ring-set-working
ask press btnCancel
ask wait-enabled btnCreate
ask boxes
[[ "$reply" == 0 ]] || fail "a box after Cancel"
kept_alone
echo "Cancel stops the work, keeps the old file and leaves no temporary"
long_set
ask press btnClose
ask wait-gone frmRingSet
ask activate frmMainMenu
kept_alone
grep -qx "Points=20000" "$first/Halomark.ini" || fail "the Ring Set's choices not kept: $(cat "$first/Halomark.ini")"
echo "Close stops the work and keeps the choices"

# The centre line in the other formats, whole; and a radii list of more
# than 32,767 characters from Halomark.ini, shown whole and kept whole.
list=$(printf '2345%.0s,' $(seq 1 9000))
list=${list%,}
printf '[RingSet]\nRings=list\nRadii=%s\n' "$list" >"$first/Halomark.ini"
for format in 1 2; do
    choose_format "$format"
    ask focus btnExecute
    keys alt+r
    ask wait-window frmRingSet
    ask text lblCentre
    case "$format" in
    1) [[ "$reply" == "33° 55.48800' S  018° 25.44600' E" ]] || fail "the centre line reads \"$reply\"" ;;
    2) [[ "$reply" == "33° 55' 29.280\" S  018° 25' 26.760\" E" ]] || fail "the centre line reads \"$reply\"" ;;
    esac
    texts_fit lblCentre
    ask text edtRadii
    [[ ${#reply} -eq ${#list} && "$reply" == "$list" ]] || fail "the radii list of ${#list} characters shows ${#reply}"
    keys alt+l
    ask wait-gone frmRingSet
    ask activate frmMainMenu
done
grep -qxF "Radii=$list" "$first/Halomark.ini" || fail "the long radii list was not kept whole"
choose_format 0  # the format the next runs start in
echo "the centre line is whole in every format; a long list is kept whole"

# File > Exit by its accelerators: the settings file is written at close (336
# bytes) and holds the directory and the file name last used.
ask focus btnExecute
keys alt+f x
stop_program
settings="$first/Halomark.Cfg"
[[ -f "$settings" ]] || fail "no settings file written at close"
[[ $(stat -c %s "$settings") -eq 336 ]] || fail "settings file of $(stat -c %s "$settings") bytes, not 336"
grep -aqF "$out_windows\\sub" "$settings" || fail "settings file without the directory"
grep -aqF "zero.plt" "$settings" || fail "settings file without the file name"
echo "File > Exit writes the settings file"

# With the stand-in library beside the program, given the environment
# assignments $2... (none: the library as OziExplorer's behaves); $1 names
# the run. A mode of the stand-in (a control word it sets, say) is one more
# call below with its variable.
linked_run() {
    local run="$1"
    shift
    echo "-- with the stand-in OziExplorer library ($run)"
    local linked="$scratch/linked-$run"
    mkdir -p "$linked"
    cp "$program" "$linked/halomark.exe"
    cp "$stand_in" "$settings" "$linked/"
    local log="$scratch/oziapi-$run.log" written="$out/sub/linked-$run.plt"
    main_shown=
    start_program "$linked" OZIAPI_STAND_IN_LOG="$log" OZIAPI_STAND_IN_DOUBLE_CLICK="-12.5 130.75" "$@"
    ask wait-window frmMainMenu
    main_shown=yes
    ask boxes
    [[ "$reply" == 0 ]] || fail "a box at start with OziExplorer found"
    grep -qx 'oziFindOzi() = 0' "$log" || fail "oziFindOzi not called"
    grep -qx 'oziMapDblClickON(callback)' "$log" || fail "the callback not registered"
    # Entering the latitude field takes the double-click over, in the format
    # kept from the first run (dd); the auto-load box ticked, then Create.
    ask focus MaskEdit1
    ask wait-text MaskEdit1 "12.50000° S"
    ask wait-text MaskEdit2 "130.75000° E"
    picture "main-window-captured-$run"
    ask type edtTrackFileName "linked-$run.plt"
    ask press chkbxAutoLoad
    ask checked chkbxAutoLoad
    [[ "$reply" == 1 ]] || fail "the auto-load box not ticked"
    ask press btnExecute
    expect_box information Information \
        "Your 1m range ring has been saved as \"$out_windows\\sub\\linked-$run.plt\" and loaded into Track Number 50" OK \
        "created-and-loaded-$run"
    "$ring" --format dd --lat "12.50000° S" --lon "130.75000° E" --radius 1 --output "$scratch/linux-captured.plt" >/dev/null
    cmp -s <(points "$written") <(points "$scratch/linux-captured.plt") || fail "the captured centre was not the ring's centre"
    grep -qxF "oziLoadTRKfile(50, \"$out_windows\\sub\\linked-$run.plt\") = 0, file found" "$log" \
        || fail "track 50 not loaded: $(cat "$log")"
    ask menu Exit1
    stop_program
    [[ $(tail -1 "$log") == 'oziCloseApi()' ]] || fail "the link not closed at exit"
    echo "OziExplorer found, double-click taken over, track 50 loaded, link closed"
}
linked_run plain

# A prefix made once beside the tests' own (a copy of it) with things
# changed, $1: "dpi144", the screen at 144 pixels an inch (Wine's LogPixels);
# "host-fonts", without Wine's own fonts, so that the designed font is
# missing and the system's dialog font, Tahoma, is drawn by one of the host's
# fonts, a wider one, standing in under its name; "dpi144-host-fonts", both.
# Prints its path.
prefix_variant() {
    local variant="$WINEPREFIX-$1"
    if [[ ! -d "$variant" ]]; then
        /usr/lib/wine/wineserver -w  # the prefix's registry written out
        rm -rf "$variant.making"
        cp -a "$WINEPREFIX" "$variant.making"
        if [[ "$1" == *dpi144* ]]; then
            sed -i 's/^"LogPixels"=dword:00000060$/"LogPixels"=dword:00000090/' \
                "$variant.making/system.reg" "$variant.making/user.reg"
        fi
        if [[ "$1" == *host-fonts* ]]; then
            rm -f "$variant.making"/drive_c/windows/Fonts/{sserif*.fon,ms_sans_serif.ttf,tahoma*.ttf}
            sed -i '/^"MS Sans Serif"="sserife.fon"$/d' "$variant.making/system.reg"
        fi
        mv "$variant.making" "$variant"
    fi
    echo "$variant"
}
# A first start in prefix variant $1 with the font face $2 drawn: every text
# of the main window whole in each position format, a centre typed, the
# directory chooser's and the help window's buttons.
fonts_run() {
    local variant="$1" face="$2"
    echo "-- the texts whole: $variant"
    local base="$WINEPREFIX" folder="$scratch/fonts-$variant"
    mkdir -p "$folder"
    cp "$program" "$folder/halomark.exe"
    WINEPREFIX=$(prefix_variant "$variant")
    main_shown=
    start_program "$folder"
    ask wait-box
    ask answer OK
    ask wait-box
    ask answer OK
    ask wait-window frmMainMenu
    main_shown=yes
    ask font MaskEdit1
    [[ "${reply%%$'\t'*}" == "$face" ]] || fail "the font is ${reply%%$'\t'*}, not $face"
    texts_fit "${main_controls[@]}"
    picture "$variant-main-window"
    local format
    for format in 0 2 1; do
        choose_format "$format"
        texts_fit MaskEdit1 MaskEdit2
        picture "$variant-format-$format"
    done
    ask type MaskEdit1 "331234567S"
    ask type MaskEdit2 "1511234567W"
    ask type spndtRadius -2147483647
    ask type edtTrackFileName "harbour-1500m.plt"
    ask focus btnExecute
    texts_fit "${main_controls[@]}"
    picture "$variant-typed"
    ask press btnDirLook
    ask wait-window frmDirectoryDlg
    texts_fit btnAccept btnCancel
    picture "$variant-directory-chooser"
    ask press btnCancel
    ask wait-gone frmDirectoryDlg
    ask menu Help1
    ask wait-window frmHelp
    # At 144 pixels an inch the help window is larger than this 1024x768
    # screen: shrunk to it, Close still lies whole inside.
    texts_fit btnClose
    picture "$variant-help-window"
    ask press btnClose
    ask wait-gone frmHelp
    # The Ring Set window: its texts whole, the spin edits' digits clear of
    # their borders, the preview's letter and label clear of their lines,
    # for a scale bar of each length of text.
    ask focus btnExecute
    keys alt+r
    ask wait-window frmRingSet
    local interval
    for interval in 1.5 25 400; do
        ask type edtInterval "$interval"
        ask type spndtRingCount 7
        ask type spndtPoints 1000000
        ask type spndtRadials 360
        ask focus btnCreate
        texts_fit "${ring_set_controls[@]}"
        ask clear pbxPreview
    done
    picture "$variant-ring-set-window"
    ask press btnClose
    ask wait-gone frmRingSet
    ask activate frmMainMenu
    ask menu Exit1
    stop_program
    WINEPREFIX="$base"
    echo "every text whole"
}
fonts_run host-fonts Tahoma
fonts_run dpi144 "MS Sans Serif"
fonts_run dpi144-host-fonts Tahoma

echo "halomark.exe passes its window tests; screenshots in $windows_build/gui-test/"
