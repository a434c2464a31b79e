"""The ten mission scenes: what every one holds, then each mission's own
vehicles, props and zones on the town (see city.py for the map).

Objective components sit where their contacts happen: on the player for his
zones (`Triggers`, `enemycheck`), on the vehicle for its zones, on the target
person for the vehicle's hit collider. A seated player is inactive, so the
player's zones count on foot only.
"""

import math

from mission_content.city import CAR_HEIGHT, LANE, TRAFFIC_LOOPS
from mission_content.content import SEA, WHITE, call, comp, obj, visual, yaw_towards, yawed
from mission_content.controls import (BOTTOM, CONTROLS, CUTSCENE_ORDER, FULL, OK_GREEN, button,
                                      clock_label, keys, label, scaler, task_popup)
from mission_content.fight import crowd, enemy, fight_hud, player_fists, player_punch
from mission_content.kit import CAR_BODY, door
from mission_content.range import gun_mount, range_hud, shooter
from mission_content.range import target as range_target
from mission_content.props import marker, person, person_collider, wind_fan, zone
from mission_content.tutorial import first_lesson
from panel_content.tap_games import operate_function

TRAFFIC_COLOURS = [[0.9, 0.75, 0.2, 1], [0.25, 0.55, 0.85, 1], [0.85, 0.85, 0.85, 1]]


def standing(x, z, towards):
    """A player start facing a point, so that walking ahead leads there."""
    return (x, z, yaw_towards((x, z), towards))


def mission_scene(sky, player, task, seconds, objects, player_components=(),
                  traffic=((0, 1), (1, 3)), player_children=()):
    """What every mission scene holds, then its own objects. The clock starts
    when the player closes the task pop-up; `seconds` leaves about half over
    for a player who knows the way (walking to the vehicle, driving the route
    near top speed), so that one who is still finding it has a fair chance.
    `traffic` puts a car on (loop, point) each."""
    px, pz, yaw = player
    return {"objects": [
        obj("GameScene", comp("GameScene")),
        operate_function(),
        obj("NativeAds", template="UI/NativeAds"),
        camera(sky, player),
        obj("Directional Light", comp("Light", color=[1, 0.96, 0.88], intensity=1.1),
            rotation=[50, -30, 0]),
        obj("TrafficController", comp("TrafficController", vehicleCamera="Main Camera")),
        obj("Town", template="City/Town"),
        obj("Player", *player_components, template="Kit/Player", position=[px, 0.05, pz],
            rotation=yawed(yaw), children=list(player_children)),
        obj(CONTROLS, comp("GameControl", taskpp=f"{CONTROLS}/taskpp",
                           Timertext=f"{CONTROLS}/Timertext"),
            comp("Timer", timeLeft=seconds), template="Missions/Controls",
            children=[clock_label(seconds), task_popup(task, seconds)]),
        objective_marker(),
        *[traffic_car(n + 1, loop, start) for n, (loop, start) in enumerate(traffic)],
        *objects,
    ]}


def objective_marker():
    """Where the objective is, seen across the town: a beam of light with a
    sign hovering over it (kit's ObjectiveMarker puts it there)."""
    def glowing(shape, size, colour):
        return visual(shape, size, colour) | {"glow": True}
    return obj("Objective marker", comp("ObjectiveMarker", sign="Objective marker/sign"),
               children=[
                   obj("beam", glowing("cylinder", [0.9, 60, 0.9], [1, 0.85, 0.1, 0.35]),
                       position=[0, 30, 0]),
                   obj("ring", glowing("cylinder", [3.2, 0.05, 3.2], [1, 0.85, 0.1, 0.6]),
                       position=[0, 0.06, 0]),
                   obj("sign", glowing("box", [1.1, 1.1, 1.1], [1, 0.8, 0.1, 1]),
                       rotation=[45, 0, 45], position=[0, 5, 0]),
               ])


