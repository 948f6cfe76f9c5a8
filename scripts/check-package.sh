#!/usr/bin/env bash
# Checks what installing Halomark puts on a machine, from a configured and
# built build directory (default build/, with the tests on):
#   1. the desktop entry, the AppStream metadata and the manual pages pass
#      their validators, and the manual page names every option of --help;
#   2. cpack makes the Debian package, and lintian finds no error in it;
#   3. the package unpacked into a scratch root: the metadata, desktop entry
#      and icon agree; halomark-ring writes a ring that GPSBabel reads back;
#      halomark starts on the offscreen platform, driven by the test plugin
#      (tests/packaging), keeps its settings in a scratch XDG_CONFIG_HOME
#      since its own folder may not be written, and reads them back at the
#      next start.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
app_id=org.halomark.Halomark

scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT

fail() { echo "check-package: $*" >&2; exit 1; }

echo "-- validators"
desktop-file-validate "packaging/$app_id.desktop"
appstreamcli validate --no-net "packaging/$app_id.metainfo.xml"
mandoc -Tlint -W warning packaging/halomark.1 packaging/halomark-ring.1
# Every option the help lists (at the start of its line), as the manual page
# writes it: ".It Fl \-output\-dir".
for option in $("$build/halomark-ring" --help | grep -oE -- '^  --[a-z0-9-]+' | sort -u); do
    name=${option#--}
    grep -qE -- "^\\.It Fl \\\\-${name//-/\\\\-}( |$)" packaging/halomark-ring.1 ||
        fail "the manual page of halomark-ring does not describe --$name"
done

echo "-- package"
cpack_log=$(cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/deb" 2>&1) || { echo "$cpack_log"; fail "cpack failed"; }
package=$(echo "$scratch"/deb/halomark_*.deb)
[[ -f "$package" ]] || fail "cpack made no package"
dpkg-deb -f "$package" Depends | grep -q libqt6widgets6 || fail "the package does not depend on Qt's widgets"
# Warnings are shown; an error fails the check. (As root, lintian says it would rather not be.)
lintian_log=$(lintian --fail-on error "$package" 2>&1) && lintian_failed=0 || lintian_failed=1
grep -v '^running with root privileges' <<<"$lintian_log" || true
[[ $lintian_failed -eq 0 ]] || fail "lintian reports errors in the package"

echo "-- unpacked package"
root="$scratch/root"
dpkg-deb -x "$package" "$root"
for file in bin/halomark bin/halomark-ring share/applications/$app_id.desktop \
            share/metainfo/$app_id.metainfo.xml share/icons/hicolor/scalable/apps/$app_id.svg \
            share/icons/hicolor/48x48/apps/$app_id.png share/man/man1/halomark-ring.1.gz \
            share/man/man1/halomark.1.gz share/doc/halomark/copyright; do
    [[ -e "$root/usr/$file" ]] || fail "the package lacks /usr/$file"
done
appstreamcli validate-tree --no-net "$root" >/dev/null || fail "the installed metadata does not match the tree"

"$root/usr/bin/halomark-ring" --lat=-33.9248 --lon=18.4241 --radius 1500 --output "$scratch/ring.plt" >/dev/null
points=$(TZ=UTC gpsbabel -t -i ozi -f "$scratch/ring.plt" -o unicsv -F - | tail -n +2 | wc -l)
[[ $points -eq 361 ]] || fail "GPSBabel reads $points points from the ring of the packaged halomark-ring, not 361"

# An installed program's folder may not be written: as root, the program runs
# as nobody, for whom the scratch root is read-only; otherwise its bin/ is
# made read-only.
mkdir -p "$scratch/plugins/generic" "$scratch/config" "$scratch/home"
cp "$build/test-plugins/generic/libhalomark_window_driver.so" "$scratch/plugins/generic/"
chmod 755 "$scratch"
chmod 777 "$scratch/config" "$scratch/home"
chmod a-w "$root/usr/bin"
as_user=()
[[ $(id -u) -eq 0 ]] && as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
run_halomark() {
    env QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$scratch/plugins" QT_QPA_GENERIC_PLUGINS=halomarkwindowdriver \
        XDG_CONFIG_HOME="$scratch/config" HOME="$scratch/home" XDG_RUNTIME_DIR= \
        timeout 60 "${as_user[@]}" "$root/usr/bin/halomark" 2>/dev/null
}
expected_first=$'box: File not found.\nbox: OziExplorer NOT found. Set centre manually.\nclosing the main window'
expected_next=$'box: OziExplorer NOT found. Set centre manually.\nclosing the main window'
first=$(run_halomark) || fail "the packaged halomark did not end normally"
[[ "$first" == "$expected_first" ]] || fail "first start of the packaged halomark showed: $first"
settings="$scratch/config/Halomark/Halomark.Cfg"
[[ -f "$settings" && $(stat -c %s "$settings") -eq 336 ]] || fail "no settings file of 336 bytes in XDG_CONFIG_HOME"
[[ ! -e "$root/usr/bin/Halomark.Cfg" ]] || fail "the settings file was written beside the executable"
next=$(run_halomark) || fail "the packaged halomark did not end normally at its second start"
[[ "$next" == "$expected_next" ]] || fail "second start of the packaged halomark showed: $next"
echo "package checks passed"
