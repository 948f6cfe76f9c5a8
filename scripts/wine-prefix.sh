# Sourced by the scripts that run Windows programs: exports WINEPREFIX (the
# prefix the Windows build's tests use, unless one is given) and makes the
# prefix once, which takes a few seconds to minutes.
export WINEPREFIX="${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/halomark/wine-x86_64}"
if [[ ! -d "$WINEPREFIX" ]]; then
    # Wine makes the prefix's own folder only, not the folders above it.
    mkdir -p "$(dirname "$WINEPREFIX")"
    WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= /usr/lib/wine/wine64 wineboot --init
fi
