#!/usr/bin/env bash
# Retakes packaging/screenshot-main-window.png, the screenshot of the AppStream
# metadata: the real main window of build/halomark on a virtual X display,
# with a radius, directory and file name filled in. Needs a build with the
# tests on (for the window driver plugin of tests/packaging) and the packages
# xvfb, xauth, x11-apps and imagemagick, which nothing else needs.
#   scripts/take-screenshot.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
for tool in xvfb-run xwd convert; do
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
