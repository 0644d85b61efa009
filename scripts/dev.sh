#!/usr/bin/env bash
# One entry point on Debian 12: installs what is missing, builds, and plays, tests or benchmarks.
#   scripts/dev.sh play [game options]   build and start the game
#   scripts/dev.sh test                  build and run every test
#   scripts/dev.sh sanitize              the same tests under AddressSanitizer and UBSan
#   scripts/dev.sh bench                 build and print the benchmark figures
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
command=${1:-play}
[ $# -gt 0 ] && shift

packages=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev sqlite3 nlohmann-json3-dev libboost-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core
  xvfb xauth xdotool
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build DIR [cmake options...]
build() {
  local dir=$1
  shift
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}

run_tests() {
  ctest --test-dir "$1" --output-on-failure -j "$(nproc)" --timeout 900
}

case "$command" in
  play)
    install_missing
    build "$root/build"
    exec "$root/build/brastelmoor" "$@"
    ;;
  test)
    install_missing
    build "$root/build"
    run_tests "$root/build"
    ;;
  sanitize)
    install_missing
    build "$root/build-asan" -DBRASTELMOOR_SANITIZE=ON -DBRASTELMOOR_BENCH=OFF
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_tests "$root/build-asan"
    ;;
  bench)
    install_missing
    build "$root/build"
    for b in "$root"/build/bench/*Bench; do
      [ -x "$b" ] || continue
      echo "== $(basename "$b")"
      "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_min_time=0.05 "$@"
    done
    ;;
  *)
    echo "usage: scripts/dev.sh play|test|sanitize|bench" >&2
    exit 2
    ;;
esac
