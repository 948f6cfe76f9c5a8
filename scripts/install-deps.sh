#!/usr/bin/env bash
# Installs the Debian packages that Halomark needs and this machine lacks.
#   scripts/install-deps.sh run    what building and starting the program needs
#   scripts/install-deps.sh test   that, plus what the test suite needs
# Works as root, or through sudo for anybody else.
set -euo pipefail

build_packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libpugixml-dev nlohmann-json3-dev)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev libgeographiclib-dev gpsbabel gdal-bin libxml2-utils
               geographiclib-tools hyperfine python3 python3-shapely python3-pyproj
               g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix wine64 clang libclang-rt-14-dev
               qemu-user-static g++-multilib
               xvfb xdotool imagemagick fonts-wine
               desktop-file-utils appstream mandoc lintian dpkg-dev file)

case "${1:-run}" in
    run) wanted=("${build_packages[@]}") ;;
    test) wanted=("${build_packages[@]}" "${test_packages[@]}") ;;
    *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "Missing packages: ${missing[*]}; run this as root or install sudo." >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
