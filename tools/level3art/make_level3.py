#!/usr/bin/env python3
"""Writes assets/rooms/level3.json, the artwork of the level 3 room: its 36 views, the
inventory bar, the eleven close-up panels and every clip, drawn as the harbour and the cabin
with the picture kit's pictures and controls.

    make_level3.py [OUT]          writes the artwork (default: the checked-in file)
    make_level3.py --check FILE   exits 1 when FILE differs from what would be written
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "roomart"))
import artlib as k  # noqa: E402
from artlib import place, write_or_check  # noqa: E402
from artlib import document as _document  # noqa: E402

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
# The place each view is drawn as: the harbour outside, the water's edge, the cabin inside.
OUTSIDE = {"bg1", "z3", "z4", "z6", "z7", "z9", "z10", "z11", "z12", "z13", "z15"}
WATERSIDE = {"z2", "z5", "z8", "z14", "z16", "z22", "z34"}

ITEMS = {1: "sticks", 2: "bottle", 3: "magnet", 4: "rope", 5: "rod", 6: "knife", 7: "tin",
         8: "green chip", 9: "handle", 10: "box", 11: "leaf E", 12: "leaf C", 13: "leaf B",
         14: "leaf A", 15: "leaf D", 16: "chain key", 17: "chain box", 18: "stove box",
         19: "door key", 20: "frame key", 21: "key box", 22: "bag", 23: "boat key",
         24: "cap key", 25: "oil", 26: "drop", 27: "cotton", 28: "blue box", 29: "oar",
         30: "pipette", 31: "matches", 32: "note A", 33: "note B", 34: "flask", 35: "small key",
         36: "coal"}
# Each item's picture and tone.
PICTURES = {1: ("stick",), 2: ("bottle",), 3: ("magnet",), 4: ("rope",), 5: ("rod",),
            6: ("knife",), 7: ("tin",), 8: ("chip",), 9: ("handle",), 10: ("chest",),
            11: ("leaf", "yellow"), 12: ("leaf", "orange"), 13: ("leaf", "red"),
            14: ("leaf",), 15: ("leaf", "purple"), 16: ("key", "iron"), 17: ("steelbox",),
            18: ("box", "iron"), 19: ("key",), 20: ("key", "metal"), 21: ("box", "darkwood"),
            22: ("bag",), 23: ("key", "red"), 24: ("key", "green"), 25: ("bottle", "yellow"),
            26: ("drop",), 27: ("cotton",), 28: ("box", "blue"), 29: ("oar",),
            30: ("pipette",), 31: ("matches",), 32: ("note",), 33: ("note",), 34: ("flask",),
            35: ("key", "metal"), 36: ("coal",)}


def pic(n):
    kind, *tone = PICTURES[n]
    return kind, (tone[0] if tone else None)


BG1ARRAY = ["", "z2", "z3", "z4", "z5", "z6", "z7", "z8", "z34", "z10", "z11", "z12", "z13",
            "z14", "z15", "z22", "z19", "z18", "z21", "z23", "z25", "z28", "z30", "z32", "z33"]
# The picture on each hub hotspot: the thing its view is about.
HUB_PICTURES = {"z2": ("post",), "z3": ("sand",), "z4": ("rock",), "z5": ("bucket",),
                "z6": ("net",), "z7": ("window",), "z8": ("boat",), "z34": ("door",),
                "z10": ("sail",), "z11": ("buoy",), "z12": ("flag",), "z13": ("tyre",),
                "z14": ("boat", "darkwood"), "z15": ("window", "blue"), "z22": ("woodpile",),
                "z19": ("cabinet", "darkwood"), "z18": ("notice",), "z21": ("crate",),
                "z23": ("painting",), "z25": ("drawer",), "z28": ("fireplace",),
                "z30": ("box", "green"), "z32": ("lever",), "z33": ("screen",)}

SYMBOLS = {}
ROOM = []


def states(w, h, captions, cls=None, children=None, hit=False, picture=None, each=None,
           at="top"):
    """A scene object's states (the kit's scene_states); L3Copy is bound per frame count."""
    if cls == "L3Copy":
        cls += str(len(captions))
    return k.scene_states(w, h, captions, picture, each, at, cls, children, hit)


def pickup(n, x, y, frames=None, w=110, h=56):
    kind, tone = pic(n)
    return k.pickup(f"stobj{n}", x, y, w, h, kind, ITEMS[n], frames=frames, tone_name=tone)


def far_item(n, x, y, frames=None):
    kind, tone = pic(n)
    return k.far(f"stobj{n}", x, y, 80, 30, kind, frames=frames, tone_name=tone)


def far_picture(name, x, y, w, h, kind, frames=None, tone=None, **kw):
    return k.far(name, x, y, w, h, kind, frames=frames, tone_name=tone, **kw)


TARGET_PICTURES = {"boat_hit1": "padlock", "key_hit": "keyhole", "knife_hit": "tyre",
                   "boat_hitt": "rowlocks", "rod_hit": "window", "pipet_hit": "bottle",
                   "rope_hit": "bag", "key_hitt1": "keyhole", "fire_hit": "box",
                   "hand_hit": "hole", "greenbtn_hit": "hole", "key_hit1": "keyhole",
                   "chain_hitt1": "padlock", "chain_hitt4": "padlock"}


def target(name, x, y, w, h, caption, frames=None):
    return k.target(name, x, y, w, h, caption, TARGET_PICTURES.get(name), frames=frames)


def spot(name, x, y, w, h, caption, frames=None, picture=None, way=False):
    """A hotspot: a way into a view or a look inside (way) is framed, an action is a button."""
    if way or caption.startswith(("to the", "look", "go ", "climb", "the ")):
        return k.hotspot(name, x, y, w, h, caption, picture, frames=frames)
    return k.button(name, x, y, w, h, caption, frames=frames)


def view(label, *children):
    for c in children:
        c.setdefault("frames", label)
        ROOM.append(c)


# --- Outside clips -------------------------------------------------------------------------


def boat_with(w, h, thing, tone=None, boat_tone=None):
    """A boat on the water with `thing` (a picture kind) standing in it."""
    layers = [("boat", 0, h * 0.35, w, h * 0.65, boat_tone)]
    if thing:
        layers.append((thing, w * 0.3, h * 0.12, w * 0.4, h * 0.45, tone))
    return layers


def chained(w, h):
    return [k.L([w * 0.28, h * 0.22, w * 0.72, h * 0.5], k.TONES["iron"][2], 5),
            k.L([w * 0.72, h * 0.22, w * 0.28, h * 0.5], k.TONES["iron"][2], 5)]


SYMBOLS["L3Boat"] = states(
    420, 260, ["box chained", "chain off", "lid loose", "lid up", "box open"], cls="L3Boat",
    each=[boat_with(420, 260, "chest") + chained(420, 260), boat_with(420, 260, "chest"),
          boat_with(420, 260, "chest"), boat_with(420, 260, "openchest"),
          boat_with(420, 260, "openchest")],
    children=[spot("box_hit1", 110, 100, 200, 70, "lift the chain", frames=2),
              spot("box_hit2", 110, 100, 200, 70, "loosen the lid", frames=3),
              spot("box_hit3", 110, 100, 200, 70, "open the lid", frames=4),
              pickup(10, 150, 110, frames=5)])
SYMBOLS["L3BoatCopy"] = states(180, 110, ["", "", "", "", ""], cls="L3Copy",
                               each=[boat_with(180, 110, "chest")] * 3 +
                               [boat_with(180, 110, "openchest")] * 2,
                               children=[far_item(10, 50, 60, frames=5)])
SYMBOLS["L3SecondBoat"] = states(
    420, 260, ["no oar", "oar going in", "oar in"], cls="L3SecondBoat",
    each=[boat_with(420, 260, None, boat_tone="darkwood"),
          boat_with(420, 260, "oar", boat_tone="darkwood"),
          boat_with(420, 260, "oar", boat_tone="darkwood")],
    children=[spot("hitf", 110, 180, 200, 60, "climb in", frames=3),
              far_item(12, 100, 80, frames=3), far_item(14, 220, 80, frames=3)])
SYMBOLS["L3SecondBoatCopy"] = states(
    180, 110, ["", "", ""], cls="L3Copy",
    each=[boat_with(180, 110, None, boat_tone="darkwood")] +
    [boat_with(180, 110, "oar", boat_tone="darkwood")] * 2,
    children=[far_item(12, 5, 60, frames=[2, 3]), far_item(14, 95, 60, frames=[2, 3])])
TYRE = ["whole", "knife going in", "cut 0 of 6", "cut 1 of 6", "cut 2 of 6", "cut 3 of 6",
        "cut 4 of 6", "cut 5 of 6", "cut open"]
SYMBOLS["L3Tyre"] = states(380, 240, TYRE, cls="L3Tyre",
                           each=["tyre"] * 8 + ["cuttyre"],
                           children=[spot("knife_hit2", 90, 90, 200, 70, "cut", frames=[3, 8]),
                                     pickup(16, 130, 100, frames=9)])
SYMBOLS["L3TyreCopy"] = states(150, 90, ["", ""], cls="L3Copy", each=["tyre", "cuttyre"],
                               children=[far_item(16, 35, 50, frames=2)])
SYMBOLS["L3SmallWindow"] = states(
    360, 240, ["shut", "open"], cls="L3SmallWindow", each=["window", "openwindow"],
    children=[spot("s_hit1", 80, 90, 200, 70, "open the window", frames=1),
              pickup(13, 120, 100, frames=2)])
SYMBOLS["L3SmallWindowCopy"] = states(150, 90, ["", ""], cls="L3Copy",
                                      each=["window", "openwindow"],
                                      children=[far_item(13, 35, 50, frames=2)])
WINDOW = ["stuck", "rod going in", "rod pushing", "rod pushing", "rod pushing", "ajar",
          "magnet going in", "open"]
BIG = ("window", "blue")
SYMBOLS["L3Window"] = states(
    420, 260, WINDOW, cls="L3Window", each=[BIG] * 5 + [("openwindow", "blue")] * 3,
    children=[target("magnet_hit", 110, 100, 200, 70, "catch (magnet)", frames=6),
              pickup(28, 150, 110, frames=8)])
SYMBOLS["L3WindowCopy"] = states(150, 90, ["", "", ""], cls="L3Copy",
                                 each=[BIG, ("openwindow", "blue"), ("openwindow", "blue")],
                                 children=[far_item(28, 35, 50, frames=3)])
SYMBOLS["L3Wood"] = states(360, 240, ["wood pile", "-", "moved"], cls="L3Wood",
                           each=["woodpile", "woodpile", [("woodpile", 0, 140, 140, 100)]],
                           children=[spot("s_hit2", 80, 90, 200, 70, "move the wood", frames=1),
                                     pickup(11, 120, 100, frames=3)])
SYMBOLS["L3WoodCopy"] = states(150, 90, ["", "", ""], cls="L3Copy",
                               each=["woodpile", "woodpile", [("woodpile", 0, 50, 60, 40)]],
                               children=[far_item(11, 35, 50, frames=3)])
SYMBOLS["L3FarDoor"] = states(
    170, 150, ["", ""], cls="L3FarDoor", each=["door", "opendoor"],
    children=[spot("d_hit12", 15, 60, 140, 60, "to the door", frames=1),
              spot("d_hit11", 15, 60, 140, 60, "to the door", frames=2)])
SYMBOLS["L3Door"] = states(
    380, 420, ["locked", "open"], cls="L3Door", each=["door", "opendoor"],
    children=[spot("door_hit2", 90, 170, 200, 80, "go inside", frames=2)])
SYMBOLS["L3Lock"] = states(360, 240, ["shut", "key turning", "-", "key turning", "open"],
                           cls="L3Lock", each=["padlock"] * 4 + [("padlock", "metal")])
WAVES = [k.L([x, y, x + 70, y], k.TONES["water"][0], 2)
         for y in (50, 75, 100) for x in range(30 + y % 60, 1200, 240)]
# The water below the jetty: drawn and taking taps below the hub's last row of hotspots and
# the things lying on the jetty.
SYMBOLS["L3Water"] = {"hit": [0, 32, 1200, 88],
                      "look": [k.R(0, 32, 1200, 88, k.TONES["water"][2], stroke=None)] + WAVES}

# --- Inside clips ---------------------------------------------------------------------------

FIRE = ["empty", "laid", "coal in", "flask poured", "fire burning", "oil poured",
        "fire out: opening"]
fire_kids = [far_picture("h1", 40, 200, 120, 24, "stick", alpha=0),
             far_picture("h2", 180, 200, 120, 24, "stick", alpha=0),
             far_picture("cotton_mc", 320, 200, 80, 24, "cotton", alpha=0)]
SYMBOLS["L3Fireplace"] = states(
    440, 260, FIRE, cls="L3Fireplace",
    each=["fireplace", "fireplace", "fireplace", "fireplace", "fire", "fire", "fireplace"],
    children=fire_kids +
             [target("fire_hit3", 120, 100, 200, 70, "put in fuel", frames=2),
              target("fire_hit4", 120, 100, 200, 70, "pour", frames=3),
              target("fire_hit5", 120, 100, 200, 70, "pour", frames=5),
              spot("fire_hit6", 120, 100, 200, 70, "look inside", frames=7),
              far_item(8, 180, 60, frames=7)])
SYMBOLS["L3FireplaceCopy"] = states(
    200, 120, ["", "", "", "", ""], cls="L3Copy",
    each=["fireplace", "fireplace", "fireplace", "fire", "fireplace"],
    children=[far_picture("h1", 10, 90, 50, 16, "stick", alpha=0),
              far_picture("h2", 70, 90, 50, 16, "stick", alpha=0),
              far_picture("cotton_mc", 130, 90, 50, 16, "cotton", alpha=0),
              far_item(8, 60, 40, frames=5)])
SYMBOLS["L3Bottle"] = states(
    300, 240, ["stuck", "pipette in", "drop in", "cork loose", "open"], cls="L3Bottle",
    picture="bottle",
    children=[target("pipet_hit1", 50, 90, 200, 70, "bottle neck", frames=2),
              spot("p_hit1", 50, 90, 200, 70, "twist the cork", frames=3),
              spot("p_hit2", 50, 90, 200, 70, "pull the cork", frames=4),
              pickup(34, 90, 100, frames=5)])
SYMBOLS["L3BottleCopy"] = states(130, 90, ["", "", "", "", ""], cls="L3Copy",
                                 picture="bottle",
                                 children=[far_item(34, 25, 50, frames=5)])
door_kids = {1: [spot("dr_hit5", 10, 60, 140, 50, "look in", frames=2),
                 far_item(30, 30, 120, frames=2)],
             3: [spot("dr_hit7", 10, 60, 140, 50, "look in", frames=2),
                 far_item(21, 30, 120, frames=2)]}
CABINET = ("compartment", "darkwood")
OPEN_CABINET = ("opening", "darkwood")
for d in range(1, 5):
    SYMBOLS[f"L3CabinetDoor{d}"] = states(
        160, 160, [f"door {d}", f"door {d}"], cls="L3CabinetDoor", each=[CABINET, OPEN_CABINET],
        children=[spot(f"dr_hit{d}", 10, 60, 140, 50, f"open door {d}", frames=1)] +
        door_kids.get(d, []))
    copy_kids = {1: [far_item(30, 5, 40, frames=2)], 3: [far_item(21, 5, 40, frames=2)]}
    SYMBOLS[f"L3CabinetDoorCopy{d}"] = states(
        90, 80, ["", ""], cls="L3Copy", each=[CABINET, OPEN_CABINET],
        children=copy_kids.get(d, []))
WOOD = k.TONES["darkwood"]
SYMBOLS["L3Cabinet"] = {"look": [k.R(0, 0, 700, 200, WOOD[2], radius=6)],
                        "children": [place(f"door{d}", f"L3CabinetDoor{d}", 10 + (d - 1) * 172,
                                           20) for d in range(1, 5)]}
SYMBOLS["L3CabinetCopy"] = {"look": [k.R(0, 0, 390, 130, WOOD[2], radius=6)],
                            "children": [place(f"door{d}", f"L3CabinetDoorCopy{d}",
                                               5 + (d - 1) * 95, 26) for d in range(1, 5)] +
                                        [far_item(15, 150, 100)]}
FRAME = ["hanging", "swung open", "key turning", "key turning", "key turning", "safe open"]
SAFE = [("painting", 0, 0, 160, 300), ("safe", 170, 0, 290, 300)]
OPEN_SAFE = [("painting", 0, 0, 160, 300), ("niche", 170, 0, 290, 300, "iron")]
SYMBOLS["L3PictureFrame"] = states(
    460, 300, FRAME, cls="L3PictureFrame", each=["painting"] + [SAFE] * 4 + [OPEN_SAFE],
    children=[spot("fr_hit1", 130, 110, 200, 70, "swing the picture", frames=1),
              spot("fr_hit", 20, 200, 180, 60, "look behind", frames=2),
              target("key_hit1", 240, 200, 180, 60, "key-hole", frames=2),
              pickup(32, 40, 100, frames=6), pickup(33, 200, 100, frames=6),
              spot("fr_hit2", 140, 200, 180, 60, "look behind", frames=6)])
SMALL_SAFE = [("painting", 0, 0, 55, 100), ("safe", 60, 0, 100, 100)]
SYMBOLS["L3PictureFrameCopy"] = states(
    160, 100, ["", "", "", "", ""], cls="L3Copy",
    each=["painting", SMALL_SAFE, SMALL_SAFE, SMALL_SAFE,
          [("painting", 0, 0, 55, 100), ("niche", 60, 0, 100, 100, "iron")]],
    children=[far_item(32, 0, 60, frames=5), far_item(33, 80, 60, frames=5)])


def slot_looks(side):
    """A leaf slot: an empty socket, then the leaf in it."""
    empty = [k.R(0, 0, side, side, "#2a2e3a", stroke="#56607a", radius=6)]
    return {"frames": 2, "looks": [{"frames": 1, "shapes": empty},
                                   {"frames": 2, "shapes": empty + k.draw("leaf", 0, 0, side,
                                                                          side)}]}


SYMBOLS["L3LeafSlot"] = slot_looks(60)
SYMBOLS["L3SmallSlot"] = slot_looks(30)
SYMBOLS["L3PzBox"] = states(
    220, 120, ["slots", "all leaves", "open"], cls="L3PzBox", at="bottom",
    each=[("box", "green"), ("box", "green"), ("openchest", "green")],
    children=[place(f"leaf{j}", "L3SmallSlot", 10 + (j - 1) * 40, 10, frames=[1, 2])
              for j in range(1, 6)] +
             [spot("bx_hit", 20, 50, 180, 50, "look inside", frames=3),
              far_item(35, 130, 10, frames=3)])
SYMBOLS["L3PzBoxCopy"] = states(
    120, 60, ["", "", ""], cls="L3Copy",
    each=[("box", "green"), ("box", "green"), ("openchest", "green")],
    children=[place(f"leaf{j}", "L3SmallSlot", 5 + (j - 1) * 22, 25, frames=[1, 2],
                    scale=[0.6, 0.6]) for j in range(1, 6)])
SYMBOLS["L3Drawer"] = states(
    500, 300, ["locked", "open"], cls="L3Drawer", each=["drawer", "opendrawer"],
    children=[spot("pz_hit3", 20, 220, 200, 60, "the leaf box", frames=2),
              place("pzbox", "L3PzBox", 250, 90, frames=2)])
SYMBOLS["L3DrawerCopy"] = states(160, 100, ["", ""], cls="L3DrawerCopy",
                                 each=["drawer", "opendrawer"],
                                 children=[place("pzbox", "L3PzBoxCopy", 20, 30, frames=2)])


def dial_look(w, h, caption, f, steps):
    """A dial: a dark face, a pointer turned to its position and its number."""
    import math
    a = -math.pi / 2 + 2 * math.pi * (f - 1) / steps
    cx, cy, r = w / 2, h * 0.42, min(w, h) * 0.3
    return [k.hit_area(w, h), k.R(0, 0, w, h, k.TONES["dark"][1], radius=8),
            k.E(cx - r, cy - r, 2 * r, 2 * r, k.TONES["dark"][0]),
            k.L([cx, cy, cx + r * math.cos(a), cy + r * math.sin(a)], k.TONES["yellow"][1], 4),
            k.label(caption, [0, h - 30, w, 28], 22)]


SYMBOLS["L3LeafDial"] = {"frames": 5, "looks": [
    {"frames": f, "shapes": dial_look(80, 90, str(f), f, 5)} for f in range(1, 6)]}
GREEN = k.TONES["green"]
SYMBOLS["L3LeafPuzzle"] = {"class": "puzzlec3",
                           "look": [k.R(0, 0, 560, 200, GREEN[2], radius=10),
                                    k.label("turn the leaves: 2 4 3 4 2", [0, 5, 560, 30], 18)],
                           "children": [place(f"l{j}", "L3LeafDial", 20 + (j - 1) * 108, 60)
                                        for j in range(1, 6)]}
SYMBOLS["L3LeafBox"] = {
    "frames": 2,
    "looks": [{"frames": 1, "shapes": k.draw("box", 0, 0, 600, 300, "green", pad=0)},
              {"frames": 2, "shapes": k.draw("openchest", 0, 0, 600, 300, "green", pad=0)}],
    "class": "L3LeafBox",
    "children": [place(f"leaf{j}", "L3LeafSlot", 40 + (j - 1) * 110, 40, frames=1)
                 for j in range(1, 6)] + [place("puzzlec3", "L3LeafPuzzle", 20, 60, frames=2)]}
SYMBOLS["L3GreenBox"] = states(
    460, 300, ["shut", "green button", "opening", "open, button", "opening more",
               "fully open"], cls="L3GreenBox",
    each=[("box", "green")] * 2 + [("openchest", "green")] * 4,
    children=[spot("grn_btn", 130, 110, 200, 70, "green button", frames=2),
              spot("grn_btn1", 130, 110, 200, 70, "green button 2", frames=4),
              pickup(9, 170, 120, frames=6)])
SYMBOLS["L3GreenBoxCopy"] = states(150, 90, ["", "", "", ""], cls="L3Copy",
                                   each=[("box", "green")] * 2 + [("openchest", "green")] * 2,
                                   children=[far_item(9, 35, 50, frames=4)])
SYMBOLS["L3Lever"] = states(300, 300, ["no handle", "ready", "pulled"], cls="L3Lever",
                            each=["hole", "lever", ("lever", "green")],
                            children=[spot("hd_hit", 50, 110, 200, 80, "pull the lever",
                                           frames=2)])
SYMBOLS["L3LeverCopy"] = states(120, 100, ["", ""], cls="L3Copy", each=["hole", "lever"])
TV = (["dark"] + [f"picture {f - 1}" for f in range(2, 27)] + ["-", "fading", "THE END"])
THE_END = ["screen", k.label("THE END", [60, 110, 380, 80], 48)]
SYMBOLS["L3Screen"] = states(500, 320, TV[:-1] + [""], cls="L3Screen",
                             each=["screen"] + ["liveshow"] * 25 + ["screen"] * 2 + [THE_END])
SYMBOLS["L3MazeCopy"] = states(200, 120, ["", ""], cls="L3Copy", picture="notice",
                               children=[far_item(26, 60, 60, frames=2)])
SYMBOLS["L3ScreenCopy"] = {"look": k.draw("screen", 0, 0, 140, 90)}

# --- Dial locks --------------------------------------------------------------------------------

SYMBOLS["L3Dial"] = {"frames": 4, "looks": [
    {"frames": f, "shapes": dial_look(70, 80, str(f), f, 4)} for f in range(1, 5)]}
IRON = k.TONES["iron"]
SYMBOLS["L3BoxLock"] = {"class": "puzzlec1",
                        "look": [k.R(0, 0, 340, 110, IRON[2], radius=10)],
                        "children": [place(f"f{j}", "L3Dial", 10 + (j - 1) * 82, 15)
                                     for j in range(1, 5)]}
SYMBOLS["L3DrawerLock"] = {"class": "puzzlec2",
                           "look": [k.R(0, 0, 360, 130, IRON[2], radius=10),
                                    k.label("drawer lock", [0, 4, 360, 30], 18)],
                           "children": [place(f"c{j}", "L3Dial", 10 + (j - 1) * 85, 40)
                                        for j in range(1, 5)]}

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
SYMBOLS["L3BoatRun"] = states(160, 60, ["", "sailing", "sailing", "away"],
                              each=[[("boat", 0, 24, 160, 36)]] * 3 + [[("boat", 90, 36, 70, 24)]])
# The board covers item 26 exactly, in the walled pocket between x 500 and 600 (off the
# corridor), and slides to its place at (-268, 2.2); its drawing starts 17 to the right of its
# origin so that it lies in the pocket between x 700 and 800 there, clear of the corridor too.
BOARD_DX = 17
DROP_AT = (512, 345, 76, 60)
BW, BH = DROP_AT[2], DROP_AT[3]
SYMBOLS["L3Board"] = {"look": [k.R(BOARD_DX, 0, BW, BH, k.TONES["wood"][1])] +
                      [k.L([BOARD_DX, y, BOARD_DX + BW, y], k.TONES["wood"][2], 2)
                       for y in (BH / 3, 2 * BH / 3)]}


def marker(name, x, y, side, caption, tone_name, beside=False, above=False):
    """A round mark that takes taps: the maze's start handle and end, the points; its word
    in it, beside it on the right (where a wider hotspot covers the mark) or above it (where
    the ball rests on it)."""
    lt, md, dk = k.TONES[tone_name]
    look = [k.hit_area(side, side), k.E(1, 1, side - 2, side - 2, md)]
    if beside:
        look += k.tag(caption, side + 12, side / 2 - 11, 24, 22, 16)
    elif above:
        look += k.tag(caption, -5, -20, side + 10)
    elif caption:
        look.append(k.label(caption, [0, 0, side, side], 14))
    else:
        look.append(k.E(side * 0.3, side * 0.3, side * 0.4, side * 0.4, lt))
    return {"name": name, "at": [x, y], "look": look}


# The corridor the ball runs along, stage rectangles [x0, y0, x1, y1] between the walls'
# centre lines, from the start down, along and up to the end.
CORRIDOR = [(200, 110, 300, 570), (200, 470, 500, 570), (400, 110, 500, 570),
            (400, 110, 700, 210), (600, 110, 700, 570), (600, 470, 900, 570),
            (800, 110, 900, 570)]
MAZE_BOX = (190, 90, 950, 590)
BAR_TOP = 600


def check_maze(pictures):
    """The maze lies above the bar, and nothing drawn over it but its walls, its start, its
    end and the ball covers the corridor: `pictures` maps each other child's name to the
    stage rectangles its drawing takes in every place it stands."""
    if MAZE_BOX[3] > VIEW_H or MAZE_BOX[3] >= BAR_TOP:
        raise SystemExit("the maze reaches into the inventory bar")
    for name, boxes in pictures.items():
        for (x0, y0, x1, y1) in boxes:
            for (c0, d0, c1, d1) in CORRIDOR:
                if x0 < c1 and c0 < x1 and y0 < d1 and d0 < y1:
                    raise SystemExit(f"{name} covers the maze's corridor at {(x0, y0, x1, y1)}")


BOAT_AT = (985, 300)
BOARD_AT, BOARD_TO = DROP_AT[:2], (-268 + MX + BOARD_DX, 2.2 + MY)  # where its drawing starts
check_maze({"boat_mmc1": [(BOAT_AT[0], BOAT_AT[1], BOAT_AT[0] + 160, BOAT_AT[1] + 60)],
            "stobj26": [(DROP_AT[0], DROP_AT[1], DROP_AT[0] + DROP_AT[2],
                         DROP_AT[1] + DROP_AT[3])],
            "board": [(x, y, x + BW, y + BH) for x, y in (BOARD_AT, BOARD_TO)]})

SYMBOLS["L3Maze"] = {
    "class": "puzzlec4", "frames": 3,
    "looks": [{"frames": [1, 3], "shapes": [k.R(MAZE_BOX[0] - MX, MAZE_BOX[1] - MY,
                                                 MAZE_BOX[2] - MAZE_BOX[0],
                                                 MAZE_BOX[3] - MAZE_BOX[1], "#1c2430",
                                                 stroke=k.TONES["wood"][2], width=6,
                                                 radius=6)]}],
    "children": walls +
                [marker("end_hit", 850 - 30 - MX, 160 - 30 - MY, 60, "end", "green"),
                 marker("y1", 250 - 25 - MX, 160 - 25 - MY, 50, "start", "blue", above=True),
                 place("boat_mmc1", "L3BoatRun", BOAT_AT[0] - MX, BOAT_AT[1] - MY),
                 pickup(26, DROP_AT[0] - MX, DROP_AT[1] - MY, frames=[2, 3], w=DROP_AT[2],
                        h=DROP_AT[3]),
                 place("board", "L3Board", BOARD_AT[0] - BOARD_DX - MX, BOARD_AT[1] - MY),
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
    "look": [k.R(190 - MX, 110 - MY, 760, 480, k.TONES["paper"][1], stroke=k.TONES["wood"][2],
                 width=6, radius=6),
             k.label("join the pairs", [190 - MX, 114 - MY, 760, 28], 18, "#202020")],
    "children": [{"name": f"hit{k}", "at": [x - MX, y - MY],
                  "look": [{"rect": [0, 0, w, h], "fill": "#803030", "hit": False}]}
                 for k, (x, y, w, h) in enumerate(obstacles, start=1)] +
                [place(f"line{p}", "L3PointsLine", 250 - MX, POINTS[2 * p - 1][1] - MY, alpha=0)
                 for p in range(1, 4)] +
                [marker(f"s{j}", x - 20 - MX, y - 20 - MY, 40, f"{(j + 1) // 2}", "blue",
                        beside=True) for j, (x, y) in POINTS.items()] +
                [marker(f"hhit{j}", x - 30 - MX, y - 30 - MY, 60, None, "dark")
                 for j, (x, y) in POINTS.items()] +
                [place("mc", "L3Surface", 0, 0), place("ball_mc", "L3Ball", -706, -195)]}

# --- Panels' contents ----------------------------------------------------------------------------

SYMBOLS["L3Bag"] = states(480, 300, ["tied", "open"], cls="L3Bag", picture="bag",
                          children=[pickup(23, 180, 140, frames=2)])
SYMBOLS["L3BoxLid"] = states(
    480, 300, ["lid shut", "lid up, lock", "open"], cls="L3ItemBox",
    each=["chest", "openchest", "openchest"],
    children=[spot("box_hit5", 140, 110, 200, 80, "lift the lid", frames=1),
              place("puzzlec1", "L3BoxLock", 70, 120, frames=2)] +
             [pickup(n, 10 + i * 92, 160, frames=3, w=88) for i, n in
              enumerate([5, 6, 17, 18, 25])])
SYMBOLS["L3Tin"] = {"class": "L3Tin", "look": k.draw("tin", 0, 0, 480, 300),
                    "children": [pickup(3, 180, 160)]}
SYMBOLS["L3BottleCap"] = states(480, 300, ["capped", "cap off"], cls="L3BottleCap",
                                picture="bottle",
                                children=[spot("cap_hit", 140, 110, 200, 80, "cap", frames=1),
                                          pickup(24, 180, 140, frames=2)])
CHAIN_STEPS = ["shut", "lid up: chain lock", "chain 1 open", "chain 2 loose", "chain 2 lock",
               "chain 2 turning", "turning", "turning", "chain 3 loose", "inner lid", "open"]
SYMBOLS["L3ChainBox"] = states(
    480, 300, CHAIN_STEPS, cls="L3ChainBox", each=["steelbox"] * 10 + [("openchest", "metal")],
    children=[spot("cap_hit1", 140, 110, 200, 80, "lift the lid", frames=1),
              target("chain_hitt1", 140, 110, 200, 80, "chain lock 1", frames=2),
              spot("chain_hitt2", 140, 110, 200, 80, "pull chain 2", frames=3),
              spot("chain_hitt3", 140, 110, 200, 80, "pull chain 2", frames=4),
              target("chain_hitt4", 140, 110, 200, 80, "chain lock 2", frames=5),
              spot("chain_hitt5", 140, 110, 200, 80, "pull chain 3", frames=9),
              spot("chain_hitt6", 140, 110, 200, 80, "inner lid", frames=10),
              pickup(29, 180, 140, frames=11)])
SYMBOLS["L3KeyBox"] = states(480, 240, ["locked", "opening", "opening", "-", "open"],
                             cls="L3KeyBox",
                             each=[("box", "darkwood")] * 4 + [("openchest", "darkwood")],
                             children=[pickup(31, 180, 120, frames=5)])
PAPER = k.TONES["paper"]


def note_open(line, size):
    return [k.R(0, 0, 480, 300, PAPER[0], radius=6),
            k.label(line, [0, 110, 480, 60], size, "#202020")]


SYMBOLS["L3NoteA"] = {"class": "L3NoteA", "frames": 3, "looks": [
    {"frames": 1, "shapes": k.draw("foldednote", 0, 0, 480, 300)},
    {"frames": [2, 3], "shapes": note_open("drawer lock:  2  3  1  4", 34)}],
    "children": [spot("paper_hit1", 140, 180, 200, 80, "unfold", frames=1),
                 spot("hd_hit1", 140, 200, 200, 70, "turn over", frames=2)]}
SYMBOLS["L3NoteB"] = {"class": "L3NoteB", "frames": 2, "looks": [
    {"frames": 1, "shapes": k.draw("foldednote", 0, 0, 480, 300)},
    {"frames": 2, "shapes": note_open("join the dots: 1-1  2-2  3-3", 30)}],
    "children": [spot("paper_hit2", 140, 180, 200, 80, "unfold", frames=1)]}
STOVE = ("box", "iron")
SYMBOLS["L3StoveBox"] = states(480, 240, ["cold", "lighting", "lighting", "burning",
                                          "burning", "burning", "burning", "burning", "open"],
                               cls="L3StoveBox",
                               each=[STOVE] + [[STOVE, ("fire", 300, 0, 180, 130)]] * 7 +
                               [("openchest", "iron")],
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


def panel(n):
    title, kids, cls = CONTENTS[n]
    p = {"name": f"panel{n}", "at": [537.2, 1289.9], "look": k.panel_look(title, 600, 460),
         "children": [k.close_button(f"close{n}", 200, -224)] + kids}
    if cls:
        p["class"] = cls
    return p


# --- The views -------------------------------------------------------------------------------------

for label, title in VIEWS:
    where = "jetty" if label in OUTSIDE else "water" if label in WATERSIDE else "shed"
    ROOM.append({"name": f"view_{label}", "frames": label,
                 "look": k.backdrop(where, title, h=VIEW_H)})


def hub_buttons(first, last, x0):
    out = []
    for i, n in enumerate(range(first, last + 1)):
        kind, *tone = HUB_PICTURES[BG1ARRAY[n]]
        out.append(k.hotspot(f"hit{n}", x0 + (i % 3) * 165, 70 + (i // 3) * 90, 155, 76,
                             TITLES[BG1ARRAY[n]], kind, tone_name=tone[0] if tone else None))
    return out


def stick(name, x, y, w, h, pick):
    if pick:
        return k.pickup(name, x, y, w, h, "stick", "stick")
    return k.far(name, x, y, w, h, "stick")


# Views that show only what lies there are drawn round the thing it lies on (no taps).
SUBJECTS = {"z2": ("post", 520, 110, 160, 420), "z3": ("sand", 300, 170, 600, 300),
            "z4": ("rock", 330, 150, 540, 330), "z5": ("sand", 300, 260, 600, 200),
            "z6": ("net", 380, 120, 440, 340), "z10": ("sail", 330, 80, 420, 480),
            "z11": ("buoy", 380, 140, 340, 360), "z12": ("flag", 380, 80, 360, 460),
            "z16": ("boat", 250, 180, 700, 320, "darkwood"), "z17": ("shelf", 300, 120, 600, 300),
            "z20": ("openchest", 340, 130, 520, 380, "green"),
            "z21": ("crate", 360, 150, 480, 400),
            "z27": ("opening", 380, 110, 440, 420, "darkwood"),
            "z29": ("fireplace", 300, 90, 600, 460)}
for label, (kind, x, y, w, h, *tone) in SUBJECTS.items():
    ROOM.append({"name": "subject", "frames": label,
                 "look": k.draw(kind, x, y, w, h, tone[0] if tone else None)})

view("bg1", *hub_buttons(1, 15, 15),
     far_item(2, 530, 470), far_item(4, 620, 470), far_item(7, 710, 470),
     far_item(22, 800, 470), far_item(27, 890, 470),
     stick("stick1", 980, 470, 80, 30, False), stick("stick2", 1070, 470, 80, 30, False),
     place("class_window1", "L3SmallWindowCopy", 520, 80),
     place("boat_mc", "L3BoatCopy", 680, 80),
     place("wood_mc", "L3WoodCopy", 870, 80),
     place("tyre_mc", "L3TyreCopy", 520, 200),
     place("class_window", "L3WindowCopy", 680, 200),
     place("boaat_mc2", "L3SecondBoatCopy", 840, 200),
     place("door_mc", "L3FarDoor", 1020, 200),
     place("water", "L3Water", 0, 475))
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
view("z3", stick("stick1", 400, 250, 140, 56, True), pickup(27, 650, 250))
view("z4", stick("stick2", 530, 250, 140, 56, True))
view("z5", pickup(7, 400, 250), pickup(2, 650, 250), place("water", "L3Water", 0, 475))
view("z6", pickup(4, 545, 250))
view("z7", place("class_window", "L3SmallWindow", 420, 170))
view("z8", target("boat_hit1", 120, 250, 200, 70, "boat's chain lock"),
     place("boat_mc", "L3Boat", 420, 120), place("water", "L3Water", 0, 475))
for label, digit in [("z9", "1"), ("z10", "4"), ("z11", "3"), ("z12", "2")]:
    ROOM.append({"name": "clue", "frames": label, "at": [880, 120],
                 "look": [k.R(0, 0, 220, 160, PAPER[0], radius=6),
                          k.label(digit, [0, 20, 220, 120], 90, "#202020")]})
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
view("z24", {"name": "wall", "at": [400, 200],
             "look": [k.R(0, 0, 400, 160, k.TONES["darkwood"][2], stroke=None),
                      k.label("only a bare wall", [0, 60, 400, 40], 20)]})
view("z25", spot("pz_hit2", 120, 250, 200, 70, "drawer lock"),
     place("draw_mc1", "L3Drawer", 420, 150))
view("z26", *[target(f"lhit{j}", 320 + (j - 1) * 110, 120, 100, 50, f"slot {j}")
              for j in range(1, 6)], place("leafpuz", "L3LeafBox", 300, 190))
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
ROOM.append(k.back_button("back_btn", frames=["bg1", last]))
ROOM.append({"name": "stop_panel", "at": [0, 0], "visible": False, "class": "L3Blocker",
             "look": [{"rect": [0, 0, 1200, VIEW_H], "fill": "#00000060"}]})
slots = [k.bar_slot(j, 5 + (j - 1) * 86, 6, 80, 88) for j in range(1, 31)]
# Bar icons whose frames follow their item's state: each frame's picture and name.
ICON_STATES = {2: [("bottle", None, "bottle")] * 2,
               10: [("chest", None, "box"), ("chest", None, "box"),
                    ("openchest", None, "box")],
               17: [("steelbox", None, "chain box")] * 10 +
                   [("openchest", "metal", "chain box")],
               18: [("box", "iron", "stove box")] * 8 + [("openchest", "iron", "stove box")],
               21: [("box", "darkwood", "key box")] * 4 +
                   [("openchest", "darkwood", "key box")],
               22: [("bag", None, "bag")] * 2,
               32: [("note", None, "note A"), ("note", None, "note A")],
               33: [("note", None, "note B"), ("note", None, "note B")]}


def bar_item(n):
    kind, tone = pic(n)
    c = k.bar_item(f"obj{n}", kind, ITEMS[n], 80, 88, tone_name=tone)
    if n in ICON_STATES:
        frames = [k.item_look(pk, cap, 80, 88, tone_name=t, hit=False)
                  for pk, t, cap in ICON_STATES[n]]
        kids = None
        if n == 10:  # the box's contents show once it is open
            kids = [{"name": f"ob{i}", "at": [4 + j * 15, 50], "frames": 3,
                     "look": k.draw(pic(i)[0], 0, 0, 13, 16, pic(i)[1], pad=0)}
                    for j, i in enumerate([5, 6, 17, 18, 25])]
        SYMBOLS[f"L3Icon{n}"] = k.states_of(80, 88, frames, children=kids, hit=True)
        c = {"name": f"obj{n}", "symbol": f"L3Icon{n}", "at": [5, -1000]}
    if n == 1:  # the count of sticks, in the icon's top right corner
        c["children"] = [{"name": "txt1", "text": {"box": [0, 0, 30, 24], "value": "0",
                                                     "size": 18, "colour": "#ffe080",
                                                     "align": "centre"}, "at": [48, 4]}]
    if n == 34:
        c["children"] = [{"name": "key", "at": [50, 6], "look": k.draw("key", 0, 0, 24, 20)}]
    return c


ROOM.append({"name": "inventory", "at": [0, 600], "clip": [0, 0, 435, 100],
             "look": k.bar_look(435, 100),
             "children": slots + [bar_item(n) for n in range(1, 37)]})
ROOM.extend(k.page_buttons())
for n in range(1, 12):
    ROOM.append(panel(n))

SYMBOLS["level3"] = {"class": "level3", "autoplay": True, "frames": len(VIEWS) + 1,
                     "labels": LABELS, "children": ROOM}


def document():
    return _document(SYMBOLS)


def main(argv):
    return write_or_check(argv, "level3", SYMBOLS)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
