#!/usr/bin/env python3
"""Writes assets/rooms/level4.json, the artwork of the level 4 room: its two hubs and
close-up views, the inventory bar and the close-up panels, drawn as captioned schematic
shapes.

    make_level4.py [OUT]          writes the artwork (default: the checked-in file)
    make_level4.py --check FILE   exits 1 when FILE differs from what would be written
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "roomart"))
from artlib import PALETTE, box, picture, place, rect, text, write_or_check  # noqa: E402

VIEW_H = 595  # the views end above the inventory bar

VIEWS = [("bg1", "Workshop"), ("z1", "Bedroom")] + [(f"z{n}", None) for n in range(2, 47)]
TITLES = {
    "z2": "Tile puzzle 1", "z3": "Tile puzzle 2", "z5": "Shelf", "z6": "Box machine",
    "z8": "Box corner", "z9": "Ball rack", "z10": "Ball clue", "z11": "Gear 1",
    "z12": "Gear 2", "z13": "Bedside table", "z14": "Wardrobe", "z15": "Big boat",
    "z16": "Small boat", "z17": "In the small boat", "z18": "Hole", "z21": "Third boat",
    "z22": "Ball puzzle", "z23": "Drawers", "z24": "Card puzzle", "z25": "Card board",
    "z26": "Rope", "z29": "Fish tank", "z30": "Letter lock", "z31": "Door",
    "z32": "Key door lock", "z33": "Key door", "z34": "Behind the key door",
    "z36": "Cradle", "z37": "First bed", "z38": "Second bed", "z39": "Fan",
    "z40": "Fan motor", "z42": "Bed corner", "z43": "Fan top", "z45": "Tool box",
    "z46": "Door lock"}
LABELS = {label: i + 2 for i, (label, _) in enumerate(VIEWS)}

BG1ARRAY = ["", "z2", "z3", "z29", "z31", "z18", "z6", "z5", "z45", "z23", "z8", "z33",
            "z13", "z37", "z38", "z14", "z21", "z26", "z16", "z15", "z39", "z42"]

SYMBOLS = {}
ROOM = []


def title(label):
    if label in ("bg1", "z1"):
        return dict(VIEWS)[label]
    return TITLES.get(label, "")


def pickup(n, x, y):
    return box(f"stobj{n}", x, y, 110, 56, f"{n}: item {n}", fill="#b8860b")


def target(name, x, y, caption, w=200):
    return box(name, x, y, w, 70, caption, fill="#8c3b1f")


def spot(name, x, y, caption):
    return box(name, x, y, 200, 70, caption, fill="#1f5a8c")


def view(label, *children):
    for c in children:
        c.setdefault("frames", label)
        ROOM.append(c)


# --- The views -------------------------------------------------------------------------------

for label, _ in VIEWS:
    t = title(label)
    if not t:
        continue  # labels nothing reaches stay empty frames
    ROOM.append({"name": f"view_{label}", "frames": label,
                 "look": [{"rect": [0, 0, 1200, VIEW_H],
                           "fill": PALETTE[LABELS[label] % 12] + "60", "hit": False},
                          text(f"{t}  ({label})", [300, 8, 600, 40], 28)]})


def hub_buttons(first, last):
    out = []
    for i, n in enumerate(range(first, last + 1)):
        out.append(box(f"hit{n}", 15 + (i % 4) * 165, 70 + (i // 4) * 90, 155, 76,
                       title(BG1ARRAY[n]), fill="#2a6f97"))
    return out


# --- Tile puzzles and their hub thumbnails ---------------------------------------------------


def tile_faces(w, h, size):
    return {"frames": 8,
            "looks": [{"frames": f, "shapes": [rect(w, h, str(f), PALETTE[f % len(PALETTE)],
                                                    hit=True, size=size)]}
                      for f in range(1, 9)]}


SYMBOLS["L4Tile"] = tile_faces(100, 100, 40)
SYMBOLS["L4Thumb"] = tile_faces(30, 30, 16)
for name, first, reset in [("puzzled5", 1, "reset_btn"), ("puzzled4", 9, "reset_btn1")]:
    SYMBOLS[name] = {"children": [place(f"f{first + k}", "L4Tile", 20 + k * 115, 0)
                                  for k in range(8)] +
                     [box(reset, 400, 140, 160, 60, "reset tiles", fill="#8c1f1f")]}


def thumbnail(name, first, x, y, caption):
    return {"name": name, "at": [x, y],
            "look": [rect(290, 60, None, "#202830", hit=False),
                     text(caption, [0, -24, 290, 22], 16)],
            "children": [place(f"f{first + k}", "L4Thumb", 5 + k * 35, 15) for k in range(8)]}


view("bg1", *hub_buttons(1, 10), thumbnail("fish1", 1, 700, 100, "tiles 1"),
     thumbnail("fish2", 9, 700, 220, "tiles 2"))
view("z1", *hub_buttons(11, 21))
view("z2", place("puzzled5", "puzzled5", 120, 200))
view("z3", place("puzzled4", "puzzled4", 120, 200))
view("z5", pickup(24, 545, 250))
view("z6", spot("n_hit1", 60, 120, "box corner"), target("steel_hit", 60, 250, "steel slot"),
     place("box_mc", "L4BoxMachine", 420, 120))
view("z8", pickup(30, 545, 250))
view("z9", target("stl_hit", 120, 250, "ball rack"))
view("z11", pickup(1, 545, 250))
view("z12", pickup(3, 545, 250))
view("z13", pickup(19, 545, 250))
view("z14", pickup(15, 545, 250))
view("z16", spot("boad_hitt", 120, 250, "climb in"))
view("z18", target("hole_hit", 120, 250, "the hole"))
view("z21", target("b_hit", 120, 250, "boat's hook"))
view("z23", spot("pzhit1", 120, 250, "first drawer"), spot("pzhit2", 420, 250, "second drawer"))
view("z25", spot("card_hit", 120, 400, "card puzzle"),
     *[target(f"cad{s}", 120 + (s - 1) * 160, 150, f"card slot {s}", w=150)
       for s in range(1, 7)])
view("z26", target("b2_hit", 120, 250, "rope hook"))
view("z29", spot("fish_hit", 120, 250, "tank lock"))
view("z31", spot("k_hit", 120, 250, "door lock"))
view("z32", target("ky_hit", 120, 250, "key hole"))
view("z33", spot("keydoor_hit", 120, 250, "key door lock"))
view("z34", pickup(21, 400, 250), pickup(22, 650, 250))
view("z37", pickup(16, 650, 250), target("bedhit1", 120, 250, "first bed"))
view("z38", pickup(16, 650, 250), target("bedhit2", 120, 250, "second bed"))
view("z39", target("fan_hit", 120, 250, "fan socket"))
view("z40", target("fan_hit3", 120, 250, "fan motor"))
view("z42", pickup(16, 545, 250))
view("z43", pickup(18, 545, 250))
view("z45", pickup(23, 545, 250))
view("z46", target("key_hit", 120, 250, "door key hole"))

# --- Room-wide children, in depth order ----------------------------------------------------------

last = VIEWS[-1][0]
ROOM.append(box("back_btn", 10, 10, 120, 50, "back", fill="#444c5c", frames=["z1", last]))
ROOM.append({"name": "stop_panel", "at": [0, 0], "visible": False,
             "look": [rect(1200, VIEW_H, None, "#00000060")]})
slots = [{"name": f"pos{k}", "look": [{"rect": [0, 0, 80, 88], "stroke": "#8090a0",
                                       "width": 2, "radius": 6, "hit": False}],
          "at": [5 + (k - 1) * 86, 6]} for k in range(1, 31)]


SYMBOLS["L4Icon32"] = {"frames": 2, "looks": [
    {"frames": 1, "shapes": [rect(80, 88, "32 note", "#6a5a2a", size=13)]},
    {"frames": 2, "shapes": [rect(80, 88, "32 note (read)", "#8a7a3a", size=13)]}]}
SYMBOLS["L4Note32"] = {"frames": 2, "looks": [
    {"frames": 1, "shapes": [rect(300, 200, "folded note", "#e0d8b0", hit=False, size=20)]},
    {"frames": 2, "shapes": [rect(520, 200, None, "#e0d8b0", hit=False),
                             text("tiles 1: 8 5 6 3 4 7 2 1", [10, 40, 500, 40], 26, "#202020"),
                             text("tiles 2: 7 5 8 1 6 4 3 2", [10, 110, 500, 40], 26,
                                  "#202020")]}],
    "children": [box("unfold", 50, 130, 200, 50, "unfold", fill="#1f5a8c", frames=1)]}


SYMBOLS["L4Icon24"] = {"frames": 2, "looks": [
    {"frames": 1, "shapes": [rect(80, 88, "24 box", "#6a5a2a", size=13)]},
    {"frames": 2, "shapes": [rect(80, 88, "24 box (open)", "#8a7a3a", size=13)]}]}
SYMBOLS["L4Box24"] = {"frames": 2, "looks": [
    {"frames": 1, "shapes": [rect(300, 200, "small box: lid shut", "#7a4b2b", hit=False)]},
    {"frames": 2, "shapes": [rect(300, 200, "small box: open", "#2f6b3f", hit=False)]}],
    "children": [box("stobj31", 90, 70, 120, 56, "31: steel bar", fill="#b8860b", frames=2)]}
SYMBOLS["L4BoxMachine"] = {"frames": 7, "looks": [
    {"frames": f, "shapes": [rect(420, 260, c, PALETTE[f % 12], hit=False)]}
    for f, c in enumerate(["box machine: slot empty", "box machine: lit",
                           "box: steel bar in", "box: opening", "box: opening",
                           "box: opening", "box: open"], start=1)]}


def panel(k, item, title, kids):
    return {"name": f"panel{k}", "at": [537.2, 1289.9],
            "look": [rect(600, 460, None, "#1a2330", x=-300, y=-230),
                     text(f"Close-up: {title} (item {item})", [-290, -222, 440, 36], 22,
                          align="left")],
            "children": [box(f"close{k}", 200, -224, 90, 44, "close", fill="#8c1f1f")] + kids}


def bar_item(n):
    c = {"name": f"obj{n}", "at": [5, -1000], "look": [rect(80, 88, f"{n} item", "#6a5a2a",
                                                            size=13)]}
    if n in (24, 32):
        c = {"name": f"obj{n}", "symbol": f"L4Icon{n}", "at": [5, -1000]}
    if n == 14:
        c["children"] = [{"name": "txt", "text": {"box": [0, 0, 30, 24], "value": "0",
                                                    "size": 18, "colour": "#ffe080",
                                                    "align": "centre"}, "at": [48, 60]}]
    if n == 6:
        c["children"] = [{"name": "txt1", "text": {"box": [0, 0, 30, 24], "value": "0",
                                                     "size": 18, "colour": "#ffe080",
                                                     "align": "centre"}, "at": [48, 60]}]
    return c


ROOM.append({"name": "inventory", "at": [0, 600], "clip": [0, 0, 435, 100],
             "look": [rect(435, 100, None, "#1a1a24", hit=False)],
             "children": slots + [bar_item(n) for n in range(1, 33)]})
ROOM.append(box("prev_inv", 780, 610, 90, 80, "<  page", fill="#2a6f97", alpha=0.5))
ROOM.append(box("next_inv", 1000, 610, 90, 80, "page  >", fill="#2a6f97", alpha=0.5))
ROOM.append(box("prev_hit", 780, 610, 90, 80, "", fill="#000000a0"))
ROOM.append(box("next_hit", 1000, 610, 90, 80, "", fill="#000000a0"))
ROOM.append(panel(8, 24, "small box", [place("obj24", "L4Box24", -260, -150),
                                        target("laddle_hit", 60, 80, "pry the lid")]))
ROOM.append(panel(9, 32, "note", [place("obj32", "L4Note32", -260, -150)]))

# The room's symbol is found by its name; it names its class once the game registers the
# room, so that the game's artwork check passes meanwhile.
SYMBOLS["level4"] = {"autoplay": True, "frames": len(VIEWS) + 1,
                     "labels": LABELS, "children": ROOM}


def main(argv):
    return write_or_check(argv, "level4", SYMBOLS)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
