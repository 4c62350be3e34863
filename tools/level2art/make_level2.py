#!/usr/bin/env python3
"""Writes assets/rooms/level2.json, the artwork of the level 2 room: its 41 views, the
inventory bar, the close-up panels and every clip, drawn as captioned schematic shapes.

    make_level2.py [OUT]          writes the artwork (default: the checked-in file)
    make_level2.py --check FILE   exits 1 when FILE differs from what would be written
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "roomart"))
from artlib import PALETTE, box, place, rect, text, write_or_check  # noqa: E402
from artlib import document as _document  # noqa: E402
from artlib import states as _states  # noqa: E402

VIEW_H = 595  # the views end above the inventory bar

# Views in timeline order (frame 2 onwards), with what each shows.
VIEWS = [
    ("bg1", "Boathouse"), ("s1", "Machine hall"), ("s2", "Rod shelf"), ("s4", "Net corner"),
    ("s5", "Barrel"), ("s6", "Crate"), ("s7", "Window sill"), ("s10", "Rod rack"),
    ("s11", "Boat woods"), ("s12", "Wood carving"), ("s14", "Jetty steps"), ("s15", "Tool bench"),
    ("s17", "Cutting stand"), ("s19", "Key-hole"), ("s20", "Door wall"), ("s21", "Switch lock"),
    ("s24", "Bucket"), ("s25", "Screw door"), ("s26", "Lamp circle"), ("s27", "Blue plate"),
    ("s28", "Orange plate"), ("s29", "Yellow plate"), ("s30", "Green plate"), ("s31", "Jackets"),
    ("s32", "Cabinet lock"), ("s33", "Cabinet"), ("s34", "Open cabinet"),
    ("s35", "Compartment 1"), ("s37", "Compartment 2"), ("s39", "Compartment 3"),
    ("s41", "Small lock"), ("s43", "Fish"), ("s45", "Machine cover"), ("s46", "Tape machine"),
    ("s47", "Switch handle"), ("s48", "Switch box"), ("s49", "Alarm"), ("s50", "Radar"),
    ("s51", "Exit jetty"), ("s54", "Alarm mount"), ("s55", "Cover lock"),
]
LABELS = {label: i + 2 for i, (label, _) in enumerate(VIEWS)}
TITLES = dict(VIEWS)

ITEMS = {1: "gear 1", 2: "gear 2", 3: "gear 3", 4: "gear 4", 5: "crowbar", 6: "spanner",
         7: "small key", 8: "fish box", 9: "lock box", 10: "board", 11: "knife", 12: "fish",
         13: "door key", 14: "screwdriver", 15: "hex key", 16: "steel box", 17: "jacket A",
         18: "jacket B", 19: "card A", 20: "card B", 21: "lever", 22: "nut", 23: "tape",
         24: "washer", 25: "bait", 26: "clue card", 27: "oar"}

def states(*args, **kw):
    """A state symbol; L2FarView is bound per frame count."""
    return _states(*args, counted_class="L2FarView", caption_on_top=True, **kw)


def pickup(n, x, y, frames=None, w=110, h=60):
    return box(f"object{n}", x, y, w, h, f"{n}: {ITEMS[n]}", fill="#b8860b", frames=frames)


def target(t, x, y, w, h, caption, frames=None):
    return box(f"hitobj{t}", x, y, w, h, caption, fill="#8c3b1f", frames=frames)


SYMBOLS = {}
ROOM = []  # the room's timeline children


def view(label, *children):
    for c in children:
        c.setdefault("frames", label)
        ROOM.append(c)


# --- Shared pieces -------------------------------------------------------------------

def dial(values):
    return {"frames": values,
            "looks": [{"frames": f, "shapes": [rect(70, 80, str(f), PALETTE[f % len(PALETTE)],
                                                    size=36)]} for f in range(1, values + 1)]}


SYMBOLS["L2Dial5"] = dial(5)
SYMBOLS["L2Dial8"] = dial(8)
SYMBOLS["L2Dial10"] = dial(10)
SYMBOLS["L2Lamp"] = {"frames": 2, "looks": [
    {"frames": 1, "shapes": [{"ellipse": [0, 0, 50, 50], "fill": "#303030", "stroke": "#aaaaaa",
                              "width": 2, "caption": "off", "size": 14, "textColour": "#cccccc",
                              "hit": False}]},
    {"frames": 2, "shapes": [{"ellipse": [0, 0, 50, 50], "fill": "#ffd21f", "stroke": "#ffffff",
                              "width": 2, "caption": "on", "size": 14, "textColour": "#000000",
                              "hit": False}]}]}
# An alarm lamp that lights by itself once the alarm is on.
SYMBOLS["L2AlarmLamp"] = {"class": "L2AlarmLamp", "frames": 2, "looks": [
    {"frames": 1, "shapes": [rect(70, 40, "alarm off", "#303030", hit=False, size=14)]},
    {"frames": 2, "shapes": [rect(70, 40, "ALARM", "#d01010", hit=False, size=14)]}]}
SYMBOLS["L2Lights"] = {"frames": 2, "looks": [
    {"frames": 1, "shapes": [rect(60, 30, "lights off", "#303030", hit=False, size=12)]},
    {"frames": 2, "shapes": [rect(60, 30, "LIGHTS", "#e02020", hit=False, size=12)]}]}
# A radar picture inside the alarm mounts: moved only through its lights.
SYMBOLS["L2RadarPic"] = states(140, 90, ["radar (dark)", "radar on", "radar on"],
                               children=[place("lights", "L2Lights", 70, 50)])
SYMBOLS["L2Blocker"] = {"class": "L2Blocker", "look": [rect(1200, VIEW_H, None, "#00000060")]}
SYMBOLS["L2Alarm"] = {"class": "L2Alarm", "frames": 4, "looks": [
    {"frames": 1, "shapes": [rect(120, 60, "alarm bell", "#404040", hit=False)]},
    {"frames": 2, "shapes": [rect(120, 60, "RINGING", "#d01010", hit=False)]},
    {"frames": 3, "shapes": [rect(120, 60, "ringing", "#801010", hit=False)]},
    {"frames": 4, "shapes": [rect(120, 60, "RINGING", "#ff3030", hit=False)]}]}
SYMBOLS["L2Ways"] = states(200, 110, ["water ways: calm", "boats leaving", "ways: alarm light",
                                      "boats gone"], cls="L2Ways")


def far(name, w, h, captions, children=None):
    """A far-view copy: frames picture states, taken items' pictures hidden."""
    SYMBOLS[name] = states(w, h, captions, cls="L2FarView", children=children)


