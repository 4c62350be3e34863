"""The picture kit the artwork generators share: simple flat pictures of things, the places
views are drawn as, the one look of the engine's controls, and writing or checking the
finished artwork file.

Usage (from a generator in tools/<room>art/):

    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "roomart"))
    import artlib as k

    k.draw("key", x, y, w, h)              # shapes of a picture fitted into a box (no taps)
    k.draw("chest", x, y, w, h, "red")     # ... in another tone (see TONES)
    k.KINDS                                # every picture the kit draws

    # The engine's controls, each a placed inline child; `frames` is the child's span.
    k.pickup("object3", x, y, w, h, "drum", "drum")      # picture + short name, takes taps
    k.target("hitobj5", x, y, w, h, "lock", "padlock")   # a place to use an item on
    k.hotspot("hit1", x, y, w, h, "shed door", "door")   # a way into a closer view
    k.button("cut", x, y, w, h, "cut")                   # an action button
    k.far("object1", x, y, w, h, "torch")                # seen from afar: takes no taps
    k.back_button("back_btn", frames)                    # top left, the same in every room
    k.page_buttons(frames)      # prev_inv, next_inv and their covers, disabled at the start
    k.bar("inventory", [k.bar_item("obj3", "drum", "drum", 80, 88), ...])  # the item bar
    k.panel_look("Drum", w, h) + k.close_button("close1", x, y)  # an opaque close-up panel

    # Looks.
    k.backdrop("shed", "Harbour shed")     # a view drawn as its place, with its title
    k.item_look("key", "small key", w, h)  # shapes of an item's picture with its name under
    k.control_look(kind, w, h, label, picture, tone)  # any of the control looks as shapes
    k.states_of(w, h, [shapes of frame 1, shapes of frame 2, ...], cls=..., children=...)

Shapes are plain artwork shapes (rect, ellipse, poly, line, text; docs/artwork-format.md).
Every picture stays inside the box it is given, and every control keeps one transparent
rectangle of its whole box that takes the taps, so a control's hit area is its box whatever
is drawn on it. Captions are DejaVu Sans at 14 or more; a control's label sits on a dark tag
along its bottom edge (LABEL_H high) and must fit the box's width.

The older helpers (rect, text, box, picture, place, states, document, write_or_check) stay
as they were for the generators that use them.
"""
import json
import math
import os

# ---- colours -------------------------------------------------------------------------------

OUTLINE = "#1b1c22"
INK = "#ffffff"          # text on dark tags
TAG = "#14161ce0"        # the dark tag under a label
LABEL_SIZE = 14          # the smallest caption size
LABEL_H = 20             # height of a label's tag

# Three shades (light, mid, dark) of one colour per material.
TONES = {
    "wood": ("#d4a269", "#a8743f", "#6e4822"),
    "darkwood": ("#9a6a40", "#6e4a2a", "#45301c"),
    "metal": ("#dfe4e8", "#a3adb6", "#626d77"),
    "iron": ("#8c949c", "#5d656d", "#3a4046"),
    "brass": ("#f6d77e", "#d3a53d", "#8f6a1c"),
    "red": ("#ec8574", "#c44533", "#7f251b"),
    "blue": ("#8dbbe8", "#4379b8", "#25497a"),
    "green": ("#96d790", "#4d9c4a", "#2c602b"),
    "yellow": ("#fff29a", "#f0cf2e", "#a88a10"),
    "orange": ("#f6b06a", "#de7d2e", "#9a5016"),
    "purple": ("#cda8e6", "#9063ba", "#5b3680"),
    "rope": ("#ead39c", "#c9a762", "#8c6e38"),
    "paper": ("#fdf7e4", "#e9dcb5", "#b3a37a"),
    "water": ("#6fb5d3", "#327899", "#1d4a63"),
    "stone": ("#c2beb4", "#918c82", "#5f5b53"),
    "cloth": ("#9fb7c9", "#5f7f99", "#3b5366"),
    "dark": ("#5f6470", "#3d414b", "#25282f"),
    "fish": ("#c9dde6", "#8fb1c0", "#557987"),
    "glass": ("#d8f0fa", "#9fd0e6", "#5d93ab"),
    "lamp": ("#fff6b0", "#ffd84a", "#c9951a"),
}

# The controls' one look.
HOTSPOT = "#ffe7a3"      # frame of a way into a closer view
TARGET = "#62d6c9"       # corner marks of a use target
PICKUP = "#f5c84c"       # ring of an item that can be taken
BUTTON = ("#f0a04b", "#cf7424", "#7c4010")  # action buttons: orange
NAV = ("#7d8fa8", "#4b5c76", "#2b3648")     # back and page buttons: slate

# The places the engine's controls take in every room (stage units, 1200 x 700).
BACK_BOX = (10, 10, 120, 50)
PREV_PAGE_BOX = (780, 610, 90, 80)
NEXT_PAGE_BOX = (1000, 610, 90, 80)
VIEW_W, VIEW_H = 1200, 600
ADVERT_BOX = (440, 650, 320, 50)   # the advert banner, bottom centre: keep controls off it

# The colours states and views cycle through (older generators).
PALETTE = ["#3b5b7a", "#7a4b2b", "#2f6b3f", "#6b2f5f", "#5f6b2f", "#2f5f6b", "#7a2f2f",
           "#4b4b8a", "#8a6b2b", "#2b7a6b", "#6b6b6b", "#8a2b5b"]


def tone(name):
    """(light, mid, dark) of a tone name, or of a '#rrggbb' colour taken as the mid shade."""
    if name in TONES:
        return TONES[name]
    if isinstance(name, str) and name.startswith("#") and len(name) == 7:
        return (_mix(name, "#ffffff", 0.45), name, _mix(name, "#000000", 0.45))
    raise KeyError(f"no tone {name!r}")


def _mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def _n(v):
    """Numbers as the JSON keeps them: whole numbers as ints, others to 0.1."""
    r = round(v, 1)
    return int(r) if r == int(r) else r


# ---- shapes ----------------------------------------------------------------------------

def R(x, y, w, h, fill, stroke=OUTLINE, width=2, radius=0, hit=False):
    s = {"rect": [_n(x), _n(y), _n(w), _n(h)], "fill": fill}
    if stroke:
        s["stroke"] = stroke
        s["width"] = width
    if radius:
        s["radius"] = _n(radius)
    if not hit:
        s["hit"] = False
    return s


def E(x, y, w, h, fill, stroke=OUTLINE, width=2):
    s = {"ellipse": [_n(x), _n(y), _n(w), _n(h)], "fill": fill, "hit": False}
    if stroke:
        s["stroke"] = stroke
        s["width"] = width
    return s


def P(points, fill, stroke=OUTLINE, width=2):
    s = {"poly": [_n(v) for v in points], "fill": fill, "hit": False}
    if stroke:
        s["stroke"] = stroke
        s["width"] = width
    return s


def L(points, colour=OUTLINE, width=2):
    return {"line": [_n(v) for v in points], "stroke": colour, "width": width, "hit": False}


def label(t, box, size=LABEL_SIZE, colour=INK, align="centre"):
    """A caption in a box (takes no taps)."""
    return {"text": t, "box": [_n(v) for v in box], "size": size, "textColour": colour,
            "align": align, "hit": False}


def tag(t, x, y, w, h=LABEL_H, size=LABEL_SIZE):
    """A short name on a dark tag."""
    return [R(x, y, w, h, TAG, stroke=None, radius=min(6, h / 2)), label(t, [x, y, w, h], size)]


def hit_area(w, h, x=0, y=0):
    """The transparent rectangle of a control's whole box: what takes its taps."""
    return {"rect": [_n(x), _n(y), _n(w), _n(h)], "fill": "#ffffff00"}


# ---- pictures --------------------------------------------------------------------------

def fit(x, y, w, h, aspect, pad=0.06):
    """The largest box of width/height `aspect` centred in (x, y, w, h), less a margin."""
    px, py = max(w * pad, 3), max(h * pad, 3)  # room for strokes up to 6 wide
    x, y, w, h = x + px, y + py, w - 2 * px, h - 2 * py
    if w / h > aspect:
        nw = h * aspect
        return x + (w - nw) / 2, y, nw, h
    nh = w / aspect
    return x, y + (h - nh) / 2, w, nh


class _Pen:
    """Maps unit coordinates of a fitted box to stage units."""

    def __init__(self, box):
        self.x, self.y, self.w, self.h = box

    def p(self, *uv):
        out = []
        for i in range(0, len(uv), 2):
            out += [self.x + uv[i] * self.w, self.y + uv[i + 1] * self.h]
        return out

    def r(self, u, v, uw, vh, fill, radius=0, **kw):
        return R(self.x + u * self.w, self.y + v * self.h, uw * self.w, vh * self.h, fill,
                 radius=radius * min(self.w, self.h), **kw)

    def e(self, u, v, uw, vh, fill, **kw):
        return E(self.x + u * self.w, self.y + v * self.h, uw * self.w, vh * self.h, fill, **kw)

    def poly(self, pts, fill, **kw):
        return P(self.p(*pts), fill, **kw)

    def line(self, pts, colour=OUTLINE, width=2):
        return L(self.p(*pts), colour, width)


PICTURES = {}  # kind -> (aspect, default tone, function(pen, light, mid, dark) -> shapes)


def picture_kind(kind, aspect, default_tone):
    def reg(fn):
        PICTURES[kind] = (aspect, default_tone, fn)
        return fn
    return reg


def draw(kind, x, y, w, h, tone_name=None, pad=0.06):
    """The shapes of a picture of `kind` fitted into the box (x, y, w, h); none takes taps."""
    aspect, default, fn = PICTURES[kind]
    lt, md, dk = tone(tone_name or default)
    return fn(_Pen(fit(x, y, w, h, aspect, pad)), lt, md, dk)


@picture_kind("key", 2.2, "brass")
def _key(p, lt, md, dk):
    return [p.r(0.36, 0.42, 0.62, 0.16, md),
            p.r(0.78, 0.58, 0.07, 0.2, md), p.r(0.9, 0.58, 0.07, 0.28, md),
            p.e(0.0, 0.1, 0.42, 0.8, md), p.e(0.12, 0.34, 0.18, 0.32, dk)]


@picture_kind("box", 1.4, "wood")
def _box(p, lt, md, dk):
    return [p.r(0, 0.25, 1, 0.75, md), p.r(0, 0.05, 1, 0.25, lt),
            p.line([0.5, 0.3, 0.5, 1.0], dk), p.r(0.42, 0.22, 0.16, 0.16, dk)]


