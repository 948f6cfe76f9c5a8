#!/usr/bin/env bash
# The Windows desktop program, halomark.exe of the x86-64 build, run under
# wine64 on a private X server (Xvfb) and driven with xdotool as a user would,
# by keyboard and mouse:
#   1. first start without a settings file or OziExplorer: the boxes "File not
#      found." and "OziExplorer NOT found. ..." in that order, then the window;
#      a masked field left incomplete refusing until Escape gives its text
#      back; Create refusing a zero radius, and for a zero centre asking, Escape
#      answering No and nothing written;
#      a centre typed in each position format and Create: the Information box,
#      and the file's point lines identical to those of the Linux halomark-ring
#      given the same texts; the directory chooser's Accept and Cancel; Help;
#      File > Printer Setup reaching the system's dialog (with no printer
#      installed, its box saying so); File > Exit, and the settings file
#      written at close;
#   2. with the stand-in OziExplorer library beside the program: found (no
#      warning), a double-click taken over into the latitude field, the ring
#      written there and loaded as track 50, the link closed at exit.
# Each window's screenshot is kept in <build>/gui-test/ (not in the sources).
#   scripts/test-windows-gui.sh [windows build dir] [linux build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
windows_build="${1:-build-win64}"
linux_build="${2:-build}"
program="$windows_build/halomark.exe"
stand_in="$windows_build/tests/windows/complete/oziapi.dll"
ring="$linux_build/halomark-ring"
for needed in "$program" "$stand_in" "$ring"; do
    [[ -e "$needed" ]] || { echo "missing: $needed" >&2; exit 1; }
