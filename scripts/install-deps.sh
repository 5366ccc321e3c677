#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing; `install-deps.sh fuzz` installs
# what the link's fuzz targets need instead (clang and its fuzzer runtime), which CI does not build;
# `install-deps.sh window` what the window test needs (a virtual X display, its mouse and keyboard, and
# window dumps), without which that test is skipped; `install-deps.sh art` only the icon sets the sprite
# art draws from (npm packages into .deps/art, which the build finds; without them sprites are plain
# shapes). The plain call installs both the packages and the icon sets.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# Exact versions, so every machine draws the same pictures; their licences are in assets/CREDITS.md.
art_packages=(@iconify-json/game-icons@1.2.4 @iconify-json/twemoji@1.2.5 @iconify-json/mdi@1.2.3)
install_art() {
  local dir="$here/.deps/art" wanted="${art_packages[*]}"
  [ -f "$dir/installed" ] && [ "$(cat "$dir/installed")" = "$wanted" ] && return 0
  command -v npm >/dev/null || { echo "npm not found: sprites are drawn without icons"; return 0; }
  mkdir -p "$dir"
  echo "installing icon sets: $wanted"
  npm install --prefix "$dir" --no-audit --no-fund --no-save --silent "${art_packages[@]}" >/dev/null
  echo "$wanted" >"$dir/installed"
}
if [ "${1:-}" = "art" ]; then
  install_art
  exit 0
fi
if [ -z "${1:-}" ]; then
  install_art
fi
fuzz_packages=(clang libclang-rt-14-dev)
window_packages=(xvfb xdotool x11-apps)
packages=(
  cmake ninja-build g++ pkg-config ccache clang-format clang libclang-rt-14-dev llvm
  nlohmann-json3-dev libmsgpack-cxx-dev libsodium-dev libasio-dev libcurl4-openssl-dev libssl-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-dejavu-core fonts-noto-core libicu-dev
  libcli11-dev libspdlog-dev libfmt-dev libgtest-dev libgmock-dev libbenchmark-dev jq python3
)
if [ "${1:-}" = "fuzz" ]; then
  packages=("${fuzz_packages[@]}")
elif [ "${1:-}" = "window" ]; then
  packages=("${window_packages[@]}")
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