@picture_kind("chest", 1.5, "wood")
def _chest(p, lt, md, dk):
    return [p.r(0, 0.38, 1, 0.62, md), p.poly([0, 0.38, 0.08, 0.05, 0.92, 0.05, 1, 0.38], lt),
            p.r(0.08, 0.38, 0.07, 0.62, dk, stroke=None),
            p.r(0.85, 0.38, 0.07, 0.62, dk, stroke=None),
            p.r(0.42, 0.32, 0.16, 0.22, TONES["brass"][1])]


@picture_kind("openchest", 1.5, "wood")
def _openchest(p, lt, md, dk):
    return [p.poly([0.04, 0.38, 0.1, 0.0, 0.9, 0.0, 0.96, 0.38], dk),
            p.r(0, 0.38, 1, 0.62, md), p.r(0.06, 0.38, 0.88, 0.14, OUTLINE, stroke=None)]


@picture_kind("steelbox", 1.4, "metal")
def _steelbox(p, lt, md, dk):
    return [p.r(0, 0.2, 1, 0.8, md, radius=0.06), p.r(0, 0.2, 1, 0.2, lt, radius=0.06),
            p.e(0.08, 0.5, 0.12, 0.17, dk), p.e(0.8, 0.5, 0.12, 0.17, dk),
            p.r(0.38, 0.5, 0.24, 0.3, dk)]


@picture_kind("boat", 2.4, "wood")
def _boat(p, lt, md, dk):
    return [p.poly([0, 0.35, 1, 0.35, 0.84, 0.95, 0.14, 0.95], md),
            p.poly([0, 0.35, 1, 0.35, 0.96, 0.5, 0.03, 0.5], lt),
            p.line([0.1, 0.7, 0.9, 0.7], dk, 2)]


@picture_kind("door", 0.6, "darkwood")
def _door(p, lt, md, dk):
    return [p.r(0, 0, 1, 1, md, radius=0.04), p.r(0.12, 0.07, 0.76, 0.38, lt),
            p.r(0.12, 0.52, 0.76, 0.41, lt), p.e(0.76, 0.47, 0.11, 0.07, TONES["brass"][1])]


@picture_kind("opendoor", 0.6, "darkwood")
def _opendoor(p, lt, md, dk):
    return [p.r(0, 0, 1, 1, "#15161a", radius=0.04),
            p.poly([0, 0, 0.28, 0.06, 0.28, 0.94, 0, 1], md)]


@picture_kind("card", 0.72, "paper")
def _card(p, lt, md, dk):
    return [p.r(0, 0, 1, 1, lt, radius=0.1), p.r(0.1, 0.08, 0.8, 0.84, md, radius=0.06),
            p.e(0.3, 0.32, 0.4, 0.36, TONES["red"][1])]


@picture_kind("cardback", 0.72, "blue")
def _cardback(p, lt, md, dk):
    return [p.r(0, 0, 1, 1, md, radius=0.1), p.r(0.12, 0.09, 0.76, 0.82, dk, radius=0.06),
            p.line([0.12, 0.09, 0.88, 0.91], lt), p.line([0.88, 0.09, 0.12, 0.91], lt)]


@picture_kind("rope", 1.0, "rope")
def _rope(p, lt, md, dk):
    return [p.e(0.05, 0.15, 0.9, 0.75, md, width=3), p.e(0.25, 0.32, 0.5, 0.4, lt),
            p.e(0.4, 0.45, 0.2, 0.15, dk), p.line([0.8, 0.7, 0.95, 0.98], dk, 4)]


@picture_kind("lamp", 0.7, "lamp")
def _lamp(p, lt, md, dk):
    return [p.r(0.3, 0.0, 0.4, 0.12, TONES["iron"][1]), p.e(0.08, 0.12, 0.84, 0.76, lt),
            p.e(0.28, 0.32, 0.44, 0.36, md, stroke=None),
            p.r(0.22, 0.84, 0.56, 0.16, TONES["iron"][1])]


@picture_kind("lampoff", 0.7, "dark")
def _lampoff(p, lt, md, dk):
    return [p.r(0.3, 0.0, 0.4, 0.12, TONES["iron"][1]), p.e(0.08, 0.12, 0.84, 0.76, md),
            p.e(0.3, 0.3, 0.2, 0.2, lt, stroke=None),
            p.r(0.22, 0.84, 0.56, 0.16, TONES["iron"][1])]


@picture_kind("gear", 1.0, "metal")
def _gear(p, lt, md, dk):
    pts = []
    for i in range(16):
        a = math.pi * 2 * i / 16
        rr = 0.5 if i % 2 == 0 else 0.38
        pts += [0.5 + rr * math.cos(a), 0.5 + rr * math.sin(a)]
    return [p.poly(pts, md), p.e(0.3, 0.3, 0.4, 0.4, lt), p.e(0.42, 0.42, 0.16, 0.16, dk)]


@picture_kind("spanner", 2.6, "metal")
def _spanner(p, lt, md, dk):
    return [p.r(0.2, 0.38, 0.62, 0.24, md, radius=0.1), p.e(0.0, 0.05, 0.3, 0.9, md),
            p.r(0.0, 0.36, 0.13, 0.28, dk, stroke=None), p.e(0.78, 0.2, 0.22, 0.6, md),
            p.e(0.84, 0.35, 0.1, 0.3, dk)]


@picture_kind("crowbar", 3.2, "red")
def _crowbar(p, lt, md, dk):
    return [p.poly([0.1, 0.55, 0.92, 0.55, 1.0, 0.2, 0.95, 0.15, 0.88, 0.4, 0.1, 0.4], md),
            p.poly([0.1, 0.4, 0.0, 0.7, 0.04, 0.78, 0.14, 0.55], md)]


@picture_kind("knife", 3.0, "metal")
def _knife(p, lt, md, dk):
    return [p.poly([0.4, 0.3, 0.95, 0.3, 1.0, 0.45, 0.4, 0.72], lt),
            p.r(0.0, 0.3, 0.42, 0.42, TONES["darkwood"][1], radius=0.1)]


@picture_kind("screwdriver", 3.4, "yellow")
def _screwdriver(p, lt, md, dk):
    return [p.r(0.0, 0.2, 0.42, 0.6, md, radius=0.2), p.r(0.05, 0.35, 0.32, 0.3, lt,
                                                          stroke=None),
            p.r(0.42, 0.4, 0.5, 0.2, TONES["metal"][1]), p.r(0.92, 0.35, 0.08, 0.3, dk)]


@picture_kind("hexkey", 1.3, "iron")
def _hexkey(p, lt, md, dk):
    return [p.poly([0.05, 0.05, 0.25, 0.05, 0.25, 0.75, 0.95, 0.75, 0.95, 0.95, 0.05, 0.95], md)]


@picture_kind("fish", 2.2, "fish")
def _fish(p, lt, md, dk):
    return [p.poly([0.72, 0.5, 1.0, 0.15, 0.95, 0.5, 1.0, 0.85], dk),
            p.e(0.0, 0.12, 0.8, 0.76, md), p.e(0.08, 0.28, 0.6, 0.34, lt, stroke=None),
            p.e(0.14, 0.36, 0.09, 0.14, OUTLINE, stroke=None)]


@picture_kind("openfish", 2.2, "fish")
def _openfish(p, lt, md, dk):
    return [p.poly([0.72, 0.5, 1.0, 0.15, 0.95, 0.5, 1.0, 0.85], dk),
            p.e(0.0, 0.12, 0.8, 0.76, md), p.e(0.2, 0.4, 0.45, 0.22, TONES["red"][0]),
            p.e(0.14, 0.3, 0.09, 0.14, OUTLINE, stroke=None)]


@picture_kind("jacket", 1.0, "orange")
def _jacket(p, lt, md, dk):
    return [p.poly([0.3, 0.05, 0.7, 0.05, 1.0, 0.3, 0.88, 0.5, 0.8, 0.42, 0.8, 1.0, 0.2, 1.0,
                    0.2, 0.42, 0.12, 0.5, 0.0, 0.3], md),
            p.line([0.5, 0.12, 0.5, 1.0], dk), p.r(0.58, 0.6, 0.16, 0.14, lt),
            p.poly([0.38, 0.05, 0.5, 0.2, 0.62, 0.05], dk)]


@picture_kind("board", 3.0, "wood")
def _board(p, lt, md, dk):
    return [p.r(0, 0.2, 1, 0.6, md, radius=0.05), p.line([0.05, 0.42, 0.6, 0.42], dk),
            p.line([0.3, 0.6, 0.95, 0.6], dk)]


@picture_kind("plank", 3.0, "wood")
def _plank(p, lt, md, dk):
    return [p.r(0, 0.15, 1, 0.7, md, radius=0.05), p.r(0.04, 0.22, 0.92, 0.18, lt,
                                                       stroke=None),
            p.e(0.6, 0.45, 0.12, 0.25, dk, stroke=None)]


@picture_kind("oar", 4.0, "wood")
def _oar(p, lt, md, dk):
    return [p.r(0.0, 0.42, 0.7, 0.16, md, radius=0.08), p.r(0.0, 0.38, 0.12, 0.24, dk),
            p.e(0.62, 0.1, 0.38, 0.8, lt)]


@picture_kind("torch", 2.6, "red")
def _torch(p, lt, md, dk):
    return [p.r(0.0, 0.3, 0.7, 0.4, md, radius=0.1), p.poly([0.7, 0.22, 0.82, 0.1, 0.82, 0.9,
                                                             0.7, 0.78], TONES["metal"][1]),
            p.poly([0.82, 0.1, 1.0, 0.0, 1.0, 1.0, 0.82, 0.9], TONES["lamp"][0]),
            p.r(0.3, 0.3, 0.12, 0.12, dk)]


@picture_kind("hook", 3.2, "wood")
def _hook(p, lt, md, dk):
    iron = TONES["iron"][1]
    return [p.r(0.0, 0.42, 0.8, 0.16, md, radius=0.06),
            p.poly([0.78, 0.38, 0.95, 0.38, 0.95, 0.0, 1.0, 0.0, 1.0, 0.62, 0.78, 0.62], iron),
            p.poly([0.95, 0.62, 0.88, 0.95, 0.84, 0.85, 0.9, 0.6], iron)]


@picture_kind("drum", 0.85, "blue")
def _drum(p, lt, md, dk):
    return [p.r(0.0, 0.12, 1, 0.76, md), p.e(0.0, 0.78, 1, 0.22, md),
            p.e(0.0, 0.0, 1, 0.24, lt), p.line([0.0, 0.4, 1.0, 0.4], dk, 3),
            p.line([0.0, 0.64, 1.0, 0.64], dk, 3)]


