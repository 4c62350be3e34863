#!/usr/bin/env python3
"""Writes assets/rooms/level2.json, the artwork of the level 2 room (the boathouse): its 41
views, the inventory bar, the close-up panels and every clip, drawn with the shared picture
kit (tools/roomart/artlib.py).

    make_level2.py [OUT]          writes the artwork (default: the checked-in file)
    make_level2.py --check FILE   exits 1 when FILE differs from what would be written
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "roomart"))
import artlib as k  # noqa: E402
from artlib import E, L, P, R, label, place, write_or_check  # noqa: E402

VIEW_H = 595  # the views end above the inventory bar

# Views in timeline order (frame 2 onwards): label, title, the place drawn behind.
VIEWS = [
    ("bg1", "Boathouse", "shed"), ("s1", "Machine hall", "hall"), ("s2", "Rod shelf", "shelf"),
    ("s4", "Net corner", "shed"), ("s5", "Barrel", "shed"), ("s6", "Crate", "shed"),
    ("s7", "Window sill", "wall"), ("s10", "Rod rack", "shelf"), ("s11", "Boat woods", "shed"),
    ("s12", "Wood carving", "wall"), ("s14", "Jetty steps", "jetty"),
    ("s15", "Tool bench", "bench"), ("s17", "Cutting stand", "shed"),
    ("s19", "Key-hole", "wall"), ("s20", "Door wall", "wall"), ("s21", "Switch lock", "hall"),
    ("s24", "Bucket", "shed"), ("s25", "Screw door", "hall"), ("s26", "Lamp circle", "cellar"),
    ("s27", "Blue plate", "wall"), ("s28", "Orange plate", "wall"),
    ("s29", "Yellow plate", "wall"), ("s30", "Green plate", "wall"), ("s31", "Jackets", "wall"),
    ("s32", "Cabinet lock", "hall"), ("s33", "Cabinet", "hall"), ("s34", "Open cabinet", "hall"),
    ("s35", "Compartment 1", "hall"), ("s37", "Compartment 2", "hall"),
    ("s39", "Compartment 3", "hall"), ("s41", "Small lock", "hall"), ("s43", "Fish", "bench"),
    ("s45", "Machine cover", "hall"), ("s46", "Tape machine", "hall"),
    ("s47", "Switch handle", "hall"), ("s48", "Switch box", "hall"), ("s49", "Alarm", "hall"),
    ("s50", "Radar", "hall"), ("s51", "Exit jetty", "jetty"), ("s54", "Alarm mount", "hall"),
    ("s55", "Cover lock", "hall"),
]
LABELS = {lab: i + 2 for i, (lab, _, _) in enumerate(VIEWS)}
TITLES = {lab: title for lab, title, _ in VIEWS}

# Items: (picture, short name, tone).
ITEMS = {1: ("gear", "gear", "brass"), 2: ("gear", "gear", "metal"), 3: ("gear", "gear", "red"),
         4: ("gear", "gear", "green"), 5: ("crowbar", "crowbar", None),
         6: ("spanner", "spanner", None), 7: ("key", "small key", "metal"),
         8: ("box", "fish box", "blue"), 9: ("steelbox", "lock box", "iron"),
         10: ("board", "board", None), 11: ("knife", "knife", None), 12: ("fish", "fish", None),
         13: ("key", "door key", None), 14: ("screwdriver", "driver", None),
         15: ("hexkey", "hex key", None), 16: ("steelbox", "steel box", None),
         17: ("jacket", "jacket", "orange"), 18: ("jacket", "jacket", "blue"),
         19: ("card", "card", None), 20: ("card", "card", "blue"), 21: ("lever", "lever", None),
         22: ("nut", "nut", None), 23: ("tape", "tape", None), 24: ("washer", "washer", None),
         25: ("bait", "bait", None), 26: ("clue", "clue card", None), 27: ("oar", "oar", None)}

SYMBOLS = {}
ROOM = []  # the room's timeline children


def view(label_, *children):
    for c in children:
        c.setdefault("frames", label_)
        ROOM.append(c)


def states(w, h, looks, cls=None, children=None, hit=False):
    """A clip of one look per frame; the far views' class is bound per frame count."""
    if cls == "L2FarView":
        cls += str(len(looks))
    return k.states_of(w, h, looks, cls=cls, children=children, hit=hit)


def pickup(n, x, y, frames=None, w=110, h=60):
    pic, name, tone = ITEMS[n]
    return k.pickup(f"object{n}", x, y, w, h, pic, name, frames=frames, tone_name=tone)


def farpic(n, x, y, w, h, frames=None):
    """An item seen from afar where it is taken elsewhere: no taps."""
    pic, _, tone = ITEMS[n]
    return k.far(f"object{n}", x, y, w, h, pic, frames=frames, tone_name=tone)


def target(t, x, y, w, h, caption, frames=None, picture=None, tone=None):
    return k.target(f"hitobj{t}", x, y, w, h, caption, picture, frames=frames, tone_name=tone)


def far(name, w, h, looks, children=None):
    """A far-view copy: frames picture states, taken items' pictures hidden."""
    SYMBOLS[name] = states(w, h, looks, cls="L2FarView", children=children)


def pic(kind, x, y, w, h, tone=None, pad=0.04):
    return k.draw(kind, x, y, w, h, tone, pad=pad)


def plate(w, h, tone="iron", radius=10):
    lt, md, dk = k.tone(tone)
    return [R(1, 1, w - 2, h - 2, md, width=2, radius=radius)]


# --- Shared pieces -------------------------------------------------------------------------

DIAL_TONES = ["red", "green", "blue", "brass", "purple", "water", "yellow", "dark", "orange",
              "cloth"]


def dial(values):
    def face(d):
        lt, md, dk = k.tone(DIAL_TONES[(d - 1) % len(DIAL_TONES)])
        ink = k.OUTLINE if DIAL_TONES[(d - 1) % 10] in ("yellow", "brass") else "#ffffff"
        return [k.hit_area(70, 80), R(2, 2, 66, 76, dk, width=2, radius=10),
                R(8, 6, 54, 68, md, width=2, radius=8), label(str(d), [8, 6, 54, 68], 36, ink)]
    return k.states_of(70, 80, [face(d) for d in range(1, values + 1)])


SYMBOLS["L2Dial5"] = dial(5)
SYMBOLS["L2Dial8"] = dial(8)
SYMBOLS["L2Dial10"] = dial(10)
SYMBOLS["L2Lamp"] = k.states_of(50, 50, [
    [E(4, 4, 42, 42, "#34363c", width=2), E(14, 12, 12, 10, "#5a5d66", stroke=None)],
    [E(0, 0, 50, 50, "#fff3a070", stroke=None), E(4, 4, 42, 42, "#ffd84a", width=2),
     E(14, 12, 14, 11, "#fff8c8", stroke=None)]])


def beacon(on, w, h):
    """A red warning light: dark, or lit with its rays."""
    lt, md, dk = k.tone("red")
    shapes = [R(w * 0.2, h * 0.7, w * 0.6, h * 0.28, k.TONES["iron"][1], width=2)]
    if on:
        shapes += [L([w * 0.12, h * 0.2, w * 0.26, h * 0.36], md, 3),
                   L([w * 0.88, h * 0.2, w * 0.74, h * 0.36], md, 3)]
    shapes.append(P([w * 0.3, h * 0.72, w * 0.32, h * 0.3, w * 0.5, h * 0.08, w * 0.68, h * 0.3,
                     w * 0.7, h * 0.72], lt if on else dk, width=2))
    return shapes


# An alarm lamp that lights by itself once the alarm is on.
SYMBOLS["L2AlarmLamp"] = k.states_of(70, 40, [beacon(False, 70, 40), beacon(True, 70, 40)],
                                     cls="L2AlarmLamp")


