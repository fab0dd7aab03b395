#!/usr/bin/env bash
# Set-up, build, run and test in one place: ./do run | ./do test | ./do build | ./do setup |
# ./do fuzz [seconds] | ./do validazione
set -euo pipefail
cd "$(dirname "$0")"
BUILD=${CALBRIX_BUILD:-build}

PACKAGES=(g++ cmake ninja-build pkg-config googletest libgtest-dev
  libcairo2-dev libwxgtk3.2-dev libegl-dev libgl-dev libglu1-mesa-dev
  libgl1-mesa-dri fonts-liberation2 fontconfig xvfb xauth openbox libx11-dev python3-ezdxf locales
  libbenchmark-dev wx3.2-i18n clang libclang-rt-14-dev
  librecad libreoffice-draw-nogui poppler-utils acl)

# The packages of PACKAGES not installed, one per line; one query for all of them.
missing_packages() {
  local -A installed=()
  local p
  while read -r p; do
    [ -n "$p" ] && installed[$p]=1
  done < <(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null |
    awk '$2 == "install" && $3 == "ok" && $4 == "installed" { print $1 }' || true)
  for p in "${PACKAGES[@]}"; do
    [ -n "${installed[$p]:-}" ] || echo "$p"
  done
}

setup() {
  local missing=()
  mapfile -t missing < <(missing_packages)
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

configure() {
  cmake -S . -B "$BUILD" -G Ninja >/dev/null
}

build() {
  configure
  cmake --build "$BUILD"
}

# The fuzz targets, built with clang and the sanitizers in a tree of their own, each run for the
# given seconds on its kept corpus (tests/fuzz/corpus/<target>, never written) and on a working
# corpus of what it finds. Any crash, sanitizer report, timeout or broken promise fails, and the
# input is left beside the log as crash-*, timeout-* or oom-*.
fuzz() {
  local secondi=${1:-60}
  if ! command -v clang++ >/dev/null; then
    echo "clang++ non trovato: i bersagli fuzz non sono stati eseguiti"
    return 0
  fi
  local dir="$BUILD/fuzz"
  CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCALBRIX_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$dir"
  local falliti=()
  export LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1"
  for corpus in tests/fuzz/corpus/*/; do
    local nome
    nome=$(basename "$corpus")
    mkdir -p "$dir/corpus/$nome"
    if "$dir/fuzz_$nome" -max_total_time="$secondi" -timeout=25 -rss_limit_mb=4096 \
        -artifact_prefix="$dir/$nome-" "$dir/corpus/$nome" "$corpus" >"$dir/$nome.log" 2>&1; then
      echo "fuzz $nome: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$dir/$nome.log" | tail -1)"
    else
      echo "fuzz $nome: FALLITO (registro in $dir/$nome.log)"
      tail -40 "$dir/$nome.log"
      falliti+=("$nome")
    fi
  done
  [ ${#falliti[@]} -eq 0 ]
}

case "${1:-}" in
  setup) setup ;;
  build) setup; build ;;
  run)
    # Only the program is built, not the tests. The packages are installed and the build folder
    # configured only when something is missing; once configured, the build itself configures
    # again when a CMake file has changed.
    setup
    [ -f "$BUILD/build.ninja" ] || configure
    cmake --build "$BUILD" --target calbrix
    exec "$BUILD/calbrix" "${@:2}" ;;
  test)
    setup; build
    mkdir -p "$BUILD/artifacts"
    ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)"
    # A short run of every fuzz target on its corpus.
    fuzz 5 ;;
  fuzz) setup; fuzz "${2:-60}" ;;
  validazione)
    # The validation document is written from the cases the tests assert; the shipped copy is
    # replaced only by a complete new text. A case out of tolerance is written as such and
    # makes the command fail.
    setup
    cmake -S . -B "$BUILD" -G Ninja >/dev/null
    cmake --build "$BUILD" --target genera_validazione
    esito=0
    "$BUILD/genera_validazione" "$PWD/doc/validazione.md" || esito=$?
    echo "Documento di validazione: $PWD/doc/validazione.md"
    exit "$esito" ;;
  *) echo "uso: ./do run | ./do test | ./do build | ./do setup | ./do fuzz [secondi] | ./do validazione"; exit 2 ;;
esac
