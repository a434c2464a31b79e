#!/usr/bin/env bash
# Sets up, builds and opens the game's window. Options go to the game, for example
# --lang zh, --portrait, --data-dir DIR (see: build/app/citymissions --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build >&2
exec ./build/app/citymissions "$@"