def waypoint(order=1, vehicle=None):
    """Marks its object as a place the mission sends the player (see kit's Waypoint)."""
    return comp("Waypoint", order=order, **({"vehicle": vehicle} if vehicle else {}))


def marked(o, *components):
    """An object made elsewhere, with further components."""
    o.setdefault("components", []).extend(components)
    return o


def camera(sky, player):
    """Starts behind the player; the kit's cameras take over on the first frame."""
    x, z, yaw = player
    a = math.radians(yaw)
    return obj("Main Camera",
               comp("Camera", fieldOfView=60, farClip=600, backgroundColor=sky),
               comp("PlayerCamera", target="Player", shootingOffset=[0.9, 1.75, -2.6]),
               comp("VehicleCamera", views=[[0, 1.2, 1.2], [0, 14, -12]]),  # bonnet, high
               position=[x - 6 * math.sin(a), 3.5, z - 6 * math.cos(a)], rotation=[15, yaw, 0])


def traffic_car(n, loop, start):
    """A traffic car standing on a point of its loop, facing the next one."""
    points = TRAFFIC_LOOPS[loop]
    here, ahead = points[start], points[(start + 1) % len(points)]
    return obj(f"Traffic car {n}", comp("TrafficCar", path=LANE.format(loop), startPoint=start),
               comp("Visual", color=TRAFFIC_COLOURS[(n - 1) % len(TRAFFIC_COLOURS)]),
               template="Kit/TrafficCar", position=[here[0], CAR_HEIGHT, here[1]],
               rotation=yawed(yaw_towards(here, ahead)))


def vehicle(name, template, x, z, yaw, *components, children=None, height=CAR_HEIGHT):
    """A vehicle parked at (x, z); `height` is its origin above the ground."""
    return obj(name, *components, template=template, position=[x, height + 0.02, z],
               rotation=yawed(yaw), children=children)


def parked(name, x, z, yaw, colour, children=None):
    return obj(name, comp("Visual", color=colour), template="Props/ParkedCar",
               position=[x, CAR_HEIGHT, z], rotation=yawed(yaw), children=children)


def box_delivery():
    # The car waits by the shop, the box sits on the shop's pavement, the
    # destination is two streets away: north, then east.
    return mission_scene(
        [0.52, 0.7, 0.9, 1], (-25.5, -33, 0),
        "Pick up the box outside the shop (the yellow marker), then bring it to the next "
        "marker across town. The car by the shop is quicker.", 70,
        [
            vehicle("Car", "Kit/Car", -18, -30, 0, comp("carreached")),
            obj("beerbox", waypoint(1), position=[-25.5, 0, -10], children=[
                obj("box", visual("box", [0.7, 0.5, 0.5], [0.55, 0.35, 0.15, 1]),
                    comp("BEERBOXROT"), position=[0, 0.6, 0]),
                zone("BeerBoxTrigger", 0, 0, [2.5, 2, 2.5], tag="BeerBoxTrigger"),
            ]),
            obj("beercasedest", waypoint(2), active=False, position=[38, 0, 19], children=[
                zone("BeerBoxDestinationTrigger", 0, 0, [7, 3, 9], tag="BeerBoxDestinationTrigger"),
            ]),
            first_lesson(),
        ],
        player_components=[comp("Triggers", CollectedBoxPannel=f"{CONTROLS}/CollecteboxPannels",
                                beercasedest="beercasedest", Playercontro=f"{CONTROLS}/Playercont",
                                beerbox="beerbox")])


