#!/usr/bin/env bash
# Installs whatever a fresh Debian 12 machine lacks to build and test Melodeck,
# then configures and builds it (not with --no-build). Safe to run again: it only
# installs what is missing. MELODECK_JOBS caps the parallel build jobs (default: every core).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${MELODECK_BUILD_DIR:-$root/build}"
jobs="${MELODECK_JOBS:-$(nproc)}"

packages=(
  build-essential cmake ninja-build ccache pkg-config git clang libclang-rt-14-dev
  qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-tools-dev
  qt6-websockets-dev qt6-httpserver-dev qt6-pdf-dev qt6-multimedia-dev qt6-svg-dev
  qt6-charts-dev qt6-qpa-plugins qt6-l10n-tools libqt6sql6-sqlite
  qml6-module-qtqml qml6-module-qtqml-models
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtqml-workerscript
  qml6-module-qttest qml6-module-qtquick-shapes qml6-module-qt-labs-platform
  qml6-module-qtquick-dialogs qml6-module-qt5compat-graphicaleffects
  qml6-module-qtmultimedia qml6-module-qtcharts qml6-module-qt-labs-folderlistmodel
  qcoro-qt6-dev qtkeychain-qt6-dev nlohmann-json3-dev libicu-dev libbenchmark-dev
  libturbojpeg0-dev libzip-dev libssl-dev qt6-image-formats-plugins
  libgl-dev libxkbcommon-dev libmp3lame-dev
  fonts-inter fonts-noto-core fonts-croscore fonts-noto-color-emoji fonts-roboto-unhinted
  fonts-lato fonts-noto-cjk qt6-translations-l10n python3-fonttools python3-brotli
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  dbus dbus-x11 gnome-keyring xvfb xauth pulseaudio libxtst-dev
  # OpenGL on the virtual display, rasterised by Mesa's llvmpipe (the live end-to-end test)
  libgl1-mesa-dri libglx-mesa0
)
# The icon font's npm package needs npm; a machine that already has Node.js keeps its own.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The icon font and the print monospace face ship in npm packages, pinned in
# third_party/npm/package.json.
npm_root="$root/third_party/npm/node_modules"
if [ ! -f "$npm_root/@phosphor-icons/web/src/regular/Phosphor.ttf" ] ||
  [ ! -f "$npm_root/@expo-google-fonts/roboto-mono/400Regular/RobotoMono_400Regular.ttf" ] ||
  [ ! -f "$npm_root/@fontsource/source-sans-3/files/source-sans-3-latin-400-normal.woff2" ]; then
  (cd "$root/third_party/npm" && npm ci --no-audit --no-fund --loglevel=error)
fi

[ "${1:-}" != --no-build ] || exit 0
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${MELODECK_BUILD_TYPE:-RelWithDebInfo}"
cmake --build "$build" --parallel "$jobs"
