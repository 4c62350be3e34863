#!/usr/bin/env python3
"""Writes assets/rooms/level5.json, the artwork of the level 5 room: its 21 views, the
storage bar, the hub hotspots and the back button, drawn as the cellar and the workshop with
the picture kit's pictures and controls.

    make_level5.py [OUT]          writes the artwork (default: the checked-in file)
    make_level5.py --check FILE   exits 1 when FILE differs from what would be written
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "roomart"))
import artlib as k  # noqa: E402
from artlib import write_or_check  # noqa: E402

VIEW_H = 595  # the views end above the storage bar

# Views in timeline order: "bg1" is frame 1, the others follow.
VIEWS = [
    ("bg1", "Cellar"), ("bg2", "Workshop"), ("zoom3", "Tile door"), ("zoom4", "Floor corner"),
    ("zoom5", "Wall niche"), ("zoom6", "Drawer"), ("zoom7", "Wheel lock"),
    ("zoom8", "Cabinet wall"), ("zoom10", "Cabinet left"), ("zoom11", "Cabinet right"),
    ("zoom12", "Key hole"), ("zoom13", "Pedestal"), ("zoom14", "Rat hole"),
    ("zoom15", "Shelf wall"), ("zoom16", "Switch"), ("zoom17", "Shelf"),
    ("zoom18", "Box"), ("zoom19", "Power box"), ("zoom20", "Lamp alcove"),
    ("zoom21", "Plate stand"), ("zoom22", "Way out"),
]
LABELS = {label: i + 1 for i, (label, _) in enumerate(VIEWS)}
ALL = [VIEWS[0][0], VIEWS[-1][0]]  # a span over every view

ITEMS = {1: "screwdriver", 2: "fuse", 3: "grid box", 4: "coin", 6: "lamp",
         8: "note", 9: "old note", 11: "handle", 12: "plate", 13: "key", 14: "gear",
         5: "wire", 7: "crank", 10: "magnet", 15: "cheese", 16: "rag", 17: "bulb",
         18: "nail", 19: "cog", 20: "card"}
# Each item's picture and tone, and a shorter name where the bar's icons are too narrow.
PICTURES = {1: ("screwdriver",), 2: ("fuse",), 3: ("box", "purple"), 4: ("coin",),
            5: ("wire",), 6: ("lamp",), 7: ("crank",), 8: ("note",), 9: ("note",),
            10: ("magnet",), 11: ("handle",), 12: ("plate",), 13: ("key",), 14: ("gear",),
            15: ("cheese",), 16: ("rag",), 17: ("bulb",), 18: ("nail",),
            19: ("gear", "brass"), 20: ("keycard",)}
BAR_NAMES = {1: "driver", 3: "grid box"}
CELLAR = {"bg1", "zoom3", "zoom4", "zoom5", "zoom12", "zoom13", "zoom14", "zoom20", "zoom21",
          "zoom22"}
SHELVES = {"zoom15", "zoom17"}


def pic(n):
    kind, *tone = PICTURES[n]
    return kind, (tone[0] if tone else None)


def inline_states(w, h, captions, picture=None, each=None, at="top"):
    """A state symbol drawn inline in a child: its frame count is the child's own."""
    s = k.scene_states(w, h, captions, picture, each, at)
    s["childFrames"] = s.pop("frames")
    return s


def looks_of(w, h, spans, hit=False):
    """Looks per frame span: [(span, caption, picture), ...] each drawn as picture and tag."""
    return [{"frames": span, "shapes": ([k.hit_area(w, h)] if hit else []) +
             k.picture_shapes(picture, w, h) + k.state_tag(caption, w, h)}
            for span, caption, picture in spans]


def take(n, x, y, w, h, frames=None):
    kind, tone = pic(n)
    return k.pickup(f"thing{n}", x, y, w, h, kind, ITEMS[n], frames=frames, tone_name=tone)


def use_target(name, x, y, w, h, caption, picture=None, frames=None):
    return k.target(name, x, y, w, h, caption, picture, frames=frames)


def way(name, x, y, w, h, caption, picture=None, frames=None):
    return k.hotspot(name, x, y, w, h, caption, picture, frames=frames)


SYMBOLS = {}
ROOM = []  # the room's timeline children


