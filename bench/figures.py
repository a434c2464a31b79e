#!/usr/bin/env python3
"""Measures every figure of the README's benchmark table and prints the table.

Runs each bench_* program (medians of five repetitions), the whole-process scripts
beside them (bench/memory.sh, bench/startup.sh, bench/desktop.sh at 1024 x 576 and
1920 x 1080, each on the whole machine and on two cores), and the scripted wins again beside a disk load (a loop writing 64 MB and
syncing it). The table's first line says where and when it was measured, with the
machine's load before and after: other processes' work moves every figure.

usage: bench/figures.py [BUILD_DIR]   (default: build)
"""
import datetime
import json
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))


def run(command, env=None):
    done = subprocess.run(command, cwd=ROOT, capture_output=True, text=True,
                          env={**os.environ, **(env or {})})
    if done.returncode not in (0, 1):  # 1: a script that measured but missed its goal
        sys.exit(f"{' '.join(command)} failed:\n{done.stderr}")
    return done.stdout


def medians(program, only="."):
    """The medians of each benchmark of a bench_* program, by name."""
    out = run([os.path.join(BUILD, "bench", program), f"--benchmark_filter={only}",
               "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true",
               "--benchmark_format=json"])
    return {b["run_name"]: b for b in json.loads(out)["benchmarks"]
            if b.get("aggregate_name") == "median"}


def number(pattern, text):
    found = re.search(pattern, text)
    if not found:
        sys.exit(f"no figure /{pattern}/ in:\n{text}")
    return found.group(1)


def wins_beside_disk_load():
    """The scripted wins while another process writes and syncs 64 MB over and over."""
    with tempfile.TemporaryDirectory(dir=ROOT) as folder:
        writer = subprocess.Popen(
            ["bash", "-c", f"while :; do dd if=/dev/zero of={folder}/load bs=1M count=64 "
             "conv=fsync status=none; done"], start_new_session=True)
        try:
            return medians("bench_missions", "AllWins")
        finally:
            os.killpg(writer.pid, 15)
            writer.wait()


def load():
    return "/".join(f"{x:.1f}" for x in os.getloadavg())


