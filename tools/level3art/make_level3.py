#!/usr/bin/env python3
"""Writes assets/rooms/level3.json, the artwork of the level 3 room: its 36 views, the
inventory bar, the eleven close-up panels and every clip, drawn as captioned schematic shapes.

    make_level3.py [OUT]          writes the artwork (default: the checked-in file)
    make_level3.py --check FILE   exits 1 when FILE differs from what would be written
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "roomart"))
from artlib import PALETTE, box, picture, place, rect, text, write_or_check  # noqa: E402
from artlib import document as _document  # noqa: E402
from artlib import states as _states  # noqa: E402

VIEW_H = 595  # the views end above the inventory bar

VIEWS = [
    ("bg1", "Harbour"), ("z1", "Cabin inside"), ("z2", "Jetty post"), ("z3", "Sand pile"),
    ("z4", "Rock"), ("z5", "Shore"), ("z6", "Net hook"), ("z7", "Small window"),
    ("z8", "First boat"), ("z9", "Door lock"), ("z10", "Sail"), ("z11", "Buoy"),
    ("z12", "Flag"), ("z13", "Tyre"), ("z14", "Second boat"), ("z15", "Big window"),
    ("z16", "In the second boat"), ("z17", "Cabinet shelf"), ("z18", "Maze"),
    ("z19", "Bottle and cabinet"), ("z20", "Leaf box inside"), ("z21", "Corner"),
    ("z22", "Wood pile"), ("z23", "Picture frame"), ("z24", "Behind the picture"),
    ("z25", "Drawer"), ("z26", "Leaf box"), ("z27", "Cabinet door 3"), ("z28", "Fireplace"),
    ("z29", "In the fireplace"), ("z30", "Green box"), ("z31", "Points"), ("z32", "Lever"),
    ("z33", "Screen"), ("z34", "Cabin door"), ("z35", "Drawer lock"),
]
LABELS = {label: i + 2 for i, (label, _) in enumerate(VIEWS)}
TITLES = dict(VIEWS)

ITEMS = {1: "sticks", 2: "bottle", 3: "magnet", 4: "rope", 5: "rod", 6: "knife", 7: "tin",
         8: "green chip", 9: "handle", 10: "box", 11: "leaf E", 12: "leaf C", 13: "leaf B",
         14: "leaf A", 15: "leaf D", 16: "chain key", 17: "chain box", 18: "stove box",
         19: "door key", 20: "frame key", 21: "key box", 22: "bag", 23: "boat key",
         24: "cap key", 25: "oil", 26: "drop", 27: "cotton", 28: "window box", 29: "oar",
         30: "pipette", 31: "matches", 32: "note A", 33: "note B", 34: "flask", 35: "small key",
         36: "coal"}

BG1ARRAY = ["", "z2", "z3", "z4", "z5", "z6", "z7", "z8", "z34", "z10", "z11", "z12", "z13",
            "z14", "z15", "z22", "z19", "z18", "z21", "z23", "z25", "z28", "z30", "z32", "z33"]

SYMBOLS = {}
ROOM = []


def states(*args, **kw):
    """A state symbol; L3Copy is bound per frame count."""
    return _states(*args, counted_class="L3Copy", caption_on_top=False, **kw)


def pickup(n, x, y, frames=None, w=110, h=56):
    return box(f"stobj{n}", x, y, w, h, f"{n}: {ITEMS[n]}", fill="#b8860b", frames=frames)


def far_item(n, x, y, frames=None):
    return picture(f"stobj{n}", x, y, 80, 30, ITEMS[n], frames)


def target(name, x, y, w, h, caption, frames=None):
    return box(name, x, y, w, h, caption, fill="#8c3b1f", frames=frames)


def spot(name, x, y, w, h, caption, frames=None, fill="#1f5a8c"):
    return box(name, x, y, w, h, caption, fill=fill, frames=frames)


def view(label, *children):
    for c in children:
        c.setdefault("frames", label)
        ROOM.append(c)


# --- Outside clips -------------------------------------------------------------------------

SYMBOLS["L3Boat"] = states(
    420, 260, ["boat: box chained", "box: chain off", "box: lid loose", "box: lid up",
               "box: open"], cls="L3Boat",
    children=[spot("box_hit1", 110, 100, 200, 70, "lift the chain", frames=2),
              spot("box_hit2", 110, 100, 200, 70, "loosen the lid", frames=3),
              spot("box_hit3", 110, 100, 200, 70, "open the lid", frames=4),
              pickup(10, 150, 110, frames=5)])
SYMBOLS["L3BoatCopy"] = states(180, 110, ["boat, far", "boat: chain off", "boat: lid loose",
                                          "boat: lid up", "boat: open"], cls="L3Copy",
                               children=[far_item(10, 50, 60, frames=5)])
SYMBOLS["L3SecondBoat"] = states(
    420, 260, ["boat 2: no oar", "oar going in", "boat 2: oar in"], cls="L3SecondBoat",
    children=[spot("hitf", 110, 180, 200, 60, "climb in", frames=3),
              far_item(12, 100, 80, frames=3), far_item(14, 220, 80, frames=3)])
SYMBOLS["L3SecondBoatCopy"] = states(
    180, 110, ["boat 2, far", "boat 2: oar in", "boat 2: oar in"], cls="L3Copy",
    children=[far_item(12, 5, 60, frames=[2, 3]), far_item(14, 95, 60, frames=[2, 3])])
TYRE = ["tyre: whole", "knife going in", "cut 0/6", "cut 1/6", "cut 2/6", "cut 3/6",
        "cut 4/6", "cut 5/6", "tyre: cut open"]
SYMBOLS["L3Tyre"] = states(380, 240, TYRE, cls="L3Tyre",
                           children=[spot("knife_hit2", 90, 90, 200, 70, "cut", frames=[3, 8]),
                                     pickup(16, 130, 100, frames=9)])
SYMBOLS["L3TyreCopy"] = states(150, 90, ["tyre, far", "tyre: cut"], cls="L3Copy",
                               children=[far_item(16, 35, 50, frames=2)])
SYMBOLS["L3SmallWindow"] = states(
    360, 240, ["small window: shut", "small window: open"], cls="L3SmallWindow",
    children=[spot("s_hit1", 80, 90, 200, 70, "open the window", frames=1),
              pickup(13, 120, 100, frames=2)])
SYMBOLS["L3SmallWindowCopy"] = states(150, 90, ["small window, far", "small window: open"],
                                      cls="L3Copy", children=[far_item(13, 35, 50, frames=2)])
WINDOW = ["big window: stuck", "rod going in", "rod pushing", "rod pushing", "rod pushing",
          "window: ajar", "magnet going in", "window: open"]
SYMBOLS["L3Window"] = states(
    420, 260, WINDOW, cls="L3Window",
    children=[target("magnet_hit", 110, 100, 200, 70, "catch (magnet)", frames=6),
              pickup(28, 150, 110, frames=8)])
SYMBOLS["L3WindowCopy"] = states(150, 90, ["big window, far", "big window: ajar",
                                           "big window: open"], cls="L3Copy",
                                 children=[far_item(28, 35, 50, frames=3)])
SYMBOLS["L3Wood"] = states(360, 240, ["wood pile", "-", "wood pile: moved"], cls="L3Wood",
                           children=[spot("s_hit2", 80, 90, 200, 70, "move the wood", frames=1),
                                     pickup(11, 120, 100, frames=3)])
SYMBOLS["L3WoodCopy"] = states(150, 90, ["wood, far", "-", "wood: moved"], cls="L3Copy",
                               children=[far_item(11, 35, 50, frames=3)])
SYMBOLS["L3FarDoor"] = states(
    170, 150, ["cabin door, far: locked", "cabin door, far: open"], cls="L3FarDoor",
    children=[spot("d_hit12", 15, 60, 140, 60, "to the door", frames=1),
              spot("d_hit11", 15, 60, 140, 60, "to the door", frames=2)])
SYMBOLS["L3Door"] = states(
    380, 420, ["cabin door: locked", "cabin door: open"], cls="L3Door",
    children=[spot("door_hit2", 90, 170, 200, 80, "go inside", frames=2)])
SYMBOLS["L3Lock"] = states(360, 240, ["lock: shut", "key turning", "-", "key turning",
                                      "lock: open"], cls="L3Lock")
SYMBOLS["L3Water"] = {"look": [rect(1200, 120, None, "#2050a060", hit=True),
                               text("water", [0, 40, 1200, 40], 20, "#c0d8ff")]}

# --- Inside clips ---------------------------------------------------------------------------

FIRE = ["fireplace: empty", "fireplace: laid", "coal in", "flask poured", "fire burning",
        "oil poured", "fire out: opening"]
fire_kids = [picture("h1", 40, 200, 120, 24, "stick 1", fill="#8a5a2a", alpha=0),
             picture("h2", 180, 200, 120, 24, "stick 2", fill="#8a5a2a", alpha=0),
             picture("cotton_mc", 320, 200, 80, 24, "cotton", fill="#e0e0e0", alpha=0)]
SYMBOLS["L3Fireplace"] = states(
    440, 260, FIRE, cls="L3Fireplace",
    children=fire_kids +
             [target("fire_hit3", 120, 100, 200, 70, "put in fuel", frames=2),
              target("fire_hit4", 120, 100, 200, 70, "pour", frames=3),
              target("fire_hit5", 120, 100, 200, 70, "pour", frames=5),
              spot("fire_hit6", 120, 100, 200, 70, "look inside", frames=7),
              far_item(8, 180, 60, frames=7)])
SYMBOLS["L3FireplaceCopy"] = states(
    200, 120, ["fireplace, far", "laid", "coal in", "burning", "opened"], cls="L3Copy",
    children=[picture("h1", 10, 90, 50, 16, "stick", fill="#8a5a2a", alpha=0),
              picture("h2", 70, 90, 50, 16, "stick", fill="#8a5a2a", alpha=0),
              picture("cotton_mc", 130, 90, 50, 16, "cotton", fill="#e0e0e0", alpha=0),
              far_item(8, 60, 40, frames=5)])
SYMBOLS["L3Bottle"] = states(
    300, 240, ["bottle: stuck", "pipette in", "drop in", "cork loose", "bottle: open"],
    cls="L3Bottle",
    children=[target("pipet_hit1", 50, 90, 200, 70, "bottle neck", frames=2),
              spot("p_hit1", 50, 90, 200, 70, "twist the cork", frames=3),
              spot("p_hit2", 50, 90, 200, 70, "pull the cork", frames=4),
              pickup(34, 90, 100, frames=5)])
SYMBOLS["L3BottleCopy"] = states(130, 90, ["bottle, far", "pipette", "drop", "cork", "open"],
                                 cls="L3Copy", children=[far_item(34, 25, 50, frames=5)])
door_kids = {1: [spot("dr_hit5", 10, 60, 140, 50, "look in", frames=2),
                 far_item(30, 30, 120, frames=2)],
             3: [spot("dr_hit7", 10, 60, 140, 50, "look in", frames=2),
                 far_item(21, 30, 120, frames=2)]}
for k in range(1, 5):
    SYMBOLS[f"L3CabinetDoor{k}"] = states(
        160, 160, [f"door {k}: shut", f"door {k}: open"], cls="L3CabinetDoor",
        children=[spot(f"dr_hit{k}", 10, 60, 140, 50, f"open door {k}", frames=1)] +
        door_kids.get(k, []))
    copy_kids = {1: [far_item(30, 5, 40, frames=2)], 3: [far_item(21, 5, 40, frames=2)]}
    SYMBOLS[f"L3CabinetDoorCopy{k}"] = states(
        90, 80, [f"door {k}", f"door {k} open"], cls="L3Copy", size=14,
        children=copy_kids.get(k, []))
SYMBOLS["L3Cabinet"] = {"look": [rect(700, 200, None, "#30281e", hit=False)],
                        "children": [place(f"door{k}", f"L3CabinetDoor{k}", 10 + (k - 1) * 172,
                                           20) for k in range(1, 5)]}
SYMBOLS["L3CabinetCopy"] = {"look": [rect(390, 130, None, "#30281e", hit=False),
                                     text("cabinet", [0, 0, 390, 24], 14)],
                            "children": [place(f"door{k}", f"L3CabinetDoorCopy{k}",
                                               5 + (k - 1) * 95, 26) for k in range(1, 5)] +
                                        [far_item(15, 150, 100)]}
FRAME = ["picture: hanging", "picture: swung open", "key turning", "key turning",
         "key turning", "picture: safe open"]
SYMBOLS["L3PictureFrame"] = states(
    460, 300, FRAME, cls="L3PictureFrame",
    children=[spot("fr_hit1", 130, 110, 200, 70, "swing the picture", frames=1),
              spot("fr_hit", 20, 200, 180, 60, "look behind", frames=2),
              target("key_hit1", 240, 200, 180, 60, "key-hole", frames=2),
              pickup(32, 40, 100, frames=6), pickup(33, 200, 100, frames=6),
              spot("fr_hit2", 140, 200, 180, 60, "look behind", frames=6)])
SYMBOLS["L3PictureFrameCopy"] = states(
    160, 100, ["picture, far", "swung open", "", "", "safe open"], cls="L3Copy",
    children=[far_item(32, 0, 60, frames=5), far_item(33, 80, 60, frames=5)])


def leaf_slot(name):
    return {"frames": 2, "looks": [
        {"frames": 1, "shapes": [rect(60, 60, "empty", "#303030", hit=False, size=14)]},
        {"frames": 2, "shapes": [rect(60, 60, "leaf", "#2f8b3f", hit=False, size=16)]}]}


SYMBOLS["L3LeafSlot"] = leaf_slot("slot")
SYMBOLS["L3SmallSlot"] = {"frames": 2, "looks": [
    {"frames": 1, "shapes": [rect(30, 30, None, "#303030", hit=False)]},
    {"frames": 2, "shapes": [rect(30, 30, None, "#2f8b3f", hit=False)]}]}
SYMBOLS["L3PzBox"] = states(
    220, 120, ["leaf box: slots", "leaf box: all leaves", "leaf box: open"], cls="L3PzBox",
    children=[place(f"leaf{k}", "L3SmallSlot", 10 + (k - 1) * 40, 10, frames=[1, 2])
              for k in range(1, 6)] +
             [spot("bx_hit", 20, 50, 180, 50, "look inside", frames=3),
              far_item(35, 130, 10, frames=3)])
SYMBOLS["L3PzBoxCopy"] = states(
    120, 60, ["leaf box", "all leaves", "open"], cls="L3Copy", size=12,
    children=[place(f"leaf{k}", "L3SmallSlot", 5 + (k - 1) * 22, 25, frames=[1, 2], scale=[0.6, 0.6])
              for k in range(1, 6)])
SYMBOLS["L3Drawer"] = states(
    500, 300, ["drawer: locked", "drawer: open"], cls="L3Drawer",
    children=[spot("pz_hit3", 20, 220, 200, 60, "the leaf box", frames=2),
              place("pzbox", "L3PzBox", 250, 90, frames=2)])
SYMBOLS["L3DrawerCopy"] = states(160, 100, ["drawer, far", "drawer: open"], cls="L3DrawerCopy",
                                 children=[place("pzbox", "L3PzBoxCopy", 20, 30, frames=2)])
SYMBOLS["L3LeafDial"] = {"frames": 5, "looks": [
    {"frames": f, "shapes": [rect(80, 90, f"pos {f}", PALETTE[f % len(PALETTE)], size=24)]}
    for f in range(1, 6)]}
SYMBOLS["L3LeafPuzzle"] = {"class": "puzzlec3",
                           "look": [rect(560, 200, None, "#203020", hit=False),
                                    text("turn the leaves: 2 4 3 4 2", [0, 5, 560, 30], 18)],
                           "children": [place(f"l{k}", "L3LeafDial", 20 + (k - 1) * 108, 60)
                                        for k in range(1, 6)]}
SYMBOLS["L3LeafBox"] = {
    "frames": 2,
    "looks": [{"frames": 1, "shapes": [rect(600, 300, None, "#304030", hit=False)]},
              {"frames": 2, "shapes": [rect(600, 300, None, "#405040", hit=False)]}],
    "class": "L3LeafBox",
    "children": [place(f"leaf{k}", "L3LeafSlot", 40 + (k - 1) * 110, 40, frames=1)
                 for k in range(1, 6)] + [place("puzzlec3", "L3LeafPuzzle", 20, 60, frames=2)]}
SYMBOLS["L3GreenBox"] = states(
    460, 300, ["box: shut", "box: green button", "box: opening", "box: open, button",
               "box: opening more", "box: fully open"], cls="L3GreenBox",
    children=[spot("grn_btn", 130, 110, 200, 70, "green button", frames=2, fill="#1f8c3b"),
              spot("grn_btn1", 130, 110, 200, 70, "green button 2", frames=4, fill="#1f8c3b"),
              pickup(9, 170, 120, frames=6)])
SYMBOLS["L3GreenBoxCopy"] = states(150, 90, ["green box, far", "button", "open", "fully open"],
                                   cls="L3Copy", children=[far_item(9, 35, 50, frames=4)])
SYMBOLS["L3Lever"] = states(300, 300, ["lever: no handle", "lever: ready", "lever: pulled"],
                            cls="L3Lever",
                            children=[spot("hd_hit", 50, 110, 200, 80, "pull the lever",
                                           frames=2)])
SYMBOLS["L3LeverCopy"] = states(120, 100, ["lever, far", "lever: ready"], cls="L3Copy")
TV = (["screen: dark"] + [f"screen: picture {f - 1}" for f in range(2, 27)] +
      ["-", "screen: fading", "screen: END"])
SYMBOLS["L3Screen"] = states(500, 320, TV, cls="L3Screen", size=28)
SYMBOLS["L3MazeCopy"] = states(200, 120, ["maze, far", "maze: solved"], cls="L3Copy",
                               children=[far_item(26, 60, 60, frames=2)])
SYMBOLS["L3ScreenCopy"] = {"look": [rect(140, 90, "screen, far", "#202020", hit=False)]}

# --- Dial locks --------------------------------------------------------------------------------

SYMBOLS["L3Dial"] = {"frames": 4, "looks": [
    {"frames": f, "shapes": [rect(70, 80, str(f), PALETTE[f % len(PALETTE)], size=36)]}
    for f in range(1, 5)]}
SYMBOLS["L3BoxLock"] = {"class": "puzzlec1",
                        "look": [rect(340, 110, None, "#202020", hit=False)],
                        "children": [place(f"f{k}", "L3Dial", 10 + (k - 1) * 82, 15)
                                     for k in range(1, 5)]}
SYMBOLS["L3DrawerLock"] = {"class": "puzzlec2",
                           "look": [rect(360, 130, None, "#202020", hit=False),
                                    text("drawer lock", [0, 0, 360, 30], 18)],
                           "children": [place(f"c{k}", "L3Dial", 10 + (k - 1) * 85, 40)
                                        for k in range(1, 5)]}

# --- The maze ------------------------------------------------------------------------------------

MX, MY = 956, 355  # the puzzle's stage position


def maze_walls():
    """Bars along the corridor's edges, split into 51 pieces (stage coordinates)."""
    edges = [("v", 200, 110, 570), ("h", 110, 200, 300), ("v", 300, 110, 470),
             ("h", 470, 300, 400), ("v", 400, 110, 470), ("h", 110, 400, 700),
             ("v", 500, 210, 570), ("h", 570, 200, 500), ("h", 210, 500, 600),
             ("v", 600, 210, 570), ("h", 570, 600, 900), ("v", 700, 110, 470),
             ("h", 470, 700, 800), ("v", 800, 110, 470), ("h", 110, 800, 900),
             ("v", 900, 110, 570)]
    pieces = [1] * len(edges)
    while sum(pieces) < 51:
        i = max(range(len(edges)),
                key=lambda j: (edges[j][3] - edges[j][2]) / pieces[j])
        pieces[i] += 1
    bars = []
    for (kind, at, a, b), n in zip(edges, pieces):
        step = (b - a) / n
        for k in range(n):
            lo, hi = a + k * step, a + (k + 1) * step
            if kind == "v":
                bars.append((at - 5, lo, 10, hi - lo))
            else:
                bars.append((lo, at - 5, hi - lo, 10))
    return bars


