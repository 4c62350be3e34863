#!/usr/bin/env python3
"""Writes packages/level6/level6.json and packages/level7/level7.json, the sample content of
the downloaded levels 6 (the study) and 7 (the lab): artwork documents with their root
symbol and their actions, drawn with the shared picture kit (tools/roomart/artlib.py).
Packages are data only: no symbol binds a class.

    make_packages.py [DIR]          writes both packages (default: the checked-in packages/)
    make_packages.py --check DIR    exits 1 when a package in DIR differs from what would be
                                    written
"""
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "roomart"))
import artlib as k  # noqa: E402
from artlib import E, L, P, R, label  # noqa: E402

VIEW_H = 640          # a package's views end where the shell's advert strip begins
GOLD = "#f6c945"      # the colour of a level's big news ("The lock clicks open!")


# --- Helpers -------------------------------------------------------------------------------

def shifted(shapes, dx, dy):
    """The shapes moved by (dx, dy)."""
    out = []
    for s in shapes:
        s = dict(s)
        for key in ("rect", "ellipse", "box"):
            if key in s:
                v = list(s[key])
                v[0], v[1] = k._n(v[0] + dx), k._n(v[1] + dy)
                s[key] = v
        for key in ("poly", "line"):
            if key in s:
                s[key] = [k._n(c + (dy if i % 2 else dx)) for i, c in enumerate(s[key])]
        out.append(s)
    return out


def centred(child, cx, cy):
    """A kit control (placed by its top left corner) placed by its centre (cx, cy) instead,
    with the hand cursor: the same box on the stage, its origin in the middle."""
    x, y = child["at"]
    child["at"] = [cx, cy]
    child["look"] = shifted(child["look"], x - cx, y - cy)
    child["hand"] = True
    return child


def hotspot(name, cx, cy, w, h, caption, picture, tone=None, frames=None):
    return centred(k.hotspot(name, cx - w / 2, cy - h / 2, w, h, caption, picture,
                             frames=frames, tone_name=tone), cx, cy)


def button(name, cx, cy, w, h, caption, frames=None):
    return centred(k.button(name, cx - w / 2, cy - h / 2, w, h, caption, frames=frames), cx, cy)


def back_button(frames):
    b = k.back_button("back", frames)
    b["hand"] = True
    return b


def hint(text_, y=56, w=520):
    """A line that says what to do, on a dark strip under the title."""
    x = (k.VIEW_W - w) / 2
    return [R(x, y, w, 30, "#10131ab0", stroke=None, radius=8),
            label(text_, [x, y, w, 30], 18, "#fff3c8")]


def news(text_, y, w=760, h=64, size=36):
    """Big news in the middle of a view: gold words on a dark strip."""
    x = (k.VIEW_W - w) / 2
    return [R(x, y, w, h, "#10131ad8", stroke=None, radius=14),
            label(text_, [x, y, w, h], size, GOLD)]


def paper(x, y, w, h, lines):
    """A sheet pinned in place; `lines` are (text, size, y offset, height)."""
    lt, md, dk = k.tone("paper")
    shapes = [R(x + 6, y + 8, w, h, "#00000040", stroke=None, radius=4),
              P([x, y + 4, x + w, y, x + w - 4, y + h, x + 3, y + h - 2], lt, width=2),
              E(x + w / 2 - 9, y + 6, 18, 18, k.TONES["red"][1])]
    for t, size, oy, th in lines:
        shapes.append(label(t, [x, y + oy, w, th], size, "#2a2018"))
    return shapes


def view(label_, shapes):
    """The look of the root's view `label_`."""
    return {"frames": label_, "shapes": shapes}


def outside(text_):
    """The way out: the yard under the sun, and the news."""
    return (k.backdrop("yard", h=VIEW_H) + [E(900, 70, 90, 90, k.TONES["lamp"][1], stroke=None)]
            + news(text_, 250, h=60, size=40))


def document(symbols, root, actions):
    return json.dumps({"symbols": symbols, "root": root, "actions": actions}, indent=1,
                      ensure_ascii=False) + "\n"


