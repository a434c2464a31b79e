#!/usr/bin/env bash
# Wall time of a whole `--headless` process from start to just past the menu's
# first frame (the start bar's waits pass as virtual time), median of 5 runs:
# on a fresh install (the save store is created and the first-start values are
# flushed) and for a returning player. The goals: at most 25 ms and 20 ms.
# usage: bench/startup.sh [BUILD_DIR]   (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
exe="$build/app/citymissions"
[[ -x "$exe" ]] || { echo "no $exe: build the project first" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The bar fills in about 1.0 s of virtual time; the menu's first frame follows.
printf 'wait 1.05\nquit\n' >"$work/script.txt"

# Prints the median in microseconds; `fresh` removes the store before each run.
median_of_five() {
    local times=() start end
    for _ in 1 2 3 4 5; do
        [[ "$1" == fresh ]] && rm -rf "$work/store"
        # Bash's own clock, in microseconds: a `date` process would add its own start.
        start=${EPOCHREALTIME/[.,]/}
        "$exe" --headless --script "$work/script.txt" --data-dir "$work/store" --seed 1 >"$work/out.txt"
        end=${EPOCHREALTIME/[.,]/}
        grep -q '"name":"Menu"' "$work/out.txt" || { echo "the menu was not reached" >&2; exit 1; }
        times+=($((end - start)))
    done
    printf '%s\n' "${times[@]}" | sort -n | sed -n 3p
}

ms() { echo "$(($1 / 1000)).$(printf '%03d' $(($1 % 1000))) ms"; }
fresh=$(median_of_five fresh)
returning=$(median_of_five returning)
echo "start to menu, fresh install: $(ms "$fresh"); returning player: $(ms "$returning") (goals: at most 25 ms and 20 ms)"
(( fresh <= 25000 && returning <= 20000 ))
