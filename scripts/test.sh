#!/usr/bin/env bash
# Sets up, builds and runs every test; ends with the test runner's summary. The desktop
# front end's tests need a display: without one they get a virtual one (Xvfb, Mesa's
# software renderer) and SDL's silent sound driver.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
tests=(ctest --test-dir build --output-on-failure --parallel "$(nproc)")
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "${tests[@]}"
else
  "${tests[@]}"
fi