walls = [{"name": f"line{k}", "at": [round(x - MX, 2), round(y - MY, 2)],
          "look": [{"rect": [0, 0, round(w, 2), round(h, 2)], "fill": "#c0c0c0", "hit": False}]}
         for k, (x, y, w, h) in enumerate(maze_walls(), start=1)]
BALL = {"look": [{"ellipse": [-12, -12, 24, 24], "fill": "#ff3030", "hit": False}]}
SYMBOLS["L3Ball"] = BALL
SYMBOLS["L3Surface"] = {"look": []}
SYMBOLS["L3BoatRun"] = states(160, 60, ["boat", "boat sailing", "boat sailing", "boat away"])
# A picture: until it has slid away it hides item 26, whose taps it must not take.
SYMBOLS["L3Board"] = {"look": [rect(180, 120, "board", "#6a4a2a", hit=False)]}
SYMBOLS["L3Maze"] = {
    "class": "puzzlec4", "frames": 3,
    "looks": [{"frames": [1, 3], "shapes": [rect(760, 520, None, "#182028", hit=False,
                                                  x=190 - MX, y=90 - MY)]}],
    "children": walls +
                [box("end_hit", 850 - 30 - MX, 160 - 30 - MY, 60, 60, "end", fill="#1f8c3b"),
                 box("y1", 250 - 25 - MX, 160 - 25 - MY, 50, 50, "start", fill="#1f5a8c"),
                 place("boat_mmc1", "L3BoatRun", 420 - MX, 300 - MY),
                 pickup(26, -480, -20, frames=[2, 3]),
                 place("board", "L3Board", -500, -50),
                 place("mc", "L3Surface", 0, 0),
                 place("ball_mc", "L3Ball", -706, -195)]}

