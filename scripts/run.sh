#!/usr/bin/env bash
# Sets up, builds and opens the game's window. Options go to the game, for example
# --lang zh, --portrait, --data-dir DIR (see: build/app/citymissions --help).
set -euo pipefail
cd "$(dirname "$0")/.."
# Only the game is built, not the tests and benchmarks.
bash scripts/setup.sh build --target=citymissions >&2
exec ./build/app/citymissions "$@"