def lights(on):
    lt, md, dk = k.tone("red")
    return [R(1, 1, 58, 28, "#24262c", width=2, radius=6)] + [
        E(7 + i * 17, 7, 14, 14, lt if on else "#4a2420", width=1) for i in range(3)]


SYMBOLS["L2Lights"] = k.states_of(60, 30, [lights(False), lights(True)])


def radar_screen(w, h, on):
    shapes = [R(1, 1, w - 2, h - 2, k.TONES["iron"][2], width=2, radius=8),
              E(8, 6, w * 0.45, h - 12, "#173a22" if on else "#1a1c20", width=2)]
    if on:
        cx, cy = 8 + w * 0.225, h / 2
        shapes += [E(cx - w * 0.12, cy - h * 0.22, w * 0.24, h * 0.44, "#00000000",
                     stroke="#6fe08a", width=2),
                   L([cx, cy, cx + w * 0.18, cy - h * 0.3], "#8ff0a0", 3)]
    return shapes


# A radar picture inside the alarm mounts: moved only through its lights.
SYMBOLS["L2RadarPic"] = states(140, 90, [radar_screen(140, 90, False), radar_screen(140, 90, True),
                                         radar_screen(140, 90, True)],
                               children=[place("lights", "L2Lights", 70, 50)])
SYMBOLS["L2Blocker"] = {"class": "L2Blocker",
                        "look": [{"rect": [0, 0, 1200, VIEW_H], "fill": "#00000060"}]}


def bell(ring):
    shapes = pic("bell", 30, 0, 60, 60, "metal" if ring == 0 else "red")
    if ring:
        for side in (-1, 1):
            x = 60 + side * (38 + 6 * (ring % 2))
            shapes.append(L([x, 14, x + side * 10, 30, x, 46], k.TONES["red"][0], 3))
    return shapes


SYMBOLS["L2Alarm"] = k.states_of(120, 60, [bell(0), bell(1), bell(2), bell(1)], cls="L2Alarm")


def ways(f, w, h):
    """The water ways: calm, boats leaving, under the alarm light, boats gone."""
    shapes = [R(1, 1, w - 2, h - 2, k.TONES["water"][1], width=2, radius=8)]
    shapes += [L([12, y, w - 12, y], k.TONES["water"][0], 2) for y in (h * 0.3, h * 0.7)]
    if f == 3:
        shapes.append(R(1, 1, w - 2, h - 2, "#ff303050", stroke=None, radius=8))
    if f in (1, 3):
        shapes += pic("boat", 10, h * 0.4, w * 0.4, h * 0.5) + pic("boat", w * 0.5, h * 0.4,
                                                                     w * 0.4, h * 0.5)
    if f == 2:
        shapes += pic("boat", w * 0.55, h * 0.1, w * 0.3, h * 0.4) + pic(
            "boat", w * 0.3, h * 0.45, w * 0.3, h * 0.4)
    return shapes


SYMBOLS["L2Ways"] = states(200, 110, [ways(f, 200, 110) for f in range(1, 5)], cls="L2Ways")


def spot(n):
    """A place an item lies in: the view draws the place, the spot holds the item."""
    SYMBOLS[f"L2Spot{n}"] = {"class": "L2Spot", "look": [R(0, 0, 170, 120, "#00000000",
                                                           stroke=None)],
                             "children": [pickup(n, 30, 40)]}


for n in (1, 2, 3, 4, 10, 11, 14, 22, 23, 24):
    spot(n)
far("L2Spot10Far", 170, 100, [pic("bucket", 20, 0, 130, 100)], [pickup(10, 30, 30)])
far("L2Spot14Far", 170, 100, [pic("steps", 0, 0, 170, 100)], [pickup(14, 30, 30)])

# --- Rod boxes ------------------------------------------------------------------------------------


def rod_box(step, steps, w=250, h=160, lock=False):
    """A long rod box seen from the front, its lid rising step by step."""
    lt, md, dk = k.tone("darkwood")
    shapes = [R(2, 60, w - 4, h - 62, md, width=2, radius=6)]
    s = step / steps
    if step == steps:
        shapes += [R(10, 66, w - 20, h - 76, "#18191d", stroke=None, radius=4),
                   R(2, 40, w - 4, 14, lt, width=2, radius=4)]
    else:
        shapes += [R(2, 40 - 30 * s, w - 4, 24 - 10 * s, lt, width=2, radius=4)]
        if step == 0 and lock:
            shapes += pic("padlock", w / 2 - 12, 52, 24, 28, "brass", pad=0)
    return shapes


def rod_kids(opened):
    return [target(5, 20, 40, 150, 60, "lock", frames=1, picture="padlock"),
            pickup(8, 10, 80, frames=opened), pickup(9, 130, 80, frames=opened)]


SYMBOLS["L2RodBoxLong"] = states(250, 160, [rod_box(s, 6) for s in range(7)], cls="L2RodBoxLong",
                                 children=rod_kids(7))
SYMBOLS["L2RodBoxShort"] = states(250, 160, [rod_box(s, 2) for s in range(3)],
                                  cls="L2RodBoxShort", children=rod_kids(3))
SYMBOLS["L2RodBoxCopy"] = states(250, 160, [rod_box(s, 4, lock=True) for s in range(5)],
                                 cls="L2RodBoxCopy",
                                 children=[pickup(8, 10, 80, frames=5),
                                           pickup(9, 130, 80, frames=5)])
SYMBOLS["L2Underbox"] = {"class": "L2Underbox",
                         "look": [R(0, 0, 220, 18, k.TONES["wood"][1], width=2),
                                  R(0, 18, 220, 122, "#1d1a16a0", stroke=None)],
                         "children": [pickup(16, 50, 50)]}

# --- Screw door --------------------------------------------------------------------------------


def screw_at(x, y, d, state):
    """A screw head of diameter d: 0 in, 1 turning, 2 coming out, 3 out (a hole)."""
    if state == 3:
        return [E(x + d * 0.2, y + d * 0.2, d * 0.6, d * 0.6, "#141518", width=1)]
    size = d * (1.15 if state == 2 else 1.0)
    off = (size - d) / 2
    shapes = [E(x - off, y - off, size, size, k.TONES["metal"][1], width=2)]
    cx, cy, r = x + d / 2, y + d / 2, d * 0.32
    if state == 1:
        shapes.append(L([cx - r * 0.7, cy - r * 0.7, cx + r * 0.7, cy + r * 0.7],
                        k.TONES["metal"][2], 3))
    else:
        shapes.append(L([cx - r, cy, cx + r, cy], k.TONES["metal"][2], 3))
    return shapes


SCREW_FRAMES = [0, 1, 1, 1, 1, 2, 3]  # frames 3 and 4 are never shown