# --- The points ----------------------------------------------------------------------------------

POINTS = {1: (250, 230), 2: (850, 230), 3: (250, 370), 4: (850, 370), 5: (250, 510),
          6: (850, 510)}
obstacles = [(200, 295, 700, 10), (200, 435, 700, 10), (200, 160, 700, 10), (200, 565, 700, 10)]
SYMBOLS["L3Line"] = {"look": []}
SYMBOLS["L3PointsLine"] = {"look": [{"rect": [0, -3, 600, 6], "fill": "#202020", "hit": False}]}
SYMBOLS["L3Points"] = {
    "class": "puzzlec5",
    "look": [rect(760, 480, None, "#d8d0b0", hit=False, x=190 - MX, y=110 - MY),
             text("join the pairs", [190 - MX, 112 - MY, 760, 28], 18, "#202020")],
    "children": [{"name": f"hit{k}", "at": [x - MX, y - MY],
                  "look": [{"rect": [0, 0, w, h], "fill": "#803030", "hit": False}]}
                 for k, (x, y, w, h) in enumerate(obstacles, start=1)] +
                [place(f"line{p}", "L3PointsLine", 250 - MX, POINTS[2 * p - 1][1] - MY, alpha=0)
                 for p in range(1, 4)] +
                [box(f"s{k}", x - 20 - MX, y - 20 - MY, 40, 40, f"{(k + 1) // 2}",
                     fill="#202080") for k, (x, y) in POINTS.items()] +
                [box(f"hhit{k}", x - 30 - MX, y - 30 - MY, 60, 60, "?", fill="#606060")
                 for k, (x, y) in POINTS.items()] +
                [place("mc", "L3Surface", 0, 0), place("ball_mc", "L3Ball", -706, -195)]}

