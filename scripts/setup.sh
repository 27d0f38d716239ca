#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs to build, run and test.
# The one list of packages lives here; only what is missing is installed,
# and the package index is refreshed only when something must be installed.
set -euo pipefail

packages=(
  build-essential
  cmake
  ninja-build
  pkg-config
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  libsdl2-dev
  libsdl2-mixer-dev
  libsdl2-ttf-dev
  libepoxy-dev
  libimgui-dev
  libpng-dev
  libgl-dev
  libgl1-mesa-dri
  xvfb
  xauth
  fonts-wqy-zenhei
  nlohmann-json3-dev
  libsqlite3-dev
  libbullet-dev
  libfmt-dev
  libspdlog-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "setup: missing packages: ${missing[*]}" >&2
  echo "setup: run this script as root (or install them with apt-get) and try again" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
