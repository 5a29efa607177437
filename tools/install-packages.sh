#!/bin/sh
# Installs the Debian packages that building, playing and testing need, and any that are named as arguments.
set -eu

packages="
    g++ cmake ninja-build ccache mold pkg-config clang-format
    libsdl2-dev libx11-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri libglm-dev
    libfreetype-dev libharfbuzz-dev fonts-quicksand librsvg2-bin libstb-dev libopenal-dev libimgui-dev
    nlohmann-json3-dev libssl-dev libcurl4-openssl-dev libzip-dev libfmt-dev
    libgtest-dev libgmock-dev libcpp-httplib-dev openssl xvfb
    $*"

if ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system. Make sure that it has its equivalents of these packages:$packages"
    exit 0
fi

missing=
for package in $packages; do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing="$missing $package"
done
[ -n "$missing" ] || exit 0

echo "Installing the missing packages:$missing"
as_root=
[ "$(id -u)" = 0 ] || as_root=sudo
$as_root apt-get update
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