# --- Panels' contents ----------------------------------------------------------------------------

SYMBOLS["L3Bag"] = states(480, 300, ["bag: tied", "bag: open"], cls="L3Bag",
                          children=[pickup(23, 180, 140, frames=2)])
SYMBOLS["L3BoxLid"] = states(
    480, 300, ["box: lid shut", "box: lid up, lock", "box: open"], cls="L3ItemBox",
    children=[spot("box_hit5", 140, 110, 200, 80, "lift the lid", frames=1),
              place("puzzlec1", "L3BoxLock", 70, 120, frames=2)] +
             [pickup(n, 10 + i * 92, 160, frames=3, w=88) for i, n in
              enumerate([5, 6, 17, 18, 25])])
SYMBOLS["L3Tin"] = {"class": "L3Tin", "look": [rect(480, 300, "tin: open", "#505060", hit=False)],
                    "children": [pickup(3, 180, 160)]}
SYMBOLS["L3BottleCap"] = states(480, 300, ["bottle: capped", "bottle: cap off"], cls="L3BottleCap",
                                children=[spot("cap_hit", 140, 110, 200, 80, "cap", frames=1),
                                          pickup(24, 180, 140, frames=2)])
CHAIN = ["chain box: shut", "lid up: chain lock", "chain 1 open", "chain 2 loose",
         "chain 2 lock", "chain 2 turning", "turning", "turning", "chain 3 loose",
         "inner lid", "chain box: open"]
