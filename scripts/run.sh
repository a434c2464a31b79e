#!/usr/bin/env bash
# Sets up, builds and runs the game: until the desktop front end, the headless driver on
# the demo script (a first start from the privacy gate to mission 1).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build >&2
exec ./build/app/citymissions --headless --script scripts/demo.txt "$@"