def spot(n, caption):
    SYMBOLS[f"L2Spot{n}"] = {"class": "L2Spot",
                             "look": [rect(170, 120, None, "#00000000", hit=False),
                                      text(caption, [0, 0, 170, 30], 16)],
                             "children": [pickup(n, 30, 40)]}


for n, cap in [(1, "in the net"), (2, "on the barrel"), (3, "in the crate"), (4, "on the sill"),
               (10, "in the bucket"), (11, "by the carving"), (14, "on the steps"),
               (22, "compartment 1"), (23, "compartment 2"), (24, "compartment 3")]:
    spot(n, cap)
far("L2Spot10Far", 170, 100, ["bucket, far"], [pickup(10, 30, 30)])
far("L2Spot14Far", 170, 100, ["steps, far"], [pickup(14, 30, 30)])

# --- Rod boxes -------------------------------------------------------------------------

rod_kids = lambda opened: [target(5, 20, 40, 150, 60, "rod box lock", frames=1),
                           pickup(8, 10, 80, frames=opened), pickup(9, 130, 80, frames=opened)]
SYMBOLS["L2RodBoxLong"] = states(
    250, 160, ["rod box (long): shut", "opening 1", "opening 2", "opening 3", "opening 4",
               "opening 5", "rod box: open"], cls="L2RodBoxLong", children=rod_kids(7))
SYMBOLS["L2RodBoxShort"] = states(
    250, 160, ["rod box (short): shut", "opening", "rod box: open"], cls="L2RodBoxShort",
    children=rod_kids(3))
SYMBOLS["L2RodBoxCopy"] = states(
    250, 160, ["rod box, far: shut", "far: opening", "far: opening", "far: opening",
               "rod box, far: open"], cls="L2RodBoxCopy",
    children=[pickup(8, 10, 80, frames=5), pickup(9, 130, 80, frames=5)])
SYMBOLS["L2Underbox"] = {"class": "L2Underbox",
                         "look": [rect(220, 140, None, "#4a3a2a", hit=False),
                                  text("under the shelf", [0, 5, 220, 30], 16)],
                         "children": [pickup(16, 50, 50)]}

# --- Screw door --------------------------------------------------------------------------


def screw_symbols():
    # Close-up screws: frames 3 and 4 are never shown.
    for n in range(1, 11):
        SYMBOLS[f"L2DoorScrew{n}"] = states(
            140, 60, [f"screw {n}", "turning", "-", "-", "turning..", "coming out", f"screw {n} out"],
            cls="L2DoorScrew", children=[target(13 + n, 5, 5, 130, 50, f"screw {n}", frames=1)])
        hub_cls = "L2HubScrew" if n >= 5 else "L2FarView"
        SYMBOLS[f"L2HubScrew{n}"] = states(
            46, 30, [f"s{n}", "t", "t", "t", "t", "t", f"s{n} out"], cls=hub_cls, size=12,
            children=[target(13 + n, 2, 2, 42, 26, f"s{n}", frames=1)] if n >= 5 else [])
        SYMBOLS[f"L2FarScrew{n}"] = states(46, 30, [f"s{n}", "", "", "", "", "", f"s{n} out"],
                                           cls="L2FarView", size=12)
    for k in range(1, 6):
        a, b = 2 * k - 1, 2 * k
        SYMBOLS[f"L2DoorPanel{k}"] = states(
            680, 84, [f"panel {k}", f"panel {k} off"], cls="L2DoorPanel",
            children=[target(23 + k, 10, 10, 200, 64, f"panel {k}", frames=1),
                      place(f"scr{a}", f"L2DoorScrew{a}", 300, 12, frames=1),
                      place(f"scr{b}", f"L2DoorScrew{b}", 500, 12, frames=1)])
        hub_cls = "L2HubPanel" if k >= 3 else "L2FarView"
        kids = [place(f"scr{a}", f"L2HubScrew{a}", 120, 6, frames=1),
                place(f"scr{b}", f"L2HubScrew{b}", 180, 6, frames=1)]
        if k >= 3:
            kids.insert(0, target(23 + k, 4, 4, 100, 34, f"panel {k}", frames=1))
        SYMBOLS[f"L2HubPanel{k}"] = states(
            240, 42, [f"p{k}", "prising", "prising", "prising", "prising", "prising", f"p{k} off"],
            cls=hub_cls, size=12, children=kids)
        SYMBOLS[f"L2FarPanel{k}"] = states(
            240, 42, [f"panel {k}", "", "", "", "", "", f"panel {k} off"], cls="L2FarView",
            size=12, children=[place(f"scr{a}", f"L2FarScrew{a}", 120, 6, frames=1),
                      place(f"scr{b}", f"L2FarScrew{b}", 180, 6, frames=1)])


