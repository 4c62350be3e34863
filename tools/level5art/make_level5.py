#!/usr/bin/env python3
"""Writes assets/rooms/level5.json, the artwork of the level 5 room: its 21 views, the
storage bar, the hub hotspots and the back button, drawn as captioned schematic shapes.

    make_level5.py [OUT]          writes the artwork (default: the checked-in file)
    make_level5.py --check FILE   exits 1 when FILE differs from what would be written
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "roomart"))
from artlib import PALETTE, box, picture, rect, states, text, write_or_check  # noqa: E402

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


def inline_states(w, h, captions, **kw):
    """A state symbol drawn inline in a child: its frame count is the child's own."""
    s = states(w, h, captions, **kw)
    s["childFrames"] = s.pop("frames")
    return s


SYMBOLS = {}
ROOM = []  # the room's timeline children


def view(label, *children):
    for c in children:
        c.setdefault("frames", label)
        ROOM.append(c)


# --- Backdrops: each view names itself ---------------------------------------------------

for i, (label, title) in enumerate(VIEWS):
    ROOM.append({"name": f"backdrop_{label}", "frames": label,
                 "look": [rect(1200, VIEW_H, None, PALETTE[i % len(PALETTE)], hit=False),
                          text(title, [300, 12, 600, 40], 30)]})

# --- Hotspots of the views ---------------------------------------------------------------

HUB = [("zoom4", "floor corner"), ("zoom6", "drawer"), ("zoom7", "wheel lock"),
       ("zoom8", "cabinet wall"), ("zoom13", "pedestal"), ("zoom14", "rat hole"),
       ("zoom15", "shelf wall"), ("zoom19", "power box")]
