#!/usr/bin/env bash
# Retakes packaging/screenshot-main-window.png, the screenshot of the AppStream
# metadata: the real main window of build/halomark on a virtual X display,
# with a radius, directory and file name filled in; then
# packaging/screenshot-ring-set.png, its Ring Set window opened by Alt+R
# (xdotool) around the centre of Cape Town harbour. Needs a build with the
# tests on (for the window driver plugin of tests/packaging) and the packages
# xvfb, xauth, x11-apps and imagemagick, which nothing else needs.
#   scripts/take-screenshot.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
for tool in xvfb-run xwd convert xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: apt-get install xvfb xauth x11-apps imagemagick" >&2; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$build/halomark" "$scratch/"

# The settings shown: format 1 (degrees and decimal minutes), radius 1500 m,
# a directory and a file name, written through the program's own record.
"$build/tests/settings/write_settings" "$scratch" 1 1500 /home/pat/Rings harbour-1500m.plt

# The driver answers the start-up boxes and leaves the window open.
cat >"$scratch/shoot.sh" <<SHOOT
HALOMARK_DRIVER=boxes QT_QPA_PLATFORM=xcb QT_PLUGIN_PATH="$PWD/$build/test-plugins" \
    QT_QPA_GENERIC_PLUGINS=halomarkwindowdriver "$scratch/halomark" >/dev/null 2>&1 &
sleep 4
xwd -root -silent >"$scratch/screen.xwd"
kill \$!
SHOOT
xvfb-run -a -s "-screen 0 800x600x24" bash "$scratch/shoot.sh"
# The window is all there is on the black screen.
convert "$scratch/screen.xwd" -trim +repage packaging/screenshot-main-window.png
echo "wrote packaging/screenshot-main-window.png"

# The Ring Set window: format 0, the centre typed into the main window, then
# Alt+R; its choices from a Halomark.ini of its own (four rings a nautical
# mile apart, eight radials).
"$build/tests/settings/write_settings" "$scratch" 0 1500 /home/pat/Rings harbour-1500m.plt
printf '[RingSet]\nRingCount=4\nInterval=1\nUnit=nm\nRadials=8\nFormat=kml\nFileName=harbour.kml\nDirectory=/home/pat/Rings\n' \
    >"$scratch/Halomark.ini"
cat >"$scratch/shoot-ring-set.sh" <<SHOOT
HALOMARK_DRIVER=boxes QT_QPA_PLATFORM=xcb QT_PLUGIN_PATH="$PWD/$build/test-plugins" \
    QT_QPA_GENERIC_PLUGINS=halomarkwindowdriver "$scratch/halomark" >/dev/null 2>&1 &
sleep 4
# No window manager: a click on an empty part of the window makes it the
# active one, and the keys go to its focused format group.
xdotool mousemove 450 150 click 1
sleep 1
xdotool key --delay 60 Tab 3 3 9 2 4 8 0 S Tab 0 1 8 4 2 4 1 0 E Tab alt+r
sleep 3
xwd -silent -id "\$(xdotool search --name '^Ring Set\$' | head -n 1)" >"$scratch/ring-set.xwd"
kill \$!
SHOOT
xvfb-run -a -s "-screen 0 800x600x24" bash "$scratch/shoot-ring-set.sh"
convert "$scratch/ring-set.xwd" packaging/screenshot-ring-set.png
echo "wrote packaging/screenshot-ring-set.png"
