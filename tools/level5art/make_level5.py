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
from artlib import PALETTE, box, rect, text, write_or_check  # noqa: E402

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
         8: "note 8", 9: "note 9", 11: "handle", 12: "plate", 13: "key", 14: "gear",
         5: "wire", 7: "crank", 10: "magnet", 15: "cheese", 16: "rag", 17: "bulb",
         18: "nail", 19: "cog", 20: "card"}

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
    "children": [box("thing19", 60, 80, 140, 70, f"take 19: {ITEMS[19]}", fill="#b8860b",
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
    "children": [box("thing20", 80, 80, 140, 70, f"take 20: {ITEMS[20]}", fill="#b8860b",
                     frames=3)]}
view("zoom6", {"name": "so3", "symbol": "so3", "at": [60, 120]},
     {"name": "puz1", "symbol": "Level5SymbolBox", "at": [800, 330]})

# --- Pick-ups lying in the views -------------------------------------------------------


def pickup(n, x, y, w=140, h=70):
    return box(f"thing{n}", x, y, w, h, f"take {n}: {ITEMS[n]}", fill="#b8860b")


view("zoom5", pickup(4, 530, 280))
view("zoom8", pickup(12, 200, 380))
view("zoom10", pickup(11, 530, 280))

import clips  # noqa: E402  (the scene clips and the grid puzzle)
clips.add(SYMBOLS, view, ITEMS)

# --- Room-wide children, in depth order --------------------------------------------------

ROOM.append(box("back_btn", 10, 10, 120, 50, "back", fill="#444c5c", frames=ALL))
ROOM.append({"name": "panel_stop_mc", "frames": ALL, "visible": False,
             "look": [rect(1200, 700, None, "#00000060")]})
ROOM.append({"name": "stop_mc", "frames": ALL, "visible": False,
             "look": [rect(1200, 700, None, "#00000060")]})
slots = [{"name": f"pos{k}", "look": [{"rect": [0, 0, 80, 88], "stroke": "#8090a0",
                                       "width": 2, "radius": 6, "hit": False}],
          "at": [5 + (k - 1) * 86, 6]} for k in range(1, 31)]


def bar_item(n):
    return {"name": f"stobj{n}", "at": [5, -1000],
            "children": [{"name": f"obj{n}", "look": [rect(80, 88, f"{n} {ITEMS[n]}",
                                                           "#6a5a2a", size=14)]}]}


ROOM.append({"name": "storagedevice", "at": [0, 600], "clip": [0, 0, 435, 100],
             "frames": ALL, "look": [rect(435, 100, None, "#1a1a24", hit=False)],
             "children": slots + [bar_item(n) for n in range(1, 21)]})
ROOM.append(box("prev_inv", 780, 610, 90, 80, "<  page", fill="#2a6f97", alpha=0.5,
                frames=ALL))
ROOM.append(box("next_inv", 1000, 610, 90, 80, "page  >", fill="#2a6f97", alpha=0.5,
                frames=ALL))
ROOM.append(box("phit", 780, 610, 90, 80, "", fill="#000000a0", frames=ALL))
ROOM.append(box("nhit", 1000, 610, 90, 80, "", fill="#000000a0", frames=ALL))

# The room's symbol is found by its name; it names its class once the game registers the
# room, so that the game's artwork check passes meanwhile.
SYMBOLS["level5"] = {"frames": len(VIEWS), "labels": LABELS,
                     "children": ROOM}


def main(argv):
    return write_or_check(argv, "level5", SYMBOLS)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