def hood(sky, seconds, task, ride, player, car_at, guards, ragdoll_at):
    """Reach the gang's car in its lot; every guard's zone fails the mission.
    The guards leave one way in, from the road straight up to the car."""
    shirts = [[0.1, 0.1, 0.1, 1], [0.55, 0.1, 0.1, 1], [0.2, 0.2, 0.25, 1]]
    objects = [ride, marked(parked("Gang car", *car_at, 0, [0.1, 0.1, 0.12, 1],
                                   children=[zone("HoodCar", 0, 0, [7, 3, 6], tag="HoodCar")]),
                            waypoint(1))]
    for n, at in enumerate(guards):
        facing = yaw_towards(at, car_at) + 180  # watching the way in
        objects += [person(f"Hood member {n + 1}", *at, shirts[n % len(shirts)], facing,
                           [person_collider(False)]),
                    zone("Hoodmemtrig", *at, [5, 3, 5], tag="Hoodmemtrig", danger=True)]
    objects.append(person("Ragdols", *ragdoll_at, shirts[0], active=False, lying=True))
    return mission_scene(sky, player, task, seconds, objects,
                         player_components=[comp("enemycheck", Ragdols="Ragdols")])


def hood_north_east():
    return hood([0.5, 0.62, 0.8, 1], 60,
                "Ride the bike to the gang's lot in the north-east (the yellow marker) and "
                "walk up to their car. Keep out of the guards' red zones.",
                vehicle("Bike", "Kit/Bike", 22, 30, 0, height=0.65),
                standing(15, 27, door(22, 30, 0, "bike")), (74, 76),
                [(67, 70), (79, 68)], (78.5, 78))


def hood_north_west():
    return hood([0.8, 0.55, 0.45, 1], 70,
                "The gang hides a car in the north-west lot (the yellow marker). Drive close, "
                "then walk up to it and keep out of the guards' red zones.",
                vehicle("Car", "Kit/Car", -18, 30, 0),
                standing(-24.5, 27, door(-18, 30, 0, "car")), (-74, 76),
                [(-67, 70), (-79, 68), (-66, 78)], (-78.5, 78))


def school_bus():
    kids = [[0.9, 0.3, 0.3, 1], [0.3, 0.7, 0.3, 1], [0.95, 0.8, 0.2, 1]]
    return mission_scene(
        [0.58, 0.74, 0.92, 1], standing(-65, -41, door(-58, -40, 0, "bus")),
        "Get in the school bus and drive it to the bus stop (the yellow marker) for the "
        "kids, then take them on to the school.", 60,
        [
            vehicle("Bus", "Kit/Bus", -58, -40, 0, comp("ambulancecomp", bustrigger="bustrigger"),
                    height=1.45),
            marked(zone("Bustrig", -58, 5, [5, 3, 12], tag="Bustrig"), waypoint(1, vehicle="Bus")),
            obj("Bus stop", position=[-54.8, 0, 5], children=[
                obj("roof", visual("box", [1.4, 0.1, 4], [0.3, 0.35, 0.4, 1]),
                    position=[0, 2.5, 0]),
                obj("back", visual("box", [0.08, 2.4, 4], [0.6, 0.75, 0.85, 0.6]),
                    position=[0.6, 1.25, 0]),
            ] + [person(f"Kid {n + 1}", 0, z, kids[n], -90, size=0.7)
                 for n, z in enumerate([-1, 0.2, 1.3])]),
            obj("bustrigger", waypoint(2, vehicle="Bus"), active=False, position=[-40, 0, 58],
                children=[
                zone("Ambulanceparking", 0, 0, [12, 3, 5], tag="Ambulanceparking"),
            ]),
        ])


