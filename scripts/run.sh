#!/usr/bin/env bash
# Sets up, builds and runs the game: for now the headless driver on the demo script.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build >&2
exec ./build/app/citymissions --headless --script scripts/demo.txt "$@"
