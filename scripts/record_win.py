#!/usr/bin/env python3
"""Records a scripted win (scripts/wins/NAME.txt) as a person with a keyboard
and a mouse would play it: the view turned by the mouse ("look"), walking and
driving by keys, nothing moved by hand. A plan is a list of steps:

    ("walk", x, z)          run on foot to the point, the view turned ahead
    ("drive", x, z[, v])    drive to the point, at v m/s at most (default 14)
    ("stop",)               brake to a standstill
    ("key", NAME)           press and let go of a key
    ("tap", SELECTOR)       click a control (a dialog's OK, as a person does)
    ("wait", S)             let time pass
    ("until", SELECTOR, ACTIVE)  wait until the object is (not) active
    ("fight", ENEMY, BAR)   close in on the enemy and punch (F) until his bar is empty
    ("shoot", SELECTOR)     turn the view onto the head and fire once (a tap of F)

Each step plays against the headless driver and looks at where the player or
the vehicle is between short stretches of frames; the commands it sends (not
the looking) are the script, which plays the same way again because the game
runs on virtual time from a fixed seed. Run from the repository:

    scripts/record_win.py 01-box-delivery
"""

import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAME = os.path.join(ROOT, "build", "app", "citymissions")
STEP = 3  # frames between looks

# Level button, vehicle, plan; the level map opens on levels 1 to 5.
MISSIONS = {
    "01-box-delivery": (1, "Car", [
        ("walk", -25.5, -11), ("until", "GameControl/CollecteboxPannels", True),
        ("key", "Return"),
        ("walk", -24.5, -18), ("walk", -19.8, -28.5), ("key", "E"),
        ("drive", -18, 14), ("drive", -12, 20, 10), ("drive", 34, 21), ("drive", 38, 20.5, 8),
        ("stop",), ("wait", 2)]),
    "02-hood-by-bike": (2, "Bike", [
        ("walk", 20.8, 29.2), ("key", "E"),
        ("drive", 21.5, 54), ("drive", 26, 60, 9), ("drive", 66, 60.5), ("drive", 74, 64, 6),
        ("stop",), ("key", "E"), ("walk", 74, 73.6), ("wait", 2)]),
    "03-school-bus": (3, "Bus", [
        ("walk", -60.5, -36.5), ("key", "E"),
        ("drive", -58, 2, 12), ("stop",), ("wait", 1.5),
        ("drive", -58, 14, 8), ("drive", -58, 52, 12), ("drive", -52, 58.5, 7),
        ("drive", -40, 58.5, 8), ("stop",), ("wait", 3)]),
    "04-drug-dealer": (4, "PoliceCar", [
        ("walk", -39, -25.2), ("wait", 1.5), ("walk", -44, -20.6), ("key", "E"),
        ("drive", -52, -18.5, 8), ("drive", -58, -12, 8), ("drive", -58, 31, 12), ("wait", 3)]),
    "05-bare-hands": (5, None, [
        ("walk", -8, 3), ("fight", "Enemy", "Fight/enemyBar/fill"), ("wait", 2)]),
    "09-shooting-range": (9, None, [
        ("wait", 0.5), ("shoot", "#EnemyHead"), ("wait", 0.5), ("shoot", "#enemyhead2"),
        ("wait", 3.5)]),
    "06-ambulance": (6, "Ambulance", [
        ("walk", -38.8, -19.4), ("key", "E"),
        ("drive", 14, -21.5), ("drive", 21.5, -14, 8), ("drive", 22, 36, 12), ("drive", 22.5, 40, 6),
        ("stop",), ("wait", 3)]),
    "07-gangster-meeting": (7, "Car", [
        ("walk", 60.1, 9.7), ("key", "E"),
        ("drive", 60, -54, 14), ("drive", 64, -60, 8), ("drive", 70, -64, 6), ("stop",),
        ("key", "E"), ("walk", 71, -69), ("until", "Cutscene/okbtngngstr", True),
        ("key", "Return"), ("wait", 0.2),
        ("walk", 66, -62), ("walk", 65.2, -30), ("wait", 2)]),
    "08-hood-by-car": (8, "Car", [
        ("walk", -19.6, 29.8), ("key", "E"),
        ("drive", -19, 54, 12), ("drive", -26, 60, 8), ("drive", -66, 60.5), ("drive", -73, 64, 6),
        ("stop",), ("key", "E"), ("walk", -74, 73.6), ("wait", 2)]),
    "10-beach": (10, "Car", [
        ("walk", -20.5, 10), ("key", "E"),
        ("drive", -22, -54, 14), ("drive", -21, -80, 12), ("drive", -20, -92, 12), ("wait", 1.5)]),
}