def main():
    started, load_before = datetime.datetime.now(datetime.timezone.utc), load()
    core, tween = medians("bench_core"), medians("bench_tween")
    settings, physics = medians("bench_settings"), medians("bench_physics")
    content, menu = medians("bench_content"), medians("bench_menu")
    missions, kit = medians("bench_missions"), medians("bench_kit")
    loaded_wins = wins_beside_disk_load()
    memory = run(["bash", "bench/memory.sh", BUILD])
    start = run(["bash", "bench/startup.sh", BUILD])
    windows = {size: run(["bash", "bench/desktop.sh", BUILD], {"SIZE": size})
               for size in ("1024x576", "1920x1080")}

    def ms(b, key="cpu_time"):  # google benchmark's figure in milliseconds
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}[b["time_unit"]]
        return b[key] * scale

    def us(b, key="cpu_time"):
        return ms(b, key) * 1e3

    driving = {n.split("/", 1)[1]: us(b) for n, b in missions.items() if "Driving" in n}
    busiest = max(driving, key=driving.get)
    wins = missions["BM_AllWinsBackToBack/iterations:3"]
    loaded = loaded_wins["BM_AllWinsBackToBack/iterations:3"]
    peak_kb = int(number(r"memory: (\d+) KB", memory))
    fresh = number(r"fresh install: ([\d.]+) ms", start)
    returning = number(r"returning player: ([\d.]+) ms", start)
    window = {size: {
        "first": number(r"frame \(ms\): (.*)", text),
        "driving": number(r"driving, cores all: (\d+) frames", text),
        "menu": number(r"popping in, cores all: (\d+) frames", text),
        "driving2": number(r"driving, cores 0,1: (\d+) frames", text),
        "menu2": number(r"popping in, cores 0,1: (\d+) frames", text),
        "peak": number(r"peak resident memory: (\d+) MB", text),
    } for size, text in windows.items()}

    rows = [
        ("one frame, 10,000 objects with a trivial per-frame component (`bench_core`)",
         "≤ 20 ns an object",
         f"{core['BM_FrameOf10000Objects']['ns_per_object'] * 1e9:.1f} ns"),
        ("one frame of 10,000 running tweens (`bench_tween`)", "≤ 15 ns a tween",
         f"{tween['OurScaleTweens']['per_tween'] * 1e9:.1f} ns (scale), "
         f"{tween['OurValueTweens']['per_tween'] * 1e9:.1f} ns (value, with a callback)"),
        ("the same with tweeny", "ours not slower",
         f"{tween['TweenyVec3Tweens']['per_tween'] * 1e9:.1f} ns (vec3), "
         f"{tween['TweenyFloatTweens']['per_tween'] * 1e9:.1f} ns (float)"),
        ("instantiating a 67-object panel template (`bench_core`)", "≤ 50 µs",
         f"{us(core['BM_InstantiatePanelTemplate']):.0f} µs"),
        ("durable set-and-sync with 50 keys, wall time (`bench_settings`)",
         "chosen way (SQLite) not slower",
         f"SQLite {ms(settings['setAndFlush/backend:0/real_time'], 'real_time'):.2f} ms, "
         f"snapshot {ms(settings['setAndFlush/backend:1/real_time'], 'real_time'):.2f} ms"),
        ("read of a cached setting (`bench_settings`)", "≤ 50 ns",
         f"{settings['getCachedInt']['cpu_time']:.0f} ns"),
        ("peak resident memory of the headless demo, gate to mission 1 (`bench/memory.sh`)",
         "≤ 15 MB", f"{peak_kb / 1024:.1f} MB"),
        ("one physics frame: 200 static boxes, 20 triggers, 10 bodies (`bench_physics`)", "",
         f"{us(physics['BM_MissionFrame']):.1f} µs (a ray: {us(physics['BM_MissionRaycast']):.2f} µs)"),
        ("process start to the menu's first frame, `--headless`, bar waits on virtual time, "
         "median of 5 (`bench/startup.sh`)", "fresh install ≤ 25 ms, returning player ≤ 20 ms",
         f"fresh install {fresh} ms, returning player {returning} ms"),
        ("the same boot inside the process: session, content check, store, frames to the "
         "menu; a returning player's start checks nothing and parses what it uses (`bench_menu`)",
         "", f"fresh install {ms(menu['BM_BootToMenu']):.1f} ms CPU, "
         f"returning player {ms(menu['BM_ReturningBootToMenu']):.1f} ms CPU"),
        ("loading the content folder, checking every scene and template, building a mission "
         "scene; reading the folder as a returning player's start does (`bench_content`)", "",
         f"{ms(content['BM_LoadContentFolder']):.2f} ms, {ms(content['BM_ValidateContent']):.2f} ms, "
         f"{ms(content['BM_BuildMissionScene']):.2f} ms; {ms(content['BM_ReadContentFolder']):.2f} ms"),
        ("one frame of the menu scene with the main menu shown (`bench_menu`)", "≤ 20 µs",
         f"{us(menu['BM_MenuFrame']):.2f} µs"),
        ("one frame of a mission with the player driving its vehicle through the traffic, "
         f"each of the {len(driving)} driving missions (`bench_missions`)", "≤ 150 µs",
         f"{min(driving.values()):.1f}–{max(driving.values()):.1f} µs "
         f"(the busiest: \"{busiest}\")"),
        (f"the scripted wins of all {wins['missions']:.0f} missions back to back in one driver "
         "run, against real time (`bench_missions`)", "≥ 2,000 ×",
         f"{wins['x_real_time']:,.0f} × ({wins['played_s']:.0f} s of play in "
         f"{wins['played_s'] / wins['x_real_time'] * 1e3:.0f} ms)"),
        ("the same beside a disk load: another process writing 64 MB and syncing it, "
         "over and over", "no slower", f"{loaded['x_real_time']:,.0f} ×"),
        ("one frame of a small town with the player driving through 6 traffic cars "
         "(`bench_kit`)", "", f"{us(kit['BM_KitTownFrame']):.1f} µs"),
    ]
    for size, w in window.items():
        shown = size.replace("x", " × ")
        rows += [
            (f"the desktop front end under Xvfb with Mesa's software renderer (llvmpipe, its "
             f"own thread count) at {shown}: mission 1 while driving; the menu while its "
             f"panels pop in (`bench/desktop.sh`)", "≥ 60 fps; the menu as fast as a mission",
             f"{w['driving']} fps driving, {w['menu']} fps in the menu; on two cores "
             f"(`taskset -c 0,1`): {w['driving2']} and {w['menu2']} fps"),
            (f"the same at {shown}: process start to the first drawn frame, five runs", "≤ 0.5 s",
             f"{w['first'].replace(' ', ', ')} ms"),
            (f"the same at {shown}: peak resident memory of the driving run", "≤ 150 MB",
             f"{w['peak']} MB"),
        ]

    cores = os.cpu_count()
    gib = os.sysconf("SC_PAGE_SIZE") * os.sysconf("SC_PHYS_PAGES") / 2**30
    with open(os.path.join(BUILD, "CMakeCache.txt")) as cache:
        build_type = number(r"CMAKE_BUILD_TYPE:STRING=(\w*)", cache.read()) or "default"
    print(f"Measured {started:%Y-%m-%d %H:%M} UTC by `bench/figures.py` on {cores} cores and "
          f"{gib:.0f} GiB, load average (1/5/15 min) {load_before} before and {load()} after, "
          f"{build_type} build; medians.\n")
    print("| what | goal | measured |\n|---|---|---|")
    for what, goal, measured in rows:
        print(f"| {what} | {goal} | {measured} |")


main()
