#!/usr/bin/env bash
# The desktop front end under Xvfb with Mesa's software renderer, at 1024 x 576 or the
# SIZE given: frames per second of mission 1 while driving and of the menu's panels
# popping in, on the whole machine and on two cores; time from start to the first drawn
# frame, and peak resident memory.
# Usage: [SIZE=WxH] bench/desktop.sh [build-folder]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
# One virtual display for the whole run, so its start is not counted. It is larger
# than the largest size measured: a window is made to fit nine tenths of the display.
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 2560x1600x24" bash "$0" "$@"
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

# Frames per second of SCENE while SCRIPT plays, on the whole machine, then on two cores.
fps_of() {
  local script=$1 scene=$2 what=$3 cores line
  for cores in "" "0,1"; do
    run=("$exe" --size "$size")
    [ -n "$cores" ] && run=(taskset -c "$cores" "$exe" --size "$size")
    line=$("${run[@]}" --script "$script" --data-dir "$data/$scene$cores" --stats |
      grep '"stats"')
    python3 - "$line" "$scene" "$what" "${cores:-all}" <<'PY'
import json, sys
stats = json.loads(sys.argv[1])
scene = next(s for s in stats["scenes"] if s["name"] == sys.argv[2])
print(f"{sys.argv[3]}, cores {sys.argv[4]}: {scene['fps']:.0f} frames per second "
      f"({scene['frames']} frames); peak resident memory: {stats['peakRssMb']:.0f} MB")
PY
  done
}

# Driving: mission 1 from the level map with the keyboard, the minimap and the objective's
# marker showing, at the wheel through the town for 40 s.
{
  cat scripts/wins/start.txt
  printf 'controls keyboard\ntap LevelPanel/levelButtons[0]\nwait 1.1\ntap GameControl/taskpp/okBtn\n'
  printf 'teleport Player Car/exitPoint\nwait 0.2\nkey down E\nframes 2\nkey up E\nkey down W\n'
  for i in $(seq 10); do
    printf 'key down D\nwait 1\nkey up D\nwait 1\nkey down A\nwait 1\nkey up A\nwait 1\n'
  done
} > "$data/drive.txt"
fps_of "$data/drive.txt" Level1 "mission 1 at $size, driving"

# The menu's panels popping in: the level map opened and closed ten times, each given
# the 25 frames of its entry animation and a little more; the menu is in little else.
{
  printf 'wait 1.2\n'
  for i in $(seq 10); do
    printf 'tap MainPanel/playBtn\nframes 25\ntap LevelPanel/CloseBtn\nframes 25\n'
  done
} > "$data/menu.txt"
fps_of "$data/menu.txt" Menu "the menu at $size, panels popping in"