SYMBOLS["L3ChainBox"] = states(
    480, 300, CHAIN, cls="L3ChainBox",
    children=[spot("cap_hit1", 140, 110, 200, 80, "lift the lid", frames=1),
              target("chain_hitt1", 140, 110, 200, 80, "chain lock 1", frames=2),
              spot("chain_hitt2", 140, 110, 200, 80, "pull chain 2", frames=3),
              spot("chain_hitt3", 140, 110, 200, 80, "pull chain 2", frames=4),
              target("chain_hitt4", 140, 110, 200, 80, "chain lock 2", frames=5),
              spot("chain_hitt5", 140, 110, 200, 80, "pull chain 3", frames=9),
              spot("chain_hitt6", 140, 110, 200, 80, "inner lid", frames=10),
              pickup(29, 180, 140, frames=11)])
SYMBOLS["L3KeyBox"] = states(480, 240, ["key box: locked", "opening", "opening", "-",
                                        "key box: open"], cls="L3KeyBox",
                             children=[pickup(31, 180, 120, frames=5)])
SYMBOLS["L3NoteA"] = {"class": "L3NoteA", "frames": 3, "looks": [
    {"frames": 1, "shapes": [rect(480, 300, "note: folded", "#605030", hit=False)]},
    {"frames": [2, 3], "shapes": [rect(480, 300, None, "#e0d8b0", hit=False),
                                  text("drawer lock:  2  3  1  4", [0, 110, 480, 60], 34,
                                       "#202020")]}],
    "children": [spot("paper_hit1", 140, 180, 200, 80, "unfold", frames=1),
                 spot("hd_hit1", 140, 200, 200, 70, "turn over", frames=2)]}
