#!/usr/bin/env bash
# Checks that the packages the build needs are present and installs those that are missing
# (Debian packages through apt-get, as root or through sudo), then configures and builds into
# build/ (or BUILD_DIR): every target, or only the targets named with --target.
# Usage: scripts/setup.sh [--target NAME]... [BUILD_DIR [CMAKE_OPTIONS...]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

targets=()
while [ $# -gt 1 ] && [ "$1" = --target ]; do
  targets+=(--target "$2")
  shift 2
done

packages=(g++ cmake ninja-build pkg-config libsqlite3-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev libxml2-dev libutf8proc-dev)

has_header() {  # header [compiler options]
  echo "#include <$1>" | c++ -x c++ -std=c++20 -fsyntax-only "${@:2}" - >/dev/null 2>&1
}

# Whether a package is present: asked to dpkg where there is one, otherwise told by the command
# or header the build takes from it.
present() {
  if command -v dpkg-query >/dev/null 2>&1; then
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
    return
  fi
  case $1 in
    g++) command -v c++ >/dev/null 2>&1 ;;
    cmake) command -v cmake >/dev/null 2>&1 ;;
    ninja-build) command -v ninja >/dev/null 2>&1 ;;
    pkg-config) command -v pkg-config >/dev/null 2>&1 ;;
    libsqlite3-dev) has_header sqlite3.h ;;
    nlohmann-json3-dev) has_header nlohmann/json.hpp ;;
    libgtest-dev) has_header gtest/gtest.h ;;
    libgmock-dev) has_header gmock/gmock.h ;;
    libbenchmark-dev) has_header benchmark/benchmark.h ;;
    libxml2-dev) has_header libxml/parser.h -I/usr/include/libxml2 ;;
    libutf8proc-dev) has_header utf8proc.h ;;
  esac
}

# Where clang is present, the fuzz targets are built with it: libFuzzer comes with its runtime.
if command -v clang++ >/dev/null; then packages+=(libclang-rt-dev); fi
missing=()
for package in "${packages[@]}"; do
  present "$package" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 && as_root=(sudo) || as_root=(none)
  fi
  if ! command -v apt-get >/dev/null 2>&1; then
    echo "missing packages (Debian names): ${missing[*]}; install them with your package manager and run $0 again" >&2
    exit 1
  fi
  if [ "${as_root[*]}" = none ]; then
    echo "missing packages: ${missing[*]}; install them as root with: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  echo "installing: ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

build=${1:-$root/build}
shift || true
cmake -S "$root" -B "$build" -G Ninja "$@" >&2
cmake --build "$build" "${targets[@]}" >&2
