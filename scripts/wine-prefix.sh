# Sourced by the scripts that run Windows programs, with the Windows build
# folder as its argument (default build-win64): exports WINEPREFIX, unless one
# is given, as the prefix that build's tests were configured with (the
# toolchain file chooses it, cmake/mingw-common.cmake), and makes the prefix
# once, which takes a few seconds to minutes.
wine_build="${1:-build-win64}"
if [[ -z "${WINEPREFIX:-}" ]]; then
    WINEPREFIX=$(sed -n 's/^HALOMARK_WINE_PREFIX:[A-Z]*=//p' "$wine_build/CMakeCache.txt" 2>/dev/null || true)
    if [[ -z "$WINEPREFIX" ]]; then
        echo "$wine_build is not a configured Windows build: no Wine prefix in its CMakeCache.txt" >&2
        return 1
    fi
fi
export WINEPREFIX
if [[ ! -d "$WINEPREFIX" ]]; then
    # Wine makes the prefix's own folder only, not the folders above it.
    mkdir -p "$(dirname "$WINEPREFIX")"
    WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= /usr/lib/wine/wine64 wineboot --init
fi