SYMBOLS["L3NoteB"] = {"class": "L3NoteB", "frames": 2, "looks": [
    {"frames": 1, "shapes": [rect(480, 300, "note: folded", "#605030", hit=False)]},
    {"frames": 2, "shapes": [rect(480, 300, None, "#e0d8b0", hit=False),
                             text("join the dots: 1-1  2-2  3-3", [0, 110, 480, 60], 30,
                                  "#202020")]}],
    "children": [spot("paper_hit2", 140, 180, 200, 80, "unfold", frames=1)]}
SYMBOLS["L3StoveBox"] = states(480, 240, ["stove box: cold", "lighting", "lighting", "burning",
                                          "burning", "burning", "burning", "burning",
                                          "stove box: open"], cls="L3StoveBox",
                               children=[pickup(36, 180, 120, frames=9)])

CONTENTS = {
    1: ("Bag", [target("rope_hit", 20, -170, 200, 60, "tie the rope"),
                place("obj22", "L3Bag", -240, -110, scale=[1, 0.8])], "L3Panel1"),
    2: ("Box", [place("obj10", "L3BoxLid", -240, -170)], None),
    3: ("Tin", [place("tin", "L3Tin", -240, -170)], None),
    4: ("Bottle", [place("cap", "L3BottleCap", -240, -170)], None),
    5: ("Window box", [pickup(19, -60, -30)], "L3Panel5"),
    6: ("Chain box", [place("obj17", "L3ChainBox", -240, -170)], None),
    7: ("Key box", [target("key_hitt1", 20, -170, 200, 50, "key-hole"),
                    place("obj21", "L3KeyBox", -240, -110)], "L3Panel7"),
    8: ("Note A", [place("obj32", "L3NoteA", -240, -170)], None),
    9: ("Note B", [place("obj33", "L3NoteB", -240, -170)], None),
    10: ("Flask", [pickup(20, -60, -30)], "L3Panel10"),
    11: ("Stove box", [target("fire_hit", 20, -170, 200, 50, "light it"),
                       place("obj18", "L3StoveBox", -240, -110)], "L3Panel11"),
}


