#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, then configures and builds.
# Usage: scripts/setup.sh [build-folder] [--sanitize] [--target=NAME] [-Dcmake-option...]
#   (default: build, every target)
#   --target=NAME: build only that target and what it needs (scripts/run.sh: the game).
#   --sanitize: clang with AddressSanitizer and UndefinedBehaviorSanitizer at -O1, the fuzz
#               targets, no benchmarks (the build scripts/test.sh and scripts/fuzz.sh use).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
sanitize=
targets=()
options=()
for arg in "$@"; do
  case "$arg" in
    --sanitize) sanitize=1 ;;
    --target=*) targets+=(--target "${arg#--target=}") ;;
    -D*) options+=("$arg") ;;
    *) build=$arg ;;
  esac
done

packages=(
  build-essential cmake ninja-build pkg-config time ccache clang-format python3 git clang-14 lld
  libclang-rt-14-dev
  nlohmann-json3-dev libsimdjson-dev libglm-dev libsqlite3-dev libcurl4-openssl-dev libpng-dev libjpeg62-turbo-dev
  zlib1g-dev libstb-dev libpugixml-dev libsndfile1-dev
  libbullet-dev libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libtweeny-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libepoxy-dev libfontconfig-dev libgl1-mesa-dri
  libegl-mesa0 libgles2 retroarch-dev retroarch xdotool
  fonts-wqy-microhei xvfb xauth
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}" >&2
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >&2
fi

# ccache keeps compiled objects across builds and build folders.
if command -v ccache >/dev/null; then
  options+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if [ -n "$sanitize" ]; then
  CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
    -DCITYMISSIONS_SANITIZE=ON -DCITYMISSIONS_BENCHMARKS=OFF "${options[@]}" >/dev/null
else
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
fi
cmake --build "$build" --parallel "${targets[@]}"
