#!/usr/bin/env bash
# Peak resident memory of the headless demo run; the goal is at most 15 MB.
# usage: bench/memory.sh [BUILD_DIR]   (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
exe="$build/app/citymissions"
[[ -x "$exe" ]] || { echo "no $exe: build the project first" >&2; exit 2; }

data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
report="$data/time.txt"
cd "$root"
/usr/bin/time -f %M -o "$report" "$exe" --headless --script scripts/demo.txt --data-dir "$data/store" --seed 1 >/dev/null
kb="$(tail -n 1 "$report")"
echo "peak resident memory: ${kb} KB ($((kb / 1024)) MB; goal: at most 15 MB)"
(( kb <= 15 * 1024 ))