def screw_symbols():
    for n in range(1, 11):
        SYMBOLS[f"L2DoorScrew{n}"] = states(
            140, 60, [screw_at(15, 10, 40, s) for s in SCREW_FRAMES], cls="L2DoorScrew",
            children=[k.target(f"hitobj{13 + n}", 5, 5, 130, 50, "screw", frames=1,
                               tag_at=(56, 70))])
        hub_cls = "L2HubScrew" if n >= 5 else "L2FarView"
        SYMBOLS[f"L2HubScrew{n}"] = states(
            46, 30, [screw_at(10, 2, 26, s) for s in SCREW_FRAMES], cls=hub_cls,
            children=[target(13 + n, 2, 2, 42, 26, None, frames=1)] if n >= 5 else [])
        SYMBOLS[f"L2FarScrew{n}"] = states(46, 30, [screw_at(13, 5, 20, s) for s in SCREW_FRAMES],
                                           cls="L2FarView")
    metal = k.TONES["metal"]

    def panel_plate(w, h, state):
        if state == 2:
            return [R(1, 1, w - 2, h - 2, "#15161a", stroke="#3a3d44", width=2, radius=4)]
        y = -3 if state == 1 else 0
        return [R(1, 1 + y, w - 2, h - 2, metal[1], width=2, radius=4),
                L([8, h / 2 + y, w - 8, h / 2 + y], metal[2], 1)]

    for kk in range(1, 6):
        a, b = 2 * kk - 1, 2 * kk
        SYMBOLS[f"L2DoorPanel{kk}"] = states(
            680, 84, [panel_plate(680, 84, 0), panel_plate(680, 84, 2)], cls="L2DoorPanel",
            children=[target(23 + kk, 10, 10, 200, 64, "panel", frames=1),
                      place(f"scr{a}", f"L2DoorScrew{a}", 300, 12, frames=1),
                      place(f"scr{b}", f"L2DoorScrew{b}", 500, 12, frames=1)])
        hub_cls = "L2HubPanel" if kk >= 3 else "L2FarView"
        kids = [place(f"scr{a}", f"L2HubScrew{a}", 120, 6, frames=1),
                place(f"scr{b}", f"L2HubScrew{b}", 180, 6, frames=1)]
        if kk >= 3:
            kids.insert(0, target(23 + kk, 4, 4, 100, 34, "panel", frames=1))
        looks = [panel_plate(240, 42, 0)] + [panel_plate(240, 42, 1)] * 5 + [
            panel_plate(240, 42, 2)]
        SYMBOLS[f"L2HubPanel{kk}"] = states(240, 42, looks, cls=hub_cls, children=kids)
        SYMBOLS[f"L2FarPanel{kk}"] = states(
            240, 42, looks, cls="L2FarView",
            children=[place(f"scr{a}", f"L2FarScrew{a}", 120, 6, frames=1),
                      place(f"scr{b}", f"L2FarScrew{b}", 180, 6, frames=1)])
    for kk, s in [(2, 4), (3, 6), (4, 8)]:
        looks = [panel_plate(240, 42, 0)] + [panel_plate(240, 42, 1)] * 5 + [
            panel_plate(240, 42, 2)]
        SYMBOLS[f"L2Panel34_{kk}"] = states(
            240, 42, looks, cls="L2FarView",
            children=[place(f"scr{s}", f"L2FarScrew{s}", 160, 6, frames=1)])


def door_frame(w, h, open_):
    """The screw door's frame: iron, dark behind once the door is open."""
    shapes = [R(1, 1, w - 2, h - 2, k.TONES["iron"][2], width=3, radius=6)]
    if open_:
        shapes += [R(10, 14, w - 20, h - 24, "#121317", stroke=None, radius=4)]
    return shapes


screw_symbols()
SYMBOLS["L2DoorClose"] = {"look": door_frame(700, 480, True),
                          "children": [place(f"k{kk}", f"L2DoorPanel{kk}", 10, 12 + (kk - 1) * 93)
                                       for kk in range(1, 6)]}
jackets = [pickup(17, 20, 60, frames=4), pickup(18, 140, 60, frames=4)]
SYMBOLS["L2HubDoor"] = states(
    260, 270, [door_frame(260, 270, True)] * 3 + [door_frame(260, 270, True)], cls="L2FarView",
    children=[place(f"k{kk}", f"L2HubPanel{kk}", 10, 20 + (kk - 1) * 48, frames=[1, 3])
              for kk in range(1, 6)] + jackets)
SYMBOLS["L2Door33"] = states(
    260, 230, [door_frame(260, 230, True)] * 4, cls="L2FarView",
    children=[place(f"k{kk}", f"L2FarPanel{kk}", 10, 20 + (kk - 2) * 48, frames=[1, 3])
              for kk in range(2, 6)] + jackets)

# --- Lamp circle and the colour plates -----------------------------------------------------------------

lamps = []
for i in range(1, 6):
    lamps.append(place(f"r{i}", "L2Lamp", 20 + (i - 1) * 70, 40))
    lamps.append(place(f"a{i}", "L2Lamp", 20 + (i - 1) * 70, 110))


def push(name, x, y, w, h, tone="red"):
    """A round push button."""
    lt, md, dk = k.tone(tone)
    return {"name": name, "at": [x, y],
            "look": [k.hit_area(w, h), R(1, 1, w - 2, h - 2, k.TONES["iron"][2], width=2,
                                         radius=8),
                     E(w / 2 - 20, h / 2 - 17, 40, 36, dk, width=2),
                     E(w / 2 - 17, h / 2 - 19, 34, 30, md, width=2),
                     E(w / 2 - 9, h / 2 - 14, 12, 8, lt, stroke=None)]}


