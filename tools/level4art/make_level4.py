#!/usr/bin/env python3
"""Writes assets/rooms/level4.json, the artwork of the level 4 room: its two hubs and
close-up views, the inventory bar and the close-up panels, drawn as captioned schematic
shapes.

    make_level4.py [OUT]          writes the artwork (default: the checked-in file)
    make_level4.py --check FILE   exits 1 when FILE differs from what would be written
"""
import os
import re
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "roomart"))
from artlib import PALETTE, box, picture, place, rect, text, write_or_check  # noqa: E402
import clips_a  # noqa: E402
import clips_b  # noqa: E402
import puzzles  # noqa: E402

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

# What each item is, for its captions in the views and the bar.
ITEMS = {1: "switch", 2: "small key", 3: "door key", 4: "locked box", 5: "box key",
         6: "cotton", 7: "card", 8: "card", 9: "card", 10: "card", 11: "card", 12: "card",
         13: "knife", 14: "rope", 15: "boat hook", 16: "fan blade", 17: "net pole",
         18: "last note", 19: "light bulb", 20: "note", 21: "note", 22: "battery",
         23: "steel ball", 24: "small box", 25: "fishing rod", 26: "hook", 27: "magnet",
         28: "pulley", 29: "bottle", 30: "screwdriver", 31: "steel bar", 32: "tile note"}

SYMBOLS = {}
ROOM = []


def title(label):
    if label in ("bg1", "z1"):
        return dict(VIEWS)[label]
    return TITLES.get(label, "")


def caption(n):
    return f"{n}: {ITEMS[n]}"


def pickup(n, x, y, frames=None):
    return box(f"stobj{n}", x, y, 110, 56, caption(n), fill="#b8860b", frames=frames)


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


def item_picture(n, x, y):
    """A picture of an item lying in a far view: it takes no taps."""
    return picture(f"stobj{n}", x, y, 110, 56, caption(n), fill="#8a6a1b")


view("z1", *hub_buttons(11, 21), *[item_picture(n, 700 + i * 125, 520)
                                   for i, n in enumerate((15, 16, 19))])
view("z2", place("puzzled5", "puzzled5", 120, 200))
view("z3", place("puzzled4", "puzzled4", 120, 200))
view("z5", pickup(24, 545, 250))
view("z6", spot("n_hit1", 60, 120, "box corner"), target("steel_hit", 60, 250, "steel slot"))
view("z8", pickup(30, 545, 250))
SYMBOLS["L4BallRack"] = {"frames": 4, "looks": [
    {"frames": f, "shapes": [rect(420, 300, None, PALETTE[(f + 5) % 12], hit=False),
                             text(c, [10, 8, 400, 30], 22)]}
    for f, c in enumerate(["ball rack: empty", "ball rack: ball in", "ball rack: raised",
                           "ball rack: open"], start=1)],
    "children": [box("s_hit", 110, 120, 200, 70, "push the ball", fill="#1f5a8c", frames=2),
                 box("s_hit1", 110, 120, 200, 70, "lift the rack", fill="#1f5a8c", frames=3),
                 box("s_hit2", 110, 200, 200, 70, "look behind", fill="#1f5a8c", frames=4),
                 picture("chan1", 40, 60, 150, 40, "chain 1 pulled", frames=4, fill="#707070"),
                 picture("chan2", 230, 60, 150, 40, "chain 2 pulled", frames=4,
                         fill="#707070")]}
view("z9", target("stl_hit", 120, 250, "ball slot"), place("ball_mc", "L4BallRack", 420, 120))
view("z11", pickup(1, 545, 250))
view("z12", pickup(3, 545, 250))
view("z13", pickup(19, 545, 250))
view("z14", pickup(15, 545, 250))
view("z16", spot("boad_hitt", 120, 250, "climb in"))
view("z18", target("hole_hit", 120, 250, "the hole"))
view("z21", target("b_hit", 120, 250, "boat's hook"))
view("z23", spot("pzhit1", 120, 250, "first drawer"), spot("pzhit2", 420, 250, "second drawer"))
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

puzzles.add(SYMBOLS, view)

clips_a.add(SYMBOLS, view)
clips_b.add(SYMBOLS, view)

# --- Room-wide children, in depth order ----------------------------------------------------------

