"""The mission's own on-screen controls ("Missions/Controls"), its task
pop-up and the cut-scene fader ("Missions/Fader").

The controls are one canvas under the panels; its root is the mission
controller and the clock, and every field and click target inside is a path
from that root. Reference pixels 1024 x 576, expanded to the screen's shape
(a canvas at least that big each way), so that what fits at 16:9 fits at 4:3,
21:9 and upright too: the in-game panel's buttons sit top right (pause,
settings) and bottom right (jump), so these keep clear.

Only the controls that apply show (HudControl): on foot the walking pad and
the jump, at the wheel the pedals, steering, brake, boost and get out, each
with the touch controls; with the keyboard a line of keys in their place.
"""

from mission_content.city import CITY_HALF, GROUND_HALF, ROAD_WIDTH, ROADS, blocks
from mission_content.content import WHITE, call, comp, obj
from mission_content.texts import in_both

CONTROLS = "GameControl"  # what a scene names them; its own additions find them so
# Canvases, back to front, all under the panels' (0) so that a result panel
# always shows: the controls, the cut-scene fader, a cut-scene's words.
CONTROLS_ORDER, FADER_ORDER, CUTSCENE_ORDER = -3, -2, -1
REFERENCE = [1024, 576]
# An upright screen lays out in a narrower box, so that a phone held upright
# shows words and thumb controls at a readable size (the long side stays 1024,
# so a square screen scales the same either way).
UPRIGHT_REFERENCE = [640, 1024]
EXPAND = 1  # CanvasScaler.screenMatchMode
FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}
BOTTOM_LEFT, BOTTOM_RIGHT, TOP_LEFT, TOP_RIGHT = (0, 0), (1, 0), (0, 1), (1, 1)
CENTRE, TOP, BOTTOM, RIGHT = (0.5, 0.5), (0.5, 1), (0.5, 0), (1, 0.5)
PANEL = [0.08, 0.1, 0.18, 0.88]
OK_GREEN = [0.27, 0.7, 0.42, 1]
DARK = [0.1, 0.12, 0.2, 0.75]
PEDAL = [0.3, 0.3, 0.32, 0.85]
PAD = [1, 1, 1, 0.6]
GOLD = [1, 0.8, 0.2, 1]
OBJECTIVE_YELLOW = [1, 0.85, 0.1, 1]
VEHICLE_BLUE = [0.2, 0.6, 1, 1]


def scaler(upright=True):
    """The canvases' scaler; `upright=False` for a layout made only for wide
    screens, which keeps it whole (and small) on an upright one."""
    if not upright:
        return comp("CanvasScaler", referenceResolution=REFERENCE, screenMatchMode=EXPAND)
    return comp("CanvasScaler", referenceResolution=REFERENCE, uprightResolution=UPRIGHT_REFERENCE,
                screenMatchMode=EXPAND)


def rect(anchor, position, size):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "position": list(position),
            "size": list(size)}


# The least size of a caption on an upright screen's canvas: 16 px on a 576 px wide phone.
UPRIGHT_FONT = 18


def words(text, font=24, colour=WHITE, alignment=4):
    """A Text in its object's box (centred unless told); drawn over an Image on
    the same object. A text a player reads comes with its Chinese (texts.py),
    which the display language chooses. A small one grows to UPRIGHT_FONT on an
    upright screen."""
    shown = [comp("Text", text=text, fontSize=font, alignment=alignment, color=colour,
                  raycastTarget=False)]
    if font < UPRIGHT_FONT:
        shown.append(comp("UprightText", fontSize=UPRIGHT_FONT))
    pair = in_both(text)
    if pair:
        shown.append(comp("LanguageTextComponent", EnglishText=pair[0], ChineseText=pair[1]))
    return shown


def label(name, text, size, font=24, position=(0, 0), anchor=CENTRE, colour=WHITE, alignment=4):
    return obj(name, words(text, font, colour, alignment), rect=rect(anchor, position, size))


def button(name, anchor, position, size, colour, text, *events, on_click=None,
           sprite="Pictures/Button", active=None, font=24):
    """A button's picture with its caption; `on_click` for a tap, `events` for one held."""
    components = [comp("Image", color=colour, sprite=sprite)]
    if text:
        components.append(words(text, font))
    if on_click is not None:
        components.append(comp("Button", onClick=on_click))
    components += events
    return obj(name, *components, active=active, rect=rect(anchor, position, size))


def held(method, down, up):
    """A control that acts while it is held: a pedal, a steering arrow."""
    return comp("EventTrigger", pointerDown=[call(method, down)], pointerUp=[call(method, up)])