def view(label, *children):
    for c in children:
        c.setdefault("frames", label)
        ROOM.append(c)


# --- Backdrops: each view names itself ---------------------------------------------------

for i, (label, title) in enumerate(VIEWS):
    where = "cellar" if label in CELLAR else "shelf" if label in SHELVES else "hall"
    ROOM.append({"name": f"backdrop_{label}", "frames": label,
                 "look": k.backdrop(where, title, h=VIEW_H)})

# --- Hotspots of the views ---------------------------------------------------------------

HUB = [("zoom4", "floor corner", "hatch"), ("zoom6", "drawer", "drawer"),
       ("zoom7", "wheel lock", "wheel"), ("zoom8", "cabinet wall", "cabinet"),
       ("zoom13", "pedestal", None), ("zoom14", "rat hole", "hole"),
       ("zoom15", "shelf wall", "shelf"), ("zoom19", "power box", None)]
# (The pedestal and the power box are drawn by their far copies over their hotspots.)
for n, (label, caption, picture) in enumerate(HUB, start=1):
    x = 60 + ((n - 1) % 4) * 280
    y = 140 + ((n - 1) // 4) * 220
    view("bg2", way(f"hit{n}", x, y, 240, 150, caption, picture))

view("bg1", way("zss1", 480, 150, 240, 300, "tile door", "door"))
view("zoom8", way("zss4", 820, 380, 200, 100, "key hole", "keyhole"))
view("zoom15", way("zss9", 80, 160, 240, 160, "switch", "switch"),
     way("zss10", 480, 160, 240, 160, "shelf", "trap"),
     way("zss11", 880, 160, 240, 160, "box", "box"))
view("zoom20", way("zss12", 480, 380, 240, 120, "plate stand", "stand"))

# --- The tile door of "zoom3" ----------------------------------------------------------

TILE = 70


TILE_TONES = ["wood", "stone", "brass", "green", "blue"]


def tile_look(n):
    """Tile n of the door's picture: its row's tone, a lighter face and its number."""
    lt, md, dk = k.TONES[TILE_TONES[(n - 1) // 5 % len(TILE_TONES)]]
    side = TILE - 4
    return {"frames": n, "shapes": [k.hit_area(side, side), k.R(0, 0, side, side, md, radius=6),
                                    k.R(6, 6, side - 12, side - 12, lt, stroke=None, radius=4),
                                    k.label(str(n), [0, 0, side, side], 24, "#202020")]}


SYMBOLS["L5Tile"] = {"frames": 20, "looks": [tile_look(n) for n in range(1, 21)]}
SYMBOLS["L5DealButton"] = {"frames": 2, "looks": [
    {"frames": 1, "shapes": k.control_look("button", 160, 60, "deal tiles")},
    {"frames": 2, "shapes": k.control_look("button", 160, 60, "deal again")}]}
# Tiles are bound by name: the class of each symbol is its name once the room is registered.
SYMBOLS["so1"] = {"frames": 1, "look": [k.R(0, 0, 5 * TILE + 10, 4 * TILE + 90,
                                             k.TONES["dark"][2], radius=8),
                                        k.label("put the picture together",
                                                [0, 4, 5 * TILE + 10, 30], 18)],
                  "children": [{"name": "butt", "symbol": "L5DealButton",
                                "at": [(5 * TILE + 10 - 160) // 2, 4 * TILE + 46]}] +
                  [{"name": f"s{k}", "symbol": "L5Tile",
                    "at": [5 + ((k - 1) % 5) * TILE, 40 + ((k - 1) // 5) * TILE]}
                   for k in range(1, 21)]}
SYMBOLS["Level5Door"] = {"frames": 3, "looks": [
    {"frames": [1, 2], "shapes": k.draw("door", 0, 0, 420, 520, pad=0) +
     k.state_tag("closed door", 420, 520, "bottom")},
    {"frames": 3, "shapes": k.draw("opendoor", 0, 0, 420, 520, pad=0) +
     k.state_tag("open door", 420, 520, "bottom")}],
    "children": [{"name": "so1", "symbol": "so1", "at": [25, 40], "frames": 1},
                 way("zss6", 60, 40, 300, 400, "doorway: go through", frames=3)]}
view("zoom3", {"name": "puzz", "symbol": "Level5Door", "at": [390, 60]})

# --- The wheel lock of "zoom7" ---------------------------------------------------------

def wheel_face(w, h, caption, size, lit=True):
    """A number wheel: a dark drum with its number on a light band."""
    dk = k.TONES["dark"]
    return [k.R(0, 0, w, h, dk[1], radius=8),
            k.R(4, h * 0.25, w - 8, h * 0.5, k.TONES["paper"][0] if lit else dk[0],
                stroke=None),
            k.label(caption, [0, h * 0.25, w, h * 0.5], size, "#202020" if lit else "#ffffff")]


SYMBOLS["L5Wheel"] = {"frames": 21, "looks": [
    {"frames": 1, "shapes": wheel_face(90, 110, "start", 20, lit=False)}] + [
    {"frames": f, "shapes": wheel_face(90, 110, str(f - 1), 36)} for f in range(2, 22)]}
SYMBOLS["Level5StepButton"] = {"frames": 3, "looks": [
    {"frames": 1, "shapes": [k.hit_area(150, 60)] + k.control_look("nav", 150, 60, "no power")[1:]},
    {"frames": 2, "shapes": k.control_look("button", 150, 60, "turn wheels")},
    {"frames": 3, "shapes": k.control_look("button", 150, 60, "turning...")}]}
SYMBOLS["so2"] = {"frames": 1, "look": [k.R(0, 0, 420, 260, k.TONES["iron"][2], radius=10),
                                        k.label("wheel lock", [0, 4, 420, 30], 20)],
                  "children": [{"name": f"s{k}", "symbol": "L5Wheel", "at": [45 + (k - 1) * 115, 40]}
                               for k in range(1, 4)] +
                  [{"name": "butt", "symbol": "Level5StepButton", "at": [40, 180]},
                   k.button("butt1", 230, 180, 150, 60, "check")]}
SYMBOLS["Level5Opener"] = {"frames": 2, "looks": looks_of(260, 200, [
    (1, "closed", "hatch"), (2, "open", ("niche", "iron"))]),
    "children": [take(19, 60, 80, 140, 70, frames=2)]}
view("zoom7", {"name": "puz", "symbol": "so2", "at": [140, 150]},
     {"name": "opener", "symbol": "Level5Opener", "at": [760, 180]},
     use_target("hitstobj3", 140, 440, 200, 80, "power socket", "hole"))

# --- The symbol lock and its box in "zoom6" --------------------------------------------

SYMBOLS["L5Symbol"] = {"frames": 11, "looks": [
    {"frames": 1, "shapes": [k.hit_area(90, 110)] + wheel_face(90, 110, "blank", 20, lit=False)}] +
    [{"frames": f, "shapes": [k.hit_area(90, 110)] + wheel_face(90, 110, str(f), 36)}
     for f in range(2, 12)]}
SYMBOLS["so3"] = {"frames": 1, "look": [k.R(0, 0, 640, 170, k.TONES["iron"][2], radius=10),
                                        k.label("symbol lock: tap a symbol to turn it",
                                                [0, 4, 640, 30], 18)],
                  "children": [{"name": f"s{k}", "symbol": "L5Symbol",
                                "at": [15 + (k - 1) * 105, 45]} for k in range(1, 7)]}
SYMBOLS["Level5SymbolBox"] = {"frames": 3, "looks": looks_of(300, 200, [
    (1, "locked", "chest"), (2, "opening", "chest"), (3, "open", "openchest")]),
    "children": [take(20, 80, 80, 140, 70, frames=3)]}
view("zoom6", {"name": "so3", "symbol": "so3", "at": [60, 120]},
     {"name": "puz1", "symbol": "Level5SymbolBox", "at": [800, 330]})

# --- Pick-ups lying in the views -------------------------------------------------------


def pickup(n, x, y, w=140, h=70):
    return take(n, x, y, w, h)


# Views that show only what lies there are drawn round the thing it lies on (no taps).
for where, kind, tone in (("zoom5", "niche", "stone"), ("zoom10", "opening", "darkwood"),
                          ("zoom11", "opening", "darkwood")):
    ROOM.append({"name": "subject", "frames": where,
                 "look": k.draw(kind, 330, 90, 540, 460, tone)})
view("zoom5", pickup(4, 530, 280))
view("zoom8", pickup(12, 200, 380))
view("zoom10", pickup(11, 530, 280))

# --- The use target of "zoom17" with the clip bt ------------------------------------------

view("zoom17", {"name": "bt", "at": [420, 140],
                **inline_states(360, 220, ["a mouse trap, empty", "cheese in the trap"],
                                each=["trap", ["trap", ("cheese", 150, 110, 60, 40)]])},
     use_target("hitstobj7", 480, 400, 240, 90, "the trap", "trap"))

# The far view of "zoom8"'s item 12 and of the wheel lock of "zoom7" on the hub "bg2", in
# the strip between the view's name and its hotspots.
view("bg2", k.far("thing12", 740, 70, 120, 50, "plate"),
     {"name": "butt", "at": [380, 70],
      **inline_states(160, 50, ["", ""], each=[("control", "dark"), "control"])},
     {"name": "opener", "at": [560, 70],
      **inline_states(160, 50, ["", ""], each=["hatch", ("niche", "iron")])},
     *[{"name": f"s{k}", "at": [60 + (k - 1) * 100, 70], "symbol": "L5FarWheel"}
       for k in range(1, 4)])
SYMBOLS["L5FarWheel"] = {"frames": 21, "looks": [
    {"frames": 1, "shapes": wheel_face(90, 50, "start", 14, lit=False)}] + [
    {"frames": f, "shapes": wheel_face(90, 50, f"{f - 1}", 18)} for f in range(2, 22)]}

# --- The ending: the plates of "zoom21" and "zoom20", the figure and the exit clip ---------

SYMBOLS["Level5Plate21"] = {"frames": 3, "looks": looks_of(420, 260, [
    (1, "waiting for a handle", "stand"), (2, "turning...", "stand"),
    (3, "handle fitted", ["stand", ("handle", 150, 10, 120, 80)])]),
    "children": [use_target("hitstobj9", 110, 100, 200, 90, "handle socket", "hole",
                            frames=1)]}
view("zoom21", {"name": "plate", "symbol": "Level5Plate21", "at": [390, 150]})

SYMBOLS["Level5Plate20"] = {"frames": 7, "looks": looks_of(420, 260, [
    ([1, 2], "sunk in the floor", [("plate", 0, 180, 420, 80)]),
    (3, "raised, an empty slot", "plate")] + [
    (f, f"closing {f - 3} of 4", "plate") for f in range(4, 8)]),
    "children": [use_target("hitstobj10", 110, 100, 200, 90, "plate slot", "hole",
                            frames=3)]}
view("zoom20", {"name": "plate", "symbol": "Level5Plate20", "at": [150, 120]},
     {"name": "man", "at": [760, 100], "look": k.draw("figure", 0, 0, 260, 260) +
      k.state_tag("a stone figure", 260, 260, "bottom"),
      "children": [{"name": "m", "at": [80, 60],
                    **inline_states(100, 160, ["", ""], each=[
                        [k.E(22, 8, 20, 14, k.TONES["lamp"][1]),
                         k.E(58, 8, 20, 14, k.TONES["lamp"][1])],
                        [k.E(22, 8, 20, 14, k.TONES["dark"][2]),
                         k.E(58, 8, 20, 14, k.TONES["dark"][2])]])}]})

SYMBOLS["Level5Exit"] = {"frames": 20, "looks": looks_of(600, 400, [
    (1, "the way out opens...", "opendoor")] + [
    (f, f"walking out {f - 1} of 19", ["opendoor", ("figure", 300 - f * 10, 100 + f * 5,
                                                    120 - f * 4, 220 - f * 8)])
    for f in range(2, 21)])}
view("zoom22", {"name": "man", "symbol": "Level5Exit", "at": [300, 100]})


import clips  # noqa: E402  (the scene clips and the grid puzzle)
clips.add(SYMBOLS, view, ITEMS, pic)

# --- Room-wide children, in depth order --------------------------------------------------

ROOM.append(k.back_button("back_btn", frames=ALL))
ROOM.append({"name": "panel_stop_mc", "frames": ALL, "visible": False,
             "look": [{"rect": [0, 0, 1200, 700], "fill": "#00000060"}]})

# The close-ups of the examinable items, drawn around their origin and parked below the
# stage; opened they stand at (508, 316), clear of the storage bar and the arrows.
PW, PH = 840, 560


def panel(n, title, *children):
    s = {"look": k.panel_look(title[0].upper() + title[1:], PW, PH, -PW // 2, -PH // 2 - 10),
         "children": [k.close_button(f"close{n}_mc", PW // 2 - 130, -PH // 2, 120, 50)] +
         list(children)}
    SYMBOLS[f"L5Panel{n}"] = s
    ROOM.append({"name": f"panel{n}_mc", "symbol": f"L5Panel{n}", "frames": ALL,
                 "at": [508, 1500]})


def pickup_at(n, x, y, frames=None):
    return take(n, x, y, 160, 70, frames=frames)


def opening_box(name, frames, item, caption, tone):
    spans = [(1, f"{caption}: locked", ("chest", tone))]
    spans += [(f, f"opening {f - 1} of {frames - 1}", ("chest", tone)) for f in range(2, frames)]
    spans += [(frames, f"{caption}: open", ("openchest", tone))]
    SYMBOLS[name] = {"frames": frames, "looks": looks_of(360, 260, spans),
                     "children": [pickup_at(item, 100, 110, frames=frames)]}


opening_box("Level5Box10", 8, 10, "small box", "wood")
panel(1, "the screwdriver's box", {"name": "box", "symbol": "Level5Box10", "at": [-380, -200]},
      use_target("hitstobj11", 60, -100, 280, 100, "keyhole", "keyhole"))
opening_box("Level5Box3", 4, 3, "fuse box", "iron")
panel(2, "the fuse's box", {"name": "box", "symbol": "Level5Box3", "at": [-380, -200]},
      use_target("hitstobj12", 60, -100, 280, 100, "cog socket", "gear"))

# Close-up 3: the grid puzzle, item 6, a hotspot, then a box opened by counting 22 clicks.
SYMBOLS["Level5GridBox"] = {"frames": 2, "looks": looks_of(300, 200, [
    (1, "count box: shut", ("box", "purple")), (2, "count box: open", ("openchest", "purple"))]),
    "children": [pickup_at(18, 70, 90, frames=2)]}
SYMBOLS["Level5Counter"] = {"frames": 23, "looks": [
    {"frames": f, "shapes": [k.R(0, 0, 300, 200, k.TONES["dark"][2], radius=10),
                             k.label(f"counted: {f - 1} of 22", [0, 8, 300, 30], 20)]}
    for f in range(1, 24)],
    "children": [k.button("zs33", 50, 70, 200, 100, "tap to count", frames=[1, 22])]}
SYMBOLS["Level5GridContent"] = {"frames": 6, "children": [
    {"name": "so4", "symbol": "so4", "at": [0, 0], "frames": 1},
    pickup_at(6, 220, 150, frames=2),
    k.button("zs333", 200, 130, 200, 100, "open the loose panel", frames=4),
    {"name": "box", "symbol": "Level5GridBox", "at": [330, 120], "frames": 5},
    {"name": "counter", "symbol": "Level5Counter", "at": [0, 120], "frames": 5}]}
panel(3, "the grid box", {"name": "puz1", "symbol": "Level5GridContent", "at": [-320, -220]})

SCREWS = [("screw", 40, 40, 60, 60), ("screw", 400, 200, 60, 60)]
SYMBOLS["Level5Panel4Clip"] = {"frames": 3, "looks": looks_of(500, 300, [
    (1, "coin: two screws", ["coin"] + SCREWS), (2, "coin: one screw left", ["coin"] + SCREWS[1:]),
    (3, "coin: open", ("ring", "brass"))]),
    "children": [k.button("zs10", 150, 100, 200, 90, "turn screw 1", frames=1),
                 k.button("zs11", 150, 100, 200, 90, "turn screw 2", frames=2),
                 pickup_at(8, 170, 110, frames=3)]}
panel(4, "the coin", {"name": "coin", "symbol": "Level5Panel4Clip", "at": [-250, -180]})
panel(6, "the lamp", {"name": "lamp", "at": [-200, -150],
                      "look": k.draw("lamp", 0, 0, 400, 260) +
                      k.state_tag("an old oil lamp", 400, 300, "bottom")})


def clue(cls, hotspot, caption, revealed):
    SYMBOLS[cls] = {"frames": 2, "looks": [
        {"frames": 1, "shapes": k.draw("foldednote", 0, 0, 500, 300) +
         k.state_tag(caption, 500, 300)},
        {"frames": 2, "shapes": [k.R(0, 0, 500, 300, k.TONES["paper"][0], radius=6),
                                 k.label(revealed, [0, 100, 500, 80], 48, "#202020")]}],
        "children": [k.button(hotspot, 150, 110, 200, 90, "unfold the note", frames=1)]}


clue("Level5Clue8", "zs12", "a folded note", "wheels: 17")
panel(8, "the note", {"name": "clue", "symbol": "Level5Clue8", "at": [-250, -180]})
clue("Level5Clue9", "zs13", "a folded note", "8-6-8-6-8-6")
panel(9, "the old note", {"name": "clue", "symbol": "Level5Clue9", "at": [-250, -180]})

ROOM.append({"name": "stop_mc", "frames": ALL, "visible": False,
             "look": [{"rect": [0, 0, 1200, 700], "fill": "#00000060"}]})
slots = [k.bar_slot(j, 5 + (j - 1) * 86, 6, 80, 88) for j in range(1, 31)]

# Icons whose frames follow their item's state (the rest have one frame): from that frame on
# the icon shows this picture.
ICON_STATES = {1: {8: ("screwdriver", None)}, 2: {4: ("fuse", None)},
               3: {2: ("openchest", "purple"), 5: ("box", "iron")},
               4: {2: ("coin", None), 3: ("ring", "brass")}, 8: {2: ("note", None)},
               9: {2: ("note", None)}}


def icon(n):
    name = BAR_NAMES.get(n, ITEMS[n])
    kind, tone = pic(n)
    stages = ICON_STATES.get(n)
    c = {"name": f"obj{n}"}
    if not stages:
        c["look"] = k.item_look(kind, name, 80, 88, tone_name=tone)
        return c
    last = max(stages)
    looks = []
    for f in range(1, last + 1):
        kind, tone = stages.get(f, (kind, tone))
        looks.append({"frames": f, "shapes": k.item_look(kind, name, 80, 88, tone_name=tone)})
    c.update({"childFrames": last, "looks": looks})
    if n == 3:  # item 3's icon has a class and a box of its own
        SYMBOLS["Level5GridIcon"] = {"frames": last, "looks": looks, "children": [
            {"name": "box", "at": [50, 4], **inline_states(26, 26, ["", ""], each=[
                None, [k.R(2, 2, 22, 22, k.TONES["green"][1], radius=4),
                       k.L([7, 13, 19, 13], "#ffffff", 3), k.L([13, 7, 13, 19], "#ffffff", 3)]])}]}
        return {"name": "obj3", "symbol": "Level5GridIcon"}
    return c


def bar_item(n):
    return {"name": f"stobj{n}", "at": [5, -1000], "children": [icon(n)]}


ROOM.append({"name": "storagedevice", "at": [0, 600], "clip": [0, 0, 435, 100],
             "frames": ALL, "look": k.bar_look(435, 100),
             "children": slots + [bar_item(n) for n in range(1, 21)]})
# The page buttons and the covers that disable them, in the places of every room.
for name, direction, box_ in (("prev_inv", -1, k.PREV_PAGE_BOX), ("next_inv", 1, k.NEXT_PAGE_BOX)):
    ROOM.append({"name": name, "at": list(box_[:2]), "alpha": 0.5, "frames": ALL,
                 "look": k.page_button_look(direction, *box_[2:])})
for name, box_ in (("phit", k.PREV_PAGE_BOX), ("nhit", k.NEXT_PAGE_BOX)):
    ROOM.append({"name": name, "at": list(box_[:2]), "frames": ALL,
                 "look": k.page_cover_look(*box_[2:])})

SYMBOLS["level5"] = {"frames": len(VIEWS), "labels": LABELS,
                     "children": ROOM}

# The symbols whose code the room registers under their own names: each names its class.
for name, symbol in SYMBOLS.items():
    if name in ("level5", "so1", "so2", "so3", "so4") or name.startswith("Level5"):
        symbol.setdefault("class", name)


def main(argv):
    return write_or_check(argv, "level5", SYMBOLS)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