last = VIEWS[-1][0]
ROOM.append(box("back_btn", 10, 10, 120, 50, "back", fill="#444c5c", frames=["bg1", last]))
ROOM.append({"name": "stop_panel", "at": [0, 0], "visible": False,
             "look": [rect(1200, VIEW_H, None, "#00000060")]})
slots = [{"name": f"pos{k}", "look": [{"rect": [0, 0, 80, 88], "stroke": "#8090a0",
                                       "width": 2, "radius": 6, "hit": False}],
          "at": [5 + (k - 1) * 86, 6]} for k in range(1, 31)]


def icon(n, captions, children=None):
    """A bar icon whose frames show the item's states."""
    SYMBOLS[f"L4Icon{n}"] = {"frames": len(captions), "looks": [
        {"frames": f, "shapes": [rect(80, 88, f"{n} {c}", PALETTE[(n + f) % 12], size=13)]}
        for f, c in enumerate(captions, start=1)]}
    if children:
        SYMBOLS[f"L4Icon{n}"]["children"] = children


icon(4, ["box", "box", "box", "box", "box", "box (open)"],
     [picture("crd", 44, 4, 32, 40, "card", frames=1, fill="#d0d0d0")])
icon(20, ["note", "note (read)"])
icon(21, ["note", "note (read)"])
icon(24, ["box", "box (open)"])
icon(25, ["rod", "rod (tied)", "rod (hooked)"])
icon(29, ["bottle", "bottle (open)"])
icon(32, ["note", "note (read)"])


def note(name, hotspot, lines):
    """A folded note: its hotspot unfolds it and frame 2 reads its lines."""
    unfolded = [rect(520, 200, None, "#e0d8b0", hit=False)]
    for i, line in enumerate(lines):
        unfolded.append(text(line, [10, 30 + i * 60, 500, 44], 28, "#202020"))
    SYMBOLS[name] = {"frames": 2, "looks": [
        {"frames": 1, "shapes": [rect(300, 200, "folded note", "#e0d8b0", hit=False, size=20)]},
        {"frames": 2, "shapes": unfolded}],
        "children": [box(hotspot, 50, 130, 200, 50, "unfold", fill="#1f5a8c", frames=1)]}


note("L4Note32", "paper_hit3v", ["tiles 1: 8 5 6 3 4 7 2 1", "tiles 2: 7 5 8 1 6 4 3 2"])
note("L4Note20", "paper_hit2", ["SCARY"])
note("L4Note21", "paper_hit1", ["Rock the cradle,", "then switch the fan on"])
SYMBOLS["L4Note18"] = {"frames": 1, "looks": [
    {"frames": 1, "shapes": [rect(520, 200, None, "#e0d8b0", hit=False),
                             text("The way out is open.", [10, 30, 500, 44], 28, "#202020")]}],
    "children": [box("paper_hit3", 160, 120, 200, 56, "leave the room", fill="#2f6b3f")]}
SYMBOLS["L4Inside29"] = {"frames": 2, "looks": [
    {"frames": 1, "shapes": [rect(300, 200, "bottle: corked", "#2f5f6b", hit=False)]},
    {"frames": 2, "shapes": [rect(300, 200, "bottle: open", "#2f6b3f", hit=False)]}],
    "children": [box("n_hit", 50, 130, 200, 50, "pull the cork", fill="#1f5a8c", frames=1),
                 pickup(2, 95, 70, frames=2)]}
SYMBOLS["L4Box4"] = {"frames": 6, "looks": [
    {"frames": f, "shapes": [rect(300, 200, c, PALETTE[f % 12], hit=False)]}
    for f, c in enumerate(["box: locked", "box: unlocking", "box: lid up", "box: opening",
                           "box: opening", "box: open"], start=1)],
    "children": [pickup(9, 95, 120, frames=1), pickup(28, 95, 120, frames=6)]}
SYMBOLS["L4Stick25"] = {"frames": 3, "looks": [
    {"frames": f, "shapes": [rect(300, 200, c, PALETTE[(f + 3) % 12], hit=False)]}
    for f, c in enumerate(["rod: bare", "rod: rope tied", "rod: hooked"], start=1)],
    "children": [box("stick_hit1", 50, 120, 200, 60, "rod's hook", fill="#8c3b1f", frames=2),
                 pickup(27, 95, 120, frames=3)]}