# The actions both samples share: taps that open views and turn the lock's parts, a level's
# end from its last view, and the check that opens the lock.
def actions(hub, ways, parts, exit_score, solved, lock_view, opened_view):
    taps = [{"on": name, "do": [{"goto": to}]} for name, to in ways]
    taps.append({"on": "back", "do": [{"goto": hub}]})
    taps += [{"on": p, "do": [{"next": p}]} for p in parts]
    taps.append({"on": "exit", "do": [{"goto": "out"}, {"hide": "options"},
                                       {"call": exit_score}, {"call": "incFunc"},
                                       {"screen": "escapepage", "after": 500}]})
    when = [{"clip": "", "label": lock_view}] + [{"clip": p, "frame": f}
                                                 for p, f in zip(parts, solved)]
    checks = [{"when": when, "do": [{"call": "interAdFun"}, {"goto": opened_view}]}]
    return {"taps": taps, "checks": checks}


# --- Level 6: the study ------------------------------------------------------------------------

def study_wall(title):
    """The study: a papered wall over a skirting board and a wooden floor."""
    return k.backdrop("wall", title, h=VIEW_H)


def dial_face(d):
    """A wheel of the door's combination lock showing digit d, with notches above and
    below that say it turns."""
    lt, md, dk = k.tone("brass")
    return [k.hit_area(120, 160, -60, -80),
            R(-58, -78, 116, 156, dk, width=3, radius=14),
            R(-48, -64, 96, 128, "#f8f1dc", width=2, radius=10),
            R(-48, -64, 96, 22, lt, stroke=None, radius=10),
            R(-48, 42, 96, 22, lt, stroke=None, radius=10),
            L([-40, -53, 40, -53], dk, 2), L([-40, 53, 40, 53], dk, 2),
            label(str(d), [-48, -42, 96, 84], 64, "#222222"),
            P([-10, -74, 10, -74, 0, -67], "#ffffff", stroke=k.OUTLINE, width=1),
            P([-10, 74, 10, 74, 0, 67], "#ffffff", stroke=k.OUTLINE, width=1)]