def keys(*names):
    """Keys that press the control as a finger would (a keyboard on the desktop)."""
    return comp("KeyShortcut", keys=list(names))


def only(on_foot=True, driving=True, touch=True, keyboard=True):
    """A piece of the HUD shown only in the states it is for."""
    return comp("HudControl", onFoot=on_foot, driving=driving, touch=touch, keyboard=keyboard)


def axis(name, position, text, axis_name, value):
    return button(name, BOTTOM_LEFT, position, [72, 72], PAD, text,
                  comp("AxisButton", axis=axis_name, value=value), sprite="Pictures/Circle")


def key_help(name, text, shown):
    """The keys that stand in for the touch controls, in a strip at the bottom left."""
    corner = {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0]}
    # Upright, a strip wide enough for its lines at the larger size, above the speed dial,
    # which a 640 px box brings beside it.
    return obj(name, shown, comp("Image", color=DARK, raycastTarget=False),
               comp("UprightRect", **corner, position=[16, 140], size=[440, 100]),
               rect=corner | {"position": [16, 16], "size": [400, 92]},
               children=[obj("text", words(text, 17, alignment=3),
                             rect={"anchorMin": [0, 0], "anchorMax": [1, 1],
                                   "size": [-24, -12]})])


# --- the maps -----------------------------------------------------------------

MAP_GRASS = [0.28, 0.45, 0.26, 1]
MAP_PAVEMENT = [0.62, 0.62, 0.6, 1]
MAP_ROAD = [0.2, 0.21, 0.23, 1]
MAP_BUILDING = [0.47, 0.42, 0.38, 1]
MAP_PARK = [0.36, 0.62, 0.32, 1]
MAP_LOT = [0.34, 0.34, 0.36, 1]
MAP_LANDMARKS = {"Hospital": [0.9, 0.9, 0.88, 1], "School": [0.9, 0.7, 0.3, 1],
                 "Police station": [0.38, 0.5, 0.8, 1], "Shop": [0.8, 0.35, 0.3, 1]}


def town_plan(size):
    """The town as seen from above, drawn into a square map `size` pixels wide
    that shows the ground's whole square: the pavement, the roads, and each
    cell's buildings, park and lots (their place and size from the town's own
    objects)."""
    scale = size / (2 * GROUND_HALF)

    def patch(name, x, z, w, d, colour):
        return obj(name, comp("Image", color=colour, raycastTarget=False),
                   rect=rect(CENTRE, [x * scale, z * scale], [w * scale, d * scale]))

    plan = [patch("pavement", 0, 0, 2 * CITY_HALF, 2 * CITY_HALF, MAP_PAVEMENT)]
    for r in ROADS:
        plan.append(patch(f"road z{r}", 0, r, 2 * CITY_HALF, ROAD_WIDTH, MAP_ROAD))
        plan.append(patch(f"road x{r}", r, 0, ROAD_WIDTH, 2 * CITY_HALF, MAP_ROAD))
    for piece in blocks():
        x, _, z = piece["position"]
        w, _, d = piece["components"][0]["size"]
        name = piece["name"]
        colour = (MAP_LANDMARKS.get(name) or (MAP_PARK if name == "Park" else None)
                  or (MAP_LOT if "lot" in name or "yard" in name else MAP_BUILDING))
        plan.append(patch(name, x, z, w, d, colour))
    return plan


def icon(name, sprite, colour, size):
    return obj(name, comp("Image", color=colour, sprite=f"Pictures/{sprite}", raycastTarget=False),
               rect=rect(CENTRE, [0, 0], [size, size]))


def town_map(path, size, icon_size, **placing):
    """A map of the town at `path` from the controls' root, with the player's
    arrow, the mission's vehicle and the objective's pin on it, the player on top."""
    return obj(path.split("/")[-1], comp("Image", color=MAP_GRASS),
               comp("MapView", halfSize=GROUND_HALF, player=f"{path}/player",
                    vehicle=f"{path}/vehicle", objective=f"{path}/objective"),
               **placing,
               children=town_plan(size) + [
                   icon("vehicle", "Circle", VEHICLE_BLUE, icon_size * 0.8),
                   icon("objective", "Pin", OBJECTIVE_YELLOW, icon_size * 1.2),
                   icon("player", "Arrow", WHITE, icon_size),
               ])


# --- the controls -------------------------------------------------------------

