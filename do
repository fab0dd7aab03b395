#!/usr/bin/env bash
# Set-up, build, run and test in one place: ./do run | ./do test | ./do build | ./do setup
set -euo pipefail
cd "$(dirname "$0")"
BUILD=${CALBRIX_BUILD:-build}

PACKAGES=(g++ cmake ninja-build pkg-config googletest libgtest-dev
  libcairo2-dev libwxgtk3.2-dev libegl-dev libgl-dev libglu1-mesa-dev
  libgl1-mesa-dri fonts-liberation2 fontconfig xvfb xauth libx11-dev python3-ezdxf locales
  libbenchmark-dev)

setup() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
  fi
  # A comma-decimal locale for the test that proves number text ignores the locale.
  if ! locale -a 2>/dev/null | grep -qi '^it_IT.utf8$'; then
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo sed -i 's/^# *\(it_IT.UTF-8 UTF-8\)/\1/' /etc/locale.gen 2>/dev/null || true
    $sudo locale-gen >/dev/null 2>&1 || true
  fi
}

build() {
  cmake -S . -B "$BUILD" -G Ninja >/dev/null
  cmake --build "$BUILD"
}

case "${1:-}" in
  setup) setup ;;
  build) setup; build ;;
  run)
    setup; build
    if [ -x "$BUILD/calbrix" ]; then
      exec "$BUILD/calbrix" "${@:2}"
    else
      echo "Il programma (finestra principale) non è ancora disponibile: set-up e build completati."
    fi ;;
  test)
    setup; build
    mkdir -p "$BUILD/artifacts"
    ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)" ;;
  *) echo "uso: ./do run | ./do test | ./do build | ./do setup"; exit 2 ;;
esac