@picture_kind("toolbox", 1.6, "red")
def _toolbox(p, lt, md, dk):
    return [p.r(0.3, 0.0, 0.4, 0.28, "#00000000", radius=0.05, width=4),
            p.r(0, 0.2, 1, 0.8, md, radius=0.05), p.r(0, 0.2, 1, 0.2, lt, radius=0.05),
            p.r(0.44, 0.34, 0.12, 0.14, TONES["metal"][1])]


@picture_kind("chisel", 3.4, "metal")
def _chisel(p, lt, md, dk):
    return [p.r(0.0, 0.22, 0.42, 0.56, TONES["wood"][1], radius=0.15),
            p.poly([0.42, 0.38, 0.92, 0.38, 1.0, 0.5, 0.92, 0.62, 0.42, 0.62], lt)]


@picture_kind("rudder", 0.8, "wood")
def _rudder(p, lt, md, dk):
    return [p.r(0.0, 0.0, 0.18, 0.9, dk, radius=0.05),
            p.poly([0.18, 0.15, 0.8, 0.25, 1.0, 0.6, 0.75, 1.0, 0.18, 0.95], md)]


@picture_kind("rowlocks", 1.6, "brass")
def _rowlocks(p, lt, md, dk):
    out = []
    for u in (0.0, 0.54):
        out += [p.poly([u, 0.1, u + 0.08, 0.1, u + 0.08, 0.45, u + 0.38, 0.45, u + 0.38, 0.1,
                        u + 0.46, 0.1, u + 0.46, 0.55, u + 0.27, 0.6, u + 0.27, 1.0, u + 0.19,
                        1.0, u + 0.19, 0.6, u, 0.55], md)]
    return out


@picture_kind("nut", 1.0, "metal")
def _nut(p, lt, md, dk):
    pts = []
    for i in range(6):
        a = math.pi / 3 * i
        pts += [0.5 + 0.5 * math.cos(a), 0.5 + 0.46 * math.sin(a)]
    return [p.poly(pts, md), p.e(0.3, 0.3, 0.4, 0.4, dk)]


@picture_kind("washer", 1.0, "metal")
def _washer(p, lt, md, dk):
    return [p.e(0.05, 0.05, 0.9, 0.9, lt), p.e(0.32, 0.32, 0.36, 0.36, dk)]


@picture_kind("tape", 1.6, "dark")
def _tape(p, lt, md, dk):
    return [p.r(0, 0.05, 1, 0.9, md, radius=0.08), p.r(0.12, 0.2, 0.76, 0.35,
                                                       TONES["paper"][0]),
            p.e(0.2, 0.28, 0.18, 0.2, dk), p.e(0.62, 0.28, 0.18, 0.2, dk),
            p.poly([0.25, 0.95, 0.32, 0.7, 0.68, 0.7, 0.75, 0.95], lt)]


@picture_kind("bait", 0.8, "glass")
def _bait(p, lt, md, dk):
    return [p.r(0.1, 0.0, 0.8, 0.16, TONES["metal"][1], radius=0.05),
            p.r(0.0, 0.14, 1, 0.86, lt, radius=0.12),
            p.line([0.2, 0.5, 0.4, 0.7, 0.6, 0.5, 0.8, 0.7], TONES["red"][1], 4)]


@picture_kind("lever", 2.6, "red")
def _lever(p, lt, md, dk):
    return [p.r(0.0, 0.35, 0.82, 0.3, TONES["metal"][1], radius=0.1),
            p.e(0.72, 0.05, 0.28, 0.9, md)]


@picture_kind("screw", 1.0, "metal")
def _screw(p, lt, md, dk):
    return [p.e(0.05, 0.05, 0.9, 0.9, md), p.line([0.22, 0.5, 0.78, 0.5], dk, 3)]


@picture_kind("hole", 1.0, "dark")
def _hole(p, lt, md, dk):
    return [p.e(0.22, 0.22, 0.56, 0.56, dk)]


@picture_kind("padlock", 0.85, "brass")
def _padlock(p, lt, md, dk):
    return [p.r(0.2, 0.0, 0.6, 0.55, "#00000000", radius=0.25, width=5),
            p.r(0.0, 0.38, 1, 0.62, md, radius=0.08), p.e(0.42, 0.55, 0.16, 0.16, dk),
            p.r(0.47, 0.66, 0.06, 0.18, dk, stroke=None)]


@picture_kind("keyhole", 0.8, "brass")
def _keyhole(p, lt, md, dk):
    return [p.r(0, 0, 1, 1, md, radius=0.1), p.e(0.36, 0.22, 0.28, 0.28, OUTLINE),
            p.poly([0.42, 0.42, 0.58, 0.42, 0.64, 0.8, 0.36, 0.8], OUTLINE)]


@picture_kind("bell", 1.0, "red")
def _bell(p, lt, md, dk):
    return [p.poly([0.2, 0.85, 0.25, 0.3, 0.4, 0.1, 0.6, 0.1, 0.75, 0.3, 0.8, 0.85], md),
            p.r(0.08, 0.8, 0.84, 0.1, dk, radius=0.05), p.e(0.42, 0.86, 0.16, 0.14, lt)]


@picture_kind("radar", 1.2, "green")
def _radar(p, lt, md, dk):
    return [p.r(0, 0, 1, 1, TONES["iron"][2], radius=0.08), p.e(0.1, 0.08, 0.8, 0.84, dk),
            p.e(0.3, 0.25, 0.4, 0.5, "#00000000", stroke=lt),
            p.line([0.5, 0.5, 0.8, 0.25], lt, 3)]


@picture_kind("bucket", 1.0, "metal")
def _bucket(p, lt, md, dk):
    return [p.poly([0.05, 0.2, 0.95, 0.2, 0.82, 1.0, 0.18, 1.0], md),
            p.e(0.05, 0.1, 0.9, 0.2, dk), p.line([0.1, 0.2, 0.5, 0.0, 0.9, 0.2], OUTLINE, 2)]


@picture_kind("barrel", 0.8, "wood")
def _barrel(p, lt, md, dk):
    return [p.e(0.0, 0.0, 1, 1, md), p.r(0.1, 0.0, 0.8, 1, md, stroke=None),
            p.line([0.1, 0.0, 0.9, 0.0], OUTLINE), p.line([0.1, 1.0, 0.9, 1.0], OUTLINE),
            p.line([0.03, 0.25, 0.97, 0.25], dk, 4), p.line([0.03, 0.75, 0.97, 0.75], dk, 4)]


@picture_kind("crate", 1.2, "wood")
def _crate(p, lt, md, dk):
    return [p.r(0, 0, 1, 1, md), p.r(0.08, 0.08, 0.84, 0.84, lt),
            p.line([0.08, 0.08, 0.92, 0.92], dk, 5), p.line([0.08, 0.92, 0.92, 0.08], dk, 5)]


@picture_kind("net", 1.4, "rope")
def _net(p, lt, md, dk):
    out = [p.poly([0.0, 0.0, 1.0, 0.0, 0.8, 1.0, 0.2, 1.0], "#00000000", stroke=md, width=3)]
    for i in range(1, 5):
        u = i / 5
        out.append(p.line([u, 0.0, 0.2 + 0.6 * u, 1.0], md))
        out.append(p.line([0.04 * i, u, 1 - 0.04 * i, u], md))
    return out


@picture_kind("window", 1.2, "glass")
def _window(p, lt, md, dk):
    frame = TONES["wood"][2]
    return [p.r(0, 0, 1, 1, frame), p.r(0.08, 0.08, 0.84, 0.84, md),
            p.line([0.5, 0.08, 0.5, 0.92], frame, 5), p.line([0.08, 0.5, 0.92, 0.5], frame, 5),
            p.line([0.15, 0.3, 0.3, 0.15], lt, 3)]


@picture_kind("shelf", 2.0, "wood")
def _shelf(p, lt, md, dk):
    return [p.r(0, 0.4, 1, 0.12, md), p.r(0.08, 0.52, 0.06, 0.3, dk),
            p.r(0.86, 0.52, 0.06, 0.3, dk)]


@picture_kind("cabinet", 0.9, "green")
def _cabinet(p, lt, md, dk):
    return [p.r(0, 0, 1, 1, md, radius=0.03), p.r(0.06, 0.05, 0.42, 0.9, lt),
            p.r(0.52, 0.05, 0.42, 0.9, lt), p.r(0.4, 0.45, 0.05, 0.12, dk),
            p.r(0.55, 0.45, 0.05, 0.12, dk)]


@picture_kind("compartment", 1.1, "green")
def _compartment(p, lt, md, dk):
    return [p.r(0, 0, 1, 1, md, radius=0.04), p.r(0.1, 0.1, 0.8, 0.8, lt),
            p.r(0.75, 0.42, 0.08, 0.16, dk)]


@picture_kind("opening", 1.1, "green")
def _opening(p, lt, md, dk):
    return [p.r(0, 0, 1, 1, md, radius=0.04), p.r(0.1, 0.1, 0.8, 0.8, "#17181c")]


@picture_kind("gate", 0.8, "iron")
def _gate(p, lt, md, dk):
    out = [p.r(0, 0.05, 1, 0.08, md), p.r(0, 0.87, 1, 0.08, md)]
    for i in range(6):
        out.append(p.r(0.02 + i * 0.18, 0.0, 0.07, 1.0, md))
    return out


@picture_kind("opengate", 0.8, "iron")
def _opengate(p, lt, md, dk):
    return [p.r(0, 0, 0.12, 1, md), p.r(0.88, 0, 0.12, 1, md),
            p.poly([0.12, 0.05, 0.3, 0.12, 0.3, 0.88, 0.12, 0.95], dk)]


@picture_kind("button", 1.0, "red")
def _button(p, lt, md, dk):
    return [p.e(0, 0.1, 1, 0.9, dk), p.e(0.08, 0.0, 0.84, 0.8, md),
            p.e(0.25, 0.12, 0.4, 0.25, lt, stroke=None)]


@picture_kind("bolt", 1.6, "metal")
def _bolt(p, lt, md, dk):
    return [p.r(0.0, 0.3, 0.78, 0.4, md, radius=0.1), p.r(0.78, 0.1, 0.22, 0.8, dk),
            p.r(0.2, 0.0, 0.16, 0.35, lt)]


@picture_kind("notice", 1.3, "paper")
def _notice(p, lt, md, dk):
    return [p.r(0, 0, 1, 1, TONES["wood"][1]), p.r(0.08, 0.1, 0.84, 0.8, lt),
            p.line([0.18, 0.3, 0.82, 0.3], dk), p.line([0.18, 0.5, 0.82, 0.5], dk),
            p.line([0.18, 0.7, 0.6, 0.7], dk)]