screw_symbols()
SYMBOLS["L2DoorClose"] = {"look": [rect(700, 480, None, "#303840", hit=False)],
                          "children": [place(f"k{k}", f"L2DoorPanel{k}", 10, 12 + (k - 1) * 93)
                                       for k in range(1, 6)]}
jackets = [pickup(17, 20, 60, frames=4), pickup(18, 140, 60, frames=4)]
SYMBOLS["L2HubDoor"] = states(
    260, 270, ["screw door", "screw door", "screw door", "screw door: open"], cls="L2FarView",
    children=[place(f"k{k}", f"L2HubPanel{k}", 10, 20 + (k - 1) * 48, frames=[1, 3])
              for k in range(1, 6)] + jackets)
SYMBOLS["L2Door33"] = states(
    260, 230, ["screw door, far", "", "", "screw door: open"], cls="L2FarView",
    children=[place(f"k{k}", f"L2FarPanel{k}", 10, 20 + (k - 2) * 48, frames=[1, 3])
              for k in range(2, 6)] + jackets)
for k, s in [(2, 4), (3, 6), (4, 8)]:
    SYMBOLS[f"L2Panel34_{k}"] = states(
        240, 42, [f"panel {k}", "", "", "", "", "", f"panel {k} off"], cls="L2FarView",
        size=12, children=[place(f"scr{s}", f"L2FarScrew{s}", 160, 6, frames=1)])

# --- Lamp circle and the colour plates ---------------------------------------------------

LAMP_OF = {1: "a4", 2: "r3", 3: "a5", 4: "r4", 5: "r2", 6: "r1", 7: "r5", 8: "a2", 9: "a1",
           10: "a3"}
lamps = []
for i in range(1, 6):
    lamps.append(place(f"r{i}", "L2Lamp", 20 + (i - 1) * 70, 40))
    lamps.append(place(f"a{i}", "L2Lamp", 20 + (i - 1) * 70, 110))
