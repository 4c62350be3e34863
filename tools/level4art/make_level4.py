#!/usr/bin/env python3
"""Writes assets/rooms/level4.json, the artwork of the level 4 room: its two hubs and
close-up views, the inventory bar and the close-up panels, drawn as the workshop and the
bedroom with the picture kit's pictures and controls.

    make_level4.py [OUT]          writes the artwork (default: the checked-in file)
    make_level4.py --check FILE   exits 1 when FILE differs from what would be written
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "roomart"))
import artlib as k  # noqa: E402
from artlib import place, write_or_check  # noqa: E402
import looks  # noqa: E402
from looks import ITEMS  # noqa: E402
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

# The place each view is drawn as, and the picture on each hub hotspot.
WATER = {"z15", "z16", "z17", "z21", "z26"}
BEDROOM = {"z1", "z13", "z14", "z36", "z37", "z38", "z39", "z40", "z42", "z43"}
HUB_PICTURES = {"z2": ("dial",), "z3": ("dial", "blue"), "z29": ("tank",), "z31": ("door",),
                "z18": ("hole",), "z6": ("machine",), "z5": ("shelf",), "z45": ("toolbox",),
                "z23": ("drawer",), "z8": ("box",), "z33": ("door", "wood"),
                "z13": ("stand",), "z37": ("bed",), "z38": ("bed", "blue"),
                "z14": ("cabinet", "darkwood"), "z21": ("boat", "darkwood"), "z26": ("rope",),
                "z16": ("boat",), "z15": ("boat", "red"), "z39": ("fan",), "z42": ("bed",)}

SYMBOLS = {}
ROOM = []


def title(label):
    if label in ("bg1", "z1"):
        return dict(VIEWS)[label]
    return TITLES.get(label, "")


def caption(n):
    return ITEMS[n]


def pickup(n, x, y, frames=None):
    return looks.pickup(n, x, y, frames=frames)


TARGET_PICTURES = {"steel_hit": "hole", "stl_hit": "hole", "hole_hit": "hole",
                   "b_hit": "hook", "b2_hit": "hook", "ky_hit": "keyhole",
                   "key_hit": "keyhole", "fan_hit": "hole", "fan_hit3": "motor",
                   "bedhit1": "bed", "bedhit2": "bed"}


def target(name, x, y, caption, w=200):
    return looks.target(name, x, y, w, 70, caption, TARGET_PICTURES.get(name))


def spot(name, x, y, caption):
    return looks.control(name, x, y, 200, 70, caption)


def view(label, *children):
    for c in children:
        c.setdefault("frames", label)
        ROOM.append(c)


# --- The views -------------------------------------------------------------------------------

for label, _ in VIEWS:
    t = title(label)
    if not t:
        continue  # labels nothing reaches stay empty frames
    where = "water" if label in WATER else "wall" if label in BEDROOM else \
        "shelf" if label == "z5" else "shed"
    ROOM.append({"name": f"view_{label}", "frames": label,
                 "look": k.backdrop(where, t, h=VIEW_H)})


def hub_buttons(first, last):
    out = []
    for i, n in enumerate(range(first, last + 1)):
        kind, *tone = HUB_PICTURES[BG1ARRAY[n]]
        out.append(k.hotspot(f"hit{n}", 15 + (i % 4) * 165, 70 + (i // 4) * 90, 155, 76,
                             title(BG1ARRAY[n]), kind, tone_name=tone[0] if tone else None))
    return out


# --- Tile puzzles and their hub thumbnails ---------------------------------------------------


TILE_TONES = ["red", "orange", "yellow", "green", "blue", "purple", "wood", "stone"]


def tile_faces(w, h, size):
    """A tile: a raised square in its own tone with its number."""
    def face(f):
        lt, md, dk = k.TONES[TILE_TONES[f - 1]]
        return [k.hit_area(w, h), k.R(0, 0, w, h, md, radius=min(8, w / 6)),
                k.R(w * 0.1, h * 0.1, w * 0.8, h * 0.8, lt, stroke=None, radius=min(6, w / 8)),
                k.label(str(f), [0, 0, w, h], size, "#202020")]
    return {"frames": 8, "looks": [{"frames": f, "shapes": face(f)} for f in range(1, 9)]}


SYMBOLS["L4Tile"] = tile_faces(100, 100, 40)
SYMBOLS["L4Thumb"] = tile_faces(30, 30, 16)
for name, first, reset in [("puzzled5", 1, "reset_btn"), ("puzzled4", 9, "reset_btn1")]:
    SYMBOLS[name] = {"children": [place(f"f{first + k}", "L4Tile", 20 + k * 115, 0)
                                  for k in range(8)] +
                     [k.button(reset, 400, 140, 160, 60, "reset tiles")]}


def thumbnail(name, first, x, y, caption):
    return {"name": name, "at": [x, y],
            "look": [k.R(0, 0, 290, 60, k.TONES["dark"][2], radius=8)] +
                    k.tag(caption, 95, -24, 100, 22, 16),
            "children": [place(f"f{first + k}", "L4Thumb", 5 + k * 35, 15) for k in range(8)]}


view("bg1", *hub_buttons(1, 10), thumbnail("fish1", 1, 700, 100, "tiles 1"),
     thumbnail("fish2", 9, 700, 220, "tiles 2"))


def item_picture(n, x, y):
    """A picture of an item lying in a far view: it takes no taps."""
    return looks.far(n, x, y, 110, 56)


view("z1", *hub_buttons(11, 21), *[item_picture(n, 700 + i * 125, 520)
                                   for i, n in enumerate((15, 16, 19))])
view("z2", place("puzzled5", "puzzled5", 120, 200))
view("z3", place("puzzled4", "puzzled4", 120, 200))
# Views that show only what lies there are drawn round the thing it lies on (no taps).
SUBJECTS = {"z8": ("crate", 380, 120, 440, 380), "z11": ("gear", 400, 110, 400, 400),
            "z12": ("gear", 400, 110, 400, 400, "brass"), "z13": ("stand", 300, 200, 600, 330),
            "z14": ("cabinet", 380, 70, 440, 500, "darkwood"),
            "z34": ("opening", 300, 90, 600, 460, "wood"), "z43": ("fan", 380, 60, 440, 520),
            "z45": ("toolbox", 300, 140, 600, 400)}
for where, (kind, x, y, w, h, *tone) in SUBJECTS.items():
    ROOM.append({"name": "subject", "frames": where,
                 "look": k.draw(kind, x, y, w, h, tone[0] if tone else None)})
view("z5", pickup(24, 545, 250))
view("z6", spot("n_hit1", 60, 120, "box corner"), target("steel_hit", 60, 250, "steel slot"))
view("z8", pickup(30, 545, 250))
SYMBOLS["L4BallRack"] = k.scene_states(
    420, 300, ["empty", "ball in", "raised", "open"],
    each=["shelf", [("shelf", 0, 0, 420, 300), ("ball", 180, 40, 60, 60)],
          [("shelf", 0, -40, 420, 300), ("ball", 180, 0, 60, 60)], ("opening", "iron")],
    children=[looks.control("s_hit", 110, 120, 200, 70, "push the ball", frames=2),
              looks.control("s_hit1", 110, 120, 200, 70, "lift the rack", frames=3),
              looks.control("s_hit2", 110, 200, 200, 70, "look behind", frames=4),
              k.far("chan1", 40, 60, 150, 40, "chain", frames=4),
              k.far("chan2", 230, 60, 150, 40, "chain", frames=4)])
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
ROOM.append(k.back_button("back_btn", frames=["bg1", last]))
ROOM.append({"name": "stop_panel", "at": [0, 0], "visible": False,
             "look": [{"rect": [0, 0, 1200, VIEW_H], "fill": "#00000060"}]})
slots = [k.bar_slot(j, 5 + (j - 1) * 86, 6, 80, 88) for j in range(1, 31)]


def icon(n, captions, children=None):
    """A bar icon whose frames show the item's states."""
    kind, tone = looks.pic(n)
    SYMBOLS[f"L4Icon{n}"] = k.states_of(80, 88, [
        k.item_look(p[0] if isinstance(p, tuple) else kind, c, 80, 88,
                    tone_name=p[1] if isinstance(p, tuple) else tone, hit=False)
        for c, p in ((c, None) if isinstance(c, str) else c for c in captions)], hit=True)
    if children:
        SYMBOLS[f"L4Icon{n}"]["children"] = children


