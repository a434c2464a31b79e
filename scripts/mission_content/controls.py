"""The mission's own on-screen controls ("Missions/Controls"), its task
pop-up and the cut-scene fader ("Missions/Fader").

The controls are one canvas under the panels; its root is the mission
controller and the clock, and every field and click target inside is a path
from that root. Reference pixels 1024 x 576: the in-game panel's buttons sit
top right (pause, settings) and bottom right (jump), so these keep clear.
"""

from mission_content.city import CITY_HALF, ROADS
from mission_content.content import WHITE, call, comp, obj

CONTROLS = "GameControl"  # what a scene names them; its own additions find them so
# Canvases, back to front, all under the panels' (0) so that a result panel
# always shows: the controls, the cut-scene fader, a cut-scene's words.
CONTROLS_ORDER, FADER_ORDER, CUTSCENE_ORDER = -3, -2, -1
FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}
BOTTOM_LEFT, BOTTOM_RIGHT, TOP_LEFT, TOP_RIGHT = (0, 0), (1, 0), (0, 1), (1, 1)
CENTRE, TOP, BOTTOM, RIGHT = (0.5, 0.5), (0.5, 1), (0.5, 0), (1, 0.5)
PANEL = [0.08, 0.1, 0.18, 0.88]
OK_GREEN = [0.27, 0.7, 0.42, 1]
DARK = [0.1, 0.12, 0.2, 0.75]
PEDAL = [0.3, 0.3, 0.32, 0.85]
PAD = [1, 1, 1, 0.6]


def rect(anchor, position, size):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "position": list(position),
            "size": list(size)}


def words(text, font=24, colour=WHITE):
    """A Text centred in its object's box; drawn over an Image on the same object."""
    return comp("Text", text=text, fontSize=font, alignment=4, color=colour, raycastTarget=False)


def label(name, text, size, font=24, position=(0, 0), anchor=CENTRE, colour=WHITE):
    return obj(name, words(text, font, colour), rect=rect(anchor, position, size))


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


def axis(name, position, text, axis_name, value):
    return button(name, BOTTOM_LEFT, position, [72, 72], PAD, text,
                  comp("AxisButton", axis=axis_name, value=value), sprite="Pictures/Circle")


def map_roads(size, thickness):
    """The road grid drawn into a square map `size` pixels wide."""
    scale = size / (2 * CITY_HALF)
    grey = comp("Image", color=[0.85, 0.85, 0.85, 1], raycastTarget=False)
    lines = []
    for r in ROADS:
        lines.append(obj(f"road z{r}", grey, rect=rect(CENTRE, [0, r * scale], [size, thickness])))
        lines.append(obj(f"road x{r}", grey, rect=rect(CENTRE, [r * scale, 0], [thickness, size])))
    return lines


def on_foot():
    return obj("Playercont", rect=FULL, children=[
        axis("forward", [150, 330], "^", "Vertical", 1),
        axis("back", [150, 190], "v", "Vertical", -1),
        axis("left", [80, 260], "<", "Horizontal", -1),
        axis("right", [220, 260], ">", "Horizontal", 1),
        button("jump", BOTTOM_RIGHT, [-100, 250], [96, 96], [0.3, 0.75, 1, 0.8], "JUMP",
               keys("Space"), on_click=[call("Jumping")], sprite="Pictures/Circle", font=20),
    ])


def at_the_wheel():
    return obj("veh", rect=FULL, children=[
        button("steerLeft", BOTTOM_LEFT, [70, 80], [110, 110], PEDAL, "<",
               held("VehicleSteer", "-1", "0"), keys("A", "Left"), font=40),
        button("steerRight", BOTTOM_LEFT, [200, 80], [110, 110], PEDAL, ">",
               held("VehicleSteer", "1", "0"), keys("D", "Right"), font=40),
        button("accelerate", BOTTOM_RIGHT, [-270, 100], [100, 150], [0.2, 0.65, 0.3, 0.85], "GO",
               held("VehicleAccelForward", "1", "0"), keys("W", "Up")),
        button("reverse", BOTTOM_RIGHT, [-390, 80], [100, 110], [0.75, 0.25, 0.2, 0.85], "R",
               held("VehicleAccelBack", "-1", "0"), keys("S", "Down")),
        button("handBrake", BOTTOM_RIGHT, [-230, 240], [110, 60], PEDAL, "BRAKE",
               held("VehicleHandBrake", "true", "false"), keys("Space"), font=18),
        button("shift", BOTTOM_RIGHT, [-360, 220], [110, 60], PEDAL, "BOOST",
               held("VehicleShift", "true", "false"), keys("LeftShift"), font=18),
        button("getOut", RIGHT, [-90, -40], [130, 56], [0.85, 0.45, 0.15, 0.9], "GET OUT",
               on_click=[call("GetOutVehicle")], font=20),
        button("camera", TOP_RIGHT, [-210, -50], [64, 64], DARK, "CAM",
               on_click=[call("CameraSwitch")], sprite="Pictures/Circle", font=16),
    ])