def panel(k):
    title, kids, cls = CONTENTS[k]
    p = {"name": f"panel{k}", "at": [537.2, 1289.9],
         "look": [rect(600, 460, None, "#1a2330", x=-300, y=-230),
                  text(f"Close-up: {title}", [-290, -222, 420, 36], 24, align="left")],
         "children": [box(f"close{k}", 200, -224, 90, 44, "close", fill="#8c1f1f")] + kids}
    if cls:
        p["class"] = cls
    return p


# --- The views -------------------------------------------------------------------------------------

for label, title in VIEWS:
    ROOM.append({"name": f"view_{label}", "frames": label,
                 "look": [{"rect": [0, 0, 1200, VIEW_H],
                           "fill": PALETTE[LABELS[label] % 12] + "60", "hit": False},
                          text(f"{title}  ({label})", [300, 8, 600, 40], 28)]})


def hub_buttons(first, last, x0):
    out = []
    for i, n in enumerate(range(first, last + 1)):
        out.append(box(f"hit{n}", x0 + (i % 3) * 165, 70 + (i // 3) * 90, 155, 76,
                       TITLES[BG1ARRAY[n]], fill="#2a6f97"))
    return out


view("bg1", *hub_buttons(1, 15, 15),
     far_item(2, 530, 470), far_item(4, 620, 470), far_item(7, 710, 470),
     far_item(22, 800, 470), far_item(27, 890, 470),
     picture("stick1", 980, 470, 80, 30, "stick"), picture("stick2", 1070, 470, 80, 30, "stick"),
     place("class_window1", "L3SmallWindowCopy", 520, 80),
     place("boat_mc", "L3BoatCopy", 680, 80),
     place("wood_mc", "L3WoodCopy", 870, 80),
     place("tyre_mc", "L3TyreCopy", 520, 200),
     place("class_window", "L3WindowCopy", 680, 200),
     place("boaat_mc2", "L3SecondBoatCopy", 840, 200),
     place("door_mc", "L3FarDoor", 1020, 200),
     place("water", "L3Water", 0, 510))  # below the last row of hub buttons, which it would cover
view("z1", *hub_buttons(16, 24, 15),
     place("bdraw", "L3CabinetCopy", 520, 70),
     place("bottle_mc", "L3BottleCopy", 920, 70),
     place("frame_mc1", "L3PictureFrameCopy", 520, 210),
     place("draw_mc1", "L3DrawerCopy", 690, 210),
     place("puzframe_mc", "L3MazeCopy", 860, 210),
     place("fireplace", "L3FireplaceCopy", 520, 330),
     place("box_mmc", "L3GreenBoxCopy", 730, 330),
     place("handd_mc", "L3LeverCopy", 890, 330),
     place("tvcopy", "L3ScreenCopy", 1020, 330))
view("z2", pickup(22, 545, 250), place("water", "L3Water", 0, 475))
view("z3", box("stick1", 400, 250, 140, 56, "1: stick", fill="#b8860b"), pickup(27, 650, 250))
view("z4", box("stick2", 530, 250, 140, 56, "1: stick", fill="#b8860b"))
view("z5", pickup(7, 400, 250), pickup(2, 650, 250), place("water", "L3Water", 0, 475))
view("z6", pickup(4, 545, 250))
view("z7", place("class_window", "L3SmallWindow", 420, 170))
view("z8", target("boat_hit1", 120, 250, 200, 70, "boat's chain lock"),
     place("boat_mc", "L3Boat", 420, 120), place("water", "L3Water", 0, 475))
for label, digit in [("z9", "1"), ("z10", "4"), ("z11", "3"), ("z12", "2")]:
    ROOM.append({"name": "clue", "frames": label, "at": [880, 120],
                 "look": [rect(220, 160, None, "#e0d8b0", hit=False),
                          text(digit, [0, 20, 220, 120], 90, "#202020")]})
view("z9", target("key_hit", 120, 250, 200, 70, "door lock"), place("lock_mc", "L3Lock", 420, 170))
view("z13", target("knife_hit", 120, 250, 200, 70, "tyre rubber"),
     place("tyre_mc", "L3Tyre", 420, 170))
view("z14", target("boat_hitt", 120, 250, 200, 70, "oarlock"),
     place("boaat_mc2", "L3SecondBoat", 420, 120), place("door_mc", "L3FarDoor", 900, 150),
     place("water", "L3Water", 0, 475))
view("z15", target("rod_hit", 120, 250, 200, 70, "window gap"),
     place("class_window", "L3Window", 420, 170))
view("z16", pickup(12, 400, 250), pickup(14, 650, 250), place("water", "L3Water", 0, 475))
view("z17", pickup(30, 545, 250))
view("z18", place("puzframe_mc1", "L3Maze", MX, MY))
view("z19", target("pipet_hit", 60, 100, 200, 70, "bottle"),
     place("bottle_mc", "L3Bottle", 60, 200), place("bdoor_mc", "L3Cabinet", 420, 200))
view("z20", pickup(35, 545, 250))
view("z21", pickup(15, 545, 250))
view("z22", place("wood_mc", "L3Wood", 420, 170), place("water", "L3Water", 0, 475))
view("z23", place("frame_mc1", "L3PictureFrame", 370, 130))
view("z24", picture("wall", 400, 200, 400, 160, "only a bare wall", fill="#504030"))
view("z25", spot("pz_hit2", 120, 250, 200, 70, "drawer lock"),
     place("draw_mc1", "L3Drawer", 420, 150))
view("z26", *[target(f"lhit{k}", 320 + (k - 1) * 110, 120, 100, 50, f"slot {k}")
              for k in range(1, 6)], place("leafpuz", "L3LeafBox", 300, 190))
view("z27", pickup(21, 545, 250))
view("z28", target("fhit1", 60, 100, 200, 60, "stick holder 1"),
     target("fhit2", 60, 180, 200, 60, "stick holder 2"),
     target("cotton_hit", 60, 260, 200, 60, "tinder place"),
     place("fireplace", "L3Fireplace", 420, 150))
view("z29", pickup(8, 545, 250))
view("z30", target("greenbtn_hit", 120, 250, 200, 70, "chip slot"),
     place("box_mmc", "L3GreenBox", 420, 150))
view("z31", place("puzzlec5", "L3Points", MX, MY))
view("z32", target("hand_hit", 120, 250, 200, 70, "lever socket"),
     place("handd_mc", "L3Lever", 450, 150))
view("z33", place("tv", "L3Screen", 350, 130))
view("z34", spot("door_hit", 120, 250, 200, 70, "the lock"),
     place("boaat_mc2", "L3SecondBoatCopy", 900, 150),
     place("door_mc", "L3Door", 420, 80), place("water", "L3Water", 0, 475))
view("z35", place("puzzlec2", "L3DrawerLock", 420, 220))

# --- Room-wide children, in depth order ----------------------------------------------------------

last = VIEWS[-1][0]
ROOM.append(box("back_btn", 10, 10, 120, 50, "back", fill="#444c5c", frames=["bg1", last]))
ROOM.append({"name": "stop_panel", "at": [0, 0], "visible": False, "class": "L3Blocker",
             "look": [rect(1200, VIEW_H, None, "#00000060")]})
slots = [{"name": f"pos{k}", "look": [{"rect": [0, 0, 80, 88], "stroke": "#8090a0",
                                       "width": 2, "radius": 6, "hit": False}],
          "at": [5 + (k - 1) * 86, 6]} for k in range(1, 31)]
ICON_FRAMES = {2: 2, 17: 11, 18: 9, 21: 5, 22: 2, 32: 2, 33: 2, 10: 3}


def bar_item(n):
    c = {"name": f"obj{n}", "at": [5, -1000]}
    cap = f"{n} {ITEMS[n]}"
    if n in ICON_FRAMES:
        frames = ICON_FRAMES[n]
        caps = [cap] + [f"{cap} ({f})" for f in range(2, frames + 1)]
        kids = None
        if n == 10:
            caps = [cap, f"{cap} (lid)", f"{cap} (open)"]
            kids = [{"name": f"ob{i}", "at": [4 + k * 15, 62], "frames": 3,
                     "look": [rect(13, 16, None, "#b8860b", hit=False)]}
                    for k, i in enumerate([5, 6, 17, 18, 25])]
        c["symbol"] = f"L3Icon{n}"
        SYMBOLS[f"L3Icon{n}"] = states(80, 88, caps, hit=True, size=13, children=kids)
    else:
        c["look"] = [rect(80, 88, cap, "#6a5a2a", size=13)]
    if n == 1:
        c["children"] = [{"name": "txt1", "text": {"box": [0, 0, 30, 24], "value": "0",
                                                     "size": 18, "colour": "#ffe080",
                                                     "align": "centre"}, "at": [48, 60]}]
    if n == 34:
        c["children"] = [{"name": "key", "at": [50, 60],
                          "look": [rect(24, 20, None, "#e0c040", hit=False)]}]
    return c


ROOM.append({"name": "inventory", "at": [0, 600], "clip": [0, 0, 435, 100],
             "look": [rect(435, 100, None, "#1a1a24", hit=False)],
             "children": slots + [bar_item(n) for n in range(1, 37)]})
ROOM.append(box("prev_inv", 780, 610, 90, 80, "<  page", fill="#2a6f97", alpha=0.5))
ROOM.append(box("next_inv", 1000, 610, 90, 80, "page  >", fill="#2a6f97", alpha=0.5))
ROOM.append(box("prev_hit", 780, 610, 90, 80, "", fill="#000000a0"))
ROOM.append(box("next_hit", 1000, 610, 90, 80, "", fill="#000000a0"))
for k in range(1, 12):
    ROOM.append(panel(k))

SYMBOLS["level3"] = {"class": "level3", "autoplay": True, "frames": len(VIEWS) + 1,
                     "labels": LABELS, "children": ROOM}


def document():
    return _document(SYMBOLS)


def main(argv):
    return write_or_check(argv, "level3", SYMBOLS)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