@picture_kind("bench", 2.4, "wood")
def _bench(p, lt, md, dk):
    return [p.r(0, 0.2, 1, 0.18, md), p.r(0.05, 0.38, 0.08, 0.62, dk),
            p.r(0.87, 0.38, 0.08, 0.62, dk), p.r(0.1, 0.7, 0.8, 0.06, dk, stroke=None)]


@picture_kind("bark", 2.0, "darkwood")
def _bark(p, lt, md, dk):
    out = [p.r(0, 0.1, 1, 0.8, md, radius=0.05)]
    for i in range(5):
        u = 0.1 + i * 0.18
        out.append(p.line([u, 0.2, u + 0.06, 0.5, u, 0.8], dk, 3))
    return out


@picture_kind("control", 0.75, "metal")
def _control(p, lt, md, dk):
    return [p.r(0, 0, 1, 1, md, radius=0.05), p.r(0.12, 0.1, 0.76, 0.3, dk),
            p.e(0.2, 0.55, 0.22, 0.17, TONES["red"][1]),
            p.e(0.58, 0.55, 0.22, 0.17, TONES["green"][1])]


@picture_kind("switch", 0.8, "metal")
def _switch(p, lt, md, dk):
    return [p.r(0, 0, 1, 1, md, radius=0.06), p.r(0.35, 0.2, 0.3, 0.6, dk, radius=0.05),
            p.r(0.38, 0.22, 0.24, 0.28, TONES["red"][1])]


@picture_kind("machine", 1.4, "iron")
def _machine(p, lt, md, dk):
    return [p.r(0, 0.1, 1, 0.9, md, radius=0.04), p.r(0.08, 0.2, 0.5, 0.35, dk),
            p.e(0.68, 0.22, 0.22, 0.3, lt), p.r(0.08, 0.65, 0.84, 0.1, dk)]


@picture_kind("plate", 1.8, "metal")
def _plate(p, lt, md, dk):
    return [p.r(0, 0, 1, 1, md, radius=0.08), p.e(0.04, 0.06, 0.08, 0.14, dk),
            p.e(0.88, 0.06, 0.08, 0.14, dk), p.e(0.04, 0.8, 0.08, 0.14, dk),
            p.e(0.88, 0.8, 0.08, 0.14, dk)]


@picture_kind("stand", 1.6, "wood")
def _stand(p, lt, md, dk):
    return [p.r(0, 0.3, 1, 0.25, lt), p.r(0.08, 0.55, 0.1, 0.45, dk),
            p.r(0.82, 0.55, 0.1, 0.45, dk)]


@picture_kind("carving", 1.2, "wood")
def _carving(p, lt, md, dk):
    return [p.r(0, 0, 1, 1, md, radius=0.1), p.e(0.2, 0.15, 0.6, 0.5, lt),
            p.poly([0.3, 0.7, 0.5, 0.55, 0.7, 0.7, 0.5, 0.9], dk)]


@picture_kind("steps", 1.4, "stone")
def _steps(p, lt, md, dk):
    return [p.r(0, 0.7, 1, 0.3, md), p.r(0.2, 0.4, 0.8, 0.3, lt), p.r(0.45, 0.1, 0.55, 0.3, md)]


@picture_kind("rodbox", 2.4, "darkwood")
def _rodbox(p, lt, md, dk):
    return [p.r(0, 0.2, 1, 0.6, md, radius=0.05), p.line([0.05, 0.5, 0.95, 0.5], dk),
            p.r(0.45, 0.4, 0.1, 0.2, TONES["brass"][1])]


@picture_kind("dial", 0.8, "dark")
def _dial(p, lt, md, dk):
    return [p.r(0, 0, 1, 1, md, radius=0.12), p.r(0.08, 0.06, 0.84, 0.88, lt, radius=0.1)]


@picture_kind("ring", 1.0, "iron")
def _ring(p, lt, md, dk):
    return [p.e(0.05, 0.05, 0.9, 0.9, md, width=3), p.e(0.25, 0.25, 0.5, 0.5, "#00000000")]


@picture_kind("coin", 1.0, "brass")
def _coin(p, lt, md, dk):
    return [p.e(0, 0, 1, 1, md), p.e(0.18, 0.18, 0.64, 0.64, lt)]


@picture_kind("clue", 1.4, "paper")
def _clue(p, lt, md, dk):
    return [p.poly([0, 0.05, 1, 0, 0.96, 1, 0.03, 0.95], lt), p.line([0.15, 0.35, 0.85, 0.35], dk),
            p.line([0.15, 0.6, 0.7, 0.6], dk)]


@picture_kind("wheel", 1.0, "darkwood")
def _wheel(p, lt, md, dk):
    out = [p.e(0, 0, 1, 1, "#00000000", stroke=md, width=6)]
    for i in range(4):
        a = math.pi / 4 * i
        out.append(p.line([0.5 - 0.45 * math.cos(a), 0.5 - 0.45 * math.sin(a),
                           0.5 + 0.45 * math.cos(a), 0.5 + 0.45 * math.sin(a)], md, 4))
    out.append(p.e(0.38, 0.38, 0.24, 0.24, dk))
    return out


@picture_kind("oarup", 0.25, "wood")
def _oarup(p, lt, md, dk):
    return [p.r(0.42, 0.0, 0.16, 0.7, md, radius=0.08), p.r(0.38, 0.0, 0.24, 0.12, dk),
            p.e(0.1, 0.62, 0.8, 0.38, lt)]


