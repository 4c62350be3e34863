"""The scene clips of the level 5 room and the grid puzzle of close-up 3: their symbols
(one per clip class, found by its name) and their places in the views.

    add(symbols, view, items)   adds the symbols to `symbols` and places the clips with
                                `view(label, child, ...)`; `items` names the items
"""
from artlib import PALETTE, box, picture, place, rect, text

TARGET = "#8c3b1f"   # a use target: an item is used on it
HOTSPOT = "#2a6f97"  # a hotspot: a click opens or moves something
PICKUP = "#b8860b"   # an item to take


def frame_looks(w, h, captions, first=0, top=False):
    """One look per frame, each in its own colour with its caption (along the top edge when
    children cover the middle)."""
    looks = []
    for f, c in enumerate(captions, start=1):
        fill = PALETTE[(f + first) % len(PALETTE)]
        if top:
            shapes = [rect(w, h, None, fill, hit=False), text(c, [6, 4, w - 12, 28], 18)]
        else:
            shapes = [rect(w, h, c, fill, hit=False)]
        looks.append({"frames": f, "shapes": shapes})
    return looks


def clip(w, h, captions, children=(), first=0, top=True):
    return {"frames": len(captions), "looks": frame_looks(w, h, captions, first, top),
            "children": list(children)}


def steps(what, n):
    return [f"{what} {k}/{n}" for k in range(1, n + 1)]


