"""Artwork of level 4's card board and card puzzle, fish-tank letter lock, fish tank and
drawer doors, and ball puzzle: their symbols, and their children placed into the views.

    add(symbols, view)   adds the symbols and places the children with view(label, *kids)
"""
import math

import artlib as k
from artlib import PALETTE, place
import looks

LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"


def text(t, box, size=22, colour="#ffffff", align="centre"):
    return k.label(t, box, size, colour, align)


def board(w, h, fill, x=0, y=0):
    """A flat board things stand on: it takes no taps."""
    return k.R(x, y, w, h, fill, radius=8)


def _pickup(n, x, y, w=110, h=56):
    return looks.pickup(n, x, y, w, h)


def _picture(n, x, y, w=110, h=56):
    """An item's picture in a display copy: it takes no taps."""
    return looks.far(n, x, y, w, h)


# --- Cards --------------------------------------------------------------------------------


# The picture each card item shows (card item c has card index c - 6).
CARD_PICTURES = {7: 6, 8: 3, 9: 4, 10: 2, 11: 1, 12: 5}
CARD_NAMES = {1: "sun", 2: "moon", 3: "star", 4: "fish", 5: "tree", 6: "house"}


def _motif(f, x, y, w, h):
    """The picture f (1 .. 6) drawn in the box [x, y, w, h]: flat shapes, one outline."""
    ink = {"stroke": "#202020", "width": 2, "hit": False}

    def px(u):
        return x + u * w

    def py(v):
        return y + v * h
    if f == 1:  # sun: a disc with four rays
        rays = [{"line": [px(0.5), py(0.05), px(0.5), py(0.95)], **ink},
                {"line": [px(0.05), py(0.5), px(0.95), py(0.5)], **ink}]
        return rays + [{"ellipse": [px(0.22), py(0.22), w * 0.56, h * 0.56], "fill": "#f2b632",
                        **ink}]
    if f == 2:  # moon: a crescent, a pale disc bitten by the card's own colour
        return [{"ellipse": [px(0.15), py(0.12), w * 0.7, h * 0.76], "fill": "#e8e4c8", **ink},
                {"ellipse": [px(0.38), py(0.04), w * 0.6, h * 0.7], "fill": "#2b4a7a",
                 "hit": False}]
    if f == 3:  # star: five points
        import math
        pts = []
        for k in range(10):
            r = 0.48 if k % 2 == 0 else 0.2
            a = -math.pi / 2 + k * math.pi / 5
            pts += [round(px(0.5 + r * math.cos(a)), 2), round(py(0.52 + r * math.sin(a)), 2)]
        return [{"poly": pts, "fill": "#f2d232", **ink}]
    if f == 4:  # fish: a body, a tail and an eye
        return [{"poly": [px(0.62), py(0.5), px(0.95), py(0.22), px(0.95), py(0.78)],
                 "fill": "#e07a30", **ink},
                {"ellipse": [px(0.05), py(0.25), w * 0.65, h * 0.5], "fill": "#f0903a", **ink},
                {"ellipse": [px(0.18), py(0.4), w * 0.09, h * 0.09], "fill": "#202020",
                 "hit": False}]
    if f == 5:  # tree: a trunk under a round crown
        return [{"rect": [px(0.42), py(0.55), w * 0.16, h * 0.4], "fill": "#7a4b2b", **ink},
                {"ellipse": [px(0.12), py(0.05), w * 0.76, h * 0.62], "fill": "#3f9a4a", **ink}]
    # house: walls, a roof and a door
    return [{"rect": [px(0.18), py(0.45), w * 0.64, h * 0.5], "fill": "#d8c8a0", **ink},
            {"poly": [px(0.08), py(0.47), px(0.5), py(0.08), px(0.92), py(0.47)],
             "fill": "#b03a2a", **ink},
            {"rect": [px(0.43), py(0.68), w * 0.16, h * 0.27], "fill": "#5a3a1a", **ink}]