@picture_kind("tiles", 1.0, "blue")
def _tiles(p, lt, md, dk):
    out = [p.r(0, 0, 1, 1, dk, radius=0.06)]
    for i in range(9):
        u, v = 0.07 + (i % 3) * 0.3, 0.07 + (i // 3) * 0.3
        out.append(p.r(u, v, 0.26, 0.26, "#f2f2f2" if i % 2 == 0 else "#1e1e22", width=1))
    return out


@picture_kind("wheels", 1.6, "red")
def _wheels(p, lt, md, dk):
    out = [p.r(0, 0, 1, 1, dk, radius=0.08)]
    for i in range(3):
        out.append(p.r(0.07 + i * 0.31, 0.2, 0.24, 0.6, lt, radius=0.05, width=1))
    return out


@picture_kind("thing", 1.0, "stone")
def _thing(p, lt, md, dk):
    return [p.r(0.05, 0.1, 0.9, 0.8, md, radius=0.15), p.r(0.15, 0.2, 0.7, 0.3, lt,
                                                           radius=0.1)]


KINDS = sorted(PICTURES)


# ---- the controls' one look ---------------------------------------------------------------

def _frame_style(kind):
    """(fill, stroke) of a control's frame."""
    return {"hotspot": ("#ffffff14", HOTSPOT), "pickup": ("#fff3c020", PICKUP),
            "target": ("#62d6c91c", None)}[kind]


def control_look(kind, w, h, caption=None, picture=None, tone_name=None, tag_at=None,
                 picture_box=None):
    """The shapes of a control of `kind` ("hotspot", "pickup", "target", "button", "far",
    "nav") with its box at (0, 0): the hit rectangle of the whole box first, then the frame,
    the picture and the label tag. A "far" picture takes no taps. `tag_at` = (x, w) narrows
    the tag (where another control overlaps this one); `picture_box` = (x, y, w, h) places
    the picture elsewhere in the box."""
    shapes = [] if kind == "far" else [hit_area(w, h)]
    has_tag = bool(caption) and kind in ("hotspot", "pickup", "target")
    pic_h = h - LABEL_H - 2 if has_tag else h
    if kind in ("hotspot", "pickup"):
        fill, stroke = _frame_style(kind)
        shapes.append(R(1, 1, w - 2, h - 2, fill, stroke=stroke, width=2, radius=8))
    elif kind == "target":
        fill, _ = _frame_style(kind)
        shapes.append(R(1, 1, w - 2, h - 2, fill, stroke=None, radius=6))
        c = min(16, w / 3, h / 3)
        for (x0, y0, dx, dy) in ((2, 2, 1, 1), (w - 2, 2, -1, 1), (2, h - 2, 1, -1),
                                 (w - 2, h - 2, -1, -1)):
            shapes.append(L([x0, y0 + dy * c, x0, y0, x0 + dx * c, y0], TARGET, 3))
    elif kind in ("button", "nav"):
        lt, md, dk = BUTTON if kind == "button" else NAV
        shapes.append(R(1, 1, w - 2, h - 2, md, stroke=OUTLINE, width=2, radius=10))
        shapes.append(R(4, 3, w - 8, max(4, h * 0.3), lt + "60", stroke=None, radius=7))
    if picture:
        shapes += draw(picture, *(picture_box or (4, 3, w - 8, pic_h - 4)), tone_name)
    if caption and has_tag:
        tx, tw = tag_at or (3, w - 6)
        shapes += tag(caption, tx, h - LABEL_H - 2, tw)
    elif caption and kind in ("button", "nav"):
        shapes.append(label(caption, [4, 0, w - 8, h], 16 if h >= 40 else LABEL_SIZE))
    return shapes


def _child(name, x, y, shapes, frames=None, **kw):
    c = {"name": name, "at": [_n(x), _n(y)], "look": shapes}
    if frames is not None:
        c["frames"] = frames
    c.update(kw)
    return c


def pickup(name, x, y, w, h, picture, caption, frames=None, tone_name=None, tag_at=None,
           picture_box=None, **kw):
    """An item lying where it can be taken: its picture and short name in a gold ring."""
    return _child(name, x, y, control_look("pickup", w, h, caption, picture, tone_name, tag_at,
                                           picture_box), frames, **kw)


def target(name, x, y, w, h, caption, picture=None, frames=None, tone_name=None, tag_at=None,
           picture_box=None, **kw):
    """A place an item is used on: teal corner marks round it, its name on a tag."""
    return _child(name, x, y, control_look("target", w, h, caption, picture, tone_name, tag_at,
                                           picture_box), frames, **kw)


def hotspot(name, x, y, w, h, caption, picture=None, frames=None, tone_name=None, tag_at=None,
            picture_box=None, **kw):
    """A way into a closer view: a light frame round the thing, its name on a tag."""
    return _child(name, x, y, control_look("hotspot", w, h, caption, picture, tone_name, tag_at,
                                           picture_box), frames, **kw)


def button(name, x, y, w, h, caption, frames=None, **kw):
    """An action button: raised orange, its caption on it."""
    return _child(name, x, y, control_look("button", w, h, caption), frames, **kw)


def far(name, x, y, w, h, picture, frames=None, tone_name=None, **kw):
    """A picture of a thing seen from afar: no frame, no tag, takes no taps."""
    return _child(name, x, y, control_look("far", w, h, None, picture, tone_name), frames,
                  **kw)


def back_button(name, frames=None, **kw):
    """The back button, top left in every room."""
    x, y, w, h = BACK_BOX
    shapes = control_look("nav", w, h)
    shapes += [P([14, h / 2, 34, h / 2 - 14, 34, h / 2 + 14], "#ffffff", stroke=OUTLINE),
               label("Back", [38, 0, w - 44, h], 18)]
    return _child(name, x, y, shapes, frames, **kw)


def page_button_look(direction, w, h):
    """A page button of the item bar: a slate button with a big arrow."""
    shapes = control_look("nav", w, h)
    cx, cy, s = w / 2, (h - 22) / 2 + 4, min(w, h) * 0.22
    if direction < 0:
        pts = [cx - s, cy, cx + s * 0.8, cy - s, cx + s * 0.8, cy + s]
    else:
        pts = [cx + s, cy, cx - s * 0.8, cy - s, cx - s * 0.8, cy + s]
    shapes += [P(pts, "#ffffff", stroke=OUTLINE), label("items", [2, h - 24, w - 4, 20], 14)]
    return shapes


def page_cover_look(w, h):
    """The cover over a disabled page button: a grey veil that takes its taps."""
    return [{"rect": [0, 0, w, h], "fill": "#2a2d34c0", "radius": 10}]


def page_buttons(frames=None, prev_box=PREV_PAGE_BOX, next_box=NEXT_PAGE_BOX):
    """prev_inv, next_inv and their covers prev_hit, next_hit, disabled as the room starts
    (button at alpha 0.5 under its cover)."""
    out = []
    for name, direction, (x, y, w, h) in (("prev_inv", -1, prev_box), ("next_inv", 1, next_box)):
        out.append(_child(name, x, y, page_button_look(direction, w, h), frames, alpha=0.5))
    for name, (x, y, w, h) in (("prev_hit", prev_box), ("next_hit", next_box)):
        out.append(_child(name, x, y, page_cover_look(w, h), frames))
    return out


BAR_AT = (0, 600)         # the item bar of rooms 2 to 5: its place, size and slots
BAR_SIZE = (435, 100)
SLOT_SIZE = (80, 88)
SLOT_FIRST = (5, 6)
SLOT_STEP = 86


def bar(name, items, frames=None, at=BAR_AT, size=BAR_SIZE, slot=SLOT_SIZE, first=SLOT_FIRST,
        step=SLOT_STEP, slots=30, **kw):
    """The item bar: its background, the slots pos1..pos<slots> in a row from `first`, then
    the item clips `items` (see bar_item); children outside its size are clipped."""
    kids = [bar_slot(k, first[0] + (k - 1) * step, first[1], *slot) for k in range(1, slots + 1)]
    c = {"name": name, "at": list(at), "clip": [0, 0, *size], "look": bar_look(*size),
         "children": kids + list(items)}
    if frames is not None:
        c["frames"] = frames
    c.update(kw)
    return c


def bar_look(w, h):
    """The item bar's background."""
    return [R(0, 0, w, h, "#1a1c24", stroke="#3a3f4c", width=2, radius=6)]


def bar_slot(k, x, y, w, h):
    """Slot `pos<k>` of the bar: an empty socket."""
    return {"name": f"pos{k}", "at": [_n(x), _n(y)],
            "look": [R(0, 0, w, h, "#2a2e3a", stroke="#56607a", width=2, radius=6)]}


def item_look(picture, caption, w, h, tone_name=None, hit=True, tag_top=False):
    """An item as the bar shows it: its picture on a light card, its short name under it
    (or, with `tag_top`, over it: where the item's own parts cover its lower half)."""
    shapes = [hit_area(w, h)] if hit else []
    shapes.append(R(1, 1, w - 2, h - 2, "#3d4356", stroke="#8891a8", width=2, radius=6))
    if tag_top:
        shapes += draw(picture, 4, LABEL_H + 4, w - 8, h - LABEL_H - 7, tone_name)
        shapes += tag(caption, 2, 2, w - 4)
    else:
        shapes += draw(picture, 4, 3, w - 8, h - LABEL_H - 7, tone_name)
        shapes += tag(caption, 2, h - LABEL_H - 2, w - 4)
    return shapes


def bar_item(name, picture, caption, w, h, tone_name=None, **kw):
    """A bar item clip parked off the stage until the engine lays it into a slot."""
    c = {"name": name, "at": [5, -1000], "look": item_look(picture, caption, w, h, tone_name)}
    c.update(kw)
    return c


PANEL_FILL = "#1b2230"


def panel_look(title, w=600, h=460, x=None, y=None):
    """An opaque close-up panel (centred on its origin unless x, y given) with its title."""
    x = -w / 2 if x is None else x
    y = -h / 2 if y is None else y
    return [R(x, y, w, h, PANEL_FILL, stroke="#c9d2e3", width=3, radius=12, hit=True),
            R(x + 6, y + 6, w - 12, 44, "#273145", stroke=None, radius=8),
            label(title, [x + 16, y + 8, w - 140, 40], 22, align="left")]


def close_button(name, x, y, w=90, h=44, frames=None, **kw):
    """The close button of a close-up panel (its top right corner)."""
    shapes = [hit_area(w, h), R(1, 1, w - 2, h - 2, "#a83a32", stroke=OUTLINE, width=2, radius=10),
              label("Close", [0, 0, w, h], 16)]
    return _child(name, x, y, shapes, frames, **kw)


def title_shapes(title, x=300, y=8, w=600, h=40, size=24):
    """A view's name on a dark strip at the top centre."""
    return [R(x, y, w, h, "#10131acc", stroke=None, radius=10),
            label(title, [x, y, w, h], size)]


# ---- places ---------------------------------------------------------------------------------

def _planks(x, y, w, h, step, colour):
    return [L([x, yy, x + w, yy], colour, 2) for yy in range(int(y + step), int(y + h), step)]


def backdrop(place, title=None, w=VIEW_W, h=VIEW_H):
    """A view drawn as its place, behind its objects: "shed" (plank wall and floor), "wall"
    (plaster wall and floor), "jetty" (sky, water and jetty), "water", "shelf" (wall with a
    shelf board), "cellar" (stone wall, dark floor), "hall" (metal wall, concrete floor),
    "bench" (a work top seen from above), "yard" (fence and ground). None takes taps."""
    floor_y = round(h * 0.72)
    s = []
    if place in ("shed", "wall", "shelf", "hall", "cellar"):
        wall = {"shed": TONES["darkwood"], "wall": ("#b9ab8f", "#958468", "#6b5c45"),
                "shelf": ("#8d9aa6", "#6c7884", "#4a545e"), "hall": ("#7c8894", "#5a6570",
                                                                     "#3c444c"),
                "cellar": TONES["stone"]}[place]
        fl = {"cellar": ("#4a4640", "#36332e", "#24221f"),
              "hall": ("#8f8f8a", "#6e6e69", "#4f4f4b")}.get(place, TONES["wood"])
        s.append(R(0, 0, w, floor_y, wall[1], stroke=None))
        if place == "shed":
            s += [L([xx, 0, xx, floor_y], wall[2], 3) for xx in range(80, w, 120)]
        elif place == "cellar":
            for row, yy in enumerate(range(0, floor_y, 60)):
                s.append(L([0, yy, w, yy], wall[2], 2))
                s += [L([xx, yy, xx, min(yy + 60, floor_y)], wall[2], 2)
                      for xx in range(60 if row % 2 else 0, w, 120) if xx]
        elif place == "hall":
            s += [L([xx, 0, xx, floor_y], wall[2], 2) for xx in range(150, w, 150)]
            s.append(R(0, floor_y - 30, w, 30, wall[2], stroke=None))
        else:
            s.append(R(0, floor_y - 24, w, 24, wall[2], stroke=None))
        s.append(R(0, floor_y, w, h - floor_y, fl[1], stroke=None))
        s += _planks(0, floor_y, w, h - floor_y, 36, fl[2])
        if place == "shelf":
            s += [R(60, 330, w - 120, 22, TONES["wood"][1]), R(60, 150, w - 120, 22,
                                                                 TONES["wood"][1])]
    elif place in ("jetty", "water"):
        horizon = round(h * 0.4)
        s += [R(0, 0, w, horizon, "#8fc3e0", stroke=None),
              R(0, horizon, w, h - horizon, TONES["water"][1], stroke=None)]
        s += [L([xx, yy, xx + 60, yy], TONES["water"][0], 2)
              for yy in range(horizon + 30, h, 50) for xx in range(40 + (yy % 100), w, 220)]
        if place == "jetty":
            s.append(R(0, floor_y, w, h - floor_y, TONES["wood"][1], stroke=None))
            s += [L([xx, floor_y, xx, h], TONES["wood"][2], 2) for xx in range(0, w, 60)]
            s.append(L([0, floor_y, w, floor_y], OUTLINE, 3))
    elif place == "bench":
        s.append(R(0, 0, w, h, TONES["wood"][1], stroke=None))
        s += _planks(0, 0, w, h, 100, TONES["wood"][2])
    elif place == "yard":
        s += [R(0, 0, w, floor_y, "#9cc6d8", stroke=None),
              R(0, floor_y, w, h - floor_y, "#8b7f63", stroke=None)]
        s += [R(xx, floor_y - 140, 18, 140, TONES["wood"][1]) for xx in range(20, w, 70)]
        s.append(R(0, floor_y - 110, w, 14, TONES["wood"][2], stroke=None))
    else:
        raise KeyError(f"no place {place!r}")
    for shape in s:
        shape["hit"] = False
    if title:
        s += title_shapes(title)
    return s


def states_of(w, h, frames_shapes, cls=None, children=None, hit=False, labels=None):
    """A symbol of one look per frame, each a list of shapes in a (w, h) box; with `hit`,
    every frame's whole box takes the taps."""
    looks = []
    for f, shapes in enumerate(frames_shapes, start=1):
        looks.append({"frames": f, "shapes": ([hit_area(w, h)] if hit else []) + list(shapes)})
    s = {"frames": len(frames_shapes), "looks": looks}
    if cls:
        s["class"] = cls
    if children:
        s["children"] = children
    if labels:
        s["labels"] = labels
    return s


# ---- the older helpers -----------------------------------------------------------------------

def rect(w, h, caption=None, fill="#3b5b7a", hit=True, size=18, x=0, y=0):
    s = {"rect": [x, y, w, h], "fill": fill, "stroke": "#e8e8e8", "width": 2, "radius": 8,
         "size": size, "textColour": "#ffffff"}
    if caption:
        s["caption"] = caption
    if not hit:
        s["hit"] = False
    return s


def text(t, box, size=22, colour="#ffffff", align="centre"):
    return {"text": t, "box": box, "size": size, "textColour": colour, "align": align, "hit": False}


def box(name, x, y, w, h, caption, fill="#1f7a8c", frames=None, **kw):
    """A captioned button-like child."""
    c = {"name": name, "box": [0, 0, w, h], "fill": fill, "at": [x, y]}
    if caption:
        c["caption"] = caption
    if frames is not None:
        c["frames"] = frames
    c.update(kw)
    return c


def picture(name, x, y, w, h, caption, frames=None, fill="#806010", **kw):
    """A shape that only shows something: it takes no taps."""
    c = {"name": name, "at": [x, y], "look": [rect(w, h, caption, fill, hit=False, size=14)]}
    if frames is not None:
        c["frames"] = frames
    c.update(kw)
    return c


def place(name, symbol, x, y, frames=None, **kw):
    c = {"name": name, "symbol": symbol, "at": [x, y]}
    if frames is not None:
        c["frames"] = frames
    c.update(kw)
    return c


def states(w, h, captions, cls=None, children=None, hit=False, size=18, first=0,
           counted_class=None, caption_on_top=False):
    """A symbol whose frames are states, each drawn in its own colour with its caption.

    counted_class is the class that is bound per frame count (its name gets the count);
    caption_on_top puts the caption along the top edge when children cover the middle."""
    def look(f, c):
        fill = PALETTE[(f + first) % len(PALETTE)]
        if not (children and caption_on_top):
            return [rect(w, h, c, fill, hit=hit, size=size)]
        return [rect(w, h, None, fill, hit=hit), text(c, [4, 2, w - 8, 26], min(size, 18))]

    s = {"frames": len(captions),
         "looks": [{"frames": f, "shapes": look(f, c)} for f, c in enumerate(captions, start=1)]}
    if counted_class and cls == counted_class:
        cls += str(len(captions))
    if cls:
        s["class"] = cls
    if children:
        s["children"] = children
    return s


def document(symbols):
    """The artwork file: JSON without indentation, one symbol a line. It is half the size of
    an indented file and quicker to read, and a change still shows as the lines of the
    symbols it touches. A key is followed by ": " as in the indented form."""
    lines = [
        json.dumps(name) + ": " + json.dumps(symbols[name], separators=(",", ": "), sort_keys=True)
        for name in sorted(symbols)
    ]
    return '{"symbols": {\n' + ",\n".join(lines) + "\n}}\n"


def write_or_check(argv, room, symbols):
    """The generators' command line: `[OUT]` writes the artwork of `room` (default: the
    checked-in assets/rooms/<room>.json); `--check FILE` returns 1 when FILE is not current."""
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "..", "assets", "rooms", f"{room}.json")
    if len(argv) >= 2 and argv[0] == "--check":
        with open(argv[1], encoding="utf-8") as f:
            if f.read() != document(symbols):
                print(f"{argv[1]} is not current: run tools/{room}art/make_{room}.py")
                return 1
        return 0
    out = argv[0] if argv else default
    with open(out, "w", encoding="utf-8") as f:
        f.write(document(symbols))
    return 0


