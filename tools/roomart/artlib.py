"""Shape helpers the rooms' artwork generators share: captioned rectangles, texts, buttons,
placements, state symbols, and writing or checking the finished artwork file."""
import json
import os

# The colours states and views cycle through.
PALETTE = ["#3b5b7a", "#7a4b2b", "#2f6b3f", "#6b2f5f", "#5f6b2f", "#2f5f6b", "#7a2f2f",
           "#4b4b8a", "#8a6b2b", "#2b7a6b", "#6b6b6b", "#8a2b5b"]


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
    return json.dumps({"symbols": symbols}, indent=1, sort_keys=True) + "\n"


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
