#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libpng-dev zlib1g-dev libpugixml-dev
  libfreetype-dev libfontconfig-dev fontconfig fonts-dejavu-core
  libsdl2-dev libsdl2-mixer-dev
  openjdk-17-jdk-headless
  libpixman-1-dev
  xvfb xauth sox libsox-fmt-all python3
  clang libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