def add(symbols, view, items):
    def take(n, x, y, frames=None, w=150, h=56):
        return box(f"thing{n}", x, y, w, h, items[n], fill=PICKUP,
                   frames=frames)

    def seen(n, x, y, frames=None, w=110, h=40):
        """A picture of item n seen from afar: it takes no taps."""
        return picture(f"thing{n}", x, y, w, h, items[n], frames=frames)

    def target(t, x, y, caption, frames=1, w=200, h=64):
        return box(f"hitstobj{t}", x, y, w, h, caption, fill=TARGET, frames=frames)

    def hotspot(name, x, y, w, h, caption, frames=None):
        return box(name, x, y, w, h, caption, fill=HOTSPOT, frames=frames)

    # --- "bg1": the slab place1, the lamp cabinet df and the five short lamps ----------

    symbols["Level5Place1"] = clip(
        340, 300, ["stone slab: closed"] + steps("slab sliding", 18) + ["slab open: a niche"],
        [target(1, 70, 120, "use an item on the slab"),
         hotspot("zss5", 70, 90, 200, 160, "look into the niche", frames=20),
         seen(4, 115, 200, frames=20)])
    symbols["Level5LongLight"] = {
        "frames": 24,
        "looks": [{"frames": 1, "shapes": [rect(48, 30, "off", "#202020", hit=False, size=12)]},
                  {"frames": [2, 23], "shapes": [rect(48, 30, "ON", "#ffe066", hit=False,
                                                      size=12)]},
                  {"frames": 24, "shapes": [rect(48, 30, "dim", "#8a7a30", hit=False,
                                                 size=12)]}]}
    symbols["Level5ShortLight"] = {
        "frames": 2,
        "looks": [{"frames": 1, "shapes": [rect(60, 30, "off", "#202020", hit=False, size=12)]},
                  {"frames": 2, "shapes": [rect(60, 30, "flash", "#fff4b0", hit=False,
                                                size=12)]}]}
    symbols["L5LongLamp"] = {"look": [rect(56, 70, None, "#4a4a4a", hit=False),
                                      text("lamp", [0, 46, 56, 20], 12)],
                             "children": [place("l", "Level5LongLight", 4, 6)]}
    symbols["L5ShortLamp"] = {"look": [rect(80, 90, None, "#4a4a4a", hit=False),
                                       text("wall lamp", [0, 58, 80, 24], 13)],
                              "children": [place("l", "Level5ShortLight", 10, 10)]}
    symbols["Level5Lamp"] = clip(
        360, 320, ["lamp cabinet: shut", "lamp cabinet: open"],
        [place(f"l{k}", "L5LongLamp", 12 + (k - 1) * 70, 40) for k in range(1, 6)] +
        [hotspot("zs651", 80, 150, 200, 120, "open the cabinet (needs power)", frames=1),
         hotspot("zs65", 80, 150, 200, 120, "passage: go through", frames=2)], first=3)
    view("bg1", place("place1", "Level5Place1", 60, 90),
         hotspot("sh1", 560, 490, 250, 80, "flick the wall lamps"),
         hotspot("sh2", 850, 490, 250, 80, "flick the cabinet lamps"),
         place("df", "Level5Lamp", 800, 90),
         *[place(f"sha{k}", "L5ShortLamp", 40 + (k - 1) * 100, 475) for k in range(1, 6)])

    # --- "zoom4": the cover and the pick-up of item 20 ------------------------------------

    symbols["Level5Cover"] = clip(480, 380, ["cover: closed", "cover: lifted"],
                                  [hotspot("zs1", 140, 140, 200, 100, "lift the cover", frames=1),
                                   take(14, 60, 160, frames=2), take(17, 270, 160, frames=2)])
    symbols["Level5Pickup20"] = {"look": [rect(240, 160, None, "#3a3a50", hit=False),
                                          text("on the floor", [0, 4, 240, 26], 16)],
                                 "children": [take(20, 45, 70)]}
    view("zoom4", place("cover", "Level5Cover", 120, 120),
         place("pick20", "Level5Pickup20", 780, 250))

    # --- "zoom6": the drawer, below the symbol lock ---------------------------------------

    symbols["Level5Drawer"] = clip(500, 240, ["drawer: shut", "drawer: pulled out"],
                                   [hotspot("zs2", 150, 90, 200, 100, "pull the drawer",
                                            frames=1),
                                    take(1, 175, 110, frames=2)], first=1)
    view("zoom6", place("drawer", "Level5Drawer", 100, 330))

    # --- "zoom8": the cabinet (opened by the key); "zoom11": the pick-up of item 13 ---------

    symbols["Level5Cabinet"] = clip(
        440, 280, ["cabinet: locked"] + steps("cabinet opening", 3) + ["cabinet: open"],
        [hotspot("zss7", 20, 50, 190, 200, "left side", frames=5),
         hotspot("zss8", 230, 50, 190, 200, "right side", frames=5),
         seen(11, 60, 190, frames=5), seen(13, 270, 190, frames=5)], first=5)
    view("zoom8", place("cabinet", "Level5Cabinet", 380, 80))
    symbols["Level5Pickup13"] = {"look": [rect(240, 160, None, "#3a3a50", hit=False),
                                          text("on a hook", [0, 4, 240, 26], 16)],
                                 "children": [take(13, 45, 70)]}
    view("zoom11", place("pick13", "Level5Pickup13", 480, 220))

    # --- "zoom12": the key hole ----------------------------------------------------------

    symbols["Level5Key"] = clip(320, 300, ["key hole: empty"] + steps("key turning", 2) +
                                ["key: turned"], [target(4, 60, 120, "use an item on the key hole")],
                                first=7)
    view("zoom12", place("key", "Level5Key", 440, 140))

    # --- "zoom13": place2; "zoom14": the rat ----------------------------------------------

    symbols["Level5Place2"] = clip(480, 400, ["pedestal lid: closed"] +
                                   steps("lid opening", 9) + ["pedestal lid: open"],
                                   [target(2, 140, 160, "use an item on the lid"),
                                    take(16, 165, 170, frames=11)], first=2)
    view("zoom13", place("place2", "Level5Place2", 360, 110))

    carrier = {"name": "rat", "frames": 3, "at": [170, 140],
               "look": [rect(220, 130, None, "#6b5a4a", hit=False),
                        text("the rat carries", [0, 6, 220, 24], 16)],
               "children": [take(15, 35, 50)]}
    symbols["Level5Rat"] = clip(560, 400, ["rat: hungry", "rat: eating", "rat: full"] +
                                steps("rat running off", 5) + ["rat: gone, it left a note"],
                                [target(5, 180, 160, "use an item on the rat"), carrier,
                                 take(9, 205, 170, frames=9)], first=4)
    view("zoom14", place("rat", "Level5Rat", 320, 110))

    # --- "zoom15": the shelf; "zoom16": the switch ----------------------------------------

    def served(name, x, y, off, on):
        return {"name": name, "at": [x, y], "childFrames": 2,
                "looks": [{"frames": 1, "shapes": [rect(150, 56, off, "#505050", hit=False,
                                                        size=14)]},
                          {"frames": 2, "shapes": [rect(150, 56, on, "#2f7a3f", hit=False,
                                                        size=14)]}]}

    symbols["Level5Shelf"] = clip(540, 230, ["shelf: empty", "shelf: something on it"],
                                  [served("bo1", 20, 150, "box: closed", "box: card fitted"),
                                   served("bo2", 370, 150, "socket: empty", "socket: cheese"),
                                   take(2, 195, 80, frames=2)], first=6)
    view("zoom15", place("shelf", "Level5Shelf", 330, 350))

    lever = ["switch: stuck", "switch 1/3", "switch 2/3", "switch: thrown"]
    symbols["Level5ReturnSwitch"] = clip(320, 380, lever,
                                         [hotspot("zs61", 60, 140, 200, 120, "pull the lever")],
                                         first=8)
    view("zoom16", place("switch", "Level5ReturnSwitch", 440, 120))

    # --- "zoom18": the box; "zoom19": the power box ---------------------------------------

    symbols["Level5TargetBox"] = clip(400, 300, ["box: closed", "box: card fitted"],
                                      [target(6, 100, 120, "use an item on the box")], first=9)
    view("zoom18", place("box", "Level5TargetBox", 400, 150))

    symbols["Level5Power"] = clip(480, 400, ["power box: no fuse", "power box: off",
                                             "power box: switching on", "power box: ON"],
                                  [target(8, 140, 160, "use an item on the power box"),
                                   hotspot("zs3", 140, 160, 200, 100, "power switch", frames=2)],
                                  first=10)
    view("zoom19", place("power", "Level5Power", 360, 110))

    # --- "bg2": the second switch and the far copies, drawn over their views' hotspots ---
    # (pictures take no taps, so a tap there still opens the close-up)

    symbols["Level5Switch"] = {"frames": 4, "looks": [
        {"frames": f, "shapes": [rect(330, 74, None, PALETTE[(f + 8) % len(PALETTE)], hit=False),
                                 text(c, [6, 4, 150, 66], 16, align="left")]}
        for f, c in enumerate(lever, start=1)],
        "children": [hotspot("zs61", 165, 8, 155, 58, "pull the lever")]}
    symbols["Level5FarPlace2"] = {"frames": 11, "looks": [
        {"frames": 1, "shapes": [rect(110, 50, "lid shut", "#404040", hit=False, size=13)]},
        {"frames": [2, 10], "shapes": [rect(110, 50, "lid moving", "#605030", hit=False,
                                            size=13)]},
        {"frames": 11, "shapes": [rect(110, 50, None, "#2f6b3f", hit=False),
                                  text("lid open", [0, 2, 110, 18], 12)]}],
        "children": [seen(16, 10, 22, frames=11, w=90, h=24)]}
    symbols["Level5FarPower"] = {"frames": 4, "looks": [
        {"frames": 1, "shapes": [rect(110, 50, "no fuse", "#404040", hit=False, size=13)]},
        {"frames": [2, 3], "shapes": [rect(110, 50, "power off", "#605030", hit=False,
                                           size=13)]},
        {"frames": 4, "shapes": [rect(110, 50, "power ON", "#2f7a3f", hit=False, size=13)]}]}
    view("bg2", place("switch", "Level5Switch", 435, 518),
         place("place2", "Level5FarPlace2", 185, 366),   # over hit5, the pedestal
         place("power", "Level5FarPower", 1025, 366))    # over hit8, the power box

    # --- The grid puzzle of close-up 3 (the integrator places it in the content clip) ----

    rows = [("d", "dd", "hat"), ("r", "rr", "coat"), ("c", "cc", "boots")]
    choices = []
    for i, (prefix, _, what) in enumerate(rows):
        for k, letter in enumerate("ABC", start=1):
            choices.append(box(f"{prefix}{k}", 10 + (k - 1) * 78, 44 + i * 62, 72, 52,
                               f"{what} {letter}", fill=HOTSPOT, size=14))
    parts = []
    for i, (_, part, what) in enumerate(rows):
        looks = [{"frames": 1, "shapes": [rect(120, 52, f"no {what}", "#303030", hit=False,
                                                size=14)]}]
        looks += [{"frames": k + 1, "shapes": [rect(120, 52, f"{what} {letter}",
                                                     PALETTE[(k + 3 * i) % len(PALETTE)],
                                                     hit=False, size=14)]}
                  for k, letter in enumerate("ABC", start=1)]
        parts.append({"name": part, "at": [10, 30 + i * 62], "childFrames": 4, "looks": looks})
    man = {"name": "man", "at": [240, 14],
           "look": [rect(140, 220, None, "#20202a", hit=False), text("figure", [0, 4, 140, 22],
                                                                       14)],
           "children": parts}
    symbols["so4"] = {
        "look": [rect(400, 290, None, "#181820", hit=False),
                 text("dress him like the portrait", [0, 6, 240, 26], 15),
                 text("portrait: hat B, coat C, boots C", [0, 240, 400, 24], 15, "#ffe066")],
        "children": choices + [man]}