# ---- more pictures: the harbour cabin, the workshop and bedroom, the cellar ------------------
# Things of the later rooms, drawn like the pictures above: a few flat shapes in three shades
# of one tone and the outline.

@picture_kind("stick", 3.0, "wood")
def _stick(p, lt, md, dk):
    return [p.poly([0.02, 0.7, 0.06, 0.98, 0.98, 0.3, 0.94, 0.02], md),
            p.line([0.4, 0.55, 0.5, 0.75], dk, 2), p.line([0.7, 0.3, 0.76, 0.45], dk, 2)]


@picture_kind("rod", 4.0, "iron")
def _rod(p, lt, md, dk):
    return [p.r(0.02, 0.35, 0.96, 0.3, md, radius=0.1), p.r(0.02, 0.35, 0.96, 0.1, lt,
                                                            stroke=None),
            p.r(0.86, 0.2, 0.12, 0.6, dk)]


@picture_kind("fishingrod", 3.0, "darkwood")
def _fishingrod(p, lt, md, dk):
    return [p.line([0.02, 0.95, 0.9, 0.08], md, 5), p.line([0.9, 0.08, 0.96, 0.7], OUTLINE, 1),
            p.e(0.12, 0.62, 0.14, 0.3, dk), p.line([0.96, 0.7, 0.92, 0.8, 0.98, 0.84],
                                                   TONES["metal"][2], 2)]


@picture_kind("bottle", 0.5, "green")
def _bottle(p, lt, md, dk):
    return [p.r(0.1, 0.38, 0.8, 0.6, md, radius=0.2), p.r(0.32, 0.12, 0.36, 0.3, md),
            p.r(0.28, 0.0, 0.44, 0.13, TONES["wood"][1]),
            p.r(0.2, 0.48, 0.14, 0.38, lt, stroke=None)]


@picture_kind("flask", 0.8, "glass")
def _flask(p, lt, md, dk):
    return [p.e(0.04, 0.38, 0.92, 0.6, md), p.r(0.36, 0.06, 0.28, 0.38, md),
            p.r(0.32, 0.0, 0.36, 0.1, TONES["wood"][1]), p.e(0.2, 0.52, 0.2, 0.18, lt,
                                                            stroke=None)]


@picture_kind("magnet", 1.0, "red")
def _magnet(p, lt, md, dk):
    return [p.poly([0.05, 0.05, 0.35, 0.05, 0.35, 0.55, 0.65, 0.55, 0.65, 0.05, 0.95, 0.05,
                    0.95, 0.6, 0.5, 0.95, 0.05, 0.6], md),
            p.r(0.05, 0.05, 0.3, 0.18, TONES["metal"][0]),
            p.r(0.65, 0.05, 0.3, 0.18, TONES["metal"][0])]


@picture_kind("tin", 1.0, "metal")
def _tin(p, lt, md, dk):
    return [p.r(0.1, 0.2, 0.8, 0.75, md), p.e(0.1, 0.08, 0.8, 0.24, lt),
            p.r(0.1, 0.5, 0.8, 0.18, TONES["red"][1])]


@picture_kind("chip", 1.2, "green")
def _chip(p, lt, md, dk):
    pins = []
    for u in (0.22, 0.42, 0.62):
        pins += [p.r(u, 0.02, 0.12, 0.16, TONES["metal"][1]),
                 p.r(u, 0.82, 0.12, 0.16, TONES["metal"][1])]
    return pins + [p.r(0.06, 0.16, 0.88, 0.68, md, radius=0.08),
                   p.r(0.3, 0.34, 0.4, 0.32, dk)]


@picture_kind("leaf", 1.0, "green")
def _leaf(p, lt, md, dk):
    return [p.poly([0.04, 0.96, 0.1, 0.5, 0.4, 0.14, 0.96, 0.04, 0.86, 0.56, 0.5, 0.88], md),
            p.line([0.04, 0.96, 0.8, 0.2], dk, 2), p.line([0.4, 0.56, 0.3, 0.32], dk, 1),
            p.line([0.56, 0.4, 0.74, 0.56], dk, 1)]


@picture_kind("drop", 0.75, "blue")
def _drop(p, lt, md, dk):
    return [p.poly([0.5, 0.0, 0.9, 0.52, 0.9, 0.74, 0.72, 0.96, 0.28, 0.96, 0.1, 0.74,
                    0.1, 0.52], md),
            p.e(0.26, 0.56, 0.18, 0.2, lt, stroke=None)]


@picture_kind("cotton", 1.3, "paper")
def _cotton(p, lt, md, dk):
    return [p.e(0.0, 0.3, 0.45, 0.6, lt), p.e(0.5, 0.3, 0.48, 0.62, lt),
            p.e(0.2, 0.05, 0.55, 0.62, lt), p.e(0.3, 0.45, 0.4, 0.5, md, stroke=None)]


@picture_kind("matches", 1.2, "red")
def _matches(p, lt, md, dk):
    sticks = []
    for u in (0.28, 0.44, 0.6):
        sticks += [p.line([u, 0.5, u + 0.06, 0.1], TONES["wood"][0], 3),
                   p.e(u + 0.02, 0.02, 0.09, 0.12, md, stroke=None)]
    return sticks + [p.r(0.06, 0.46, 0.88, 0.5, md), p.r(0.06, 0.6, 0.88, 0.16, lt)]


@picture_kind("coal", 1.4, "dark")
def _coal(p, lt, md, dk):
    return [p.poly([0.04, 0.62, 0.2, 0.2, 0.6, 0.04, 0.96, 0.36, 0.86, 0.86, 0.36, 0.96],
                   dk),
            p.poly([0.22, 0.3, 0.56, 0.14, 0.5, 0.42], md, stroke=None)]


@picture_kind("pipette", 0.4, "red")
def _pipette(p, lt, md, dk):
    return [p.r(0.36, 0.34, 0.28, 0.54, TONES["glass"][0]),
            p.poly([0.36, 0.88, 0.64, 0.88, 0.5, 1.0], TONES["glass"][0]),
            p.e(0.1, 0.0, 0.8, 0.38, md)]


@picture_kind("note", 0.8, "paper")
def _note(p, lt, md, dk):
    return ([p.poly([0.04, 0.02, 0.72, 0.02, 0.96, 0.22, 0.96, 0.98, 0.04, 0.98], lt),
             p.poly([0.72, 0.02, 0.72, 0.22, 0.96, 0.22], md)] +
            [p.line([0.16, v, 0.84, v], dk, 2) for v in (0.36, 0.52, 0.68, 0.84)])


@picture_kind("foldednote", 1.3, "paper")
def _foldednote(p, lt, md, dk):
    return [p.poly([0.02, 0.1, 0.5, 0.02, 0.5, 0.9, 0.02, 0.98], md),
            p.poly([0.5, 0.02, 0.98, 0.1, 0.98, 0.98, 0.5, 0.9], lt)]


@picture_kind("bag", 0.9, "rope")
def _bag(p, lt, md, dk):
    return [p.poly([0.28, 0.3, 0.72, 0.3, 0.96, 0.8, 0.84, 0.98, 0.16, 0.98, 0.04, 0.8], md),
            p.poly([0.32, 0.3, 0.2, 0.02, 0.5, 0.16, 0.8, 0.02, 0.68, 0.3], lt),
            p.r(0.26, 0.24, 0.48, 0.08, dk)]


