#!/usr/bin/env bash
# Sets up, builds and runs every test twice: in the normal build, then in the sanitizer build
# (clang, AddressSanitizer and UndefinedBehaviorSanitizer, every fuzz target over its corpus),
# where any report fails its test. Each run ends with the test runner's summary. The desktop
# front end's tests need a display: without one they get a virtual one (Xvfb, Mesa's
# software renderer) and SDL's silent sound driver.
# Usage: scripts/test.sh [--quick]   (--quick: the normal build only)
set -euo pipefail
cd "$(dirname "$0")/.."
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

run_tests() {
  local tests=(ctest --test-dir "$1" --output-on-failure --parallel "$(nproc)")
  if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1280x1024x24" "${tests[@]}"
  else
    "${tests[@]}"
  fi
}

bash scripts/setup.sh build -DCITYMISSIONS_WARNINGS_AS_ERRORS=ON
run_tests build
[ "${1:-}" = --quick ] && exit 0

bash scripts/setup.sh build-sanitize --sanitize
source scripts/sanitizers.sh
run_tests build-sanitize