def drug_driver():
    # The station first: reaching its door opens the patrol car (its get-in
    # zone starts hidden) and shows where the dealer stands, up the west road.
    patrol_car = [
        obj("light bar", visual("box", [1.2, 0.2, 0.4], [0.2, 0.4, 1, 1]), position=[0, 1.1, -0.3]),
        obj("door stripe", visual("box", [1.92, 0.2, 3.4], WHITE), position=[0, 0.05, 0]),
        obj("HandleTrigger", template="Kit/HandleTrigger", active=False),
        obj("Drughitcarcol", comp("BoxCollider", size=[1.9, 1.2, 0.6], isTrigger=True),
            tag="Drughitcarcol", position=[0, 0, CAR_BODY[2] / 2 + 0.25]),  # the front bumper
    ]
    dealer = [0.45, 0.7, 0.25, 1]
    return mission_scene(
        [0.3, 0.36, 0.55, 1], (-32, -25.5, -90),
        "Report at the police station's door (the yellow marker), then take the patrol car "
        "and run down the drug dealer.", 60,
        [
            marked(zone("Police destination", -40, -25.2, [4, 3, 2.4], tag="Police destination"),
                   waypoint(1)),
            vehicle("PoliceCar", "Kit/CarBody", -44, -18, -90,
                    comp("Visual", color=[0.12, 0.2, 0.5, 1]), children=patrol_car),
            obj("PoliceDest", waypoint(2, vehicle="PoliceCar"), active=False,
                position=[-58, 0, 30], children=[
                person("Drug dealer", 0, 0, dealer, 180, [
                    person_collider(True), comp("Drugcolcheck", Ragdollz="PoliceDest/Ragdollz")]),
                person("Ragdollz", 0.8, 1.5, dealer, 20, active=False, lying=True),
                marker(0, 0, 3),
            ]),
        ],
        player_components=[comp("Triggers", PoliceDest="PoliceDest",
                                Handletrig="PoliceCar/HandleTrigger")])


def bare_hands():
    # Walking into "tolvek" wakes the thug; his empty bar wins, the player's loses.
    return mission_scene(
        [0.62, 0.66, 0.72, 1], (-8, -10, 0),
        "A thug is waiting in the park (the yellow marker). Go and beat him with your bare "
        "hands: punch with F or the PUNCH button.", 120,
        [
            zone("tolvek", -8, 4, [8, 3, 4]),
            enemy("Enemy", -8, 10, [waypoint(1)]),
            *crowd(),
            fight_hud(),
            wind_fan("Wind fan", 6, 14, 200),
        ],
        player_components=[comp("Triggers"), player_punch("Enemy")],
        player_children=player_fists("Enemy"))


def ambulance():
    return mission_scene(
        [0.55, 0.72, 0.88, 1], standing(-41, -15, door(-40, -22, 90, "ambulance")),
        "A patient needs help fast. Drive the ambulance to the hospital's parking (the yellow "
        "marker).", 50,
        [
            vehicle("Ambulance", "Kit/Ambulance", -40, -22, 90, comp("ambulancecomp"), height=1.25),
            parked("Wreck", -50, -21, 70, [0.45, 0.45, 0.48, 1]),
            marked(zone("Ambulanceparking", 23, 40, [6, 3, 10], tag="Ambulanceparking"),
                   waypoint(1, vehicle="Ambulance")),
        ])


SPEECH = ("So you came alone. Good. Take the package to the garage up the street, "
          "and don't stop for anyone.")


def gangster():
    boss = (74, -74)
    cut_camera = (68.5, 3, -67)
    return mission_scene(
        [0.35, 0.3, 0.45, 1], standing(65.5, 12, door(58, 10, 180, "car")),
        "Drive to the old yard in the south-east, then walk up to the boss (the yellow "
        "marker). Come alone.", 90,
        [
            vehicle("Car", "Kit/Car", 58, 10, 180),
            marked(zone("Gangstertrig", 71, -70, [6, 3, 6], tag="Gangstertrig"), waypoint(1)),
            person("gangsterobj", *boss, [0.1, 0.1, 0.1, 1], yaw_towards(boss, (71, -70))),
            parked("Boss car", 77, -76, -20, [0.08, 0.08, 0.1, 1]),
            obj("fadecam", comp("Camera", fieldOfView=45, depth=1, farClip=600,
                                backgroundColor=[0.35, 0.3, 0.45, 1]),
                active=False, position=cut_camera,
                rotation=[9, yaw_towards((cut_camera[0], cut_camera[2]), boss), 0]),
            obj("gangsterdest", waypoint(2), active=False, position=[65.2, 0, -30], children=[
                zone("BeerBoxDestinationTrigger", 0, 0, [2.4, 3, 8],
                     tag="BeerBoxDestinationTrigger"),
            ]),
            obj("ScreenFader", template="Missions/Fader"),
            # Over the fader: the boss's words and the OK that ends the meeting.
            obj("Cutscene", comp("Canvas", sortingOrder=CUTSCENE_ORDER), scaler(), rect=FULL,
                children=[
                    label("gangstertext", SPEECH, [800, 120], 28, [0, 60], anchor=BOTTOM),
                    button("okbtngngstr", BOTTOM, [0, 180], [160, 56], OK_GREEN, "OK",
                           keys("Return"), on_click=[call("OkBtn", target="Player"), call("texT", target="Player")],
                           active=False),
                ]),
        ],
        player_components=[comp("Triggers", fadecam="fadecam", gangsterdest="gangsterdest",
                                gangsterobj="gangsterobj", okbtngngstr="Cutscene/okbtngngstr",
                                minimap=f"{CONTROLS}/minimap",
                                gangstertext="Cutscene/gangstertext")])


