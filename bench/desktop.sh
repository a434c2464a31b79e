#!/usr/bin/env bash
# The desktop front end under Xvfb with Mesa's software renderer, at 1024 x 576 or the
# SIZE given: frames per second of mission 1 while driving and of the menu's panels
# popping in, on the whole machine and on two cores; time from start to the first drawn
# frame, and peak resident memory.
# Usage: [SIZE=WxH] bench/desktop.sh [build-folder]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
# One virtual display for the whole run, so its start is not counted.
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$@"
fi
exe=${1:-build}/app/citymissions
size=${SIZE:-1024x576}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} LIBGL_ALWAYS_SOFTWARE=1

# Start: a returning player's boot to its first frame, five times; the median.
printf 'frames 1\n' > "$data/one.txt"
firsts=()
for i in 1 2 3 4 5; do
  start=$(date +%s.%N)
  line=$("$exe" --size "$size" --script "$data/one.txt" --data-dir "$data/store" --stats | grep '"stats"')
  at=$(python3 -c 'import json,sys; print(json.loads(sys.argv[1])["firstFrameAt"])' "$line")
  firsts+=("$(python3 -c "print(round(($at - $start) * 1000))")")
done
echo "start to first drawn frame (ms): ${firsts[*]}"

# Driving: mission 1 from the level map with the keyboard, the minimap and the objective's
# marker showing, at the wheel through the town for 40 s; on the whole machine, then on
# two cores.
{
  cat scripts/wins/start.txt
  printf 'controls keyboard\ntap LevelPanel/levelButtons[0]\nwait 1.1\ntap GameControl/taskpp/okBtn\n'
  printf 'teleport Player Car/exitPoint\nwait 0.2\nkey down E\nframes 2\nkey up E\nkey down W\n'
  for i in $(seq 10); do
    printf 'key down D\nwait 1\nkey up D\nwait 1\nkey down A\nwait 1\nkey up A\nwait 1\n'
  done
} > "$data/drive.txt"
for cores in "" "0,1"; do
  run=("$exe" --size "$size")
  [ -n "$cores" ] && run=(taskset -c "$cores" "$exe" --size "$size")
  line=$("${run[@]}" --script "$data/drive.txt" --data-dir "$data/drive$cores" --stats |
    grep '"stats"')
  python3 - "$line" "$size" "${cores:-all}" <<'PY'
import json, sys
stats = json.loads(sys.argv[1])
level = next(s for s in stats["scenes"] if s["name"] == "Level1")
print(f"mission 1 at {sys.argv[2]}, driving, cores {sys.argv[3]}: {level['fps']:.0f} frames "
      f"per second ({level['frames']} frames); peak resident memory: {stats['peakRssMb']:.0f} MB")
PY
done

# The menu's panels popping in: the level map opened and closed ten times, each given
# the 25 frames of its entry animation and a little more; the menu is in little else.
{
  printf 'wait 1.2
'
  for i in $(seq 10); do
    printf 'tap MainPanel/playBtn
frames 25
tap LevelPanel/CloseBtn
frames 25
'
  done
} > "$data/menu.txt"
for cores in "" "0,1"; do
  run=("$exe" --size "$size")
  [ -n "$cores" ] && run=(taskset -c "$cores" "$exe" --size "$size")
  line=$("${run[@]}" --script "$data/menu.txt" --data-dir "$data/menu$cores" --stats |
    grep '"stats"')
  python3 - "$line" "$size" "${cores:-all}" <<'PY'
import json, sys
menu = next(s for s in json.loads(sys.argv[1])["scenes"] if s["name"] == "Menu")
print(f"the menu at {sys.argv[2]}, panels popping in, cores {sys.argv[3]}: {menu['fps']:.0f} "
      f"frames per second ({menu['frames']} frames)")
PY
done
