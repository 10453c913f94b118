#!/usr/bin/env bash
# Sets up, builds and runs ZAB, or builds it and runs every test.
#   ./zab.sh run    install what is missing, build, start ZAB
#   ./zab.sh build  install what is missing, build (no tests)
#   ./zab.sh test   install what is missing, build, run all tests (under Xvfb)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake g++ ninja-build pkg-config python3
  qt6-base-dev qt6-webengine-dev qt6-tools-dev qt6-tools-dev-tools libgl-dev
  fonts-noto-cjk qt6-webengine-dev-tools hunspell-en-us qt6-l10n-tools qt6-translations-l10n
  librsvg2-bin dpkg-dev file help2man)
# The Japanese sans-serif font is asked of fontconfig.
PACKAGES+=(libfontconfig-dev)
TEST_PACKAGES=(xvfb xauth xdotool x11-utils imagemagick libnss3-tools openssl xclip fonts-dejavu-core clang libclang-rt-dev
  dbus-daemon dbus-bin python3-dbus python3-gi openbox appstream desktop-file-utils debootstrap lintian
  at-spi2-core python3-pyatspi)

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

build() {
  local launcher=()
  # A compiler cache, when there is one, makes rebuilds of a fresh clone quick.
  if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$PWD"
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
  cmake --build build -j"$(nproc)"
}

case "${1:-}" in
  run)
    install_missing "${PACKAGES[@]}"
    build
    exec ./build/ZAB
    ;;
  build)
    install_missing "${PACKAGES[@]}"
    build
    ;;
  test)
    install_missing "${PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    build
    cd build
    exec xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j2
    ;;
  *)
    echo "usage: $0 run|build|test" >&2
    exit 2
    ;;
esac