def shooting():
    # Two targets across the park; a level shot from the shooting view meets their heads.
    targets = [("Target 1", "EnemyHead"), ("Target 2", "enemyhead2")]
    return mission_scene(
        [0.6, 0.62, 0.65, 1], (0, -12, 0),
        "Clear the park: take the two targets down with head shots (the yellow marker). "
        "Hold F or the FIRE button to aim and shoot.", 90,
        [range_target(1, -4, 9, "EnemyHead"),
         range_target(2, 2, 11, "enemyhead2", [waypoint(1)]),
         range_hud(), wind_fan("Wind fan", 9, 14, 200)],
        player_components=[shooter(targets)], player_children=[gun_mount()])


def beach():
    # South of the town, off the end of the road the car starts on.
    people = [((-20, -90), [0.9, 0.4, 0.6, 1]), ((-16, -88), [0.2, 0.7, 0.9, 1]),
              ((-24, -92), [0.95, 0.85, 0.2, 1])]
    return mission_scene(
        [0.45, 0.75, 0.95, 1], standing(-15, 12, door(-22, 10, 180, "car")),
        "Drive down to the beach and run down the gang's lookout there (the yellow "
        "marker).", 45,
        [
            vehicle("Car", "Kit/Car", -22, 10, 180, comp("Visual", color=[0.15, 0.55, 0.35, 1]),
                    comp("beachcartrig", Ragdollz="Ragdollz")),
            obj("Beach", visual("box", [198, 0.04, 18], [0.9, 0.82, 0.58, 1]),
                position=[0, 0.03, -90]),
            obj("Sea", visual("box", [300, 0.04, 60], SEA), position=[0, -0.2, -130]),
            *[person(f"Beach person {n + 1}", *at, shirt, 0,
                     [person_collider(True)] + ([waypoint(1, vehicle="Car")] if n == 0 else []),
                     tag="BeachPeople")
              for n, (at, shirt) in enumerate(people)],
            person("Ragdollz", -20, -91, people[0][1], 30, active=False, lying=True),
            obj("Umbrella", visual("cylinder", [0.08, 2.4, 0.08], WHITE),  # the pole
                position=[-12, 1.2, -92], children=[
                    obj("shade", visual("cylinder", [2.6, 0.2, 2.6], [0.9, 0.2, 0.2, 1]),
                        position=[0, 1.2, 0]),
                ]),
        ])


# Scene name: the mission it holds, in the level table's order.
MISSIONS = {
    "Level1": box_delivery,
    "Level HoodMem2": hood_north_east,
    "Level SchoolBus Driving3": school_bus,
    "Level2drugdriver7": drug_driver,
    "Level3barehands8": bare_hands,
    "Level2Ambulancedriving5": ambulance,
    "Level5Gangster9": gangster,
    "Level HoodMemnewtest": hood_north_west,
    "Level Shooting new 6": shooting,
    "Level6killingatbeach10": beach,
}