CARD_FILLS = {1: "#2b6b8a", 2: "#2b4a7a", 3: "#4b3b7a", 4: "#2b7a6b", 5: "#8ab0d8",
              6: "#7ab060"}


def _pips(f, x, y, side):
    """f dots in a row of up to three, as a die shows its number: readable at any size."""
    r = side / 2
    out = []
    for i in range(f):
        cx, cy = x + (i % 3) * side * 1.4, y + (i // 3) * side * 1.4
        out.append({"ellipse": [round(cx, 2), round(cy, 2), side, side], "fill": "#ffffff",
                    "stroke": "#202020", "width": 1, "hit": False})
    return out if r else []


def card_face(f, w, h, hit, name=True, number=True):
    """A card showing picture f: its colour, the picture, f dots in the corner (its number)
    and, with `name`, the picture's name along the bottom."""
    shapes = [{"rect": [0, 0, w, h], "fill": "#f4f0e4", "stroke": "#303030", "width": 2,
               "radius": 8, "hit": hit},
              {"rect": [6, 6, w - 12, h * 0.72 - 6], "fill": CARD_FILLS[f], "radius": 4,
               "hit": False}]
    shapes += _motif(f, w * 0.18, h * 0.14, w * 0.64, h * 0.52)
    if number:
        shapes += _pips(f, 10, 10, max(5, w * 0.07))
    if name:
        shapes.append(text(CARD_NAMES[f], [0, h * 0.74, w, h * 0.22],
                           max(14, int(h * 0.12)), "#202020"))
    return shapes


def _card_look(f, w, h, hit, words=True):
    if f == 7:
        empty = [{"rect": [0, 0, w, h], "fill": "#30343c", "stroke": "#8090a0", "width": 2,
                  "radius": 8, "hit": hit}]
        return empty + ([text("empty", [0, h / 2 - 12, w, 24], 16)] if words else [])
    return card_face(f, w, h, hit, name=words)


def card_icon(n):
    """The bar icon of card item n: the face of the picture it carries."""
    return card_face(CARD_PICTURES[n], 80, 88, True)


def _cards(symbols):
    # A board slot's picture: frames 1 .. 6 the pictures, 7 the empty slot.
    # (The board's slot targets lie over these, so they carry no words: their dots count.)
    symbols["L4Card"] = {"frames": 7, "looks": [{"frames": f,
                                                 "shapes": _card_look(f, 130, 180, False, False)}
                                                for f in range(1, 8)]}
    # A card of the card puzzle, turned by a tap: frames 1 .. 6 the pictures.
    symbols["L4CardFace"] = {"frames": 6, "looks": [{"frames": f,
                                                     "shapes": _card_look(f, 130, 180, True)}
                                                    for f in range(1, 7)]}
    # The board's small display on a closed drawer door.
    # The same seven frames drawn small, without words, for the displays.
    symbols["L4CardThumb"] = {"frames": 7, "looks": [
        {"frames": f, "shapes": (card_face(f, 130, 180, False, name=False, number=False)
                                 if f < 7 else _card_look(7, 130, 180, False)[:1])}
        for f in range(1, 8)]}
    symbols["L4CardDisplay"] = {
        "look": [board(150, 100, "#1a1a20")],
        "children": [place(f"card{s}", "L4CardThumb", 6 + ((s - 1) % 3) * 48,
                           4 + ((s - 1) // 3) * 48, scale=[0.3, 0.24]) for s in range(1, 7)]}
    symbols["puzzled2"] = {
        "look": [board(930, 260, "#202830", x=-10, y=-50),
                 text("Turn each card to its picture: 1 2 3 4 5 6", [0, -44, 910, 34], 24)],
        "children": [place(f"c{i}", "L4CardFace", (i - 1) * 150, 0) for i in range(1, 7)]}


def _card_views(view):
    board = []
    for s in range(1, 7):
        x = 120 + (s - 1) * 160
        board.append(place(f"card{s}", "L4Card", x, 130))
        board.append({"name": f"cad{s}", "at": [x, 130],
                      "look": k.control_look("target", 130, 180) + k.tag(f"slot {s}", 30, 184, 70)})
    view("z25", *board, k.hotspot("card_hit", 120, 400, 200, 70, "card puzzle", "cardback"),
         {"name": "board_hint", "at": [360, 400],
          "look": [text("each slot wants the card with its number of dots", [0, 0, 600, 60], 22)]})
    view("z24", place("puzzled2", "puzzled2", 150, 200))


# --- Letter lock --------------------------------------------------------------------------


def _letters(symbols, view):
    symbols["L4Letter"] = {"frames": 26, "looks": [
        {"frames": f, "shapes": [k.hit_area(110, 140),
                                 k.R(0, 0, 110, 140, k.TONES["paper"][1], radius=10),
                                 k.R(8, 8, 94, 124, k.TONES["paper"][0], stroke=None, radius=6),
                                 text(LETTERS[f - 1], [0, 20, 110, 90], 80, "#202020")]}
        for f in range(1, 27)]}
    symbols["puzzled1"] = {
        "look": [board(690, 240, k.TONES["darkwood"][2], x=-20, y=-60),
                 text("Tank lock: tap a letter to turn it", [-10, -54, 670, 36], 24)],
        "children": [place(f"f{k}", "L4Letter", (k - 1) * 130, 0) for k in range(1, 6)]}
    view("z30", place("puzzled1", "puzzled1", 280, 220))


# --- Fish tank and drawer doors -----------------------------------------------------------


def _door(caption, kids_open, closed_kids=(), far=False):
    """A drawer door, shut then open; a far copy has no caption."""
    at = None if far else "top"
    closed = {"frames": 1, "shapes": k.draw("compartment", 0, 0, 200, 210, "darkwood", pad=0) +
              k.state_tag(caption, 200, 210, at)}
    opened = {"frames": 2, "shapes": k.draw("opening", 0, 0, 200, 210, "darkwood", pad=0) +
              k.state_tag(caption, 200, 210, at)}
    kids = [dict(k, frames=1) for k in closed_kids] + [dict(k, frames=2) for k in kids_open]
    return {"frames": 2, "looks": [closed, opened], "children": kids}


def _doors(symbols):
    display = place("puzl", "L4CardDisplay", 25, 60)
    symbols["L4Door1"] = _door("first door", [_pickup(7, 45, 60), _pickup(8, 45, 130)])
    symbols["L4Door2"] = _door("second door", [_pickup(5, 45, 90)], [display])
    # The tank's own second door shows where its board is worked, not the board itself.
    symbols["L4TankDoor2"] = _door("second door", [_pickup(5, 45, 90)],
                                   [{"name": "puzl", "at": [25, 60],
                                     "look": [board(150, 100, "#1a1a20"),
                                              text("card board", [0, 20, 150, 24], 14),
                                              text("in the drawers", [0, 50, 150, 24], 14)]}])
    symbols["L4DoorCopy1"] = _door("first door",
                                   [_picture(7, 45, 60), _picture(8, 45, 130)], far=True)
    symbols["L4DoorCopy2"] = _door("second door", [_picture(5, 45, 90)],
                                   [display], far=True)


TANK_STATES = ["fish tank: locked", "fish tank: unlocked"] + \
    [f"fish tank: the net in, pull it ({k} of 6)" for k in range(0, 6)] + \
    ["fish tank: the net is out"]


def _tank(symbols, view):
    tank_looks = [{"frames": f, "shapes": k.draw("tank", 0, 0, 760, 250, pad=0) +
              [text(c, [10, 40, 740, 34], 22)]}
             for f, c in enumerate(TANK_STATES, start=1)]
    symbols["L4FishTank"] = {
        "frames": 9, "looks": tank_looks,
        "children": [place("door1", "L4Door1", 60, 270),
                     place("door2", "L4TankDoor2", 300, 270),
                     looks.target("net_hit", 420, 80, 240, 80, "tank opening", frames=2),
                     k.button("net_hit1", 420, 80, 240, 80, "pull the net", frames=[3, 8]),
                     dict(_pickup(29, 480, 100), frames=9)]}
    copy = [{"frames": f, "shapes": k.draw("tank", 0, 0, 180, 110, pad=0)} for f in (1, 2, 3)]
    symbols["L4FishTankCopy"] = {
        "frames": 3, "looks": copy,
        "children": [place("door1", "L4DoorCopy1", 0, 115, scale=[0.43, 0.5]),
                     place("door2", "L4DoorCopy2", 92, 115, scale=[0.43, 0.5]),
                     dict(_picture(29, 60, 40, 60, 40), frames=3)]}
    symbols["L4Drawers"] = {
        "look": [board(540, 300, k.TONES["darkwood"][2]),
                 text("drawer cabinet", [0, 4, 540, 30], 22)],
        "children": [place("door1", "L4Door1", 40, 60), place("door2", "L4Door2", 300, 60)]}
    view("z29", place("fish_tank", "L4FishTank", 400, 90))
    view("z23", place("draw1_mc", "L4Drawers", 640, 90))
    view("bg1", place("fish_tank", "L4FishTankCopy", 380, 350))


# --- Ball puzzle --------------------------------------------------------------------------

# Each ball: home, its walls, its target's snap and its two wrong holes' snaps.
BALLS = [
    ((-73.6, -74.8), ["hit1", "hit2", "hit3", "hit4"], (-51.2, -125.6),
     [(-97.45, -125.5), (-74.5, -126.55)]),
    ((98.8, -77.6), ["ahit1", "ahit2", "hit3", "hit4"], (75.6, -125.6),
     [(75.8, -78.7), (53.95, -76.05)]),
    ((-123.2, -26), ["bhit1", "bhit2", "hit5", "hit4"], (-150.4, 25.2),
     [(-124.8, 24.75), (-97.45, 24.15)]),
    ((-73.6, 26), ["bhit3", "bhit2", "hit5", "hit4"], (-44.8, -26.8),
     [(-74.5, -24.85), (-98.3, -24.85)]),
    ((28, 26), ["bhit3", "bhit4", "hit5", "hit4"], (2, -25.2),
     [(27.5, -25.45), (52.15, -24.85)]),
    ((126.4, 26), ["bhit4", "bhit5", "hit5", "hit4"], (100.8, -26.8),
     [(125.75, -24.85), (148.2, -24.85)]),
    ((-73.6, 70), ["chit1", "chit2", "hit5", "hit6"], (-73.6, 122.8),
     [(-98.3, 123.95), (-46.05, 123.1)]),
    ((76.8, 125.2), ["chit2", "chit3", "hit5", "hit6"], (100.8, 75.6),
     [(51.2, 72.55), (77.35, 72.55)]),
]
BALL = 18      # the balls' diameter
ZONE = 18      # the side of a target or hole
CLEAR = 6      # how far every wall keeps from the band a ball sweeps straight home -> target

# The walls, [x, y, w, h] in the board's coordinates.
WALLS = {
    "hit1": [-125, -140, 4, 84], "hit2": [-30, -110, 4, 40], "hit3": [-2, -140, 4, 84],
    "hit4": [-172, -52, 344, 4], "hit5": [-172, 46, 344, 4], "hit6": [20, 100, 4, 48],
    "ahit1": [118, -140, 4, 84], "ahit2": [30, -110, 4, 40],
    "bhit1": [-176, -40, 4, 80], "bhit2": [-100, -8, 4, 16], "bhit3": [-23, -8, 4, 16],
    "bhit4": [70, -8, 4, 16], "bhit5": [164, -40, 4, 80],
    "chit1": [-125, 60, 4, 88], "chit2": [-55, 95, 10, 4], "chit3": [130, 60, 4, 88],
}


def _gap(a, b):
    """The distance between two rectangles [x, y, w, h] (0 when they overlap)."""
    dx = max(a[0] - (b[0] + b[2]), b[0] - (a[0] + a[2]), 0)
    dy = max(a[1] - (b[1] + b[3]), b[1] - (a[1] + a[3]), 0)
    return math.hypot(dx, dy)


def _square(c, side):
    return [c[0] - side / 2, c[1] - side / 2, side, side]


def _check_board():
    """Every ball can go straight from home to its target: its walls keep clear of the
    band it sweeps, and of its target and holes."""
    for n, (home, walls, target, holes) in enumerate(BALLS, start=1):
        for w in walls:
            for k in range(201):
                t = k / 200
                at = (home[0] + (target[0] - home[0]) * t, home[1] + (target[1] - home[1]) * t)
                if _gap(_square(at, BALL), WALLS[w]) < CLEAR:
                    raise SystemExit(f"ball{n}: wall {w} lies in its way home -> target")
            for z in [target] + holes:
                if _gap(_square(z, ZONE), WALLS[w]) <= 0:
                    raise SystemExit(f"ball{n}: wall {w} covers one of its holes")


def _balls(symbols, view):
    _check_board()
    kids = []
    for name, (x, y, w, h) in WALLS.items():
        kids.append({"name": name, "at": [x, y],
                     "look": [k.R(0, 0, w, h, "#b0b8c0", stroke=None)]})
    for n, (home, _, target, holes) in enumerate(BALLS, start=1):
        kids.append({"name": f"shit{n}", "at": list(target),
                     "look": [{"rect": [-ZONE / 2, -ZONE / 2, ZONE, ZONE], "fill": "#2f8f4f",
                               "caption": str(n), "size": 14, "textColour": "#ffffff"}]})
        for j, hole in enumerate(holes):
            kids.append({"name": f"yhit{2 * n - 1 + j}", "at": list(hole),
                         "look": [{"rect": [-ZONE / 2, -ZONE / 2, ZONE, ZONE],
                                   "fill": "#101010", "stroke": "#606060", "width": 1}]})
    for n, (home, _, _, _) in enumerate(BALLS, start=1):
        kids.append({"name": f"ball{n}", "at": list(home), "hand": True,
                     "look": [{"ellipse": [-BALL / 2, -BALL / 2, BALL, BALL],
                               "fill": PALETTE[n % len(PALETTE)], "stroke": "#ffffff",
                               "width": 1, "caption": str(n), "size": 14,
                               "textColour": "#ffffff"}]})
    symbols["puzzled3"] = {
        "look": [board(380, 320, "#283038", x=-190, y=-160),
                 text("Drag each ball to its own green square; keep off the bars",
                      [-300, -200, 600, 30], 20)],
        "children": kids}
    view("z22", place("puzzled3", "puzzled3", 600, 330))
    # The clue of "z10": the same board with every ball resting on its own target.
    clue = [board(380, 320, "#283038", x=-190, y=-160)]
    for name, (x, y, w, h) in WALLS.items():
        clue.append(k.R(x, y, w, h, "#b0b8c0", stroke=None))
    for n, (_, _, target, _) in enumerate(BALLS, start=1):
        clue.append({"rect": _square(target, ZONE), "fill": "#2f8f4f", "hit": False})
        clue.append({"ellipse": _square(target, BALL), "fill": PALETTE[n % len(PALETTE)],
                     "stroke": "#ffffff", "width": 1, "caption": str(n), "size": 14,
                     "textColour": "#ffffff", "hit": False})
    symbols["L4BallClue"] = {"look": clue}
    view("z10", place("clue", "L4BallClue", 600, 330, scale=[1.3, 1.3]),
         {"name": "clue_text", "at": [300, 560],
          "look": [text("every ball rests on the green square of its number",
                        [0, 0, 600, 30], 20)]})


def add(symbols, view):
    _cards(symbols)
    _card_views(view)
    _letters(symbols, view)
    _doors(symbols)
    _tank(symbols, view)
    _balls(symbols, view)
