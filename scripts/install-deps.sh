#!/usr/bin/env bash
# Installs the Debian packages the build needs; does nothing when all are present.
#   install-deps.sh        everything: the game, its tests, benchmarks, fuzzing and CI checks
#   install-deps.sh game   only what building and playing the game needs (`make play`)
set -euo pipefail
game=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  libpugixml-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev
  libcairo2-dev libpng-dev libjpeg-dev libmp3lame-dev espeak-ng
)
tooling=(
  git libgtest-dev libgmock-dev libbenchmark-dev clang clang-format libclang-rt-14-dev
  zlib1g-dev openjdk-17-jdk-headless xvfb appstream desktop-file-utils time
)
packages=("${game[@]}")
[ "${1:-all}" = game ] || packages+=("${tooling[@]}")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