def on_foot():
    """The Part's on-foot controls: the pad to walk with (the jump is the
    in-game panel's), or the keys."""
    return obj("Playercont", rect=FULL, children=[
        obj("pad", only(driving=False, keyboard=False), rect=FULL, children=[
            axis("forward", [150, 330], "^", "Vertical", 1),
            axis("back", [150, 190], "v", "Vertical", -1),
            axis("left", [76, 260], "<", "Horizontal", -1),
            axis("right", [224, 260], ">", "Horizontal", 1),
        ]),
        key_help("keys", "W A S D  walk     Shift  run\nSpace  jump     right-drag  look\n"
                 "M  map     Esc  pause", only(driving=False, touch=False)),
    ])


def at_the_wheel():
    """The Part's vehicle controls: pedals, steering, brake, boost and get out
    to touch, or the keys; the view's button either way."""
    return obj("veh", rect=FULL, children=[
        obj("pedals", only(on_foot=False, keyboard=False), rect=FULL, children=[
            button("steerLeft", BOTTOM_LEFT, [70, 80], [110, 110], PEDAL, "<",
                   held("VehicleSteer", "-1", "0"), keys("A", "Left"), font=40),
            button("steerRight", BOTTOM_LEFT, [200, 80], [110, 110], PEDAL, ">",
                   held("VehicleSteer", "1", "0"), keys("D", "Right"), font=40),
            button("accelerate", BOTTOM_RIGHT, [-90, 100], [100, 150], [0.2, 0.65, 0.3, 0.85],
                   "GO", held("VehicleAccelForward", "1", "0"), keys("W", "Up")),
            button("reverse", BOTTOM_RIGHT, [-210, 80], [100, 110], [0.75, 0.25, 0.2, 0.85], "R",
                   held("VehicleAccelBack", "-1", "0"), keys("S", "Down")),
            button("handBrake", BOTTOM_RIGHT, [-90, 230], [110, 60], PEDAL, "BRAKE",
                   held("VehicleHandBrake", "true", "false"), keys("Space"), font=18),
            button("shift", BOTTOM_RIGHT, [-215, 200], [110, 60], PEDAL, "BOOST",
                   held("VehicleShift", "true", "false"), keys("LeftShift"), font=18),
            button("getOut", RIGHT, [-90, 40], [130, 56], [0.85, 0.45, 0.15, 0.9], "GET OUT",
                   on_click=[call("GetOutVehicle")], font=20),
        ]),
        key_help("keys", "W / S  drive and reverse     A / D  steer\nSpace  brake     "
                 "Shift  boost     E  get out\nC  view     M  map     Esc  pause",
                 only(on_foot=False, touch=False)),
        button("camera", TOP_RIGHT, [-210, -50], [64, 64], DARK, "CAM", keys("C"),
               only(on_foot=False), on_click=[call("CameraSwitch")], sprite="Pictures/Circle",
               font=16),
    ])


def speed_dial():
    """The Part's speedometer, shown at the wheel: the speed over its unit."""
    return obj("tchmtr", rect=FULL, children=[
        obj("dial", comp("Image", color=DARK, sprite="Pictures/Circle"), only(on_foot=False),
            rect=rect(BOTTOM, [0, 70], [110, 110]), children=[
                obj("speed", words("0", 34), comp("Speedometer"),
                    rect=rect(CENTRE, [0, 10], [100, 44])),
                label("unit", "km/h", [100, 30], 18, [0, -25]),
            ]),
    ])


def get_in():
    """Shown by the kit at a vehicle's door: the button to touch, or the key."""
    return obj("getInVehicle", active=False, rect=rect(RIGHT, [-90, -30], [160, 56]), children=[
        button("button", CENTRE, [0, 0], [130, 56], [0.27, 0.7, 0.42, 0.9], "GET IN",
               only(keyboard=False), on_click=[call("GetInVehicle")], font=20),
        obj("hint", comp("Image", color=[0.27, 0.7, 0.42, 0.9], sprite="Pictures/Button",
                         raycastTarget=False),
            words("E  get in", 20), only(touch=False), rect=FULL),
    ])


def dialog(name, size, message, buttons):
    """A hidden panel with a message and its buttons."""
    return obj(name, comp("Image", color=PANEL), active=False, rect=rect(CENTRE, [0, 0], size),
               children=[label("message", message, [size[0] - 40, 90], 26, [0, 40])] + buttons)


def legend_row(row, name, sprite, colour, text):
    """A mark of the big map and what it means."""
    left = {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5]}
    return obj(name, rect=rect(TOP, [0, -25 - 50 * row], [200, 44]), children=[
        icon("mark", sprite, colour, 30) | {"rect": left | {"position": [6, 0], "size": [30, 30]}},
        obj("text", words(text, 20, alignment=3),
            rect=left | {"position": [48, 0], "size": [150, 40]}),
    ])