OPEN_BOX = ("openchest", "metal")
icon(4, ["lockbox"] * 5 + [("lockbox", OPEN_BOX)],
     [k.far("crd", 44, 4, 32, 40, "cardback", frames=1)])
icon(20, ["note", "note"])
icon(21, ["note", "note"])
icon(24, ["small box", ("small box", ("openchest", None))])
icon(25, ["rod", "rod", "rod"])
icon(29, ["bottle", "bottle"])
icon(32, ["tile note", "tile note"])


PAPER = k.TONES["paper"]


def note(name, hotspot, lines):
    """A folded note: its hotspot unfolds it and frame 2 reads its lines."""
    unfolded = [k.R(0, 0, 520, 200, PAPER[0], radius=6)]
    for i, line in enumerate(lines):
        unfolded.append(k.label(line, [10, 30 + i * 60, 500, 44], 28, "#202020"))
    SYMBOLS[name] = {"frames": 2, "looks": [
        {"frames": 1, "shapes": k.draw("foldednote", 0, 0, 300, 200)},
        {"frames": 2, "shapes": unfolded}],
        "children": [looks.control(hotspot, 50, 130, 200, 50, "unfold", frames=1)]}


note("L4Note32", "paper_hit3v", ["tiles 1: 8 5 6 3 4 7 2 1", "tiles 2: 7 5 8 1 6 4 3 2"])
note("L4Note20", "paper_hit2", ["SCARY"])
note("L4Note21", "paper_hit1", ["Rock the cradle,", "then switch the fan on"])
SYMBOLS["L4Note18"] = {"frames": 1, "looks": [
    {"frames": 1, "shapes": [k.R(0, 0, 520, 200, PAPER[0], radius=6),
                             k.label("The way out is open.", [10, 30, 500, 44], 28,
                                     "#202020")]}],
    "children": [k.button("paper_hit3", 160, 120, 200, 56, "leave the room")]}