SYMBOLS["L4Box24"] = {"frames": 2, "looks": [
    {"frames": 1, "shapes": [rect(300, 200, "small box: lid shut", "#7a4b2b", hit=False)]},
    {"frames": 2, "shapes": [rect(300, 200, "small box: open", "#2f6b3f", hit=False)]}],
    "children": [pickup(31, 90, 70, frames=2)]}


def panel(k, item, title, kids):
    return {"name": f"panel{k}", "at": [537.2, 1289.9],
            "look": [rect(600, 460, None, "#1a2330", x=-300, y=-230),
                     text(f"Close-up: {title} (item {item})", [-290, -222, 440, 36], 22,
                          align="left")],
            "children": [box(f"close{k}", 200, -224, 90, 44, "close", fill="#8c1f1f")] + kids}


def bar_item(n):
    c = {"name": f"obj{n}", "at": [5, -1000], "look": [rect(80, 88, caption(n), "#6a5a2a",
                                                            size=13)]}
    if f"L4Icon{n}" in SYMBOLS:
        c = {"name": f"obj{n}", "symbol": f"L4Icon{n}", "at": [5, -1000]}
    for item, field in ((14, "txt"), (6, "txt1")):
        if n == item:
            c["children"] = [{"name": field, "text": {"box": [0, 0, 30, 24], "value": "0",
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
ROOM.append(panel(1, 4, "locked box", [place("obj4", "L4Box4", -260, -150),
                                         target("box_hit1", 60, 80, "box lock")]))
ROOM.append(panel(2, 21, "note", [place("obj21", "L4Note21", -260, -150)]))
ROOM.append(panel(3, 20, "note", [place("obj20", "L4Note20", -260, -150)]))
ROOM.append(panel(4, 18, "last note", [place("obj18", "L4Note18", -260, -150)]))
ROOM.append(panel(5, 25, "fishing rod", [place("obj25", "L4Stick25", -260, -150),
                                          target("stick_hit", 60, 80, "tie a rope")]))
ROOM.append(panel(6, 29, "bottle", [place("obj29", "L4Inside29", -260, -150)]))
ROOM.append(panel(8, 24, "small box", [place("obj24", "L4Box24", -260, -150),
                                        target("laddle_hit", 60, 80, "pry the lid")]))
ROOM.append(panel(9, 32, "note", [place("obj32", "L4Note32", -260, -150)]))
# The end overlay, parked below the stage until the last note slides it in.
ROOM.append({"name": "panel7", "at": [558.65, 1336.15],
             "look": [rect(700, 400, None, "#14281c", hit=False, x=-350, y=-200),
                      text("You are out of the workshop!", [-330, -40, 660, 60], 40)]})



def name_items(node):
    """Captions that only number an item ("7: item 7", "item 7") say what the item is."""
    if isinstance(node, dict):
        for key, value in node.items():
            m = re.fullmatch(r"(?:(\d+): )?item (\d+)", value) if isinstance(value, str) else None
            if key in ("caption", "text") and m and (m.group(1) in (None, m.group(2))):
                n = int(m.group(2))
                node[key] = caption(n) if m.group(1) else ITEMS[n]
            else:
                name_items(value)
    elif isinstance(node, list):
        for value in node:
            name_items(value)


name_items(SYMBOLS)
name_items(ROOM)

SYMBOLS["level4"] = {"autoplay": True, "frames": len(VIEWS) + 1,
                     "labels": LABELS, "children": ROOM}

# The symbols whose code the room registers under their own names: each names its class.
CLASSED = {"level4", "puzzled1", "puzzled2", "puzzled3", "puzzled4", "puzzled5"} | {
    "L4" + n for n in (
        "BallRack BedCopy1 BedCopy2 BedCorner BigBoat BigBoatCopy Box24 Box4 BoxCloseUp "
        "BoxMachine Cradle Door DoorCopy1 DoorCopy2 DoorLock Fan FanDisplay FanMotor FanPart "
        "FanPartDisplay FirstBed FishTank FishTankCopy Hole HoleCopy Inside29 Item23 KeyDoor "
        "KeyDoorCopy Note18 Note20 Note21 Note32 OpenKeyDoor Rope RopeCopy SecondBed SmallBoat "
        "SmallBoatCopy Steel Stick25 ThirdBoat ThirdBoatCopy").split()}
for name in CLASSED & SYMBOLS.keys():
    SYMBOLS[name].setdefault("class", name)


def main(argv):
    return write_or_check(argv, "level4", SYMBOLS)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
