#!/usr/bin/env python3
"""Writes assets/rooms/level1.json, the artwork of the level 1 room (the harbour): its 21
views, the bar, the buttons, the two close-up panels and every clip of the room, drawn
with the shared picture kit (tools/roomart/artlib.py).

    make_level1.py [OUT]          writes the artwork (default: the checked-in file)
    make_level1.py --check FILE   exits 1 when FILE differs from what would be written
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "roomart"))
import artlib as k  # noqa: E402
from artlib import E, L, P, R, label  # noqa: E402


def sym(name):
    """Symbols are scoped to the room by this prefix."""
    return "level1." + name


SYMBOLS = {}

# The views in timeline order, from frame 2 on: label, title, the place drawn behind.
VIEWS = [
    ("bg1", "Harbour shed", "shed"), ("bg2", "Jetty", "jetty"), ("bg3", "Boat yard", "jetty"),
    ("zoom1", "Shed wall", "shed"), ("zoom2", "Workbench", "shed"),
    ("zoom3", "Blue chest", "shed"), ("zoom4", "Green chest", "shed"),
    ("zoom5", "Red chest", "shed"), ("zoom6", "Landing stage", "jetty"),
    ("zoom7", "Notice board", "jetty"), ("pzoom1", "Blue chest: tile panel", "bench"),
    ("pzoom2", "Green chest: tile panel", "bench"), ("pzoom3", "Red chest: number panel",
                                                      "bench"),
    ("pzoom4", "Shelf", "shelf"), ("czoom1", "Control box", "hall"),
    ("czoom2", "Boat buttons", "hall"), ("czoom3", "Under the rowing boat", "water"),
    ("czoom4", "Shed door lock", "shed"), ("bzoom1", "Hold of boat 4", "cellar"),
    ("bzoom2", "Hold of boat 5", "cellar"), ("bzoom3", "Hold of boat 6", "cellar"),
]
CHESTS = {6: ("blue", "rudder", "rudder"), 7: ("green", "seat plank", "plank"),
          8: ("red", "rowlocks", "rowlocks")}
# Item names in the bar and their pictures.
ITEMS = {1: ("torch", "torch"), 2: ("boat hook", "hook"), 3: ("drum", "drum"),
         4: ("chisel", "chisel"), 5: ("toolbox", "toolbox"), 6: ("rudder", "rudder"),
         7: ("seat", "plank"), 8: ("rowlocks", "rowlocks"), 9: ("spanner", "spanner"),
         10: ("oar", "oarup")}
FLAGS = ["blue", "red", "green", "yellow", "purple", "orange", "blue", "red", "green",
         "yellow"]


def clip(cls, w, h, frames, children):
    """A clip symbol with one look per frame (lists of shapes in its (w, h) box)."""
    return k.states_of(w, h, frames, cls=sym(cls) if cls else None, children=children)


def placed(name, symbol, x, y, frames=None):
    return k.place(name, sym(symbol), x, y, frames=frames)


# --- Puzzle pieces ------------------------------------------------------------------------

def tile_face(white):
    fill, edge = ("#f4f4f0", "#c8c8c0") if white else ("#202024", "#44444c")
    return [k.hit_area(100, 100), R(3, 3, 94, 94, fill, width=3, radius=8),
            R(10, 10, 80, 80, "#00000000", stroke=edge, width=2, radius=6)]


SYMBOLS[sym("tile")] = k.states_of(100, 100, [tile_face(True), tile_face(False)])

DIGIT_TONES = ["red", "green", "blue", "brass", "purple", "water", "yellow", "dark"]


def dial_face(d):
    lt, md, dk = k.tone(DIGIT_TONES[d - 1])
    ink = "#1b1c22" if DIGIT_TONES[d - 1] in ("yellow", "brass") else "#ffffff"
    return [k.hit_area(100, 100), R(3, 3, 94, 94, dk, width=3, radius=12),
            R(12, 8, 76, 84, md, stroke=k.OUTLINE, width=2, radius=10),
            L([12, 24, 88, 24], lt, 2), L([12, 76, 88, 76], lt, 2),
            label(str(d), [12, 8, 76, 84], 44, ink)]


SYMBOLS[sym("dial4")] = k.states_of(100, 100, [dial_face(d) for d in range(1, 5)])
SYMBOLS[sym("dial8")] = k.states_of(100, 100, [dial_face(d) for d in range(1, 9)])

# --- Boats ----------------------------------------------------------------------------------


def lantern(x, y, w, h, lit):
    """A deck lantern: dark, lighting or lit with its glow."""
    shapes = []
    if lit == 2:
        shapes.append(E(x - w * 0.5, y - h * 0.25, w * 2, h * 1.5, "#fff3a060", stroke=None))
    shapes += k.draw("lamp" if lit else "lampoff", x, y, w, h, None if lit != 1 else "orange")
    return shapes


def boat_look(n, state):
    """Boat n on the water: 0 lamp out, 1 lighting, 2 lamp lit, 3 pulling in, 4 alongside."""
    flag = k.tone(FLAGS[n - 1])[1]
    shapes = [R(87, 18, 6, 150, k.TONES["darkwood"][1]),
              P([93, 20, 132, 33, 93, 46], flag)]
    shapes += k.draw("boat", 0, 150, 180, 90)
    shapes.append(label(str(n), [140, 196, 34, 24], 16))
    if state >= 1:
        shapes += lantern(72, 168, 36, 48, 2 if state >= 2 else 1)
    if state >= 3:
        shapes += k.draw("ring", 148, 172, 24, 24)
    if state >= 3:
        shapes.append(L([160, 196, 172, 240], k.TONES["rope"][1], 3))
    return shapes


for t in range(1, 11):
    n = str(t)
    kids = [k.target("fire" + n, 40, 170, 100, 50, "lamp", "lampoff", frames=1,
                     picture_box=(30, 2, 40, 26))]
    if t in (1, 2, 10):
        cls, states = "FireBoat", [0, 2]
    elif t in (8, 9):
        cls, states = "SteppedBoat", [0, 1, 2]
    else:
        cls, states = "HookBoat", [0, 1, 2, 3, 4]
        kids.append(k.target("hook" + n, 40, 170, 100, 50, "mooring ring", frames=3))
        if t == 3:
            kids.append(k.pickup("object3", 40, 150, 100, 70, "drum", "drum", frames=5))
        if t == 7:
            kids.append(k.pickup("object5", 40, 150, 100, 70, "toolbox", "toolbox", frames=5))
        if 4 <= t <= 6:
            kids.append(k.hotspot("hit", 30, 150, 120, 70, "the hold", "opening", frames=5,
                                  tone_name="wood"))
    SYMBOLS[sym("boat" + n)] = clip(cls, 180, 240, [boat_look(t, s) for s in states], kids)

# --- Woods: the planks in the holds, with a tile panel's clue under the bark ----------------


def squares(rows, x, y, size):
    """A tile clue: white and black squares."""
    out = []
    for r, row in enumerate(rows):
        for c, ch in enumerate(row.split()):
            fill = "#f4f4f0" if ch == "W" else "#202024"
            out.append(R(x + c * (size + 6), y + r * (size + 6), size, size, fill, width=2))
    return out


def clue_shapes(t):
    ink = "#3a2410"
    if t == 1:
        return [label("blue chest tiles", [10, 60, 400, 34], 24, ink)] + squares(
            ["W B W", "W B B", "B B W"], 140, 110, 44)
    if t == 2:
        return [label("green chest tiles", [10, 80, 400, 34], 24, ink)] + squares(
            ["B W B", "W B W"], 140, 140, 44)
    return [label("red chest numbers", [10, 100, 400, 34], 24, ink),
            label("4 5 6 8 1 8", [10, 150, 400, 60], 44, ink)]


def plank(bark):
    """The plank in a hold: its bark scraped off in steps (bark 3 thick .. 0 bare)."""
    shapes = [R(0, 40, 420, 300, k.TONES["wood"][0 if bark == 0 else 1], width=3, radius=10)]
    shapes += [L([20, y, 400, y], k.TONES["wood"][2], 2) for y in (90, 190, 290)]
    for i in range(bark * 4):
        x = 30 + (i * 97) % 360
        y = 60 + (i * 53) % 250
        shapes.append(P([x, y, x + 40, y + 6, x + 36, y + 30, x + 4, y + 26],
                        k.TONES["darkwood"][2], width=1))
    return shapes


for t, wood in ((1, "wood1"), (2, "wood2"), (8, "wood8")):
    looks = [plank(3), plank(2), plank(1), plank(0) + clue_shapes(t)]
    SYMBOLS[sym(wood)] = clip("Wood", 420, 360, looks,
                              [k.target(f"fhit{t}", 110, 150, 200, 80, "bark", "bark",
                                        frames=1)])

# --- The control unit -------------------------------------------------------------------------


def cabinet_post(open_):
    shapes = [R(100, 300, 20, 30, k.TONES["iron"][1]),
              R(5, 20, 210, 290, k.TONES["metal"][1], width=3, radius=8)]
    if open_:
        shapes += [R(15, 30, 190, 270, "#2c3038", stroke=None, radius=6)]
    return shapes


SYMBOLS[sym("ctrlunitfar")] = clip(
    "CtrlUnitFar", 220, 330, [cabinet_post(False), cabinet_post(True)],
    [k.hotspot("hit1", 20, 50, 180, 110, "control box", "control"),
     k.hotspot("hit2", 20, 190, 180, 110, "boat buttons", "button", frames=2)])


def control_box(open_):
    shapes = [R(10, 20, 400, 330, k.TONES["metal"][2], width=3, radius=12)]
    if open_:
        shapes += [R(30, 40, 360, 290, "#23262d", stroke=None, radius=8)]
        shapes += [L([60, y, 360, y], k.TONES["red"][1], 3) for y in (80, 300)]
    else:
        shapes += [R(30, 40, 360, 290, k.TONES["metal"][1], width=2, radius=8)]
        shapes += [E(x, y, 16, 16, k.TONES["metal"][2]) for x, y in
                   ((44, 54), (360, 54), (44, 300), (360, 300))]
    return shapes


SYMBOLS[sym("ctrlunit")] = clip(
    "CtrlUnit", 420, 360, [control_box(False), control_box(True)],
    [k.target("bolt11", 110, 140, 200, 100, "bolt", "bolt", frames=1),
     k.hotspot("hit2", 110, 140, 200, 100, "the buttons", "button", frames=2)])

# --- The shed door ------------------------------------------------------------------------------


def door_lock_spot():
    """The door's lock, a way to its wheels: a small plate between the oars' places."""
    shapes = [k.hit_area(120, 70), R(40, 6, 40, 58, "#ffffff14", stroke=k.HOTSPOT, width=2,
                                     radius=6)]
    shapes += k.draw("keyhole", 42, 8, 36, 54)
    return shapes


def door_look(open_, w, h):
    frame = [R(0, 0, w, h, k.TONES["darkwood"][2], width=3, radius=6)]
    return frame + k.draw("opendoor" if open_ else "door", 4, 4, w - 8, h - 4, pad=0.02)


SYMBOLS[sym("door")] = clip(
    "Door", 300, 400,
    [door_look(False, 300, 400) + k.tag("door lock", 100, 146, 100),
     door_look(True, 300, 400)],
    [{"name": "fish2", "frames": [1, 2], "at": [90, 170], "look": door_lock_spot()},
     k.pickup("object10", 30, 100, 100, 240, "oarup", "oar", frames=2),
     k.pickup("object11", 170, 100, 100, 240, "oarup", "oar", frames=2)])
SYMBOLS[sym("doorcopy")] = clip(
    "DoorCopy", 180, 170, [door_look(False, 180, 170), door_look(True, 180, 170)],
    [k.hotspot("fish2", 50, 50, 80, 50, "lock", frames=[1, 2]),
     k.far("object10", 10, 110, 70, 50, "oar", frames=2),
     k.far("object11", 100, 110, 70, 50, "oar", frames=2)])
SYMBOLS[sym("doorhotspot")] = clip(
    "DoorHotspot", 240, 150, [k.draw("door", 0, 0, 240, 150, pad=0.02)],
    [k.hotspot("fish2", 20, 50, 200, 80, "door lock", "keyhole")])

# --- The chests and their far copies --------------------------------------------------------------

for n, (colour, what, pic) in CHESTS.items():
    num = str(n)
    panel_pic = "wheels" if colour == "red" else "tiles"
    panel_name = "number panel" if colour == "red" else "tile panel"
    SYMBOLS[sym("reward" + num)] = clip(
        "Reward", 420, 360,
        [k.draw("chest", 0, 30, 420, 330, colour, pad=0.01),
         k.draw("openchest", 0, 30, 420, 330, colour, pad=0.01)],
        [k.hotspot("hit", 20, 60, 170, 100, panel_name, panel_pic, tone_name=colour),
         k.pickup("object" + num, 220, 160, 170, 110, pic, what, frames=2)])
    SYMBOLS[sym("rewardcopy" + num)] = clip(
        "RewardCopy", 180, 170,
        [k.draw("chest", 0, 20, 180, 150, colour, pad=0.02),
         k.draw("openchest", 0, 20, 180, 150, colour, pad=0.02)],
        [k.far("object" + num, 40, 80, 100, 60, pic, frames=2)])

# --- The rowing boat, the gate and its far copy ------------------------------------------------------


def rowing_boat(f):
    """Frame f of the rowing boat: out on the water (1), coming in (2), alongside with its
    seat (from 6), rudder (from 8), rowlocks (from 10) and oars (one from 12, both at 13)."""
    if f == 1:
        return k.draw("boat", 160, 20, 140, 60)
    if f == 2:
        return k.draw("boat", 90, 40, 280, 120)
    wood = k.TONES["wood"]
    shapes = k.draw("boat", 0, 60, 460, 270, pad=0.01)
    if f >= 5:
        shapes.append(R(150, 150 if f == 5 else 160, 160, 14, wood[0]))
    if f >= 7:
        shapes += k.draw("rudder", 416, 160, 44, 110, pad=0.02)
    if f >= 9:
        shapes += k.draw("rowlocks", 60, 136, 50, 32, pad=0.02)
        shapes += k.draw("rowlocks", 350, 136, 50, 32, pad=0.02)
    if f >= 11:
        shapes += k.draw("oar", 0, 140, 230, 40, pad=0.02)
    if f >= 13:
        shapes += k.draw("oar", 230, 140, 230, 40, pad=0.02)
    return shapes


SYMBOLS[sym("rowboat")] = clip(
    "RowingBoat", 460, 330, [rowing_boat(f) for f in range(1, 14)],
    [k.target("maak21", 150, 150, 160, 80, "seat slot", frames=3),
     k.target("maak22", 150, 150, 160, 80, "rudder slot", frames=6),
     k.target("maak23", 150, 150, 160, 80, "rowlock slots", frames=8),
     k.hotspot("fish1", 150, 150, 160, 80, "look under", frames=10, tag_at=(42, 115)),
     k.target("oars16", 30, 150, 160, 80, "oar slot 1", frames=10, tag_at=(3, 114)),
     k.target("oars17", 270, 150, 160, 80, "oar slot 2", frames=11)])


def gate_look(f, w, h):
    if f == 4:
        return k.draw("opengate", 0, 0, w, h, pad=0.02)
    shapes = k.draw("gate", 0, 0, w, h, pad=0.02)
    if f in (2, 3):
        shapes += k.draw("padlock", w * 0.35, h * 0.42, w * 0.3, h * 0.25, "metal")
    return shapes


SYMBOLS[sym("gate")] = clip(
    "Gate", 250, 360, [gate_look(f, 250, 360) for f in range(1, 5)],
    [k.target("lock15", 50, 150, 150, 80, "padlock", "padlock", frames=1)])
SYMBOLS[sym("gatecopy")] = clip(
    "GateCopy", 200, 150,
    [gate_look(1, 200, 150) + k.draw("padlock", 80, 60, 40, 40), gate_look(4, 200, 150)], [])

# --- The puzzles in views ---------------------------------------------------------------------------


def grid(pieces, cols, piece):
    return [placed("q" + str(n), piece, 20 + ((n - 1) % cols) * 115, 50 + ((n - 1) // cols) * 115)
            for n in range(1, pieces + 1)]


def panel_plate(w, h, colour, title):
    lt, md, dk = k.tone(colour)
    return [[R(0, 0, w, h, dk, width=3, radius=12), R(8, 8, w - 16, 34, md, stroke=None,
                                                       radius=8),
             label(title, [8, 8, w - 16, 34], 18)]]


SYMBOLS[sym("ninetiles")] = clip("NineTilePanel", 385, 400,
                                 panel_plate(385, 400, "blue", "nine tiles"),
                                 grid(9, 3, "tile"))
SYMBOLS[sym("sixtiles")] = clip("SixTilePanel", 385, 285,
                                panel_plate(385, 285, "green", "six tiles"), grid(6, 3, "tile"))
SYMBOLS[sym("eightstate")] = clip("EightStatePanel", 730, 170,
                                  panel_plate(730, 170, "red", "six number wheels"),
                                  grid(6, 6, "dial8"))
SYMBOLS[sym("doorlock")] = clip("DoorLock", 500, 170,
                                panel_plate(500, 170, "darkwood", "four-wheel door lock"),
                                grid(4, 4, "dial4"))

# --- The close-up panels of the drum and the toolbox ---------------------------------------------------

SYMBOLS[sym("drum")] = clip(
    "Drum", 300, 300,
    [k.draw("drum", 0, 0, 300, 300, pad=0.02),
     k.draw("drum", 0, 0, 300, 300, pad=0.02) + [E(30, 14, 240, 50, "#1a1c22")]],
    [k.hotspot("drum", 50, 100, 200, 120, "lift the lid", frames=1),
     k.pickup("object4", 75, 110, 150, 90, "chisel", "chisel", frames=2)])


def toolbox_look(f):
    shapes = k.draw("toolbox", 0, 0, 400, 330, pad=0.01)
    if f == 2:
        shapes.append(R(15, 110, 370, 120, k.TONES["dark"][2], width=2, radius=10))
    if f == 3:
        shapes.append(R(20, 100, 360, 140, "#1a1c22", stroke=None, radius=8))
    return shapes


SYMBOLS[sym("toolbox")] = clip(
    "Toolbox", 400, 330, [toolbox_look(f) for f in (1, 2, 3)],
    [k.hotspot("hand1", 100, 120, 200, 110, "code lock", "padlock", frames=1),
     placed("q1", "dial4", 25, 120, 2), placed("q2", "dial4", 150, 120, 2),
     placed("q3", "dial4", 275, 120, 2),
     k.pickup("object9", 125, 120, 150, 100, "spanner", "spanner", frames=3)])
for name, cls, title, content in (
        ("drumpanel", "DrumPanel", "Drum", placed("object3", "drum", -150, -180)),
        ("toolboxpanel", "ToolboxPanel", "Toolbox", placed("toolbox", "toolbox", -200, -190))):
    SYMBOLS[sym(name)] = {"class": sym(cls), "look": k.panel_look(title, 600, 500),
                          "children": [k.close_button("close1", 200, -245), content]}

# --- The views ---------------------------------------------------------------------------------------

BAR_STRIP = R(0, 600, 1200, 100, "#12141a", stroke=None)


def view_look(label_, title, place):
    shapes = k.backdrop(place, title)
    if label_ == "zoom2":
        shapes += k.draw("bench", 200, 300, 800, 300, pad=0.01)
    if label_ == "zoom7":
        shapes += [R(280, 120, 640, 440, k.TONES["wood"][1], width=3, radius=6),
                   R(310, 150, 580, 380, k.TONES["paper"][0], width=2),
                   E(588, 158, 24, 24, k.TONES["red"][1])]
        shapes += [label("NOTICE", [300, 180, 600, 48], 40, "#3a2410"),
                   label("Toolbox code:", [300, 250, 600, 48], 34, "#3a2410"),
                   label("1  3  4", [300, 320, 600, 60], 52, "#3a2410")]
    if label_ == "czoom3":
        shapes += [R(0, 60, 1200, 240, k.TONES["darkwood"][1], stroke=None)]
        shapes += [L([0, y, 1200, y], k.TONES["darkwood"][2], 3) for y in (120, 180, 240)]
        shapes += [label("Scratched under the hull:", [150, 150, 600, 44], 32),
                   label("door code  2  1  4  3", [150, 200, 600, 44], 36, "#fff0b0")]
    if label_ in ("czoom1", "czoom2"):
        shapes += [R(200, 90, 800, 470, k.TONES["metal"][2], width=3, radius=16)]
    shapes.append(BAR_STRIP)
    return {"frames": label_, "shapes": shapes}


def at(child, view):
    child["frames"] = view
    return child


def view_children():
    ch = []
    hub = [("shed door", "door", None), ("workbench", "bench", None),
           ("blue chest", "chest", "blue"), ("green chest", "chest", "green"),
           ("red chest", "chest", "red")]
    for n, (cap, pic, colour) in enumerate(hub, start=1):
        ch.append(at(k.hotspot(f"hit{n}", 110 + (n - 1) * 195, 110, 175, 120, cap, pic,
                               tone_name=colour), "bg1"))
    ch += [placed("doorcopy", "doorcopy", 105, 290, "bg1"),
           at(k.far("object1", 305, 300, 80, 60, "torch"), "bg1"),
           at(k.far("object2", 395, 300, 80, 60, "hook"), "bg1"),
           placed("rewardcopy6", "rewardcopy6", 495, 290, "bg1"),
           placed("rewardcopy7", "rewardcopy7", 690, 290, "bg1"),
           placed("rewardcopy8", "rewardcopy8", 885, 290, "bg1")]
    for i, t in enumerate((1, 2, 8, 9, 10)):
        ch.append(placed(f"boat{t}", f"boat{t}", 110 + i * 195, 60, "bg2"))
    ch += [at(k.hotspot("hit1", 110, 340, 260, 110, "landing stage", "steps"), "bg2"),
           at(k.hotspot("hit2", 400, 340, 220, 110, "notice board", "notice"), "bg2"),
           placed("gatecopy", "gatecopy", 660, 330, "bg2")]
    for t in range(3, 8):
        ch.append(placed(f"boat{t}", f"boat{t}", 110 + (t - 3) * 195, 60, "bg3"))
    ch += [placed("door", "door", 450, 80, "zoom1"),
           at(k.hotspot("fir1", 110, 90, 240, 90, "shelf", "shelf"), "zoom1"),
           at(k.hotspot("fir2", 110, 200, 240, 90, "workbench", "bench"), "zoom1"),
           at(k.hotspot("fir3", 850, 90, 240, 90, "blue tiles", "tiles", tone_name="blue"),
              "zoom1"),
           at(k.hotspot("fir4", 850, 200, 240, 90, "green tiles", "tiles", tone_name="green"),
              "zoom1"),
           at(k.far("object1", 110, 330, 100, 60, "torch"), "zoom1"),
           at(k.far("object2", 230, 330, 100, 60, "hook"), "zoom1"),
           at(k.pickup("object2", 480, 250, 220, 110, "hook", "boat hook"), "zoom2"),
           placed("reward6", "reward6", 390, 110, "zoom3"),
           placed("reward7", "reward7", 390, 110, "zoom4"),
           placed("reward8", "reward8", 390, 110, "zoom5"),
           placed("ctrlunitfar", "ctrlunitfar", 110, 130, "zoom6"),
           placed("boat", "rowboat", 360, 150, "zoom6"),
           placed("gate", "gate", 850, 100, "zoom6"),
           placed("ninetiles", "ninetiles", 410, 90, "pzoom1"),
           placed("sixtiles", "sixtiles", 410, 140, "pzoom2"),
           placed("eightstate", "eightstate", 235, 200, "pzoom3"),
           at(k.pickup("object1", 480, 250, 220, 110, "torch", "torch"), "pzoom4"),
           placed("ctrlunit", "ctrlunit", 390, 110, "czoom1")]

    def push_button(name, x, caption, up):
        def look(pressed):
            lt, md, dk = k.tone("yellow" if pressed else "orange")
            cx, cy = 110, 62
            arrow = ([cx, cy - 30, cx - 30, cy + 14, cx + 30, cy + 14] if up else
                     [cx, cy + 30, cx - 30, cy - 14, cx + 30, cy - 14])
            return [k.hit_area(220, 160), R(2, 2, 216, 156, dk, width=3, radius=14),
                    E(50, 10, 120, 106, md, width=3), P(arrow, lt),
                    label(caption, [6, 120, 208, 34], 20, "#ffffff")]
        return {"name": name, "frames": "czoom2", "at": [x, 200], "childFrames": 2,
                "looks": [{"frames": 1, "shapes": look(False)},
                          {"frames": 2, "shapes": look(True)}]}

    ch += [push_button("up_btn", 340, "bring the boat in", True),
           push_button("down_btn", 640, "send it out", False),
           placed("doorhotspot", "doorhotspot", 820, 330, "czoom3"),
           placed("doorlock", "doorlock", 350, 220, "czoom4"),
           placed("wood1", "wood1", 390, 110, "bzoom1"),
           placed("wood2", "wood2", 390, 110, "bzoom2"),
           placed("wood8", "wood8", 390, 110, "bzoom3")]
    return ch


def blocker(name, w, h, fill):
    return {"name": name, "at": [0, 0], "frames": [2, 22], "visible": False,
            "class": sym("Blocker"), "look": [{"rect": [0, 0, w, h], "fill": fill}]}


def turn_button(name, x, direction):
    """The panorama's turn buttons at the sides of the hub views."""
    w, h = 85, 100
    cx, cy, s = w / 2, h / 2, 22
    pts = ([cx - s, cy, cx + s * 0.7, cy - s, cx + s * 0.7, cy + s] if direction < 0 else
           [cx + s, cy, cx - s * 0.7, cy - s, cx - s * 0.7, cy + s])
    look = k.control_look("nav", w, h) + [P(pts, "#ffffff")]
    return {"name": name, "at": [x, 250], "frames": [2, 22], "look": look}