buttons = [push(f"c{kk}", 400 + ((kk - 1) % 5) * 80, 40 + ((kk - 1) // 5) * 80, 70, 60)
           for kk in range(1, 11)]
SYMBOLS["L2LampPuzzle"] = {"class": "L2LampPuzzle",
                           "look": [R(0, 0, 820, 190, "#202830", width=2, radius=10),
                                    label("light every lamp", [0, 5, 820, 30], 18)],
                           "children": lamps + buttons}
PLATES = [("blue", "blue plate", "blue"), ("orange", "orange plate", "orange"),
          ("yellow", "yellow plate", "yellow"), ("green", "green plate", "green")]
SYMBOLS["L2Puzcircle"] = {
    "class": "L2Puzcircle", "frames": 3,
    "looks": [{"frames": 1, "shapes": [R(0, 0, 860, 420, "#283040", width=2, radius=12)]},
              {"frames": [2, 3], "shapes": [R(0, 0, 860, 420, "#3a4a5c", width=2, radius=12),
                                            label("the door is open", [0, 10, 860, 30], 22)]}],
    "children": [place("pipe", "L2LampPuzzle", 20, 40, frames=1)] +
                [k.hotspot(n, 30 + i * 160, 80, 140, 90, cap, "plate", frames=3, tone_name=tone)
                 for i, (n, cap, tone) in enumerate(PLATES)] +
                [k.hotspot("jacket", 670, 80, 140, 90, "jackets", "jacket", frames=3,
                           tone_name="orange"),
                 farpic(17, 100, 250, 140, 60, frames=3), farpic(18, 300, 250, 140, 60, frames=3)]}

# --- Panels' contents ------------------------------------------------------------------------------------

SYMBOLS["L2FishLock"] = {"class": "L2FishLock",
                         "look": [R(0, 0, 340, 110, "#202024", width=2, radius=8)],
                         "children": [place(f"z{kk}", "L2Dial10", 10 + (kk - 1) * 82, 15)
                                      for kk in range(1, 5)]}


def crate_box(w, h, tone, state):
    """A box in a close-up: 0 shut, 1 lid open on its lock, 2 open."""
    lt, md, dk = k.tone(tone)
    shapes = [R(20, 60, w - 40, h - 70, md, width=3, radius=10)]
    if state == 0:
        shapes += [R(10, 30, w - 20, 50, lt, width=3, radius=8)]
    else:
        shapes += [R(10, 10, w - 20, 24, lt, width=3, radius=8),
                   R(36, 76, w - 72, h - 102, "#18191d", stroke=None, radius=6)]
    return shapes


SYMBOLS["L2FishBox"] = states(
    480, 300, [crate_box(480, 300, "blue", s) for s in range(3)], cls="L2FishBox",
    children=[k.hotspot("fishbox1", 140, 110, 200, 80, "open the lid", frames=1),
              place("lock", "L2FishLock", 70, 120, frames=2),
              pickup(12, 180, 140, frames=3)])
lock_screws = []
for kk in range(1, 5):
    SYMBOLS[f"L2LockScrew{kk}"] = states(
        90, 70, [screw_at(25, 5, 40, 0), screw_at(25, 5, 40, 3)], cls="L2LockScrew",
        children=[target(9 + kk, 5, 5, 80, 60, "screw", frames=1)])
    lock_screws.append(place(f"scrow{kk}", f"L2LockScrew{kk}", 20 + ((kk - 1) % 2) * 350,
                             40 + ((kk - 1) // 2) * 180, frames=1))
SYMBOLS["L2LockBox"] = states(480, 300, [crate_box(480, 300, "iron", 0),
                                         crate_box(480, 300, "iron", 2)],
                              cls="L2LockBox", children=lock_screws + [pickup(15, 180, 140,
                                                                              frames=2)])


def steel_slot(f):
    shapes = [R(1, 1, 298, 118, k.TONES["iron"][2], width=2, radius=8)]
    for g in range(min(f - 1, 4)):
        shapes += pic("gear", 150 + g * 36, 4, 32, 32, ["brass", "metal", "red", "green"][g],
                      pad=0)
    if f == 6:
        shapes += [L([225, 70, 265, 50], k.TONES["red"][1], 6)]
    return shapes


SYMBOLS["L2SteelSlot"] = states(
    300, 120, [steel_slot(f) for f in range(1, 7)], cls="L2SteelSlot",
    children=[target(1, 10, 40, 130, 60, "gear slot", frames=[1, 4], picture="hole"),
              k.button("steels", 160, 40, 130, 60, "turn", frames=5)])
SYMBOLS["L2SteelBox"] = states(
    480, 300, [crate_box(480, 300, "metal", s) for s in range(3)], cls="L2SteelBox",
    children=[k.hotspot("steelbox1", 140, 110, 200, 80, "open the lid", frames=1),
              place("steelhit", "L2SteelSlot", 90, 120, frames=2),
              pickup(5, 20, 140, frames=3), pickup(6, 180, 140, frames=3),
              pickup(7, 340, 140, frames=3)])


def jacket_look(tone, open_):
    shapes = pic("jacket", 60, 0, 360, 300, tone, pad=0.02)
    if open_:
        shapes.append(R(170, 130, 140, 110, "#1a1b20", stroke=None, radius=8))
    return shapes


for n, tone, item in ((1, "orange", 19), (2, "blue", 20)):
    SYMBOLS[f"L2Jacket{n}"] = states(480, 300, [jacket_look(tone, False), jacket_look(tone, True)],
                                     cls="L2Jacket",
                                     children=[k.hotspot(f"jacket{n}", 140, 110, 200, 80,
                                                         "pocket", frames=1),
                                               pickup(item, 180, 140, frames=2)])
SYMBOLS["L2ClueCard"] = {"class": "L2ClueCard", "frames": 2, "looks": [
    {"frames": 1, "shapes": pic("cardback", 0, 0, 480, 300, "darkwood", pad=0.01)[:2]},
    {"frames": 2, "shapes": [R(1, 1, 478, 298, "#efe7c8", width=3, radius=14),
                             label("cover lock:  4  8  2  3", [0, 120, 480, 60], 34,
                                   "#202020")]}],
    "children": [k.hotspot("clues1", 140, 180, 200, 80, "turn the card", frames=1)]}

PANELS = [(1, "Fish box", "fishbox", "L2FishBox"), (2, "Lock box", "lockbox", "L2LockBox"),
          (3, "Steel box", "steelbox", "L2SteelBox"), (4, "Jacket", "jacketa", "L2Jacket1"),
          (5, "Jacket", "jacketb", "L2Jacket2"), (6, "Clue card", "card", "L2ClueCard")]


def panel(kk, title, content, symbol):
    return {"name": f"panel{kk}_mc", "at": [633, 1265],
            "look": k.panel_look(title, 600, 460),
            "children": [k.close_button(f"close{kk}", 200, -224),
                         place(content, symbol, -240, -170)]}


# --- Cabinet ------------------------------------------------------------------------------------------


def compartment(w, h, state):
    """A cabinet compartment: 0 shut, 1 opening, 2 open."""
    lt, md, dk = k.tone("green")
    shapes = [R(1, 1, w - 2, h - 2, dk, width=2, radius=6)]
    if state == 0:
        shapes += [R(8, 8, w - 16, h - 16, md, width=2, radius=4)]
    elif state == 1:
        shapes += [R(8, 8, w - 16, h - 16, "#15161a", stroke=None),
                   P([8, 8, 30, 14, 30, h - 14, 8, h - 8], md)]
    else:
        shapes += [R(8, 8, w - 16, h - 16, "#15161a", stroke=None)]
    return shapes


for n, item in [(1, 22), (2, 23), (3, 24)]:
    kids = [target(28 + n, 10, 40, 150, 60, "lock", frames=1, picture="keyhole"),
            k.hotspot(f"man{n}hit", 10, 110, 150, 50, "look inside", frames=3),
            farpic(item, 10, 60, 150, 40, frames=3)]
    if n == 1:
        kids.append(pickup(21, 20, 60, frames=4))
    SYMBOLS[f"L2Compartment{n}"] = states(
        180, 170, [compartment(180, 170, s) for s in (0, 1, 2, 2)], cls="L2Compartment",
        children=kids)
    far(f"L2CompFar{n}", 110, 80, [compartment(110, 80, s) for s in (0, 1, 2, 2)],
        [farpic(item, 10, 45, 90, 30, frames=3)] +
        ([farpic(21, 10, 45, 90, 30, frames=4)] if n == 1 else []))
SYMBOLS["L2Vennock"] = states(
    180, 170, [compartment(180, 170, 0)] + [compartment(180, 170, 1)] * 5 +
    [compartment(180, 170, 2)], cls="L2Vennock",
    children=[target(32, 10, 40, 150, 60, "small lock", frames=1, picture="padlock"),
              k.hotspot("vennock1hit", 10, 110, 150, 50, "look inside", frames=7),
              farpic(25, 10, 60, 150, 40, frames=7)])
far("L2VennockFar", 110, 80, [compartment(110, 80, 0)] + [compartment(110, 80, 1)] * 5 +
    [compartment(110, 80, 2)], [farpic(25, 10, 45, 90, 30, frames=7)])


def cabinet(w, h, open_):
    lt, md, dk = k.tone("green")
    shapes = [R(1, 1, w - 2, h - 2, dk, width=3, radius=6)]
    if open_:
        shapes += [R(8, 8, w - 16, h - 16, "#1c1f1c", stroke=None, radius=4)]
    else:
        shapes += [R(8, 8, w / 2 - 10, h - 16, md, width=2), R(w / 2 + 2, 8, w / 2 - 10, h - 16, md,
                                                               width=2),
                   R(w / 2 - 14, h / 2 - 14, 8, 28, lt, width=1),
                   R(w / 2 + 6, h / 2 - 14, 8, 28, lt, width=1)]
    return shapes


SYMBOLS["L2Cabinet"] = states(
    300, 260, [cabinet(300, 260, False), cabinet(300, 260, True)], cls="L2Cabinet",
    children=[place(f"man{n}", f"L2CompFar{n}", 10 + (n - 1) * 95, 40, frames=2, scale=[0.8, 1])
              for n in range(1, 4)] +
             [place("vennock", "L2VennockFar", 10, 130, frames=2),
              k.hotspot("manhit", 150, 150, 140, 60, "look inside", frames=2)])
SYMBOLS["L2CabinetOpen"] = {
    "look": cabinet(800, 400, True),
    "children": [place("man1", "L2Compartment1", 20, 20), place("man2", "L2Compartment2", 210, 20),
                 place("man3", "L2Compartment3", 400, 20), place("vennock", "L2Vennock", 590, 20)]}


def lock_plate(w, h, title):
    return [R(1, 1, w - 2, h - 2, k.TONES["iron"][2], width=2, radius=10),
            label(title, [0, 0, w, 30], 18)]


SYMBOLS["L2CabinetLock"] = {"class": "L2CabinetLock", "look": lock_plate(360, 130, "cabinet lock"),
                            "children": [place(f"z{kk}", "L2Dial5", 10 + (kk - 1) * 85, 40)
                                         for kk in range(1, 5)]}
SYMBOLS["L2SwitchLock"] = {"class": "L2SwitchLock", "look": lock_plate(360, 130, "switch lock"),
                           "children": [place(f"z{kk}", "L2Dial5", 10 + (kk - 1) * 85, 40)
                                        for kk in range(1, 5)]}


def switch_mech(on):
    shapes = [R(1, 1, 258, 158, k.TONES["metal"][2], width=2, radius=10),
              R(100, 30, 60, 100, "#1d1f24", width=2, radius=6),
              R(110, 40 if on else 80, 40, 40, k.TONES["green" if on else "red"][1], width=2,
                radius=4)]
    return shapes


SYMBOLS["L2Fishmech"] = states(260, 160, [switch_mech(False), switch_mech(True)])
SYMBOLS["L2CoverLock"] = {
    "class": "L2CoverLock", "look": lock_plate(380, 200, "cover lock"),
    "children": [place(f"z{kk}", "L2Dial8", 10 + (kk - 1) * 92, 40) for kk in range(1, 5)] +
                [{"name": f"txtr{kk}_mc", "text": {"box": [0, 0, 70, 40], "value": "0", "size": 26,
                                                    "colour": "#ffe080", "align": "centre"},
                  "at": [10 + (kk - 1) * 92, 140]} for kk in range(1, 5)]}

# --- Stand, woods, doors, fish ---------------------------------------------------------------------


def stand_look(w, h, board, fish, cuts, knife, key):
    """The cutting stand with what lies on it."""
    wood = k.TONES["wood"]
    shapes = [R(w * 0.04, h * 0.62, w * 0.92, h * 0.12, wood[1], width=2),
              R(w * 0.1, h * 0.74, w * 0.06, h * 0.25, wood[2], width=2),
              R(w * 0.84, h * 0.74, w * 0.06, h * 0.25, wood[2], width=2)]
    if board:
        shapes.append(R(w * 0.08, h * 0.5, w * 0.84, h * 0.12, wood[0], width=2, radius=3))
    if fish:
        shapes += pic("openfish" if cuts >= 4 else "fish", w * 0.2, h * 0.22, w * 0.6, h * 0.3)
        for c in range(min(cuts, 4)):
            x = w * (0.3 + c * 0.1)
            shapes.append(L([x, h * 0.28, x, h * 0.46], k.TONES["red"][2], 2))
    if knife:
        shapes += pic("knife", w * 0.55, h * 0.02, w * 0.4, h * 0.18)
    if key:
        shapes += pic("key", w * 0.62, h * 0.3, w * 0.3, h * 0.18, pad=0)
    return shapes


# State of each stand frame: board, fish, cuts made, knife shown.
STAND = [(0, 0, 0, 0), (1, 0, 0, 0), (1, 1, 0, 0), (1, 1, 1, 0), (1, 1, 1, 1), (1, 1, 1, 0),
         (1, 1, 2, 0), (1, 1, 2, 1), (1, 1, 2, 0), (1, 1, 3, 0), (1, 1, 3, 1), (1, 1, 3, 0),
         (1, 1, 4, 0), (1, 1, 4, 1), (1, 1, 4, 0)]
sx, sy = 30, 60
SYMBOLS["L2Stand"] = states(
    320, 200, [stand_look(320, 200, *s, False) for s in STAND], cls="L2Stand",
    children=[target(6, sx, sy, 260, 70, "lay an item here", frames=1),
              target(7, sx, sy, 260, 70, "lay an item here", frames=2),
              k.button("fishcut", sx, sy, 260, 70, "cut", frames=3),
              target(8, sx, sy, 260, 70, "use an item here", frames=4),
              k.button("fishcut1", sx, sy, 260, 70, "cut", frames=6),
              target(39, sx, sy, 260, 70, "use an item here", frames=7),
              k.button("fishcut2", sx, sy, 260, 70, "cut", frames=9),
              target(40, sx, sy, 260, 70, "use an item here", frames=10),
              k.button("fishcut3", sx, sy, 260, 70, "cut", frames=12),
              target(41, sx, sy, 260, 70, "use an item here", frames=13),
              pickup(13, sx + 60, sy + 10, frames=15)])
far("L2StandFar", 170, 100, [stand_look(170, 100, *s, False) for s in STAND],
    [farpic(13, 45, 60, 80, 30, frames=15)])
# The wide copy's frames and the stand's frame each shows.
WIDE = {1: 1, 2: 2, 3: 3, 4: 4, 8: 5, 9: 7, 13: 8, 14: 10, 19: 11, 20: 13, 25: 15}


def wide_state(f):
    return STAND[WIDE[max(g for g in WIDE if g <= f)] - 1]


far("L2StandWide", 200, 100, [stand_look(200, 100, *wide_state(f), False) for f in range(1, 26)],
    [farpic(13, 60, 60, 80, 30, frames=25)])


def woods(w, h, scraped):
    shapes = [R(1, 1, w - 2, h - 2, k.TONES["wood"][0 if scraped else 1], width=3, radius=10)]
    shapes += [L([16, y, w - 16, y], k.TONES["wood"][2], 2) for y in (h * 0.35, h * 0.65)]
    return shapes


SYMBOLS["L2Woods"] = {"class": "L2Woods", "frames": 2, "looks": [
    {"frames": 1, "shapes": woods(420, 260, False) + [label("boat woods", [0, 5, 420, 30], 22)]},
    {"frames": 2, "shapes": woods(420, 260, True) + [
        label("carved on the wood:  9  7  5  6", [0, 5, 420, 30], 22, "#3a2410")]}],
    "children": [k.hotspot("boatwood", 110, 100, 200, 80, "loose wood", "plank", frames=1),
                 k.hotspot("boatwood1", 110, 100, 200, 80, "look closer", frames=2)]}
far("L2WoodsFar", 170, 100, [woods(170, 100, False), woods(170, 100, True)])


def keyhole_plate(state):
    shapes = [R(1, 1, 298, 218, k.TONES["darkwood"][1], width=3, radius=10)]
    shapes += pic("keyhole", 110, 20, 80, 60, "brass")
    if state:
        shapes += pic("key", 90, 150 if state < 3 else 120, 120, 50, pad=0.02)
    return shapes


SYMBOLS["L2KeyHole"] = states(300, 220, [keyhole_plate(s) for s in (0, 1, 2, 3)], cls="L2KeyHole",
                              children=[target(9, 50, 80, 200, 70, "key-hole", frames=1)])


def wall_door(w, h, open_):
    return pic("opendoor" if open_ else "door", 0, 0, w, h, pad=0.01)


SYMBOLS["L2DoorWall"] = states(300, 300, [wall_door(300, 300, False), wall_door(300, 300, False),
                                          wall_door(300, 300, True)], cls="L2DoorWall",
                               children=[k.hotspot("sec_bg", 50, 110, 200, 80, "through the door",
                                                   frames=3)])
far("L2DoorFar", 170, 120, [wall_door(170, 120, False)] * 4 + [wall_door(170, 120, True)])
SYMBOLS["L2Fish"] = states(320, 200, [pic("fish", 0, 0, 320, 200), pic("openfish", 0, 0, 320, 200)],
                           cls="L2Fish",
                           children=[target(33, 60, 60, 200, 70, "fish belly", frames=1),
                                     pickup(26, 100, 70, frames=2)])
far("L2FishFar", 160, 90, [pic("fish", 0, 0, 160, 90), pic("openfish", 0, 0, 160, 90)],
    [farpic(26, 35, 55, 90, 30, frames=2)])

# --- Machines -----------------------------------------------------------------------------------------

# The nut plate: 0 empty, 1 washer on, 2 nut going on, 3 nut on, 4 spanner on it, 5 done.
HOLES = [0, 1, 2, 2, 3, 4, 4, 4, 4, 5, 5]


def holes(w, h, s):
    shapes = pic("plate", 0, 0, w, h, pad=0.02)
    cx, cy, d = w / 2, h / 2, min(w, h) * 0.4
    shapes += pic("hole", cx - d / 2, cy - d / 2, d, d, pad=0)
    if s >= 1:
        shapes += pic("washer", cx - d * 0.6, cy - d * 0.6, d * 1.2, d * 1.2, pad=0)
    if s >= 2:
        shapes += pic("nut", cx - d * 0.4, cy - d * (0.9 if s == 2 else 0.4), d * 0.8, d * 0.8,
                      pad=0)
    if s == 4:
        shapes += pic("spanner", cx - d * 0.3, cy - d * 0.45, d * 2, d * 0.9, pad=0)
    if s == 5:
        shapes.append(L([cx + d * 0.7, cy, cx + d, cy + d * 0.3, cx + d * 1.5, cy - d * 0.4],
                        k.TONES["green"][1], 4))
    return shapes


SYMBOLS["L2Holes"] = states(
    420, 200, [holes(420, 200, s) for s in HOLES], cls="L2Holes",
    children=[target(34, 100, 80, 220, 70, "bolt", frames=1),
              target(35, 100, 80, 220, 70, "bolt with washer", frames=2),
              target(36, 100, 80, 220, 70, "nut", frames=5)])
far("L2HolesFar", 160, 60, [holes(160, 60, s) for s in HOLES])


def switch_box(w, h, open_):
    shapes = [R(1, 1, w - 2, h - 2, k.TONES["metal"][2], width=3, radius=10)]
    if not open_:
        shapes += [R(12, 12, w - 24, h - 24, k.TONES["metal"][1], width=2, radius=8)]
    return shapes


SYMBOLS["L2SwitchBox"] = states(
    500, 330, [switch_box(500, 330, False), switch_box(500, 330, True)], cls="L2SwitchBox",
    children=[k.hotspot("switchbox1", 150, 120, 200, 80, "open the box", frames=1),
              place("holes", "L2Holes", 40, 110, frames=2)])


def tape_switch(w, h, f):
    """The tape switch: shut (1), open (2), ready (3), taking the tape (4-7), tape in (8-9)."""
    shapes = switch_box(w, h, f >= 2)
    if f == 1:
        shapes += [E(x, y, 12, 12, k.TONES["metal"][2]) for x, y in
                   ((18, 18), (w - 30, 18), (18, h - 30), (w - 30, h - 30))]
    if f >= 3:
        shapes.append(R(w * 0.5, h * 0.55, w * 0.47, h * 0.35, "#101114", width=2, radius=4))
    if 4 <= f <= 7:
        step = (f - 3) / 4
        shapes += pic("tape", w * 0.55, h * (0.2 + 0.35 * step), w * 0.35, h * 0.3, pad=0)
    if f >= 8:
        shapes += pic("tape", w * 0.55, h * 0.58, w * 0.35, h * 0.3, pad=0)
    if f == 8:
        shapes += beacon(True, w * 0.3, h * 0.3)
    return shapes


SYMBOLS["L2TapeSwitch"] = states(
    360, 200, [tape_switch(360, 200, f) for f in range(1, 10)], cls="L2TapeSwitch",
    children=[place("holes", "L2HolesFar", 10, 40, frames=[2, 9]),
              target(37, 180, 110, 170, 70, "tape slot", frames=3)])


def tape_machine(w, h, f):
    """The tape machine: idle (1), taking the tape (2, 3), tape in (4), handle pulled (5)."""
    shapes = [R(1, 1, w - 2, h - 2, k.TONES["iron"][1], width=3, radius=12)]
    for cx in (0.72, 0.88):  # the machine's two reels
        d = min(w * 0.13, h * 0.3)
        shapes += [E(w * cx - d / 2, h * 0.12, d, d, k.TONES["dark"][1], width=2),
                   E(w * cx - d / 6, h * 0.12 + d / 3, d / 3, d / 3, k.TONES["metal"][0], width=1)]
    if f >= 2:
        shapes += pic("tape", w * 0.82, h * (0.7 if f < 4 else 0.05), w * 0.15, h * 0.2, pad=0)
    if f == 5:
        shapes.append(L([w * 0.06, h * 0.9, w * 0.2, h * 0.75], k.TONES["red"][1], 6))
    return shapes


SYMBOLS["L2FishTape"] = states(
    740, 300, [tape_machine(740, 300, f) for f in range(1, 6)], cls="L2FishTape",
    children=[place("func2", "L2TapeSwitch", 20, 50),
              k.hotspot("machnxt", 420, 110, 280, 70, "to the switch handle", frames=4),
              k.hotspot("machnxt1", 420, 110, 280, 70, "to the switch box", frames=5)])
far("L2TapeSwitchFar", 200, 90, [tape_switch(200, 90, f) for f in range(1, 10)],
    [place("holes", "L2HolesFar", 20, 30, frames=[2, 9], scale=[1, 0.8])])
far("L2FishTapeFar", 240, 140, [tape_machine(240, 140, f) for f in range(1, 6)],
    [place("func2", "L2TapeSwitchFar", 20, 40)])


def cover(w, h, open_):
    shapes = [R(1, 1, w - 2, h - 2, k.TONES["iron"][2], width=3, radius=12)]
    if not open_:
        shapes += [R(14, 14, w - 28, h - 28, k.TONES["metal"][1], width=2, radius=10)]
        shapes += [E(x, y, 14, 14, k.TONES["metal"][2]) for x, y in
                   ((24, 24), (w - 38, 24), (24, h - 38), (w - 38, h - 38))]
    return shapes


SYMBOLS["L2Cover"] = states(
    560, 330, [cover(560, 330, False), cover(560, 330, True)], cls="L2Cover",
    children=[k.hotspot("machine1", 300, 60, 220, 70, "to the tape machine", frames=2),
              place("fishtape", "L2FishTapeFar", 20, 50, frames=2),
              place("gsignal", "L2Lights", 300, 180, frames=2),
              place("board", "L2Lights", 380, 180, frames=2)])
# The nut plate far away: plate (1), washer (2), nut (5), done (10); other frames as before.
FUNC = [0, 1, 1, 1, 3, 3, 3, 3, 3, 5]
far("L2FuncFar", 80, 40, [holes(80, 40, s) for s in FUNC])
far("L2MachinesFar", 140, 100, [switch_box(140, 100, f >= 2) for f in range(1, 9)],
    [place("func1", "L2FuncFar", 30, 50, frames=[2, 8])])
far("L2Meters", 180, 150, [tape_machine(180, 150, f) for f in range(1, 6)],
    [place("machines", "L2MachinesFar", 10, 40),
     place("danger1", "L2AlarmLamp", 100, 5, frames=5),
     place("board1", "L2AlarmLamp", 20, 5, frames=5)])
# The far cover rings its own bell once the alarm is on.
SYMBOLS["L2HubCover"] = states(
    300, 200, [cover(300, 200, False), cover(300, 200, True)], cls="L2HubCover",
    children=[place("meters", "L2Meters", 10, 40, frames=2),
              place("danger1", "L2AlarmLamp", 210, 40, frames=2),
              place("board1", "L2AlarmLamp", 210, 100, frames=2),
              place("alarem", "L2Alarm", 195, 145, frames=2, scale=[0.85, 0.85])])


def handle(step):
    """The switch handle, pulled down over eight steps."""
    shapes = [k.hit_area(300, 260), R(100, 20, 100, 220, k.TONES["metal"][2], width=3, radius=10),
              R(140, 40, 20, 180, "#16171b", stroke=None, radius=6)]
    y = 40 + step * 16
    shapes += [R(120, y, 60, 24, k.TONES["red"][1], width=2, radius=6),
               L([150, y + 12, 150, 130], k.TONES["metal"][0], 6)]
    return shapes


SYMBOLS["L2Tik"] = k.states_of(300, 260, [handle(s) for s in range(10)], cls="L2Tik")


def radar(w, h, f):
    shapes = radar_screen(w, h, f == 3)
    if f == 2:
        shapes.append(E(8, 6, w * 0.45, h - 12, "#6fe08a50", stroke=None))
    return shapes


SYMBOLS["L2Radar"] = states(
    360, 260, [radar(360, 260, f) for f in (1, 2, 3)], cls="L2Radar",
    children=[k.button("rader1", 80, 90, 200, 70, "radar switch", frames=1),
              place("lights", "L2Lights", 280, 10), pickup(27, 120, 100, frames=3)])
far("L2RadarFar", 170, 110, [radar(170, 110, f) for f in (1, 2, 3)],
    [{"name": "rader1", "at": [10, 40], "look": pic("switch", 0, 0, 70, 30, pad=0)},
     place("lights", "L2Lights", 100, 40), farpic(27, 45, 75, 80, 30, frames=3)])


def mount(w, h):
    return [R(1, 1, w - 2, h - 2, "#303236", width=2, radius=10),
            label("alarm mount", [0, 0, w, 30], 16)]


SYMBOLS["L2Mount"] = {"look": mount(260, 160), "children": [place("rader", "L2RadarPic", 20, 40)]}
SYMBOLS["L2Boardx"] = states(300, 200, [[R(1, 1, 298, 198, "#26282c", width=2, radius=10)],
                                        [R(1, 1, 298, 198, "#4a1c1c", width=2, radius=10)]],
                             children=[place("mount", "L2Mount", 20, 30)])


def exit_boats(w, h, f):
    shapes = [R(1, h * 0.45, w - 2, h * 0.55 - 1, k.TONES["water"][1], stroke=None)]
    shapes += pic("boat", 0, h * 0.25, w, h * 0.6)
    if f >= 2:
        shapes += pic("oar", w * 0.1, h * 0.3, w * 0.8, h * 0.14, pad=0)
    if f == 3:
        shapes += [L([w * 0.05, h * 0.95, w * 0.3, h * 0.95], k.TONES["water"][0], 3)]
    return shapes


SYMBOLS["L2ExitBoats"] = states(
    360, 220, [exit_boats(360, 220, f) for f in (1, 2, 3)], cls="L2ExitBoats",
    children=[target(38, 80, 80, 200, 70, "boat oarlock", frames=1),
              k.button("rohand", 80, 80, 200, 70, "row away", frames=2)])
far("L2BoatsFar", 170, 100, [exit_boats(170, 100, f) for f in (1, 2, 3)])
SYMBOLS["L2Mount54"] = {"look": mount(520, 300),
                        "children": [place("exitboats", "L2BoatsFar", 20, 50),
                                     place("rader", "L2RadarPic", 240, 50)]}

# The countdown's label: its class shows it exactly while the number beside it shows.
SYMBOLS["L2CountdownLabel"] = {"class": "L2CountdownLabel", "look": [
    R(0, 2, 128, 36, "#10131acc", stroke=None, radius=8),
    label("seconds left", [4, 2, 120, 36], 16, "#ffb0a0")]}

# --- The views --------------------------------------------------------------------------------------

PLACE_PICTURES = {  # what each close view shows behind its objects
    "s4": ("net", 380, 160, 440, 330), "s5": ("barrel", 430, 150, 340, 380),
    "s6": ("crate", 380, 190, 440, 360), "s7": ("window", 380, 90, 440, 300),
    "s24": ("bucket", 430, 170, 340, 330), "s14": ("steps", 330, 220, 540, 320),
    "s35": ("opening", 380, 160, 440, 330), "s37": ("opening", 380, 160, 440, 330),
    "s39": ("opening", 380, 160, 440, 330), "s41": ("opening", 440, 200, 320, 250),
    "s15": ("bench", 250, 260, 700, 300),
}


def view_look(label_, title, place_):
    shapes = k.backdrop(place_, title, h=VIEW_H)
    if label_ in PLACE_PICTURES:
        kind, x, y, w, h = PLACE_PICTURES[label_]
        shapes += k.draw(kind, x, y, w, h, "green" if kind == "opening" else None, pad=0.01)
    return shapes


for label_, title, place_ in VIEWS:
    ROOM.append({"name": f"view_{label_}", "frames": label_,
                 "look": view_look(label_, title, place_)})

ZOOMARR = ["", "s2", "s4", "s5", "s6", "s7", "s10", "s11", "s20", "s17", "s51", "s15", "s24", "s51"]
ZOOMPIC = {"s2": "rodbox", "s4": "net", "s5": "barrel", "s6": "crate", "s7": "window",
           "s10": "rodbox", "s11": "plank", "s20": "door", "s17": "stand", "s51": "boat",
           "s15": "bench", "s24": "bucket"}
ZOOMARR1 = ["", "s25", "s33", "s45", "s21", "s43", "s50"]
ZOOMPIC1 = {"s25": ("machine", "iron"), "s33": ("cabinet", None), "s45": ("machine", "metal"),
            "s21": ("switch", None), "s43": ("fish", None), "s50": ("radar", None)}
view("bg1", *[k.hotspot(f"hit{n}", 20 + ((n - 1) % 3) * 175, 70 + ((n - 1) // 3) * 100, 160, 80,
                        TITLES[ZOOMARR[n]].lower(), ZOOMPIC[ZOOMARR[n]]) for n in range(1, 14)],
     place("rodbox", "L2RodBoxLong", 580, 150),
     place("woods", "L2WoodsFar", 850, 150),
     place("plainstick", "L2StandFar", 1020, 160),
     place("doors", "L2DoorFar", 580, 340),
     place("exitboats", "L2BoatsFar", 770, 340),
     place("ways", "L2Ways", 960, 340),
     place("spot10copy", "L2Spot10Far", 580, 480))
view("s1", *[k.hotspot(f"hitj{n}", 20, 70 + (n - 1) * 85, 170, 72, TITLES[ZOOMARR1[n]].lower(),
                       ZOOMPIC1[ZOOMARR1[n]][0], tone_name=ZOOMPIC1[ZOOMARR1[n]][1])
             for n in range(1, 7)],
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
view("s12", {"name": "carving", "at": [300, 150], "look": pic("carving", 0, 0, 300, 200, pad=0.02)},
     place("spot11", "L2Spot11", 700, 200))
view("s14", place("spot14", "L2Spot14", 500, 250))
view("s15", place("spot4b", "L2Spot4", 500, 250))
view("s17", place("plainstick", "L2Stand", 440, 180))
view("s19", place("doors", "L2KeyHole", 450, 180))
view("s20", k.hotspot("hita2", 40, 120, 200, 80, "key-hole", "keyhole"),
     place("doors", "L2DoorWall", 450, 120),
     place("plainstick", "L2StandWide", 850, 160), place("woods", "L2WoodsFar", 850, 320))
view("s21", place("fishmech", "L2Fishmech", 150, 200),
     place("puzzleb5", "L2SwitchLock", 550, 220))
view("s24", place("spot10", "L2Spot10", 500, 250))
view("s25", place("scrowdoor", "L2DoorClose", 250, 80))
view("s26", place("puzcircle", "L2Puzcircle", 170, 100))
for label_, tone, text_ in [("s27", "blue", "dial 1:  cabinet 2  ·  switch 2"),
                            ("s28", "orange", "dial 2:  cabinet 4  ·  switch 3"),
                            ("s29", "yellow", "dial 3:  cabinet 3  ·  switch 4"),
                            ("s30", "green", "dial 4:  cabinet 5  ·  switch 5")]:
    lt, md, dk = k.tone(tone)
    ink = k.OUTLINE if tone == "yellow" else "#ffffff"
    view(label_, {"name": "plate", "at": [250, 200],
                  "look": [R(1, 1, 698, 198, md, stroke=dk, width=4, radius=14),
                           label(text_, [0, 70, 700, 60], 34, ink)]})
view("s31", pickup(17, 300, 200, w=200, h=120), pickup(18, 650, 200, w=200, h=120))
view("s32", place("puzzleb2", "L2CabinetLock", 420, 220))
view("s33", k.hotspot("hita3", 40, 120, 200, 80, "cabinet lock", "keyhole", tone_name="green"),
     place("mandoor", "L2Cabinet", 300, 100), place("scrowdoor", "L2Door33", 720, 100))
view("s34", place("mandoor", "L2CabinetOpen", 20, 70),
     place("k2", "L2Panel34_2", 850, 150), place("k3", "L2Panel34_3", 850, 220),
     place("k4", "L2Panel34_4", 850, 290))
view("s35", place("spot22", "L2Spot22", 500, 250))
view("s37", place("spot23", "L2Spot23", 500, 250))
view("s39", place("spot24", "L2Spot24", 500, 250))
view("s41", pickup(25, 520, 280, w=160, h=80))
view("s43", place("fish", "L2Fish", 440, 200))
view("s45", k.hotspot("hitro", 40, 120, 200, 80, "cover lock", "padlock"),
     place("rocircle", "L2Cover", 400, 150))
view("s46", target(42, 40, 320, 200, 80, "tape slot", picture="hole"),
     place("fishtape", "L2FishTape", 420, 60),
     place("gsignal", "L2Lights", 40, 440), place("boardx", "L2Boardx", 420, 380),
     place("alarem", "L2Alarm", 40, 500))
view("s47", place("tik", "L2Tik", 450, 170))
view("s48", place("func2", "L2SwitchBox", 350, 130))
view("s49", k.hotspot("hitas", 40, 300, 200, 80, "alarm mount", "radar"),
     place("alarem", "L2Alarm", 540, 250), place("mount", "L2Mount", 800, 250))
view("s50", place("rader", "L2Radar", 420, 180))
view("s51", place("ways", "L2Ways", 100, 150), place("exitboats", "L2ExitBoats", 420, 160),
     k.hotspot("hitk", 900, 420, 200, 80, "jetty steps", "steps"),
     place("spot14copy", "L2Spot14Far", 100, 420))
view("s54", place("mount", "L2Mount54", 300, 150))
view("s55", place("puzzleb4", "L2CoverLock", 400, 200))

# --- Room-wide children, in depth order ----------------------------------------------------------

last = VIEWS[-1][0]
ROOM.append(k.back_button("backbtn", ["s1", last]))
ROOM.append(place("stop_mc", "L2Blocker", 0, 0, visible=False))
ROOM.append(place("panel_stop", "L2Blocker", 0, 0, visible=False))


def bar_item(n):
    picture, name, tone = ITEMS[n]
    c = {"name": f"obj{n}", "at": [5, -1000]}
    shut = k.item_look(picture, name, 80, 88, tone)
    if n in (8, 17, 18, 26):
        opened = list(shut) + [R(24, 24, 32, 22, "#1a1b20", stroke=None, radius=4)]
        c["symbol"] = f"L2Icon{n}"
        SYMBOLS[f"L2Icon{n}"] = k.states_of(80, 88, [shut, opened])
    elif n == 9:
        # Its four screws lie over the lower half: the name goes on top.
        shut = k.item_look(picture, name, 80, 88, tone, tag_top=True)
        c["symbol"] = "L2Icon9"
        SYMBOLS["L2Icon9"] = k.states_of(
            80, 88, [shut, shut],
            children=[place(f"scrow{kk}", "L2IconScrew", 6 + ((kk - 1) % 2) * 40,
                            50 + ((kk - 1) // 2) * 18, frames=1) for kk in range(1, 5)])
        SYMBOLS["L2IconScrew"] = k.states_of(28, 14, [
            [E(9, 1, 12, 12, k.TONES["metal"][0], width=1)], [E(10, 3, 8, 8, "#101114", width=1)]])
    elif n == 16:
        # Its slot and the items inside lie over the lower half: the name goes on top.
        shut = k.item_look(picture, name, 80, 88, tone, tag_top=True)
        c["symbol"] = "L2Icon16"
        lid = list(shut) + [R(14, 28, 52, 12, k.TONES["metal"][0], width=1)]
        SYMBOLS["L2Icon16"] = states(
            80, 88, [shut, lid, lid], cls="L2FarView",
            children=[place("steelhit", "L2IconSlot", 10, 50, frames=2)] +
            [k.far(f"object{i}", 6 + (i - 5) * 24, 56, 20, 20, ITEMS[i][0], frames=3)
             for i in (5, 6, 7)])
        SYMBOLS["L2IconSlot"] = k.states_of(60, 24, [
            [R(1, 1, 58, 22, "#202226", width=1, radius=4)] +
            [E(6 + g * 13, 6, 12, 12, k.TONES["brass"][1], width=1) for g in range(min(f, 4))]
            for f in range(6)])
    else:
        c["look"] = shut
    return c


ROOM.append(k.bar("inventory", [bar_item(n) for n in range(1, 28)]))
ROOM += k.page_buttons()
for kk, title, content, symbol in PANELS:
    ROOM.append(panel(kk, title, content, symbol))
ROOM.append({"name": "txt_mc", "text": {"box": [0, 0, 110, 40], "value": "60", "size": 32,
                                         "colour": "#ff4040", "align": "centre"},
             "at": [1012, 108]})
# The countdown's label beside the number, where each view places the number.
for label_, _, _ in VIEWS:
    x, y = (140, 184) if label_ in ("s46", "s49") else (880, 108)
    ROOM.append(place("countdown_label", "L2CountdownLabel", x, y, frames=label_))
ROOM.append({"name": "stopp_mc", "at": [0, 0], "visible": False, "class": "L2Blocker",
             "look": [{"rect": [0, 0, 1200, 700], "fill": "#200000b0"}]})
ROOM.append({"name": "endpanel", "at": [558, -400],
             "look": [R(-250, -150, 500, 300, "#401418", stroke="#e0c0c0", width=3, radius=14,
                        hit=True),
                      label("Time is up!", [-250, -110, 500, 60], 40),
                      label("The alarm caught you.", [-250, -40, 500, 40], 24)],
             "children": [k.button("ok_btn", -60, 60, 120, 60, "OK")]})

SYMBOLS["level2"] = {"class": "level2", "autoplay": True, "frames": len(VIEWS) + 1,
                     "labels": LABELS, "children": ROOM}


def main(argv):
    return write_or_check(argv, "level2", SYMBOLS)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