def dialog(name, size, message, buttons):
    """A hidden panel with a message and its buttons."""
    return obj(name, comp("Image", color=PANEL), active=False, rect=rect(CENTRE, [0, 0], size),
               children=[label("message", message, [size[0] - 40, 90], 26, [0, 40])] + buttons)


def controls_template():
    big_map = obj("Bigmap1", comp("Image", color=[0.05, 0.07, 0.12, 0.92]), active=False, rect=FULL,
                  children=[
                      obj("map", comp("Image", color=[0.2, 0.3, 0.22, 1]),
                          rect=rect(CENTRE, [0, 0], [480, 480]), children=map_roads(480, 8)),
                      # Where the map button was: in the corner it covered the pause button.
                      button("closeBtn", TOP_LEFT, [220, -50], [80, 80], [0.8, 0.25, 0.2, 1], "X",
                             on_click=[call("pauseclose")], sprite="Pictures/Circle"),
                  ])
    return obj("GameControl",
               comp("Canvas", sortingOrder=CONTROLS_ORDER),
               comp("CanvasScaler", referenceResolution=[1024, 576], matchWidthOrHeight=0.5),
               comp("GameControl", controlMode=2, Timertext="Timertext", btnclc="btnclc",
                    Bigmap1="Bigmap1", minimap="minimap", pausebtn="pausebtn",
                    Playercont="Playercont", tchmtr="tchmtr", Exitpanel="Exitpanel", veh="veh",
                    CollecteboxPannels="CollecteboxPannels", levelfailed="levelfailed",
                    getInVehicle="getInVehicle"),
               comp("Timer", stop=False),
               rect=FULL,
               children=[
                   label("Timertext", "0:00", [140, 52], 30, [0, -36], anchor=TOP),
                   # Shown once the task is read.
                   obj("minimap", comp("Image", color=[0.2, 0.3, 0.22, 0.85]), active=False,
                       rect=rect(TOP_LEFT, [100, -100], [160, 160]), children=map_roads(160, 3)),
                   button("pausebtn", TOP_LEFT, [220, -50], [64, 64], DARK, "MAP",
                          on_click=[call("Pause")], sprite="Pictures/Circle", font=16),
                   on_foot(),
                   at_the_wheel(),
                   obj("tchmtr", comp("Image", color=DARK, sprite="Pictures/Circle"),
                       rect=rect(BOTTOM, [0, 70], [110, 110]),
                       children=[label("unit", "km/h", [100, 30], 18, [0, -25])]),
                   # The kit shows it at a vehicle's door.
                   button("getInVehicle", RIGHT, [-90, 40], [130, 56], [0.27, 0.7, 0.42, 0.9],
                          "GET IN", on_click=[call("GetInVehicle")], active=False, font=20),
                   big_map,
                   dialog("Exitpanel", [460, 220], "Leave this mission?", [
                       button("yesBtn", CENTRE, [-100, -50], [160, 60], OK_GREEN, "YES",
                              on_click=[call("Yes")]),
                       button("noBtn", CENTRE, [100, -50], [160, 60], [0.8, 0.3, 0.25, 1], "NO",
                              on_click=[call("No")]),
                   ]),
                   dialog("CollecteboxPannels", [480, 220],
                          "Box collected!\nTake it to the marked place.", [
                       button("okBtn", CENTRE, [0, -60], [160, 60], OK_GREEN, "OK",
                              on_click=[call("BoxColletedOkay")]),
                   ]),
                   obj("levelfailed", words("Mission failed", 40), active=False, rect=FULL),
                   obj("btnclc", comp("AudioSource", clip="Sounds/Button", playOnAwake=False)),
               ])


def task_popup(text):
    """The mission's task, for a scene to put under its controls (a template
    cannot take a scene's text): the label is typed in again a moment into
    the mission, and OK shows the minimap."""
    return obj("taskpp", comp("Image", color=PANEL),
               comp("taskpop", gangstertext=f"{CONTROLS}/taskpp/gangstertext"),
               rect=rect(CENTRE, [0, 20], [560, 260]),
               children=[
                   label("title", "MISSION", [500, 50], 30, [0, 95], colour=[1, 0.8, 0.2, 1]),
                   label("gangstertext", text, [500, 120], 24, [0, 10]),
                   button("okBtn", CENTRE, [0, -90], [160, 56], OK_GREEN, "OK",
                          on_click=[call("TaskOk", target=CONTROLS)]),
               ])


def fader_template():
    """The full-screen black of the cut-scenes; it outlives its scene."""
    return obj("ScreenFader", comp("Canvas", sortingOrder=FADER_ORDER),
               comp("CanvasScaler", referenceResolution=[1024, 576], matchWidthOrHeight=0.5),
               comp("fader", Fader="Fader"), rect=FULL,
               children=[obj("Fader", comp("Image", color=[0, 0, 0, 0], raycastTarget=False),
                             rect=FULL)])