def big_map():
    """The Part's full-screen map, a pause: the town, where the player is, his
    vehicle and the objective, and what the marks mean; closed from its X,
    where the map's button was, or by M."""
    return obj("Bigmap1", comp("Image", color=[0.05, 0.07, 0.12, 0.92]), active=False, rect=FULL,
               children=[
                   town_map("Bigmap1/map", 500, 26, rect=rect(CENTRE, [0, 0], [500, 500])),
                   obj("legend", rect=rect(RIGHT, [-130, 0], [200, 150]), children=[
                       legend_row(0, "you", "Arrow", WHITE, "You"),
                       legend_row(1, "vehicle", "Circle", VEHICLE_BLUE, "Vehicle"),
                       legend_row(2, "objective", "Pin", OBJECTIVE_YELLOW, "Objective"),
                   ]),
                   button("closeBtn", TOP_LEFT, [220, -50], [80, 80], [0.8, 0.25, 0.2, 1], "X",
                          keys("M"), on_click=[call("pauseclose")], sprite="Pictures/Circle"),
               ])


def controls_template():
    return obj(CONTROLS,
               comp("Canvas", sortingOrder=CONTROLS_ORDER),
               scaler(),
               comp("GameControl", controlMode=2, btnclc="btnclc",
                    Bigmap1="Bigmap1", minimap="minimap", pausebtn="pausebtn",
                    Playercont="Playercont", tchmtr="tchmtr", Exitpanel="Exitpanel", veh="veh",
                    CollecteboxPannels="CollecteboxPannels", levelfailed="levelfailed",
                    getInVehicle="getInVehicle"),
               comp("Timer"),
               rect=FULL,
               children=[
                   # Shown once the task is read.
                   town_map("minimap", 170, 16, active=False,
                            rect=rect(TOP_LEFT, [100, -100], [170, 170])),
                   button("pausebtn", TOP_LEFT, [230, -50], [64, 64], DARK, "MAP", keys("M"),
                          on_click=[call("Pause")], sprite="Pictures/Circle", font=16),
                   on_foot(),
                   at_the_wheel(),
                   speed_dial(),
                   get_in(),
                   big_map(),
                   dialog("Exitpanel", [460, 220], "Leave this mission?", [
                       button("yesBtn", CENTRE, [-100, -50], [160, 60], OK_GREEN, "YES",
                              on_click=[call("Yes")]),
                       button("noBtn", CENTRE, [100, -50], [160, 60], [0.8, 0.3, 0.25, 1], "NO",
                              on_click=[call("No")]),
                   ]),
                   dialog("CollecteboxPannels", [480, 220],
                          "Box collected!\nNow take it to the yellow marker.", [
                       button("okBtn", CENTRE, [0, -60], [160, 60], OK_GREEN, "OK", keys("Return"),
                              on_click=[call("BoxColletedOkay")]),
                   ]),
                   obj("levelfailed", words("Mission failed", 40), active=False, rect=FULL),
                   obj("btnclc", comp("AudioSource", clip="Sounds/Button", playOnAwake=False)),
               ])


def clock_label(seconds):
    """The clock's label, for a scene to put in its controls: until the clock
    starts it shows the scene's time as the clock would, "{0:0}:{1:00}"."""
    text = f"{int(seconds) // 60}:{int(seconds) % 60:02d}"
    return label("Timertext", text, [140, 52], 30, [0, -36], anchor=TOP)


def task_popup(text, seconds):
    """The mission's task, for a scene to put under its controls (a template
    cannot take a scene's text): the label is typed in again at once, and OK
    shows the minimap and starts the clock."""
    return obj("taskpp", comp("Image", color=PANEL),
               comp("taskpop", gangstertext=f"{CONTROLS}/taskpp/gangstertext", typingDelay=0.2),
               rect=rect(CENTRE, [0, 20], [500, 270]),
               children=[
                   label("title", "MISSION", [460, 50], 30, [0, 100], colour=GOLD),
                   label("gangstertext", text, [460, 130], 22, [0, 12]),
                   button("okBtn", CENTRE, [0, -95], [160, 56], OK_GREEN, "OK", keys("Return"),
                          on_click=[call("TaskOk", target=CONTROLS),
                                    call("startTimer", str(seconds), target=CONTROLS)]),
               ])


def fader_template():
    """The full-screen black of the cut-scenes; it outlives its scene."""
    return obj("ScreenFader", comp("Canvas", sortingOrder=FADER_ORDER), scaler(),
               comp("fader", Fader="Fader"), rect=FULL,
               children=[obj("Fader", comp("Image", color=[0, 0, 0, 0], raycastTarget=False),
                             rect=FULL)])