SYMBOLS["L4Inside29"] = k.scene_states(
    300, 200, ["corked", "open"], picture="bottle",
    children=[looks.control("n_hit", 50, 130, 200, 50, "pull the cork", frames=1),
              pickup(2, 95, 70, frames=2)])
SYMBOLS["L4Box4"] = k.scene_states(
    300, 200, ["locked", "unlocking", "lid up", "opening", "opening", "open"],
    each=["steelbox"] * 5 + [("openchest", "metal")],
    children=[pickup(9, 95, 120, frames=1), pickup(28, 95, 120, frames=6)])
SYMBOLS["L4Stick25"] = k.scene_states(
    300, 200, ["bare", "rope tied", "hooked"],
    each=["fishingrod", ["fishingrod", ("rope", 200, 100, 90, 90)],
          ["fishingrod", ("rope", 200, 100, 90, 90)]],
    children=[looks.target("stick_hit1", 50, 120, 200, 60, "rod's hook", "hook", frames=2),
              pickup(27, 95, 120, frames=3)])
SYMBOLS["L4Box24"] = k.scene_states(300, 200, ["lid shut", "open"], each=["box", "openchest"],
                                    children=[pickup(31, 90, 70, frames=2)])


def panel(n, item, title, kids):
    return {"name": f"panel{n}", "at": [537.2, 1289.9],
            "look": k.panel_look(title[0].upper() + title[1:], 600, 460),
            "children": [k.close_button(f"close{n}", 200, -224)] + kids}


def bar_item(n):
    kind, tone = looks.pic(n)
    c = k.bar_item(f"obj{n}", kind, looks.bar_name(n), 80, 88, tone_name=tone)
    if n in puzzles.CARD_PICTURES:
        c["look"] = puzzles.card_icon(n)
    if f"L4Icon{n}" in SYMBOLS:
        c = {"name": f"obj{n}", "symbol": f"L4Icon{n}", "at": [5, -1000]}
    for item, field in ((14, "txt"), (6, "txt1")):
        if n == item:
            c["children"] = [{"name": field, "text": {"box": [0, 0, 30, 24], "value": "0",
                                                      "size": 18, "colour": "#ffe080",
                                                      "align": "centre"}, "at": [48, 4]}]
    return c


ROOM.append({"name": "inventory", "at": [0, 600], "clip": [0, 0, 435, 100],
             "look": k.bar_look(435, 100),
             "children": slots + [bar_item(n) for n in range(1, 33)]})
ROOM.extend(k.page_buttons())
ROOM.append(panel(1, 4, "locked box", [place("obj4", "L4Box4", -260, -150),
                                         looks.target("box_hit1", 60, 80, 200, 70, "box lock",
                                                      "keyhole")]))
ROOM.append(panel(2, 21, "note", [place("obj21", "L4Note21", -260, -150)]))
ROOM.append(panel(3, 20, "note", [place("obj20", "L4Note20", -260, -150)]))
ROOM.append(panel(4, 18, "last note", [place("obj18", "L4Note18", -260, -150)]))
ROOM.append(panel(5, 25, "fishing rod", [place("obj25", "L4Stick25", -260, -150),
                                          looks.target("stick_hit", 60, 80, 200, 70,
                                                       "tie a rope", "hook")]))
ROOM.append(panel(6, 29, "bottle", [place("obj29", "L4Inside29", -260, -150)]))
ROOM.append(panel(8, 24, "small box", [place("obj24", "L4Box24", -260, -150),
                                        looks.target("laddle_hit", 60, 80, 200, 70,
                                                     "pry the lid", "box")]))
ROOM.append(panel(9, 32, "note", [place("obj32", "L4Note32", -260, -150)]))
# The end overlay, parked below the stage until the last note slides it in.
ROOM.append({"name": "panel7", "at": [558.65, 1336.15],
             "look": [k.R(-350, -200, 700, 400, k.TONES["green"][2], radius=12),
                      k.label("You are out of the workshop!", [-330, -40, 660, 60], 40)]})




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