def heading_to(frm, to):
    return math.degrees(math.atan2(to[0] - frm[0], to[1] - frm[1]))


def wrap(angle):
    return (angle + 180) % 360 - 180


class Game:
    def __init__(self, data_dir):
        self.process = subprocess.Popen(
            [GAME, "--headless", "--data-dir", data_dir, "--seed", "1", "--lang", "en",
             "--now", "2026-03-01 12:00:00"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        self.script = []
        self.held = set()
        self.time = 0.0

    def send(self, line, record=True):
        if record:
            if line.startswith("frames ") and self.script and self.script[-1].startswith("frames "):
                n = int(self.script[-1].split()[1]) + int(line.split()[1])
                self.script[-1] = f"frames {n}"
            else:
                self.script.append(line)
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def show(self, selector):
        self.send(f"show {selector}", record=False)
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise RuntimeError("the game ended")
            event = json.loads(line)
            if event["type"] == "error":
                raise RuntimeError(f"{event}")
            if event["type"] in ("panel", "log") and ("Win" in line or "Lost" in line):
                print("   ", line.strip()[:120], file=sys.stderr)
            if event["type"] == "object":
                return event

    def frames(self, n):
        self.send(f"frames {n}")
        self.time += n / 60

    def hold(self, keys):
        for key in sorted(self.held - keys):
            self.send(f"key up {key}")
        for key in sorted(keys - self.held):
            self.send(f"key down {key}")
        self.held = set(keys)

    def where(self, selector):
        shown = self.show(selector)
        p = shown["position"]
        return (p[0], p[2]), shown["rotation"][1], shown["active"]


def walk(game, target):
    for _ in range(2000):
        at, _, _ = game.where("Player")
        if math.dist(at, target) < 0.6:
            game.hold(set())
            return
        camera, _, _ = game.where(":PlayerCamera")
        view = heading_to(camera, at)
        turn = wrap(heading_to(at, target) - view)
        if abs(turn) > 3:
            game.send(f"look {turn:.1f} 0")
        game.hold({"W", "LeftShift"} if math.dist(at, target) > 2 else {"W"})
        game.frames(STEP)
    raise RuntimeError(f"never reached {target} on foot")


def drive(game, vehicle, target, top):
    last = None
    for _ in range(4000):
        at, yaw, _ = game.where(vehicle)
        speed = math.dist(at, last) * 60 / STEP if last else 0
        last = at
        if math.dist(at, target) < 3:
            return
        turn = wrap(heading_to(at, target) - yaw)
        keys = set()
        if turn > 4:
            keys.add("D")
        elif turn < -4:
            keys.add("A")
        limit = top if abs(turn) < 25 else min(top, 6)
        if speed < limit:
            keys.add("W")
        elif speed > limit + 3:
            keys.add("Space")
        game.hold(keys)
        game.frames(STEP)
    raise RuntimeError(f"never reached {target} in the {vehicle}")


def fight(game, enemy, bar):
    """Faces the enemy with the mouse and punches whenever he is in reach,
    one punch as its one-two plays out (0.53 s), closing in when he is not."""
    for _ in range(400):
        if game.show(bar)["fill"] == 0:
            game.hold(set())
            return
        at, _, _ = game.where("Player")
        foe, _, _ = game.where(enemy)
        camera, _, _ = game.where(":PlayerCamera")
        turn = wrap(heading_to(at, foe) - heading_to(camera, at))
        if abs(turn) > 5:
            game.send(f"look {turn:.1f} 0")
        if math.dist(at, foe) > 1.3:
            game.hold({"W"})
            game.frames(STEP)
            continue
        game.hold(set())
        game.send("key down F")
        game.frames(2)
        game.send("key up F")
        game.frames(31)
    raise RuntimeError(f"{enemy} still stands")


SHOULDER = (0.9, -2.6)  # the shooting view: right of the player and behind him


def shoot(game, head):
    """The heading from the shoulder's view through the head, found by turning
    the shoulder with the heading, then one frame of F: the view goes level."""
    at, _, _ = game.where("Player")
    target, _, _ = game.where(head)
    heading = heading_to(at, target)
    for _ in range(20):
        a = math.radians(heading)
        right, back = SHOULDER
        eye = (at[0] + right * math.cos(a) + back * math.sin(a),
               at[1] - right * math.sin(a) + back * math.cos(a))
        heading = heading_to(eye, target)
    _, view, _ = game.where(":PlayerCamera")
    game.send(f"look {wrap(heading - view):.2f} 0")
    game.frames(1)
    game.send("key down F")
    game.frames(1)
    game.send("key up F")
    game.frames(1)


def stop(game, vehicle):
    last, _, _ = game.where(vehicle)
    game.hold({"Space"})
    for _ in range(400):
        game.frames(STEP)
        at, _, _ = game.where(vehicle)
        if math.dist(at, last) < 0.02:
            break
        last = at
    game.hold(set())


def record(name):
    level, vehicle, plan = MISSIONS[name]
    data = tempfile.mkdtemp(prefix="citymissions-win-")
    try:
        game = Game(data)
        with open(os.path.join(ROOT, "scripts", "wins", "start.txt")) as f:
            start = [l.strip() for l in f if l.strip() and not l.startswith("#")]
        for line in start:
            game.send(line)
        game.send("controls keyboard")
        if level > 5:
            game.send("tap LevelPanel/nextBtn")
        game.send(f"tap LevelPanel/levelButtons[{level - 1}]")
        game.send("wait 1.1")
        game.send("tap GameControl/taskpp/okBtn")
        clock_start = game.time
        for step in plan:
            kind = step[0]
            print(f"{name}: {step} at {game.time - clock_start:.1f} s", file=sys.stderr)
            if kind == "walk":
                walk(game, step[1:3])
            elif kind == "drive":
                drive(game, vehicle, step[1:3], step[3] if len(step) > 3 else 14)
            elif kind == "stop":
                stop(game, vehicle)
            elif kind == "key":
                game.hold(set())
                game.send(f"key down {step[1]}")
                game.frames(2)
                game.send(f"key up {step[1]}")
                game.frames(2)
            elif kind == "tap":
                game.hold(set())
                game.send(f"tap {step[1]}")
            elif kind == "wait":
                game.hold(set())
                game.frames(round(step[1] * 60))
            elif kind == "shoot":
                shoot(game, step[1])
            elif kind == "fight":
                fight(game, step[1], step[2])
            elif kind == "until":
                game.hold(set())
                for _ in range(600):
                    if game.show(step[1])["active"] == step[2]:
                        break
                    game.frames(STEP)
        game.hold(set())
        game.send("show GameControl/Timertext")
        game.show("Player")
        played = game.time - clock_start
        game.process.stdin.close()
        game.process.wait()
    finally:
        shutil.rmtree(data, ignore_errors=True)
    header = [f"# Mission {level}, won with the keyboard and the mouse's look: recorded by",
              f"# scripts/record_win.py {name} ({played:.1f} s after the task's OK).",
              "# Played from the open level map (start.txt); it ends on the win panel."]
    with open(os.path.join(ROOT, "scripts", "wins", f"{name}.txt"), "w") as f:
        f.write("\n".join(header + game.script[len(start):]) + "\n")
    print(f"{name}: {played:.1f} s", file=sys.stderr)


if __name__ == "__main__":
    for name in sys.argv[1:] or MISSIONS:
        record(name)