for n, (label, caption) in enumerate(HUB, start=1):
    x = 60 + ((n - 1) % 4) * 280
    y = 140 + ((n - 1) // 4) * 220
    view("bg2", box(f"hit{n}", x, y, 240, 150, caption, fill="#2a6f97"))

view("bg1", box("zss1", 480, 150, 240, 300, "tile door", fill="#2a6f97"))
view("zoom8", box("zss4", 820, 380, 200, 100, "key hole", fill="#2a6f97"))
view("zoom15", box("zss9", 80, 160, 240, 160, "switch", fill="#2a6f97"),
     box("zss10", 480, 160, 240, 160, "shelf", fill="#2a6f97"),
     box("zss11", 880, 160, 240, 160, "box", fill="#2a6f97"))
view("zoom20", box("zss12", 480, 380, 240, 120, "plate stand", fill="#2a6f97"))

# --- The tile door of "zoom3" ----------------------------------------------------------

TILE = 70


def tile_look(k):
    return {"frames": k, "shapes": [rect(TILE - 4, TILE - 4, str(k), PALETTE[k % len(PALETTE)],
                                         size=24)]}


SYMBOLS["L5Tile"] = {"frames": 20, "looks": [tile_look(k) for k in range(1, 21)]}
SYMBOLS["L5DealButton"] = {"frames": 2, "looks": [
    {"frames": 1, "shapes": [rect(160, 60, "deal tiles", "#2a6f97", size=20)]},
    {"frames": 2, "shapes": [rect(160, 60, "deal again", "#1f4f6f", size=20)]}]}
# Tiles are bound by name: the class of each symbol is its name once the room is registered.
SYMBOLS["so1"] = {"frames": 1, "look": [rect(5 * TILE + 10, 4 * TILE + 90, None, "#20202a",
                                                 hit=False),
                                            text("put the picture together", [0, 4, 5 * TILE + 10, 30],
                                                 18)],
                  "children": [{"name": "butt", "symbol": "L5DealButton",
                                "at": [(5 * TILE + 10 - 160) // 2, 4 * TILE + 46]}] +
                  [{"name": f"s{k}", "symbol": "L5Tile",
                    "at": [5 + ((k - 1) % 5) * TILE, 40 + ((k - 1) // 5) * TILE]}
                   for k in range(1, 21)]}
SYMBOLS["Level5Door"] = {"frames": 3, "looks": [
    {"frames": [1, 2], "shapes": [rect(420, 520, None, "#5a3a1a", hit=False),
                                  text("closed door", [0, 480, 420, 36], 22)]},
    {"frames": 3, "shapes": [rect(420, 520, None, "#101010", hit=False),
                             text("open door", [0, 480, 420, 36], 22)]}],
    "children": [{"name": "so1", "symbol": "so1", "at": [25, 40], "frames": 1},
                 box("zss6", 60, 40, 300, 400, "doorway: go through", fill="#2a6f97",
                     frames=3)]}
view("zoom3", {"name": "puzz", "symbol": "Level5Door", "at": [390, 60]})

# --- The wheel lock of "zoom7" ---------------------------------------------------------

SYMBOLS["L5Wheel"] = {"frames": 21, "looks": [
    {"frames": 1, "shapes": [rect(90, 110, "start", "#303040", hit=False, size=22)]}] + [
    {"frames": f, "shapes": [rect(90, 110, str(f - 1), PALETTE[f % len(PALETTE)], hit=False,
                                  size=40)]} for f in range(2, 22)]}
SYMBOLS["Level5StepButton"] = {"frames": 3, "looks": [
    {"frames": 1, "shapes": [rect(150, 60, "turn (no power)", "#404040", size=16)]},
    {"frames": 2, "shapes": [rect(150, 60, "turn wheels", "#2a6f97", size=18)]},
    {"frames": 3, "shapes": [rect(150, 60, "turning...", "#1f4f6f", size=18)]}]}
SYMBOLS["so2"] = {"frames": 1, "look": [rect(420, 260, None, "#20202a", hit=False),
                                        text("wheel lock", [0, 4, 420, 30], 20)],
                  "children": [{"name": f"s{k}", "symbol": "L5Wheel", "at": [45 + (k - 1) * 115, 40]}
                               for k in range(1, 4)] +
                  [{"name": "butt", "symbol": "Level5StepButton", "at": [40, 180]},
                   box("butt1", 230, 180, 150, 60, "check", fill="#2a6f97")]}
SYMBOLS["Level5Opener"] = {"frames": 2, "looks": [
    {"frames": 1, "shapes": [rect(260, 200, "opener: closed", "#5a3a1a", hit=False)]},
    {"frames": 2, "shapes": [rect(260, 200, None, "#101010", hit=False),
                             text("opener: open", [0, 4, 260, 30], 18)]}],
    "children": [box("thing19", 60, 80, 140, 70, ITEMS[19], fill="#b8860b",
                     frames=2)]}
view("zoom7", {"name": "puz", "symbol": "so2", "at": [140, 150]},
     {"name": "opener", "symbol": "Level5Opener", "at": [760, 180]},
     box("hitstobj3", 140, 440, 200, 80, "power socket", fill="#8c3b1f"))

# --- The symbol lock and its box in "zoom6" --------------------------------------------

SYMBOLS["L5Symbol"] = {"frames": 11, "looks": [
    {"frames": 1, "shapes": [rect(90, 110, "blank", "#303040", size=20)]}] + [
    {"frames": f, "shapes": [rect(90, 110, str(f), PALETTE[f % len(PALETTE)], size=40)]}
    for f in range(2, 12)]}
SYMBOLS["so3"] = {"frames": 1, "look": [rect(640, 170, None, "#20202a", hit=False),
                                        text("symbol lock: tap a symbol to turn it",
                                             [0, 4, 640, 30], 18)],
                  "children": [{"name": f"s{k}", "symbol": "L5Symbol",
                                "at": [15 + (k - 1) * 105, 45]} for k in range(1, 7)]}
SYMBOLS["Level5SymbolBox"] = {"frames": 3, "looks": [
    {"frames": 1, "shapes": [rect(300, 200, "box: locked", "#5a3a1a", hit=False)]},
    {"frames": 2, "shapes": [rect(300, 200, "box: opening", "#7a5a2a", hit=False)]},
    {"frames": 3, "shapes": [rect(300, 200, None, "#101010", hit=False),
                             text("box: open", [0, 4, 300, 30], 18)]}],
    "children": [box("thing20", 80, 80, 140, 70, ITEMS[20], fill="#b8860b",
                     frames=3)]}
view("zoom6", {"name": "so3", "symbol": "so3", "at": [60, 120]},
     {"name": "puz1", "symbol": "Level5SymbolBox", "at": [800, 330]})

# --- Pick-ups lying in the views -------------------------------------------------------


def pickup(n, x, y, w=140, h=70):
    return box(f"thing{n}", x, y, w, h, ITEMS[n], fill="#b8860b")


view("zoom5", pickup(4, 530, 280))
view("zoom8", pickup(12, 200, 380))
view("zoom10", pickup(11, 530, 280))

# --- The use target of "zoom17" with the clip bt ------------------------------------------

view("zoom17", {"name": "bt", "at": [420, 140],
                **inline_states(360, 220, ["shelf: a mouse trap, empty", "shelf: cheese in the trap"])},
     box("hitstobj7", 480, 400, 240, 90, "the trap: use an item", fill="#8c3b1f"))

# The far view of "zoom8"'s item 12 and of the wheel lock of "zoom7" on the hub "bg2", in
# the strip between the view's name and its hotspots.
view("bg2", picture("thing12", 740, 70, 120, 50, "plate"),
     {"name": "butt", "at": [380, 70],
      **inline_states(160, 50, ["turn (no power)", "turn (ready)"], size=14)},
     {"name": "opener", "at": [560, 70],
      **inline_states(160, 50, ["opener shut", "opener open"], size=14)},
     *[{"name": f"s{k}", "at": [60 + (k - 1) * 100, 70], "symbol": "L5FarWheel"}
       for k in range(1, 4)])
SYMBOLS["L5FarWheel"] = {"frames": 21, "looks": [
    {"frames": 1, "shapes": [rect(90, 50, "start", "#303040", hit=False, size=14)]}] + [
    {"frames": f, "shapes": [rect(90, 50, f"{f - 1}", PALETTE[f % len(PALETTE)], hit=False,
                                  size=18)]} for f in range(2, 22)]}

# --- The ending: the plates of "zoom21" and "zoom20", the figure and the exit clip ---------

SYMBOLS["Level5Plate21"] = {"frames": 3, "looks": [
    {"frames": 1, "shapes": [rect(420, 260, None, "#5a3a1a", hit=False),
                             text("plate stand: waiting for a handle", [0, 8, 420, 30], 18)]},
    {"frames": 2, "shapes": [rect(420, 260, "plate stand: turning...", "#7a5a2a", hit=False)]},
    {"frames": 3, "shapes": [rect(420, 260, "plate stand: handle fitted", "#2f6b3f",
                                  hit=False)]}],
    "children": [box("hitstobj9", 110, 100, 200, 90, "socket: use an item", fill="#8c3b1f",
                     frames=1)]}
view("zoom21", {"name": "plate", "symbol": "Level5Plate21", "at": [390, 150]})

SYMBOLS["Level5Plate20"] = {"frames": 7, "looks": [
    {"frames": [1, 2], "shapes": [rect(420, 260, "plate: sunk in the floor", "#5a3a1a",
                                       hit=False)]},
    {"frames": 3, "shapes": [rect(420, 260, None, "#7a5a2a", hit=False),
                             text("plate: raised, an empty slot", [0, 8, 420, 30], 18)]}] + [
    {"frames": f, "shapes": [rect(420, 260, f"plate closing {f - 3}/4", PALETTE[f], hit=False)]}
    for f in range(4, 8)],
    "children": [box("hitstobj10", 110, 100, 200, 90, "slot: use an item", fill="#8c3b1f",
                     frames=3)]}
view("zoom20", {"name": "plate", "symbol": "Level5Plate20", "at": [150, 120]},
     {"name": "man", "at": [760, 100], "look": [rect(260, 260, None, "#303040", hit=False),
                                                 text("a stone figure", [0, 8, 260, 30], 18)],
      "children": [{"name": "m", "at": [80, 60],
                    **inline_states(100, 160, ["figure's eyes: lit", "figure's eyes: dark"],
                             size=14)}]})

SYMBOLS["Level5Exit"] = {"frames": 20, "looks": [
    {"frames": 1, "shapes": [rect(600, 400, "the way out opens...", "#303040", hit=False)]}] + [
    {"frames": f, "shapes": [rect(600, 400, f"walking out {f - 1}/19",
                                  PALETTE[f % len(PALETTE)], hit=False)]} for f in range(2, 21)]}
view("zoom22", {"name": "man", "symbol": "Level5Exit", "at": [300, 100]})


import clips  # noqa: E402  (the scene clips and the grid puzzle)
clips.add(SYMBOLS, view, ITEMS)

# --- Room-wide children, in depth order --------------------------------------------------

ROOM.append(box("back_btn", 10, 10, 120, 50, "back", fill="#444c5c", frames=ALL))
ROOM.append({"name": "panel_stop_mc", "frames": ALL, "visible": False,
             "look": [rect(1200, 700, None, "#00000060")]})

# The close-ups of the examinable items, drawn around their origin and parked below the
# stage; opened they stand at (508, 316), clear of the storage bar and the arrows.
PW, PH = 840, 560


def panel(k, title, *children):
    s = {"look": [rect(PW, PH, None, "#23232e", hit=True, x=-PW // 2, y=-PH // 2 - 10),
                  text(title[0].upper() + title[1:], [-PW // 2, -PH // 2, PW, 34], 22)],
         "children": [box(f"close{k}_mc", PW // 2 - 130, -PH // 2, 120, 50, "close",
                          fill="#444c5c")] + list(children)}
    SYMBOLS[f"L5Panel{k}"] = s
    ROOM.append({"name": f"panel{k}_mc", "symbol": f"L5Panel{k}", "frames": ALL,
                 "at": [508, 1500]})


def pickup_at(n, x, y, frames=None):
    return box(f"thing{n}", x, y, 160, 70, ITEMS[n], fill="#b8860b", frames=frames)


def opening_box(name, frames, item, caption):
    looks = [{"frames": 1, "shapes": [rect(360, 260, f"{caption}: locked", "#5a3a1a",
                                           hit=False)]}]
    looks += [{"frames": f, "shapes": [rect(360, 260, f"{caption}: opening {f - 1}/{frames - 1}",
                                            PALETTE[f % len(PALETTE)], hit=False)]}
              for f in range(2, frames)]
    looks += [{"frames": frames, "shapes": [rect(360, 260, None, "#101010", hit=False),
                                            text(f"{caption}: open", [0, 8, 360, 30], 18)]}]
    SYMBOLS[name] = {"frames": frames, "looks": looks,
                     "children": [pickup_at(item, 100, 110, frames=frames)]}


opening_box("Level5Box10", 8, 10, "small box")
panel(1, "the screwdriver's box", {"name": "box", "symbol": "Level5Box10", "at": [-380, -200]},
      box("hitstobj11", 60, -100, 280, 100, "keyhole: use an item", fill="#8c3b1f"))
opening_box("Level5Box3", 4, 3, "fuse box")
panel(2, "the fuse's box", {"name": "box", "symbol": "Level5Box3", "at": [-380, -200]},
      box("hitstobj12", 60, -100, 280, 100, "cog socket: use an item", fill="#8c3b1f"))

# Close-up 3: the grid puzzle, item 6, a hotspot, then a box opened by counting 22 clicks.
SYMBOLS.setdefault("so4", {"look": [rect(600, 380, "grid puzzle (stand-in)", "#303040",
                                         hit=False)]})
SYMBOLS["Level5GridBox"] = {"frames": 2, "looks": [
    {"frames": 1, "shapes": [rect(300, 200, "count box: shut", "#5a3a1a", hit=False)]},
    {"frames": 2, "shapes": [rect(300, 200, None, "#101010", hit=False),
                             text("count box: open", [0, 8, 300, 30], 18)]}],
    "children": [pickup_at(18, 70, 90, frames=2)]}
SYMBOLS["Level5Counter"] = {"frames": 23, "looks": [
    {"frames": f, "shapes": [rect(300, 200, None, "#2f5f6b", hit=False),
                             text(f"counted: {f - 1} of 22", [0, 8, 300, 30], 20)]}
    for f in range(1, 24)],
    "children": [box("zs33", 50, 70, 200, 100, "tap to count", fill="#2a6f97",
                     frames=[1, 22])]}
SYMBOLS["Level5GridContent"] = {"frames": 6, "children": [
    {"name": "so4", "symbol": "so4", "at": [0, 0], "frames": 1},
    pickup_at(6, 220, 150, frames=2),
    box("zs333", 200, 130, 200, 100, "a loose panel: open it", fill="#2a6f97", frames=4),
    {"name": "box", "symbol": "Level5GridBox", "at": [330, 120], "frames": 5},
    {"name": "counter", "symbol": "Level5Counter", "at": [0, 120], "frames": 5}]}
panel(3, "the grid box", {"name": "puz1", "symbol": "Level5GridContent", "at": [-320, -220]})

SYMBOLS["Level5Panel4Clip"] = {"frames": 3, "looks": [
    {"frames": 1, "shapes": [rect(500, 300, None, "#5a3a1a", hit=False),
                             text("coin: two screws", [0, 8, 500, 30], 18)]},
    {"frames": 2, "shapes": [rect(500, 300, None, "#7a5a2a", hit=False),
                             text("coin: one screw left", [0, 8, 500, 30], 18)]},
    {"frames": 3, "shapes": [rect(500, 300, None, "#101010", hit=False),
                             text("coin: open", [0, 8, 500, 30], 18)]}],
    "children": [box("zs10", 150, 100, 200, 90, "turn screw 1", fill="#2a6f97", frames=1),
                 box("zs11", 150, 100, 200, 90, "turn screw 2", fill="#2a6f97", frames=2),
                 pickup_at(8, 170, 110, frames=3)]}
panel(4, "the coin", {"name": "coin", "symbol": "Level5Panel4Clip", "at": [-250, -180]})
panel(6, "the lamp", picture("lamp", -200, -150, 400, 300, "an old oil lamp"))


def clue(cls, hotspot, caption, revealed):
    SYMBOLS[cls] = {"frames": 2, "looks": [
        {"frames": 1, "shapes": [rect(500, 300, None, "#5f6b2f", hit=False),
                                 text(caption, [0, 8, 500, 30], 18)]},
        {"frames": 2, "shapes": [rect(500, 300, None, "#f0e8c8", hit=False),
                                 text(revealed, [0, 100, 500, 80], 48, colour="#202020")]}],
        "children": [box(hotspot, 150, 110, 200, 90, "unfold the note", fill="#2a6f97",
                         frames=1)]}


clue("Level5Clue8", "zs12", "a folded note", "wheels: 17")
panel(8, "the note", {"name": "clue", "symbol": "Level5Clue8", "at": [-250, -180]})
clue("Level5Clue9", "zs13", "a folded note", "8-6-8-6-8-6")
panel(9, "the old note", {"name": "clue", "symbol": "Level5Clue9", "at": [-250, -180]})

ROOM.append({"name": "stop_mc", "frames": ALL, "visible": False,
             "look": [rect(1200, 700, None, "#00000060")]})
slots = [{"name": f"pos{k}", "look": [{"rect": [0, 0, 80, 88], "stroke": "#8090a0",
                                       "width": 2, "radius": 6, "hit": False}],
          "at": [5 + (k - 1) * 86, 6]} for k in range(1, 31)]

# Icons whose frames follow their item's state (the rest have one frame).
ICON_STATES = {1: {8: "box open"}, 2: {4: "box open"}, 3: {2: "grid solved", 4: "lamp out",
                                                            5: "count box"},
               4: {2: "one screw", 3: "open"}, 8: {2: "read"}, 9: {2: "read"}}


def icon(n):
    base = ITEMS[n]
    stages = ICON_STATES.get(n)
    c = {"name": f"obj{n}"}
    if not stages:
        c["look"] = [rect(80, 88, base, "#6a5a2a", size=14)]
        return c
    last = max(stages)
    caption = base
    looks = []
    for f in range(1, last + 1):
        caption = stages[f] if f in stages else caption
        looks.append({"frames": f, "shapes": [rect(80, 88, caption, PALETTE[f % len(PALETTE)],
                                                   size=14)]})
    c.update({"childFrames": last, "looks": looks})
    if n == 3:  # item 3's icon has a class and a box of its own
        SYMBOLS["Level5GridIcon"] = {"frames": last, "looks": looks, "children": [
            {"name": "box", "at": [50, 4], **inline_states(26, 26, ["", "+"], size=12)}]}
        return {"name": "obj3", "symbol": "Level5GridIcon"}
    return c


def bar_item(n):
    return {"name": f"stobj{n}", "at": [5, -1000], "children": [icon(n)]}


ROOM.append({"name": "storagedevice", "at": [0, 600], "clip": [0, 0, 435, 100],
             "frames": ALL, "look": [rect(435, 100, None, "#1a1a24", hit=False)],
             "children": slots + [bar_item(n) for n in range(1, 21)]})
ROOM.append(box("prev_inv", 780, 610, 90, 80, "<  page", fill="#2a6f97", alpha=0.5,
                frames=ALL))
ROOM.append(box("next_inv", 1000, 610, 90, 80, "page  >", fill="#2a6f97", alpha=0.5,
                frames=ALL))
ROOM.append(box("phit", 780, 610, 90, 80, "", fill="#000000a0", frames=ALL))
ROOM.append(box("nhit", 1000, 610, 90, 80, "", fill="#000000a0", frames=ALL))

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