def level6():
    labels = {"hall": 1, "desk": 2, "door": 3, "open": 4, "out": 5}
    dial = {"frames": 10, "hand": True,
            "looks": [{"frames": d + 1, "shapes": dial_face(d)} for d in range(10)]}

    hall = study_wall("The study") + hint("Find the code and open the door")
    hall += k.draw("window", 70, 120, 180, 160) + k.draw("lamp", 560, 130, 80, 110)
    hall += k.draw("shelf", 980, 170, 180, 90) + k.draw("notice", 1010, 120, 60, 54)
    hall += [R(1004, 185, 14, 22, k.TONES["red"][1], width=1),
             R(1020, 189, 12, 18, k.TONES["blue"][1], width=1),
             R(1110, 183, 16, 24, k.TONES["green"][1], width=1)]

    desk = study_wall("The desk") + k.draw("bench", 150, 300, 900, 340, "darkwood", pad=0.01)
    desk += paper(400, 200, 400, 220, [("A note:", 28, 34, 40), ("3 – 1 – 4", 64, 94, 80)])
    desk += k.draw("lamp", 880, 230, 90, 130)

    # The door seen close: its wooden leaf fills the view, the lock's plate in its middle.
    wood = k.TONES["darkwood"]
    door = study_wall("The door: a three-digit lock") + hint("Tap a dial to turn it")
    door += [R(230, 100, 740, 540, wood[1], width=3, radius=6),
             R(270, 130, 300, 480, wood[0], width=2, radius=4),
             R(630, 130, 300, 480, wood[0], width=2, radius=4),
             R(330, 220, 540, 220, k.TONES["metal"][2], width=3, radius=16),
             R(342, 232, 516, 196, k.TONES["metal"][1], width=2, radius=12),
             E(650, 480, 36, 36, k.TONES["brass"][1], width=2),
             R(640, 520, 56, 14, k.TONES["brass"][2], width=1, radius=4)]
    door += [E(x, y, 14, 14, k.TONES["metal"][2]) for x, y in
             ((348, 238), (838, 238), (348, 408), (838, 408))]

    opened = study_wall("The lock clicks open!")
    # The door stands open on the daylight outside.
    opened += k.draw("opendoor", 400, 100, 400, 540, pad=0.01)
    opened += [R(532, 112, 220, 330, "#9cc6d8", stroke=None),
               R(532, 442, 220, 186, "#8b7f63", stroke=None),
               E(660, 150, 50, 50, k.TONES["lamp"][1], stroke=None)]
    opened += [R(xx, 330, 12, 112, k.TONES["wood"][1], width=1) for xx in (548, 598, 648, 698)]
    opened += [R(532, 360, 220, 10, k.TONES["wood"][2], stroke=None)]

    out = outside("You escaped the study")

    children = [
        hotspot("toDesk", 380, 360, 260, 90, "desk", "bench", "darkwood", frames="hall"),
        hotspot("toDoor", 820, 360, 260, 90, "door", "door", frames="hall"),
        back_button(["desk", "door"]),
        {"name": "d1", "symbol": "L6Dial", "frames": "door", "at": [440, 330]},
        {"name": "d2", "symbol": "L6Dial", "frames": "door", "at": [600, 330]},
        {"name": "d3", "symbol": "L6Dial", "frames": "door", "at": [760, 330]},
        button("exit", 600, 360, 300, 110, "Step out", frames="open"),
    ]
    room = {"frames": 5, "labels": labels,
            "looks": [view("hall", hall), view("desk", desk), view("door", door),
                      view("open", opened), view("out", out)],
            "children": children}
    acts = actions("hall", [("toDesk", "desk"), ("toDoor", "door")], ["d1", "d2", "d3"],
                   "scoreFunc6", [4, 2, 5], "door", "open")
    return document({"L6Dial": dial, "level6": room}, "level6", acts)


# --- Level 7: the lab ----------------------------------------------------------------------------

def switch_face(on):
    """A toggle switch on its plate: the lever down and the lamp dark (OFF), or the lever
    up and the lamp lit (ON)."""
    metal = k.TONES["metal"]
    shapes = [k.hit_area(120, 180, -60, -90),
              R(-58, -88, 116, 176, k.TONES["iron"][2], width=3, radius=12),
              R(-48, -78, 96, 156, metal[1], width=2, radius=8)]
    if on:
        shapes += [E(-30, -74, 60, 36, "#fff3a070", stroke=None),
                   E(-16, -68, 32, 24, k.TONES["lamp"][1], width=2)]
    else:
        shapes.append(E(-16, -68, 32, 24, "#4a4636", width=2))
    shapes += [R(-22, -30, 44, 90, "#1d2026", width=2, radius=8)]
    lever = [-8, 14, 8, 14, 14, -30, -14, -30] if on else [-8, 14, 8, 14, 14, 46, -14, 46]
    shapes += [P(lever, metal[0], width=2),
               E(-16, -38 if on else 40, 32, 16, k.TONES["red"][1], width=2),
               R(-44, 62, 88, 26, "#10131ad8", stroke=None, radius=6),
               label("ON" if on else "OFF", [-44, 60, 88, 30], 22,
                     "#ffe680" if on else "#dddddd")]
    return shapes


def vault_door(cx, cy, r):
    """The lab's round vault door, shut, its wheel in the middle."""
    iron, metal = k.TONES["iron"], k.TONES["metal"]
    shapes = [E(cx - r, cy - r, 2 * r, 2 * r, iron[2], width=3),
              E(cx - r * 0.86, cy - r * 0.86, r * 1.72, r * 1.72, metal[1], width=2)]
    shapes += [E(cx + r * 0.72 * dx - r * 0.07, cy + r * 0.72 * dy - r * 0.07, r * 0.14, r * 0.14,
                 metal[2]) for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0))]
    return shapes + k.draw("wheel", cx - r * 0.5, cy - r * 0.5, r, r, "iron")