buttons = [box(f"c{k}", 400 + ((k - 1) % 5) * 80, 40 + ((k - 1) // 5) * 80, 70, 60,
               f"{k}:{LAMP_OF[k]}", fill="#1f5a8c") for k in range(1, 11)]
SYMBOLS["L2LampPuzzle"] = {"class": "L2LampPuzzle",
                           "look": [rect(820, 190, None, "#202830", hit=False),
                                    text("light every lamp", [0, 5, 820, 30], 18)],
                           "children": lamps + buttons}
SYMBOLS["L2Puzcircle"] = {
    "class": "L2Puzcircle", "frames": 3,
    "looks": [{"frames": 1, "shapes": [rect(860, 420, None, "#283040", hit=False)]},
              {"frames": [2, 3], "shapes": [rect(860, 420, None, "#405060", hit=False),
                                            text("the door is open", [0, 10, 860, 30])]}],
    "children": [place("pipe", "L2LampPuzzle", 20, 40, frames=1)] +
                [box(n, 30 + i * 160, 80, 140, 90, cap, fill=col, frames=3)
                 for i, (n, cap, col) in enumerate([("blue", "blue plate", "#2040c0"),
                                                     ("orange", "orange plate", "#d07010"),
                                                     ("yellow", "yellow plate", "#b0a010"),
                                                     ("green", "green plate", "#20a040"),
                                                     ("jacket", "jackets", "#606060")])] +
                [{"name": "object17", "box": [0, 0, 140, 60], "caption": "jacket A hangs",
                  "fill": "#705030", "at": [100, 250], "frames": 3},
                 {"name": "object18", "box": [0, 0, 140, 60], "caption": "jacket B hangs",
                  "fill": "#705030", "at": [300, 250], "frames": 3}]}

# --- Panels' contents ------------------------------------------------------------------------

SYMBOLS["L2FishLock"] = {"class": "L2FishLock",
                         "look": [rect(340, 110, None, "#202020", hit=False)],
                         "children": [place(f"z{k}", "L2Dial10", 10 + (k - 1) * 82, 15)
                                      for k in range(1, 5)]}
SYMBOLS["L2FishBox"] = states(
    480, 300, ["fish box: shut", "fish box: lid open, locked", "fish box: open"],
    cls="L2FishBox",
    children=[box("fishbox1", 140, 110, 200, 80, "lid", frames=1),
              place("lock", "L2FishLock", 70, 120, frames=2),
              pickup(12, 180, 140, frames=3)])
lock_screws = []
for k in range(1, 5):
    SYMBOLS[f"L2LockScrew{k}"] = states(90, 70, [f"screw {k}", f"screw {k} out"],
                                        cls="L2LockScrew",
                                        children=[target(9 + k, 5, 5, 80, 60, f"screw {k}",
                                                         frames=1)])
    lock_screws.append(place(f"scrow{k}", f"L2LockScrew{k}", 20 + ((k - 1) % 2) * 350,
                             40 + ((k - 1) // 2) * 180, frames=1))
SYMBOLS["L2LockBox"] = states(480, 300, ["lock box: screwed shut", "lock box: open"],
                              cls="L2LockBox", children=lock_screws + [pickup(15, 180, 140, frames=2)])
SYMBOLS["L2SteelSlot"] = states(
    300, 120, ["slot: empty", "slot: 1 gear", "slot: 2 gears", "slot: 3 gears", "slot: 4 gears",
               "slot: turned"], cls="L2SteelSlot",
    children=[target(1, 10, 40, 130, 60, "gear slot", frames=[1, 4]),
              box("steels", 160, 40, 130, 60, "handle", fill="#1f5a8c", frames=5)])
SYMBOLS["L2SteelBox"] = states(
    480, 300, ["steel box: shut", "steel box: lid open", "steel box: open"], cls="L2SteelBox",
    children=[box("steelbox1", 140, 110, 200, 80, "lid", frames=1),
              place("steelhit", "L2SteelSlot", 90, 120, frames=2),
              pickup(5, 20, 140, frames=3), pickup(6, 180, 140, frames=3),
              pickup(7, 340, 140, frames=3)])
SYMBOLS["L2Jacket1"] = states(480, 300, ["jacket A: closed", "jacket A: pocket open"],
                              cls="L2Jacket",
                              children=[box("jacket1", 140, 110, 200, 80, "pocket", frames=1),
                                        pickup(19, 180, 140, frames=2)])
SYMBOLS["L2Jacket2"] = states(480, 300, ["jacket B: closed", "jacket B: pocket open"],
                              cls="L2Jacket",
                              children=[box("jacket2", 140, 110, 200, 80, "pocket", frames=1),
                                        pickup(20, 180, 140, frames=2)])
SYMBOLS["L2ClueCard"] = {"class": "L2ClueCard", "frames": 2, "looks": [
    {"frames": 1, "shapes": [rect(480, 300, "clue card: face down", "#605030", hit=False)]},
    {"frames": 2, "shapes": [rect(480, 300, None, "#e0d8b0", hit=False),
                             text("cover lock:  4  8  2  3", [0, 120, 480, 60], 34, "#202020")]}],
    "children": [box("clues1", 140, 180, 200, 80, "turn the card", frames=1)]}

PANELS = [(1, "Fish box", "fishbox", "L2FishBox"), (2, "Lock box", "lockbox", "L2LockBox"),
          (3, "Steel box", "steelbox", "L2SteelBox"), (4, "Jacket A", "jacketa", "L2Jacket1"),
          (5, "Jacket B", "jacketb", "L2Jacket2"), (6, "Clue card", "card", "L2ClueCard")]


def panel(k, title, content, symbol):
    return {"name": f"panel{k}_mc", "at": [633, 1265],
            "look": [rect(600, 460, None, "#1a2330", x=-300, y=-230),
                     text(f"Close-up: {title}", [-290, -222, 420, 36], 24, align="left")],
            "children": [box(f"close{k}", 200, -224, 90, 44, "close", fill="#8c1f1f"),
                         place(content, symbol, -240, -170)]}


# --- Cabinet -----------------------------------------------------------------------------------

for n, item in [(1, 22), (2, 23), (3, 24)]:
    last = "open, lever inside" if n == 1 else "emptied"
    kids = [target(28 + n, 10, 40, 150, 60, f"compartment {n} lock", frames=1),
            box(f"man{n}hit", 10, 110, 150, 50, f"look inside", fill="#1f7a8c", frames=3),
            {"name": f"object{item}", "box": [0, 0, 150, 40], "caption": f"{ITEMS[item]} inside",
             "fill": "#806010", "at": [10, 60], "frames": 3}]
    if n == 1:
        kids.append(pickup(21, 20, 60, frames=4))
    SYMBOLS[f"L2Compartment{n}"] = states(
        180, 170, [f"compartment {n}: shut", "opening", f"compartment {n}: open", last],
        cls="L2Compartment", children=kids)
    far(f"L2CompFar{n}", 110, 80, [f"comp. {n} shut", "", f"comp. {n} open", last],
        [{"name": f"object{item}", "box": [0, 0, 90, 30], "caption": ITEMS[item],
          "fill": "#806010", "at": [10, 45], "frames": 3}] +
        ([{"name": "object21", "box": [0, 0, 90, 30], "caption": ITEMS[21], "fill": "#806010",
           "at": [10, 45], "frames": 4}] if n == 1 else []))
SYMBOLS["L2Vennock"] = states(
    180, 170, ["small lock: locked", "opening 1", "opening 2", "opening 3", "opening 4",
               "opening 5", "small lock: open"], cls="L2Vennock",
    children=[target(32, 10, 40, 150, 60, "small lock", frames=1),
              box("vennock1hit", 10, 110, 150, 50, "look inside", fill="#1f7a8c", frames=7),
              {"name": "object25", "box": [0, 0, 150, 40], "caption": "bait inside",
               "fill": "#806010", "at": [10, 60], "frames": 7}])
far("L2VennockFar", 110, 80, ["lock shut", "", "", "", "", "", "lock open"],
    [{"name": "object25", "box": [0, 0, 90, 30], "caption": ITEMS[25], "fill": "#806010",
      "at": [10, 45], "frames": 7}])
SYMBOLS["L2Cabinet"] = states(
    300, 260, ["cabinet: shut", "cabinet: open"], cls="L2Cabinet",
    children=[place(f"man{n}", f"L2CompFar{n}", 10 + (n - 1) * 95, 40, frames=2, scale=[0.8, 1])
              for n in range(1, 4)] +
             [place("vennock", "L2VennockFar", 10, 130, frames=2),
              box("manhit", 150, 150, 140, 60, "into the cabinet", fill="#1f7a8c", frames=2)])
SYMBOLS["L2CabinetOpen"] = {
    "look": [rect(800, 400, None, "#30281e", hit=False)],
    "children": [place("man1", "L2Compartment1", 20, 20), place("man2", "L2Compartment2", 210, 20),
                 place("man3", "L2Compartment3", 400, 20), place("vennock", "L2Vennock", 590, 20)]}
SYMBOLS["L2CabinetLock"] = {"class": "L2CabinetLock",
                            "look": [rect(360, 130, None, "#202020", hit=False),
                                     text("cabinet lock", [0, 0, 360, 30], 18)],
                            "children": [place(f"z{k}", "L2Dial5", 10 + (k - 1) * 85, 40)
                                         for k in range(1, 5)]}
SYMBOLS["L2SwitchLock"] = {"class": "L2SwitchLock",
                           "look": [rect(360, 130, None, "#202020", hit=False),
                                    text("switch lock", [0, 0, 360, 30], 18)],
                           "children": [place(f"z{k}", "L2Dial5", 10 + (k - 1) * 85, 40)
                                        for k in range(1, 5)]}
SYMBOLS["L2Fishmech"] = states(260, 160, ["switch: locked", "switch: unlocked"])
SYMBOLS["L2CoverLock"] = {
    "class": "L2CoverLock",
    "look": [rect(380, 200, None, "#202020", hit=False), text("cover lock", [0, 0, 380, 30], 18)],
    "children": [place(f"z{k}", "L2Dial8", 10 + (k - 1) * 92, 40) for k in range(1, 5)] +
                [{"name": f"txtr{k}_mc", "text": {"box": [0, 0, 70, 40], "value": "0", "size": 26,
                                                   "colour": "#ffe080", "align": "centre"},
                  "at": [10 + (k - 1) * 92, 140]} for k in range(1, 5)]}

# --- Stand, woods, doors, fish -----------------------------------------------------------------

STAND = ["stand: empty", "board laid", "fish laid", "cut 1 made", "knife 1", "knife 1 done",
         "cut 2 made", "knife 2", "knife 2 done", "cut 3 made", "knife 3", "knife 3 done",
         "cut 4 made", "knife 4", "stand: done, key"]
sx, sy = 30, 60
SYMBOLS["L2Stand"] = states(
    320, 200, STAND, cls="L2Stand",
    children=[target(6, sx, sy, 260, 70, "stand: lay item", frames=1),
              target(7, sx, sy, 260, 70, "stand: lay item", frames=2),
              box("fishcut", sx, sy, 260, 70, "cut", fill="#1f5a8c", frames=3),
              target(8, sx, sy, 260, 70, "stand: use item", frames=4),
              box("fishcut1", sx, sy, 260, 70, "cut", fill="#1f5a8c", frames=6),
              target(39, sx, sy, 260, 70, "stand: use item", frames=7),
              box("fishcut2", sx, sy, 260, 70, "cut", fill="#1f5a8c", frames=9),
              target(40, sx, sy, 260, 70, "stand: use item", frames=10),
              box("fishcut3", sx, sy, 260, 70, "cut", fill="#1f5a8c", frames=12),
              target(41, sx, sy, 260, 70, "stand: use item", frames=13),
              pickup(13, sx + 60, sy + 10, frames=15)])
far("L2StandFar", 170, 100, ["stand, far: " + s.split(": ")[-1] for s in STAND],
    [{"name": "object13", "box": [0, 0, 80, 30], "caption": "key", "fill": "#806010",
      "at": [45, 60], "frames": 15}])
WIDE = {1: "empty", 2: "board", 3: "fish", 4: "cut 1", 8: "knife 1", 9: "cut 2", 13: "knife 2",
        14: "cut 3", 19: "knife 3", 20: "cut 4", 25: "done, key"}
far("L2StandWide", 200, 100, [f"stand: {WIDE.get(f, '')}" for f in range(1, 26)],
    [{"name": "object13", "box": [0, 0, 80, 30], "caption": "key", "fill": "#806010",
      "at": [60, 60], "frames": 25}])
SYMBOLS["L2Woods"] = {"class": "L2Woods", "frames": 2, "looks": [
    {"frames": 1, "shapes": [rect(420, 260, None, "#5a3a1a", hit=False),
                             text("boat woods", [0, 5, 420, 30])]},
    {"frames": 2, "shapes": [rect(420, 260, None, "#7a5a2a", hit=False),
                             text("carved on the wood:  9  7  5  6", [0, 5, 420, 30], 22,
                                  "#ffe080")]}],
    "children": [box("boatwood", 110, 100, 200, 80, "loose wood", frames=1),
                 box("boatwood1", 110, 100, 200, 80, "look closer", frames=2)]}
far("L2WoodsFar", 170, 100, ["woods, far", "woods: clue shown"])
SYMBOLS["L2KeyHole"] = states(300, 220, ["key-hole: locked", "key turning", "key turning",
                                         "key-hole: unlocked"], cls="L2KeyHole",
                              children=[target(9, 50, 80, 200, 70, "key-hole", frames=1)])
SYMBOLS["L2DoorWall"] = states(300, 300, ["door: closed", "-", "door: open"], cls="L2DoorWall",
                               children=[box("sec_bg", 50, 110, 200, 80, "through the door",
                                             frames=3)])
far("L2DoorFar", 170, 120, ["door, far: closed", "", "", "", "door, far: open"])
SYMBOLS["L2Fish"] = states(320, 200, ["fish: whole", "fish: cut open"], cls="L2Fish",
                           children=[target(33, 60, 60, 200, 70, "fish belly", frames=1),
                                     pickup(26, 100, 70, frames=2)])
far("L2FishFar", 160, 90, ["fish, far", "fish, far: open"],
    [{"name": "object26", "box": [0, 0, 90, 30], "caption": "card", "fill": "#806010",
      "at": [35, 55], "frames": 2}])

# --- Machines ------------------------------------------------------------------------------------

HOLES = ["nut plate: empty", "washer on", "nut going on", "nut going on", "nut on",
         "spanner", "spanner", "-", "spanner", "plate: done", "plate: done"]
SYMBOLS["L2Holes"] = states(
    420, 200, HOLES, cls="L2Holes",
    children=[target(34, 100, 80, 220, 70, "bolt", frames=1),
              target(35, 100, 80, 220, 70, "bolt with washer", frames=2),
              target(36, 100, 80, 220, 70, "nut", frames=5)])
far("L2HolesFar", 160, 60, ["plate: " + h.split(": ")[-1] for h in HOLES])
SYMBOLS["L2SwitchBox"] = states(
    500, 330, ["switch box: shut", "switch box: open"], cls="L2SwitchBox",
    children=[box("switchbox1", 150, 120, 200, 80, "open the box", frames=1),
              place("holes", "L2Holes", 40, 110, frames=2)])
TAPESW = ["switch box: shut", "switch box: open", "ready for the tape", "taking tape 1",
          "taking tape 2", "taking tape 3", "taking tape 4", "tape in: alarm!", "tape in"]
SYMBOLS["L2TapeSwitch"] = states(
    360, 200, TAPESW, cls="L2TapeSwitch",
    children=[place("holes", "L2HolesFar", 10, 40, frames=[2, 9]),
              target(37, 180, 110, 170, 70, "tape slot 2", frames=3)])
TAPE = ["tape machine: idle", "taking the tape", "taking the tape", "tape in", "handle pulled"]
SYMBOLS["L2FishTape"] = states(
    740, 300, TAPE, cls="L2FishTape",
    children=[place("func2", "L2TapeSwitch", 20, 50),
              box("machnxt", 420, 110, 280, 70, "to the switch handle", frames=4),
              box("machnxt1", 420, 110, 280, 70, "to the switch box", frames=5)])
far("L2TapeSwitchFar", 200, 90, ["switch: " + s.split(": ")[-1] for s in TAPESW],
    [place("holes", "L2HolesFar", 20, 30, frames=[2, 9], scale=[1, 0.8])])
far("L2FishTapeFar", 240, 140, ["tape: idle", "", "", "tape: in", "tape: handle pulled"],
    [place("func2", "L2TapeSwitchFar", 20, 40)])
SYMBOLS["L2Cover"] = states(
    560, 330, ["machine cover: shut", "machine cover: open"], cls="L2Cover",
    children=[box("machine1", 300, 60, 220, 70, "to the tape machine", frames=2),
              place("fishtape", "L2FishTapeFar", 20, 50, frames=2),
              place("gsignal", "L2Lights", 300, 180, frames=2),
              place("board", "L2Lights", 380, 180, frames=2)])
far("L2FuncFar", 80, 40, ["plate", "washer", "", "", "nut", "", "", "", "", "done"])
far("L2MachinesFar", 140, 100, ["switch, far", "open", "done", "", "", "", "", "tape in"],
    [place("func1", "L2FuncFar", 30, 50, frames=[2, 8])])
far("L2Meters", 180, 150, ["machine: idle", "", "", "tape in", "handle pulled"],
    [place("machines", "L2MachinesFar", 10, 40),
     place("danger1", "L2AlarmLamp", 100, 5, frames=5),
     place("board1", "L2AlarmLamp", 20, 5, frames=5)])
# The far cover rings its own bell once the alarm is on.
SYMBOLS["L2HubCover"] = states(
    300, 200, ["cover, far: shut", "cover, far: open"], cls="L2HubCover",
    children=[place("meters", "L2Meters", 10, 40, frames=2),
              place("danger1", "L2AlarmLamp", 210, 40, frames=2),
              place("board1", "L2AlarmLamp", 210, 100, frames=2),
              place("alarem", "L2Alarm", 195, 145, frames=2, scale=[0.85, 0.85])])
SYMBOLS["L2Tik"] = states(300, 260, ["handle: up"] + [f"pulling {i}" for i in range(1, 9)] +
                          ["handle: pulled"], cls="L2Tik", hit=True)
SYMBOLS["L2Radar"] = states(
    360, 260, ["radar: dark", "radar: switching on", "radar: on"], cls="L2Radar",
    children=[box("rader1", 80, 90, 200, 70, "radar switch", frames=1),
              place("lights", "L2Lights", 280, 10), pickup(27, 120, 100, frames=3)])
far("L2RadarFar", 170, 110, ["radar, far: dark", "radar: switching", "radar: on"],
    [box("rader1", 10, 40, 70, 30, "switch", fill="#404040"),
     place("lights", "L2Lights", 100, 40),
     {"name": "object27", "box": [0, 0, 80, 30], "caption": "oar", "fill": "#806010",
      "at": [45, 75], "frames": 3}])
SYMBOLS["L2Mount"] = {"look": [rect(260, 160, None, "#303030", hit=False),
                               text("alarm mount", [0, 0, 260, 30], 16)],
                      "children": [place("rader", "L2RadarPic", 20, 40)]}
SYMBOLS["L2Boardx"] = states(300, 200, ["board: quiet", "board: alarm"],
                             children=[place("mount", "L2Mount", 20, 30)])
SYMBOLS["L2ExitBoats"] = states(
    360, 220, ["boats: no oar", "boats: oar in place", "boats: leaving"], cls="L2ExitBoats",
    children=[target(38, 80, 80, 200, 70, "boat oarlock", frames=1),
              box("rohand", 80, 80, 200, 70, "row away", fill="#1f7a3c", frames=2)])
far("L2BoatsFar", 170, 100, ["boats, far", "boats: oar in", "boats: leaving"])
SYMBOLS["L2Mount54"] = {"look": [rect(520, 300, None, "#303030", hit=False),
                                 text("alarm mount", [0, 0, 520, 30], 16)],
                        "children": [place("exitboats", "L2BoatsFar", 20, 50),
                                     place("rader", "L2RadarPic", 240, 50)]}

# --- The views ---------------------------------------------------------------------------------

for label, title in VIEWS:
    ROOM.append({"name": f"view_{label}", "frames": label,
                 "look": [{"rect": [0, 0, 1200, VIEW_H], "fill": PALETTE[LABELS[label] % 12] + "60",
                           "hit": False},
                          text(f"{title}  ({label})", [300, 8, 600, 40], 28)]})

ZOOMARR = ["", "s2", "s4", "s5", "s6", "s7", "s10", "s11", "s20", "s17", "s51", "s15", "s24", "s51"]
ZOOMARR1 = ["", "s25", "s33", "s45", "s21", "s43", "s50"]
view("bg1", *[box(f"hit{n}", 20 + ((n - 1) % 3) * 175, 70 + ((n - 1) // 3) * 100, 160, 80,
                  f"{TITLES[ZOOMARR[n]]}", fill="#2a6f97") for n in range(1, 14)],
     place("rodbox", "L2RodBoxLong", 580, 150),
     place("woods", "L2WoodsFar", 850, 150),
     place("plainstick", "L2StandFar", 1020, 160),
     place("doors", "L2DoorFar", 580, 340),
     place("exitboats", "L2BoatsFar", 770, 340),
     place("ways", "L2Ways", 960, 340),
     place("spot10copy", "L2Spot10Far", 580, 480))
view("s1", *[box(f"hitj{n}", 20, 70 + (n - 1) * 85, 170, 72, TITLES[ZOOMARR1[n]],
                 fill="#2a6f97") for n in range(1, 7)],
     place("scrowdoor", "L2HubDoor", 210, 60),
     place("mandoor", "L2Cabinet", 490, 60),
     place("fish", "L2FishFar", 810, 160),
     place("rocircle", "L2HubCover", 210, 370),
     place("rader", "L2RadarFar", 540, 380))
view("s2", place("rodbox", "L2RodBoxCopy", 250, 180), place("underbox", "L2Underbox", 650, 200))
view("s4", place("spot1", "L2Spot1", 500, 250))
view("s5", place("spot2", "L2Spot2", 500, 250))
view("s6", place("spot3", "L2Spot3", 500, 250))
view("s7", place("spot4", "L2Spot4", 500, 250))
view("s10", place("rodbox", "L2RodBoxShort", 450, 200))
view("s11", place("woods", "L2Woods", 390, 150))
view("s12", box("carving", 300, 150, 300, 200, "an old carving", fill="#5a3a1a"),
     place("spot11", "L2Spot11", 700, 200))
view("s14", place("spot14", "L2Spot14", 500, 250))
view("s15", place("spot4b", "L2Spot4", 500, 250))
view("s17", place("plainstick", "L2Stand", 440, 180))
view("s19", place("doors", "L2KeyHole", 450, 180))
view("s20", box("hita2", 40, 120, 200, 80, "key-hole", fill="#2a6f97"),
     place("doors", "L2DoorWall", 450, 120),
     place("plainstick", "L2StandWide", 850, 160), place("woods", "L2WoodsFar", 850, 320))
view("s21", place("fishmech", "L2Fishmech", 150, 200),
     place("puzzleb5", "L2SwitchLock", 550, 220))
view("s24", place("spot10", "L2Spot10", 500, 250))
view("s25", place("scrowdoor", "L2DoorClose", 250, 80))
view("s26", place("puzcircle", "L2Puzcircle", 170, 100))
for label, col, text_ in [("s27", "#2040c0", "dial 1:  cabinet 2  ·  switch 2"),
                          ("s28", "#d07010", "dial 2:  cabinet 4  ·  switch 3"),
                          ("s29", "#b0a010", "dial 3:  cabinet 3  ·  switch 4"),
                          ("s30", "#20a040", "dial 4:  cabinet 5  ·  switch 5")]:
    view(label, {"name": "plate", "at": [250, 200],
                 "look": [rect(700, 200, None, col, hit=False),
                          text(text_, [0, 70, 700, 60], 34)]})
view("s31", {"name": "object17", "box": [0, 0, 200, 120], "caption": "17: jacket A",
             "fill": "#b8860b", "at": [300, 200]},
     {"name": "object18", "box": [0, 0, 200, 120], "caption": "18: jacket B",
      "fill": "#b8860b", "at": [650, 200]})
view("s32", place("puzzleb2", "L2CabinetLock", 420, 220))
view("s33", box("hita3", 40, 120, 200, 80, "cabinet lock", fill="#2a6f97"),
     place("mandoor", "L2Cabinet", 300, 100), place("scrowdoor", "L2Door33", 720, 100))
view("s34", place("mandoor", "L2CabinetOpen", 20, 70),
     place("k2", "L2Panel34_2", 850, 150), place("k3", "L2Panel34_3", 850, 220),
     place("k4", "L2Panel34_4", 850, 290))
view("s35", place("spot22", "L2Spot22", 500, 250))
view("s37", place("spot23", "L2Spot23", 500, 250))
view("s39", place("spot24", "L2Spot24", 500, 250))
view("s41", pickup(25, 520, 280, w=160, h=80))
view("s43", place("fish", "L2Fish", 440, 200))
view("s45", box("hitro", 40, 120, 200, 80, "cover lock", fill="#2a6f97"),
     place("rocircle", "L2Cover", 400, 150))
view("s46", box("hitobj42", 40, 320, 200, 80, "tape slot 1", fill="#8c3b1f"),
     place("fishtape", "L2FishTape", 420, 60),
     place("gsignal", "L2Lights", 40, 440), place("boardx", "L2Boardx", 420, 380),
     place("alarem", "L2Alarm", 40, 500))
view("s47", place("tik", "L2Tik", 450, 170))
view("s48", place("func2", "L2SwitchBox", 350, 130))
view("s49", box("hitas", 40, 300, 200, 80, "alarm mount", fill="#2a6f97"),
     place("alarem", "L2Alarm", 540, 250), place("mount", "L2Mount", 800, 250))
view("s50", place("rader", "L2Radar", 420, 180))
view("s51", place("ways", "L2Ways", 100, 150), place("exitboats", "L2ExitBoats", 420, 160),
     box("hitk", 900, 420, 200, 80, "jetty steps", fill="#2a6f97"),
     place("spot14copy", "L2Spot14Far", 100, 420))
view("s54", place("mount", "L2Mount54", 300, 150))
view("s55", place("puzzleb4", "L2CoverLock", 400, 200))

# --- Room-wide children, in depth order ----------------------------------------------------------

last = VIEWS[-1][0]
ROOM.append(box("backbtn", 10, 10, 120, 50, "back", fill="#444c5c", frames=["s1", last]))
ROOM.append(place("stop_mc", "L2Blocker", 0, 0, visible=False))
ROOM.append(place("panel_stop", "L2Blocker", 0, 0, visible=False))
slots = [{"name": f"pos{k}", "look": [{"rect": [0, 0, 80, 88], "stroke": "#8090a0",
                                       "width": 2, "radius": 6, "hit": False}],
          "at": [5 + (k - 1) * 86, 6]} for k in range(1, 31)]


def bar_item(n):
    c = {"name": f"obj{n}", "at": [5, -1000]}
    cap = f"{n}\n{ITEMS[n]}"
    if n in (8, 17, 18, 26):
        c["symbol"] = f"L2Icon{n}"
        SYMBOLS[f"L2Icon{n}"] = states(80, 88, [f"{n} {ITEMS[n]}", f"{n} {ITEMS[n]} (open)"],
                                       hit=True, size=14)
    elif n == 9:
        c["symbol"] = "L2Icon9"
        SYMBOLS["L2Icon9"] = states(
            80, 88, [f"9 {ITEMS[9]}", "9 open"], hit=True, size=14,
            children=[place(f"scrow{k}", "L2IconScrew", 6 + ((k - 1) % 2) * 40,
                            50 + ((k - 1) // 2) * 18, frames=1) for k in range(1, 5)])
        SYMBOLS["L2IconScrew"] = {"frames": 2, "looks": [
            {"frames": 1, "shapes": [rect(28, 14, None, "#c0c0c0", hit=False)]},
            {"frames": 2, "shapes": [rect(28, 14, None, "#202020", hit=False)]}]}
    elif n == 16:
        c["symbol"] = "L2Icon16"
        SYMBOLS["L2Icon16"] = states(
            80, 88, ["16 steel box", "16 lid open", "16 open"], cls="L2FarView", hit=True,
            size=14, children=[place("steelhit", "L2IconSlot", 10, 50, frames=2)] +
            [{"name": f"object{i}", "box": [0, 0, 20, 20], "fill": "#b8860b",
              "at": [6 + (i - 5) * 24, 56], "frames": 3} for i in (5, 6, 7)])
        SYMBOLS["L2IconSlot"] = {"frames": 6, "looks": [
            {"frames": f, "shapes": [rect(60, 24, f"slot {f - 1}" if f < 6 else "turned",
                                          PALETTE[f], hit=False, size=12)]} for f in range(1, 7)]}
    else:
        c["look"] = [rect(80, 88, f"{n} {ITEMS[n]}", "#6a5a2a", size=14)]
    return c


ROOM.append({"name": "inventory", "at": [0, 600], "clip": [0, 0, 435, 100],
             "look": [rect(435, 100, None, "#1a1a24", hit=False)],
             "children": slots + [bar_item(n) for n in range(1, 28)]})
ROOM.append(box("prev_inv", 780, 610, 90, 80, "<  page", fill="#2a6f97", alpha=0.5))
ROOM.append(box("next_inv", 1000, 610, 90, 80, "page  >", fill="#2a6f97", alpha=0.5))
ROOM.append(box("prev_hit", 780, 610, 90, 80, "", fill="#000000a0"))
ROOM.append(box("next_hit", 1000, 610, 90, 80, "", fill="#000000a0"))
for k, title, content, symbol in PANELS:
    ROOM.append(panel(k, title, content, symbol))
ROOM.append({"name": "txt_mc", "text": {"box": [0, 0, 110, 40], "value": "60", "size": 32,
                                         "colour": "#ff4040", "align": "centre"},
             "at": [1012, 108]})
ROOM.append({"name": "stopp_mc", "at": [0, 0], "visible": False, "class": "L2Blocker",
             "look": [rect(1200, 700, None, "#200000b0")]})
ROOM.append({"name": "endpanel", "at": [558, -400],
             "look": [rect(500, 300, None, "#401010", x=-250, y=-150),
                      text("Time is up!", [-250, -110, 500, 60], 40),
                      text("The alarm caught you.", [-250, -40, 500, 40], 24)],
             "children": [box("ok_btn", -60, 60, 120, 60, "OK", fill="#2a6f97")]})

SYMBOLS["level2"] = {"class": "level2", "autoplay": True, "frames": len(VIEWS) + 1,
                     "labels": LABELS, "children": ROOM}


def document():
    return _document(SYMBOLS)


def main(argv):
    return write_or_check(argv, "level2", SYMBOLS)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