@picture_kind("handle", 1.6, "iron")
def _handle(p, lt, md, dk):
    return [p.poly([0.02, 0.95, 0.02, 0.1, 0.98, 0.1, 0.98, 0.95, 0.8, 0.95, 0.8, 0.38,
                    0.2, 0.38, 0.2, 0.95], md),
            p.r(0.02, 0.1, 0.96, 0.1, lt, stroke=None)]


@picture_kind("bulb", 0.7, "lamp")
def _bulb(p, lt, md, dk):
    return [p.e(0.05, 0.0, 0.9, 0.64, lt), p.r(0.28, 0.6, 0.44, 0.34, TONES["metal"][1]),
            p.line([0.28, 0.72, 0.72, 0.72], OUTLINE, 2),
            p.line([0.28, 0.84, 0.72, 0.84], OUTLINE, 2)]


@picture_kind("battery", 2.0, "blue")
def _battery(p, lt, md, dk):
    return [p.r(0.02, 0.1, 0.86, 0.8, md, radius=0.1), p.r(0.88, 0.32, 0.1, 0.36,
                                                           TONES["metal"][1]),
            p.r(0.02, 0.1, 0.3, 0.8, dk, radius=0.1), p.r(0.5, 0.42, 0.2, 0.16, lt,
                                                          stroke=None)]


@picture_kind("ball", 1.0, "metal")
def _ball(p, lt, md, dk):
    return [p.e(0.04, 0.04, 0.92, 0.92, md), p.e(0.22, 0.18, 0.3, 0.24, lt, stroke=None)]


@picture_kind("fanblade", 1.0, "blue")
def _fanblade(p, lt, md, dk):
    return [p.poly([0.5, 0.5, 0.3, 0.02, 0.62, 0.04], md),
            p.poly([0.5, 0.5, 0.98, 0.62, 0.82, 0.9], md),
            p.poly([0.5, 0.5, 0.18, 0.92, 0.02, 0.6], md), p.e(0.4, 0.4, 0.2, 0.2, dk)]


@picture_kind("pulley", 0.8, "iron")
def _pulley(p, lt, md, dk):
    return [p.line([0.5, 0.0, 0.5, 0.3], OUTLINE, 3), p.e(0.04, 0.24, 0.92, 0.74, md),
            p.e(0.36, 0.5, 0.28, 0.22, dk)]


@picture_kind("cheese", 1.4, "yellow")
def _cheese(p, lt, md, dk):
    return [p.poly([0.02, 0.96, 0.98, 0.96, 0.98, 0.34, 0.02, 0.7], md),
            p.poly([0.02, 0.7, 0.98, 0.34, 0.7, 0.1], lt),
            p.e(0.5, 0.58, 0.14, 0.18, dk, stroke=None), p.e(0.2, 0.78, 0.1, 0.12, dk,
                                                            stroke=None)]


@picture_kind("fuse", 2.2, "brass")
def _fuse(p, lt, md, dk):
    return [p.r(0.2, 0.2, 0.6, 0.6, TONES["glass"][0]), p.r(0.02, 0.14, 0.2, 0.72, md),
            p.r(0.78, 0.14, 0.2, 0.72, md), p.line([0.22, 0.5, 0.78, 0.5], dk, 2)]


@picture_kind("nail", 0.5, "metal")
def _nail(p, lt, md, dk):
    return [p.r(0.38, 0.12, 0.24, 0.72, md), p.r(0.1, 0.02, 0.8, 0.12, dk),
            p.poly([0.38, 0.84, 0.62, 0.84, 0.5, 1.0], md)]


@picture_kind("crank", 1.0, "iron")
def _crank(p, lt, md, dk):
    return [p.line([0.14, 0.1, 0.14, 0.74, 0.8, 0.74], md, 7),
            p.r(0.72, 0.5, 0.2, 0.46, TONES["wood"][1], radius=0.1),
            p.e(0.04, 0.02, 0.2, 0.2, dk)]


@picture_kind("wire", 2.0, "orange")
def _wire(p, lt, md, dk):
    return [p.line([0.02, 0.5, 0.18, 0.15, 0.34, 0.85, 0.5, 0.15, 0.66, 0.85, 0.82, 0.15,
                    0.98, 0.5], md, 4),
            p.r(0.0, 0.4, 0.06, 0.2, TONES["metal"][1]), p.r(0.94, 0.4, 0.06, 0.2,
                                                              TONES["metal"][1])]


@picture_kind("keycard", 1.5, "blue")
def _keycard(p, lt, md, dk):
    return [p.r(0.02, 0.06, 0.96, 0.88, md, radius=0.08), p.r(0.02, 0.2, 0.96, 0.16, OUTLINE,
                                                              stroke=None),
            p.r(0.12, 0.56, 0.3, 0.24, TONES["brass"][1])]


@picture_kind("rag", 1.3, "cloth")
def _rag(p, lt, md, dk):
    return [p.poly([0.02, 0.3, 0.4, 0.06, 0.98, 0.2, 0.9, 0.8, 0.5, 0.96, 0.06, 0.8], md),
            p.poly([0.4, 0.06, 0.6, 0.5, 0.9, 0.8, 0.98, 0.2], lt),
            p.line([0.2, 0.5, 0.5, 0.7], dk, 2)]


# Scene objects: bigger things the views are made of.

@picture_kind("tyre", 1.0, "dark")
def _tyre(p, lt, md, dk):
    return [p.e(0.02, 0.02, 0.96, 0.96, md, width=3), p.e(0.28, 0.28, 0.44, 0.44, "#00000000"),
            p.e(0.12, 0.12, 0.76, 0.76, "#00000000", stroke=lt, width=2)]


@picture_kind("cuttyre", 1.0, "dark")
def _cuttyre(p, lt, md, dk):
    return [p.e(0.02, 0.02, 0.96, 0.96, md, width=3), p.e(0.28, 0.28, 0.44, 0.44, "#00000000"),
            p.poly([0.42, 0.0, 0.58, 0.0, 0.56, 0.3, 0.44, 0.3], "#15161a")]


@picture_kind("woodpile", 1.6, "wood")
def _woodpile(p, lt, md, dk):
    logs = []
    for row, n in ((0.62, 3), (0.3, 2), (0.0, 1)):
        off = (3 - n) * 0.167
        for k in range(n):
            logs += [p.e(off + k * 0.333, row, 0.32, 0.38, md),
                     p.e(off + k * 0.333 + 0.08, row + 0.1, 0.16, 0.18, lt)]
    return logs


@picture_kind("sand", 2.2, "yellow")
def _sand(p, lt, md, dk):
    return [p.poly([0.0, 1.0, 0.3, 0.2, 0.55, 0.05, 0.8, 0.3, 1.0, 1.0], md),
            p.poly([0.3, 0.2, 0.55, 0.05, 0.5, 0.5], lt, stroke=None)]


@picture_kind("rock", 1.5, "stone")
def _rock(p, lt, md, dk):
    return [p.poly([0.0, 1.0, 0.08, 0.4, 0.35, 0.06, 0.7, 0.1, 0.94, 0.45, 1.0, 1.0], md),
            p.poly([0.35, 0.06, 0.7, 0.1, 0.5, 0.5], lt, stroke=None)]


@picture_kind("post", 0.35, "darkwood")
def _post(p, lt, md, dk):
    return [p.r(0.15, 0.08, 0.7, 0.92, md), p.e(0.15, 0.0, 0.7, 0.14, lt),
            p.line([0.15, 0.5, 0.85, 0.56], TONES["rope"][1], 4)]


@picture_kind("buoy", 0.9, "red")
def _buoy(p, lt, md, dk):
    return [p.e(0.04, 0.2, 0.92, 0.78, md), p.r(0.04, 0.5, 0.92, 0.14, TONES["paper"][0]),
            p.r(0.42, 0.0, 0.16, 0.24, TONES["iron"][1])]


@picture_kind("flag", 0.8, "blue")
def _flag(p, lt, md, dk):
    return [p.r(0.06, 0.0, 0.08, 1.0, TONES["darkwood"][1]),
            p.poly([0.14, 0.04, 0.96, 0.16, 0.9, 0.36, 0.96, 0.52, 0.14, 0.46], md),
            p.poly([0.14, 0.2, 0.6, 0.26, 0.14, 0.32], lt, stroke=None)]


@picture_kind("sail", 0.8, "paper")
def _sail(p, lt, md, dk):
    return [p.r(0.45, 0.0, 0.06, 1.0, TONES["darkwood"][1]),
            p.poly([0.51, 0.04, 0.98, 0.9, 0.51, 0.9], lt),
            p.poly([0.45, 0.12, 0.45, 0.9, 0.06, 0.9], md)]


@picture_kind("openwindow", 1.2, "glass")
def _openwindow(p, lt, md, dk):
    wood = TONES["wood"]
    return [p.r(0.0, 0.0, 1.0, 1.0, wood[1]), p.r(0.08, 0.08, 0.84, 0.84, "#15161a"),
            p.poly([0.08, 0.08, 0.3, 0.16, 0.3, 0.84, 0.08, 0.92], md)]


@picture_kind("fireplace", 1.4, "stone")
def _fireplace(p, lt, md, dk):
    return [p.r(0.0, 0.0, 1.0, 0.14, lt), p.r(0.04, 0.14, 0.92, 0.86, md),
            p.r(0.22, 0.34, 0.56, 0.66, "#1a1614"),
            p.poly([0.22, 0.34, 0.5, 0.22, 0.78, 0.34], dk)]


@picture_kind("fire", 1.4, "stone")
def _fire(p, lt, md, dk):
    return _fireplace(p, lt, md, dk) + [
        p.poly([0.3, 0.98, 0.36, 0.6, 0.44, 0.74, 0.5, 0.44, 0.58, 0.74, 0.64, 0.58, 0.7, 0.98],
               TONES["orange"][1]),
        p.poly([0.4, 0.98, 0.46, 0.74, 0.5, 0.82, 0.56, 0.72, 0.6, 0.98], TONES["yellow"][1],
               stroke=None)]


@picture_kind("painting", 1.4, "wood")
def _painting(p, lt, md, dk):
    return [p.r(0.0, 0.0, 1.0, 1.0, md), p.r(0.08, 0.1, 0.84, 0.8, "#9cc6d8"),
            p.poly([0.08, 0.9, 0.34, 0.44, 0.56, 0.74, 0.72, 0.56, 0.92, 0.9],
                   TONES["green"][1]),
            p.e(0.66, 0.18, 0.14, 0.2, TONES["yellow"][1])]


@picture_kind("safe", 1.2, "iron")
def _safe(p, lt, md, dk):
    return [p.r(0.0, 0.0, 1.0, 1.0, md, radius=0.04), p.r(0.1, 0.1, 0.8, 0.8, lt),
            p.e(0.38, 0.36, 0.24, 0.28, dk), p.r(0.47, 0.2, 0.06, 0.12, dk)]