def level7():
    labels = {"lab": 1, "shelf": 2, "panel": 3, "vault": 4, "out": 5}
    switch = {"frames": 2, "hand": True,
              "looks": [{"frames": 1, "shapes": switch_face(False)},
                        {"frames": 2, "shapes": switch_face(True)}]}

    def lab_hall(title):
        return k.backdrop("hall", title, h=VIEW_H)

    lab = lab_hall("The lab") + hint("Power the vault door")
    lab += k.draw("machine", 60, 130, 170, 140) + k.draw("radar", 1000, 120, 140, 120)
    lab += vault_door(600, 210, 100) + k.draw("lampoff", 680, 96, 30, 40)

    shelf = lab_hall("The shelf")
    board = k.TONES["wood"]
    shelf += [R(100, 420, 1000, 24, board[1]), R(140, 444, 24, 60, board[2]),
              R(1036, 444, 24, 60, board[2])]
    shelf += k.draw("bait", 170, 300, 110, 122, "glass") + k.draw("bait", 920, 300, 110, 122)
    # The big jar with the scratches, its label-paper reading out what is scratched.
    glass = k.TONES["glass"]
    shelf += [R(380, 150, 440, 30, k.TONES["metal"][1], radius=6),
              R(350, 176, 500, 246, glass[0] + "d0", stroke=glass[2], width=3, radius=28)]
    shelf += paper(380, 200, 440, 200, [("Scratched on a jar:", 28, 26, 40),
                                        ("ON – OFF – ON", 52, 86, 80)])

    panel = lab_hall("The switch panel") + hint("Tap a switch to flip it")
    panel += [R(330, 200, 540, 260, k.TONES["iron"][2], width=3, radius=16),
              R(342, 212, 516, 236, k.TONES["iron"][1], width=2, radius=12)]
    panel += [L([870, 330, 1200, 330], "#1d2026", 6)]

    vault = lab_hall("The vault door slides open!")
    # The round door slid aside, the light of the way out in its opening.
    iron = k.TONES["iron"]
    vault += vault_door(960, 340, 170)
    vault += [E(390, 130, 420, 420, iron[2], width=3), E(410, 150, 380, 380, "#fff3c8", width=3),
              E(470, 210, 260, 260, "#fffbe8", stroke=None)]

    out = outside("You escaped the lab")

    children = [
        hotspot("toShelf", 380, 360, 260, 90, "shelf", "shelf", frames="lab"),
        hotspot("toPanel", 820, 360, 260, 90, "switch panel", "switch", frames="lab"),
        back_button(["shelf", "panel"]),
        {"name": "s1", "symbol": "L7Switch", "frames": "panel", "at": [440, 330]},
        {"name": "s2", "symbol": "L7Switch", "frames": "panel", "at": [600, 330]},
        {"name": "s3", "symbol": "L7Switch", "frames": "panel", "at": [760, 330]},
        button("exit", 600, 360, 300, 110, "Leave the lab", frames="vault"),
    ]
    room = {"frames": 5, "labels": labels,
            "looks": [view("lab", lab), view("shelf", shelf), view("panel", panel),
                      view("vault", vault), view("out", out)],
            "children": children}
    acts = actions("lab", [("toShelf", "shelf"), ("toPanel", "panel")], ["s1", "s2", "s3"],
                   "scoreFunc7", [2, 1, 2], "panel", "vault")
    return document({"L7Switch": switch, "level7": room}, "level7", acts)


PACKAGES = {"level6": level6, "level7": level7}


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    check = bool(argv) and argv[0] == "--check"
    if check:
        argv = argv[1:]
    root = argv[0] if argv else os.path.join(here, "..", "..", "packages")
    status = 0
    for name, make in PACKAGES.items():
        path = os.path.join(root, name, f"{name}.json")
        text = make()
        if check:
            with open(path, encoding="utf-8") as f:
                if f.read() != text:
                    print(f"{path} is not current: run tools/pkgart/make_packages.py")
                    status = 1
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
