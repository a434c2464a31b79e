#!/usr/bin/env bash
# Fuzzes each target for SECONDS, at most FUZZ_JOBS (default 4) at a time, in the sanitizer
# build (made if missing). Each target grows a working corpus in build-sanitize/fuzz/corpus/NAME
# from its seeds (fuzz/corpus/NAME and the corpora its test names) and keeps what it finds
# (crash-*, leak-*, timeout-*, oom-*) in build-sanitize/fuzz/findings/NAME/.
# Usage: scripts/fuzz.sh SECONDS [TARGET...]   (default: every target)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}
shift
build=build-sanitize
[ -f "$build/build.ninja" ] || bash scripts/setup.sh "$build" --sanitize
cmake --build "$build" --parallel >/dev/null
source scripts/sanitizers.sh

targets=("$@")
if ((${#targets[@]} == 0)); then
  for f in fuzz/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi

fuzz_one() {
  local name=$1 work=$build/fuzz/corpus/$1 found=$build/fuzz/findings/$1
  mkdir -p "$work" "$found"
  local seeds=(fuzz/corpus/"$name")
  # The extra corpora are those the target's corpus test runs over.
  local extra
  extra=$(ctest --test-dir "$build" -R "^fuzz_${name}_corpus\$" --show-only=json-v1 |
    python3 -c 'import json,sys; t=json.load(sys.stdin)["tests"]; print("\n".join(t[0]["command"][3:]) if t else "")')
  while IFS= read -r folder; do [ -n "$folder" ] && seeds+=("$folder"); done <<<"$extra"
  local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
    -artifact_prefix="$found/")
  [ -f "fuzz/$name.dict" ] && options+=(-dict="fuzz/$name.dict")
  "$build/fuzz/fuzz_$name" "${options[@]}" "$work" "${seeds[@]}" >"$build/fuzz/$name.log" 2>&1 || true
  local runs time
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz/$name.log" | tail -1)
  time=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$build/fuzz/$name.log" | tail -1)
  echo "$name: ${runs:-?} runs, ${time:-?} per second, $(ls "$found" | wc -l) findings ($build/fuzz/$name.log)"
}

running=0
for name in "${targets[@]}"; do
  fuzz_one "$name" &
  running=$((running + 1))
  if ((running >= ${FUZZ_JOBS:-4})); then
    wait -n
    running=$((running - 1))
  fi
done
wait
