"""The first lesson: the tutorial's pages over mission 1, shown to a player who
has not had its reward yet ("CanTutorial" still 0). OK (or Return) turns the
pages; after the last the tutorial pays 500 coins and opens mission 1 afresh,
where the lesson no longer shows.
"""

from mission_content.content import call, comp, obj
from mission_content.controls import (CENTRE, FULL, GOLD, OK_GREEN, button, keys, label, rect,
                                      scaler)

LESSON = "Tutorial"
# Over the in-game panel too: nothing else is played while the lesson is read.
LESSON_ORDER = 1
CARD = [0.08, 0.1, 0.18, 1]
PAGES = [
    "Welcome to City Missions! Ten jobs in one small city. OK shows you the ropes.",
    "Each mission has a task and a clock. The clock starts when you close the task.",
    "Walk with W A S D or the arrows; on a touch screen, with the pad at the bottom left. "
    "Shift runs.",
    "Turn the view by dragging with the right mouse button, or by dragging anywhere off "
    "the buttons.",
    "The yellow marker shows where to go. It stands over the objective, seen across the "
    "whole town.",
    "The map in the corner shows you (the arrow), your vehicle (blue) and the objective "
    "(the yellow pin). M opens the big map.",
    "At a vehicle's door press E, or GET IN. W and S drive, A and D steer, Space brakes, "
    "Shift boosts.",
    "Each mission start costs 1 brawn. Brawn comes back with time, or watch a video for "
    "more.",
    "That's all. Here is a gift to start with. Good luck!",
]


def page(n, text):
    return obj(f"page{n}", active=n == 0, rect=FULL,
               children=[label("text", text, [480, 150], 24, [0, 20])])


def first_lesson():
    return obj(LESSON, comp("Canvas", sortingOrder=LESSON_ORDER), scaler(),
               comp("ShownWhileStored", key="CanTutorial", value=0),
               comp("tutorial", Instr=[f"{LESSON}/card/page{n}" for n in range(len(PAGES))],
                    OkBtn=f"{LESSON}/card/okBtn", Text=f"{LESSON}/card/reward",
                    Box=f"{LESSON}/card/box"),
               rect=FULL,
               children=[
                   # So that nothing under it takes a tap.
                   obj("backdrop", comp("Image", color=[0, 0, 0, 0.55]), rect=FULL),
                   obj("card", comp("Image", color=CARD), rect=rect(CENTRE, [0, 0], [560, 330]),
                       children=[
                           label("title", "HOW TO PLAY", [500, 50], 30, [0, 130], colour=GOLD),
                           *[page(n, text) for n, text in enumerate(PAGES)],
                           obj("box", comp("Image", sprite="Pictures/Coin", raycastTarget=False),
                               active=False, rect=rect(CENTRE, [0, -55], [64, 64])),
                           label("reward", "500 coins for you!", [480, 40], 26, [0, -110],
                                 colour=GOLD) | {"active": False},
                           button("okBtn", CENTRE, [0, -115], [160, 56], OK_GREEN, "OK",
                                  keys("Return"), on_click=[call("OK", target=LESSON)]),
                       ]),
               ])