@picture_kind("screen", 1.5, "dark")
def _screen(p, lt, md, dk):
    return [p.r(0.0, 0.0, 1.0, 0.88, md, radius=0.04), p.r(0.06, 0.07, 0.88, 0.72, "#0e1014"),
            p.r(0.36, 0.88, 0.28, 0.1, dk)]


@picture_kind("liveshow", 1.5, "dark")
def _liveshow(p, lt, md, dk):
    return [p.r(0.0, 0.0, 1.0, 0.88, md, radius=0.04), p.r(0.06, 0.07, 0.88, 0.72, "#8fc3e0"),
            p.r(0.06, 0.55, 0.88, 0.24, TONES["water"][1], stroke=None),
            p.poly([0.4, 0.55, 0.7, 0.55, 0.66, 0.64, 0.44, 0.64], TONES["wood"][1]),
            p.r(0.36, 0.88, 0.28, 0.1, dk)]


@picture_kind("drawer", 2.0, "wood")
def _drawer(p, lt, md, dk):
    return [p.r(0.0, 0.0, 1.0, 1.0, md), p.r(0.06, 0.1, 0.88, 0.8, lt),
            p.r(0.4, 0.42, 0.2, 0.16, TONES["brass"][1])]


@picture_kind("opendrawer", 2.0, "wood")
def _opendrawer(p, lt, md, dk):
    return [p.poly([0.0, 0.3, 0.1, 0.0, 0.9, 0.0, 1.0, 0.3], dk), p.r(0.0, 0.3, 1.0, 0.7, md),
            p.r(0.4, 0.56, 0.2, 0.16, TONES["brass"][1])]


@picture_kind("bed", 2.0, "cloth")
def _bed(p, lt, md, dk):
    wood = TONES["wood"]
    return [p.r(0.0, 0.1, 0.06, 0.9, wood[1]), p.r(0.94, 0.3, 0.06, 0.7, wood[1]),
            p.r(0.04, 0.45, 0.92, 0.35, md), p.r(0.06, 0.32, 0.24, 0.16, lt, radius=0.2),
            p.r(0.04, 0.8, 0.92, 0.08, wood[2])]


@picture_kind("bedup", 2.0, "cloth")
def _bedup(p, lt, md, dk):
    wood = TONES["wood"]
    return [p.r(0.0, 0.1, 0.06, 0.9, wood[1]), p.r(0.94, 0.3, 0.06, 0.7, wood[1]),
            p.r(0.04, 0.62, 0.92, 0.18, wood[2]),
            p.poly([0.06, 0.62, 0.5, 0.2, 0.96, 0.3, 0.56, 0.66], md),
            p.r(0.04, 0.8, 0.92, 0.08, wood[2])]


@picture_kind("cradle", 1.6, "wood")
def _cradle(p, lt, md, dk):
    return [p.poly([0.04, 0.2, 0.96, 0.2, 0.86, 0.7, 0.14, 0.7], md),
            p.r(0.1, 0.1, 0.8, 0.14, lt),
            p.line([0.1, 0.92, 0.3, 0.8, 0.7, 0.8, 0.9, 0.92], dk, 4),
            p.line([0.25, 0.7, 0.25, 0.82], dk, 3), p.line([0.75, 0.7, 0.75, 0.82], dk, 3)]


@picture_kind("fan", 0.8, "metal")
def _fan(p, lt, md, dk):
    return [p.r(0.42, 0.6, 0.16, 0.3, dk), p.r(0.2, 0.88, 0.6, 0.1, md),
            p.e(0.0, 0.0, 1.0, 0.76, "#00000000", stroke=OUTLINE, width=3),
            p.poly([0.5, 0.38, 0.36, 0.06, 0.6, 0.08], TONES["blue"][1]),
            p.poly([0.5, 0.38, 0.9, 0.5, 0.74, 0.68], TONES["blue"][1]),
            p.poly([0.5, 0.38, 0.22, 0.7, 0.1, 0.42], TONES["blue"][1]),
            p.e(0.42, 0.31, 0.16, 0.14, dk)]


@picture_kind("motor", 1.4, "iron")
def _motor(p, lt, md, dk):
    return [p.r(0.1, 0.2, 0.7, 0.6, md, radius=0.1), p.r(0.8, 0.4, 0.18, 0.2, lt),
            p.r(0.0, 0.8, 1.0, 0.16, dk)] + [p.line([0.2 + k * 0.12, 0.26, 0.2 + k * 0.12,
                                                     0.74], dk, 2) for k in range(5)]


@picture_kind("tank", 1.8, "glass")
def _tank(p, lt, md, dk):
    return [p.r(0.0, 0.06, 1.0, 0.9, md), p.r(0.0, 0.24, 1.0, 0.72, TONES["water"][1]),
            p.r(0.0, 0.0, 1.0, 0.08, TONES["iron"][1]),
            p.poly([0.3, 0.6, 0.42, 0.52, 0.52, 0.6, 0.42, 0.68], TONES["orange"][1]),
            p.poly([0.3, 0.6, 0.24, 0.54, 0.24, 0.66], TONES["orange"][1])]


@picture_kind("rat", 1.6, "dark")
def _rat(p, lt, md, dk):
    return [p.line([0.1, 0.7, 0.02, 0.5, 0.1, 0.3], md, 3), p.e(0.08, 0.4, 0.62, 0.5, lt),
            p.poly([0.62, 0.46, 0.98, 0.66, 0.64, 0.86], lt), p.e(0.54, 0.3, 0.16, 0.2, md),
            p.e(0.82, 0.6, 0.05, 0.07, OUTLINE, stroke=None)]


@picture_kind("trap", 1.8, "wood")
def _trap(p, lt, md, dk):
    return [p.r(0.0, 0.5, 1.0, 0.4, md), p.line([0.1, 0.5, 0.1, 0.1, 0.9, 0.1, 0.9, 0.5],
                                                  TONES["metal"][1], 3),
            p.r(0.44, 0.56, 0.12, 0.14, TONES["metal"][2])]


@picture_kind("slab", 1.2, "stone")
def _slab(p, lt, md, dk):
    return [p.r(0.0, 0.0, 1.0, 1.0, md), p.r(0.06, 0.06, 0.88, 0.88, lt),
            p.line([0.2, 0.3, 0.44, 0.5], dk, 2), p.line([0.6, 0.66, 0.8, 0.8], dk, 2)]


@picture_kind("niche", 1.2, "stone")
def _niche(p, lt, md, dk):
    return [p.r(0.0, 0.0, 1.0, 1.0, md), p.r(0.12, 0.12, 0.76, 0.76, "#15161a")]


@picture_kind("pedestal", 0.9, "stone")
def _pedestal(p, lt, md, dk):
    return [p.r(0.0, 0.0, 1.0, 0.16, lt), p.r(0.14, 0.16, 0.72, 0.68, md),
            p.r(0.0, 0.84, 1.0, 0.16, dk)]


@picture_kind("powerbox", 0.9, "iron")
def _powerbox(p, lt, md, dk):
    return [p.r(0.0, 0.0, 1.0, 1.0, md, radius=0.04), p.r(0.1, 0.08, 0.8, 0.5, dk),
            p.poly([0.5, 0.14, 0.36, 0.36, 0.5, 0.36, 0.44, 0.54, 0.64, 0.28, 0.5, 0.28,
                    0.58, 0.14], TONES["yellow"][1]),
            p.r(0.2, 0.68, 0.6, 0.2, lt)]


@picture_kind("figure", 0.6, "stone")
def _figure(p, lt, md, dk):
    return [p.e(0.28, 0.0, 0.44, 0.26, md), p.poly([0.1, 0.96, 0.2, 0.3, 0.8, 0.3, 0.9, 0.96],
                                                   md),
            p.r(0.0, 0.9, 1.0, 0.1, dk)]


@picture_kind("lampcabinet", 1.1, "darkwood")
def _lampcabinet(p, lt, md, dk):
    return [p.r(0.0, 0.0, 1.0, 1.0, md), p.r(0.06, 0.06, 0.88, 0.88, dk)]


@picture_kind("hatch", 1.4, "darkwood")
def _hatch(p, lt, md, dk):
    return [p.r(0.0, 0.0, 1.0, 1.0, md), p.line([0.0, 0.33, 1.0, 0.33], dk, 2),
            p.line([0.0, 0.66, 1.0, 0.66], dk, 2), p.r(0.42, 0.42, 0.16, 0.16,
                                                       TONES["iron"][1])]


def picture_shapes(picture, w, h):
    """A picture entry as shapes in a (w, h) box: a kind, a (kind, tone) pair, or a list of
    layers, each a (kind, tone) pair filling the box, a (kind, x, y, w, h[, tone]) placed in
    it, or a ready shape."""
    if picture is None:
        return []
    if isinstance(picture, str):
        return draw(picture, 0, 0, w, h)
    if isinstance(picture, tuple):
        return draw(picture[0], 0, 0, w, h, picture[1])
    out = []
    for layer in picture:
        if isinstance(layer, dict):
            out.append(layer)
        elif isinstance(layer, str):
            out += draw(layer, 0, 0, w, h)
        elif len(layer) == 2:
            out += draw(layer[0], 0, 0, w, h, layer[1])
        else:
            out += draw(*layer)
    return out


def state_tag(caption, w, h, at="top"):
    """A state's short caption on a tag centred along the top or bottom edge of a (w, h)
    box; none for an empty caption, "-" or at=None."""
    if not caption or caption == "-" or at is None:
        return []
    tw = min(w, round(len(caption) * 8.6) + 18)
    return tag(caption, (w - tw) / 2, 0 if at == "top" else h - LABEL_H, tw)


def scene_states(w, h, captions, picture=None, each=None, at="top", cls=None, children=None,
                 hit=False):
    """A scene object whose frames are its states: every frame the object's picture (one
    `picture` for all, or `each`, one per frame) and the state's caption on a tag."""
    frames = []
    for f, c in enumerate(captions):
        shown = each[f] if each else picture
        frames.append(picture_shapes(shown, w, h) + state_tag(c, w, h, at))
    return states_of(w, h, frames, cls=cls, children=children, hit=hit)


@picture_kind("chain", 3.0, "iron")
def _chain(p, lt, md, dk):
    return [p.e(0.02 + j * 0.19, 0.2 if j % 2 else 0.1, 0.26, 0.7 if j % 2 else 0.8,
                "#00000000", stroke=md if j % 2 else dk, width=4) for j in range(5)]

KINDS = sorted(PICTURES)