done
wine=/usr/lib/wine/wine64
source scripts/wine-prefix.sh
# A Wine server still running for this prefix (after console programs, or
# after making the prefix) keeps the desktop it made without a display: the
# windows started here would join it and never reach the X server below.
/usr/lib/wine/wineserver -k 2>/dev/null || true
/usr/lib/wine/wineserver -w
# Wine's own fonts ("MS Sans Serif", Tahoma; package fonts-wine) go into a
# prefix when it is made: a prefix made before they were installed gets them
# now, so that the windows show their designed font.
fonts="$WINEPREFIX/drive_c/windows/Fonts"
if [[ -d /usr/share/wine/fonts && ! -e "$fonts/sserife.fon" ]]; then
    mkdir -p "$fonts"
    cp -n /usr/share/wine/fonts/* "$fonts/"
fi
# The message boxes' texts are read from Wine's trace of them.
export WINEDEBUG=-all,+msgbox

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

fail() {
    echo "halomark.exe: $*" >&2
    shot failure
    exit 1
}
shot() {
    import -window root "$shots/$1.png"
}
# The id of the visible window titled exactly $1, other than the main window
# once that is known (the error report shares its title), waiting up to 20 s.
window_titled() {
    local id
    for _ in $(seq 1 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "${main:-none}" | tail -1 || true)
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.2
    done
    return 1
}
# Waits until no window titled $1 but the main window is visible (up to 10 s).
window_gone() {
    for _ in $(seq 1 50); do
        xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -qvx "${main:-none}" || return 0
        sleep 0.2
    done
    return 1
}
# Gives window $1 the keyboard by a click on no control: at its top left, or
# at $2, $3 (pixels from the top left of its client area, menu bar included).
focus() {
    xdotool mousemove --window "$1" "${2:-3}" "${3:-3}" click 1
    sleep 0.2
}
keys() {
    xdotool key --delay 40 "$@"
    sleep 0.2
}
typed() {
    xdotool type --delay 30 "$1"
    sleep 0.1
}
# The message box titled $1 saying $2 (as Wine's trace shows it) is up; it is
# kept as screenshot $3 and answered with key $4 (Enter unless given).
expect_box() {
    local title="$1" text="$2" name="$3" answer="${4:-Return}" id said
    id=$(window_titled "$title") || fail "no box titled \"$title\" (waiting for \"$text\")"
    sleep 0.3
    # Wine's trace writes the text as a C string: \\ and \" stand for \ and ".
    said=$(grep -a 'MSGBOX_OnInit' "$program_log" | tail -1 | sed -e 's/^[^"]*L"//' -e 's/"$//' -e 's/\\\(.\)/\1/g')
    [[ "$said" == "$text" ]] || fail "box \"$title\" says \"$said\", not \"$text\""
    shot "$name"
    focus "$id"
    keys "$answer"
    window_gone "$title" || fail "box \"$title\" did not close"
    back_to_main
}
# With no window manager the keyboard does not follow the active window
# back: a click on the main window's empty space (its focus is kept).
back_to_main() {
    if [[ -n "${main:-}" ]]; then focus "$main" 300 70; fi
}
# Starts the program in folder $1 (its settings file lies beside it).
start_program() {
    program_log="$scratch/wine-$(basename "$1").log"
    (cd "$1" && exec "$wine" halomark.exe) >"$program_log" 2>&1 &
    program_pid=$!
}
stop_program() {
    for _ in $(seq 1 50); do
        kill -0 "$program_pid" 2>/dev/null || { program_pid=; return 0; }
        sleep 0.2
    done
    fail "still running after File > Exit"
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
cp "$program" "$first/"
out_windows=$(windows_path "$out")

main=
echo "-- first start: no settings file, no OziExplorer"
start_program "$first"
expect_box Halomark "File not found." startup-settings-missing
expect_box Warning "OziExplorer NOT found. Set centre manually." startup-ozi-not-found
main=$(window_titled Halomark) || fail "no main window"
sleep 0.5
shot main-window
focus "$main" 300 70

# Create's first check: a radius of 0 is refused.
keys alt+c
expect_box Error "Error: Cannot create a zero-metre diameter ring. Please select a real diameter." create-zero-radius

# Clicks item $1 (0, 1, 2) of the format group.
click_format() {
    xdotool mousemove --window "$main" 40 $((50 + 24 * $1)) click 1
    sleep 0.3
}

# A masked field changed and left incomplete refuses to be left, in the
# default error report; Escape gives back its text, and it can be left.
click_format 0
keys Tab; typed 12
keys Tab
expect_box Halomark "Invalid input value.  Use escape key to abandon changes." mask-refuses-incomplete
keys Escape Tab
sleep 0.5
[[ $(grep -ac MSGBOX_OnInit "$program_log") -eq 4 ]] || fail "the field did not let go after Escape"
echo "an incomplete masked field refuses to be left until Escape"
# A centre in each format: the format clicked, then Tab through the fields.
# Create by its accelerator, which commits the field being typed in.
create_ring() {
    local item="$1" format="$2" lat_keys="$3" lon_keys="$4" lat="$5" lon="$6" radius="$7" name="$8"
    click_format "$item"
    keys Tab; typed "$lat_keys"
    keys Tab; typed "$lon_keys"
    keys Tab; typed "$radius"
    keys Tab; typed "$out_windows"
    keys Tab Tab; typed "$name"
    keys alt+c
    expect_box Information "Your ${radius}m range ring has been saved as \"$out_windows\\$name\"" "created-$format"
    [[ -f "$out/$name" ]] || fail "no file $out/$name"
    "$ring" --format "$format" --lat "$lat" --lon "$lon" --radius "$radius" --output "$scratch/linux-$name" >/dev/null
    cmp -s <(points "$out/$name") <(points "$scratch/linux-$name") \
        || fail "$name: other points than halomark-ring --format $format --lat '$lat' --lon '$lon' --radius $radius"
    [[ $(points "$out/$name" | wc -l) -eq 361 ]] || fail "$name: not 361 points"
}
create_ring 0 dd "3392480S" "15120930E" "33.92480° S" "151.20930° E" 250000 dd.plt
create_ring 2 dms "523015250N" "0132405000E" "52° 30' 15.250\" N" "013° 24' 05.000\" E" 1500 dms.plt
create_ring 1 dm "451234567N" "0003010000W" "45° 12.34567' N" "000° 30.10000' W" 1 dm.plt
echo "typed centres in the three formats give the Linux program's points"

# The directory chooser from "...", at the directory typed: Enter in the
# folder list opens the last folder (out/sub) and Accept takes it; then,
# opened at out/sub, the root opened and Cancel: the field keeps out/sub.
# Create shows which directory the field holds.
click_dir_look() {
    xdotool mousemove --window "$main" 402 229 click 1
    sleep 0.3
}
click_dir_look
dialog=$(window_titled "Directory Dialogue") || fail "no directory chooser"
sleep 0.3
shot directory-chooser
focus "$dialog"
keys End Return alt+a
window_gone "Directory Dialogue" || fail "Accept did not close the directory chooser"
back_to_main
keys Tab; typed accepted.plt
keys alt+c
expect_box Information "Your 1m range ring has been saved as \"$out_windows\\sub\\accepted.plt\"" created-after-accept
[[ -f "$out/sub/accepted.plt" ]] || fail "Accept: no file in the chosen directory"
click_dir_look
dialog=$(window_titled "Directory Dialogue") || fail "no directory chooser the second time"
focus "$dialog"
keys Home Return alt+c
window_gone "Directory Dialogue" || fail "Cancel did not close the directory chooser"
back_to_main
keys Tab; typed cancelled.plt
keys alt+c
expect_box Information "Your 1m range ring has been saved as \"$out_windows\\sub\\cancelled.plt\"" created-after-cancel
echo "directory chooser: Accept takes the folder opened, Cancel keeps the field"

# Help, and its Close.
keys alt+h
help=$(window_titled "Halomark Help") || fail "no help window"
sleep 0.3
shot help-window
focus "$help"
keys alt+c
window_gone "Halomark Help" || fail "Close did not close the help window"
back_to_main
echo "help window opens and closes"

# File > Printer Setup: the system's printer set-up dialog, which here, with no
# printer installed, is comdlg32's own box saying so.
keys alt+f s
expect_box Print "Before you can perform printer-related tasks such as page setup or printing a document, you need to install a printer. Please install one and retry." printer-setup-without-printer
echo "File > Printer Setup opens the system's printer set-up"

# A centre of 0, 0: Create asks, Escape answers No, and nothing is written.
click_format 0
keys Tab; typed "0000000N"
keys Tab; typed "00000000E"
keys Tab Tab Tab Tab; typed zero.plt
keys alt+c
expect_box Warning "Warning: Both LAT and LON are set to ZERO. Continue anyway?" create-zero-centre Escape
sleep 1
[[ -e "$out/sub/zero.plt" ]] && fail "a file written for a zero centre answered No"
xdotool search --onlyvisible --name '^Information$' >/dev/null 2>&1 && fail "a box after the answer No"
echo "Create refuses a zero radius and asks for a zero centre"

# File > Exit: the settings file is written at close (336 bytes) and holds
# the directory and the file name last used.
keys alt+f x
stop_program
settings="$first/Halomark.Cfg"
[[ -f "$settings" ]] || fail "no settings file written at close"
[[ $(stat -c %s "$settings") -eq 336 ]] || fail "settings file of $(stat -c %s "$settings") bytes, not 336"
grep -aqF "$out_windows\\sub" "$settings" || fail "settings file without the directory"
grep -aqF "zero.plt" "$settings" || fail "settings file without the file name"
echo "File > Exit writes the settings file"

echo "-- with the stand-in OziExplorer library"
linked="$scratch/linked"
mkdir -p "$linked"
cp "$program" "$stand_in" "$settings" "$linked/"
export OZIAPI_STAND_IN_LOG="$scratch/oziapi.log"
export OZIAPI_STAND_IN_DOUBLE_CLICK="-12.5 130.75"
start_program "$linked"
main=
main=$(window_titled Halomark) || fail "no main window with the stand-in library"
sleep 0.5
grep -aq MSGBOX_OnInit "$program_log" && fail "a box at start with OziExplorer found: $(grep -a MSGBOX_OnInit "$program_log")"
grep -qx 'oziFindOzi() = 0' "$OZIAPI_STAND_IN_LOG" || fail "oziFindOzi not called"
grep -qx 'oziMapDblClickON(callback)' "$OZIAPI_STAND_IN_LOG" || fail "the callback not registered"
focus "$main" 300 70
# Entering the latitude field takes the double-click over (the format kept
# from the first run is dm); the auto-load box is ticked, then Create.
keys Tab
sleep 0.3
shot main-window-captured
keys Tab Tab Tab Tab Tab Tab space alt+c
expect_box Information "Your 1m range ring has been saved as \"$out_windows\\sub\\zero.plt\" and loaded into Track Number 50" created-and-loaded
"$ring" --format dm --lat "12° 30.00000' S" --lon "130° 45.00000' E" --radius 1 --output "$scratch/linux-captured.plt" >/dev/null
cmp -s <(points "$out/sub/zero.plt") <(points "$scratch/linux-captured.plt") \
    || fail "the captured centre was not the ring's centre"
grep -qxF "oziLoadTRKfile(50, \"$out_windows\\sub\\zero.plt\") = 0" "$OZIAPI_STAND_IN_LOG" \
    || fail "track 50 not loaded: $(cat "$OZIAPI_STAND_IN_LOG")"
keys alt+f x
stop_program
[[ $(tail -1 "$OZIAPI_STAND_IN_LOG") == 'oziCloseApi()' ]] || fail "the link not closed at exit"
echo "OziExplorer found, double-click taken over, track 50 loaded, link closed"
echo "halomark.exe passes its window tests; screenshots in $windows_build/gui-test/"