def bar_items():
    items = []
    for n, (name, pic) in ITEMS.items():
        item = k.bar_item(f"obj{n}", pic, name, 80, 80)
        if n in (3, 5):
            # The containers show their opened look on frame 2.
            shut = item.pop("look")
            opened = k.item_look(pic, name, 80, 80)
            opened.insert(3, E(14, 8, 52, 16, "#1a1c22"))
            item["childFrames"] = 2
            item["looks"] = [{"frames": 1, "shapes": shut}, {"frames": 2, "shapes": opened}]
        items.append(item)
    return items


def room():
    ch = view_children()
    every = [2, 22]
    ch += [turn_button("prev_btn", 10, -1), turn_button("next_btn", 1105, 1),
           k.back_button("back_btn", every)]
    name = {"name": "name_mc", "frames": every, "at": [20, 552], "visible": False,
            "look": [R(0, 0, 180, 44, "#f4f0e0", width=2, radius=8)],
            "children": [{"name": "name_txt", "at": [0, 0],
                          "text": {"box": [0, 6, 180, 32], "value": "", "size": 24,
                                   "colour": "#101010", "align": "centre"}}]}
    ch.append(blocker("panel_stop_mc", 1200, 600, "#000000b0"))
    ch.append(k.bar("inv_box", bar_items(), frames=every, at=(0, 605), size=(432, 90),
                    slot=(80, 80), first=(5, 5)))
    ch += k.page_buttons(every)
    ch.append(name)
    ch += [placed("panel1_mc", "drumpanel", 529.8, 1242.25, every),
           placed("panel2_mc", "toolboxpanel", 522.15, 1698.4, every)]
    ch.append(blocker("stop_action_mc", 1200, 700, "#00000060"))
    ch.append({"name": "hom_panel_mc", "frames": every, "at": [0, 0],
               "box": [0, 0, 1200, 700], "fill": "#101820", "caption": "Level 1", "size": 48,
               "textColour": "#ffffff"})
    return {"class": "level1", "frames": 22, "autoplay": True,
            "labels": {lab: i + 2 for i, (lab, _, _) in enumerate(VIEWS)},
            "looks": [view_look(*v) for v in VIEWS], "children": ch}


SYMBOLS[sym("room")] = room()


def main(argv):
    return k.write_or_check(argv, "level1", SYMBOLS)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
