"""The scene clips of the level 5 room and the grid puzzle of close-up 3: their symbols
(one per clip class, found by its name) and their places in the views.

    add(symbols, view, items, pic)   adds the symbols to `symbols` and places the clips with
                                     `view(label, child, ...)`; `items` names the items and
                                     `pic(n)` gives item n's picture and tone
"""
import artlib as k
from artlib import place


def clip(w, h, captions, children=(), picture=None, each=None, top=True):
    """A scene object whose frames are states: its picture, the state's caption on a tag."""
    return k.scene_states(w, h, captions, picture, each, "top" if top else None,
                          children=list(children))


def steps(what, n):
    return [f"{what} {k}/{n}" for k in range(1, n + 1)]


def add(symbols, view, items, pic):
    def take(n, x, y, frames=None, w=150, h=56):
        kind, tone = pic(n)
        return k.pickup(f"thing{n}", x, y, w, h, kind, items[n], frames=frames,
                        tone_name=tone)

    def seen(n, x, y, frames=None, w=110, h=40):
        """A picture of item n seen from afar: it takes no taps."""
        kind, tone = pic(n)
        return k.far(f"thing{n}", x, y, w, h, kind, frames=frames, tone_name=tone)

    def target(t, x, y, caption, frames=1, w=200, h=64, picture=None):
        return k.target(f"hitstobj{t}", x, y, w, h, caption, picture, frames=frames)

    def hotspot(name, x, y, w, h, caption, frames=None, picture=None):
        """A way in or a look inside is framed; an action is a button."""
        if caption.startswith(("look", "passage", "left", "right")):
            return k.hotspot(name, x, y, w, h, caption, picture, frames=frames)
        return k.button(name, x, y, w, h, caption, frames=frames)

    # --- "bg1": the slab place1, the lamp cabinet df and the five short lamps ----------

    symbols["Level5Place1"] = clip(
        340, 300, ["stone slab: closed"] + steps("slab sliding", 18) + ["slab open: a niche"],
        [target(1, 70, 120, "the slab"),
         hotspot("zss5", 70, 90, 200, 160, "look into the niche", frames=20),
         seen(4, 115, 170, frames=20)], each=["slab"] * 19 + ["niche"])
    def glow(w, h, colour):
        """A light: a glass disc in its colour."""
        return [k.E(w / 2 - h / 2, 0, h, h, colour)]

    symbols["Level5LongLight"] = {
        "frames": 24,
        "looks": [{"frames": 1, "shapes": glow(48, 30, k.TONES["dark"][2])},
                  {"frames": [2, 23], "shapes": glow(48, 30, k.TONES["lamp"][1])},
                  {"frames": 24, "shapes": glow(48, 30, k.TONES["lamp"][2])}]}
    symbols["Level5ShortLight"] = {
        "frames": 2,
        "looks": [{"frames": 1, "shapes": glow(60, 30, k.TONES["dark"][2])},
                  {"frames": 2, "shapes": glow(60, 30, k.TONES["lamp"][0])}]}
    symbols["L5LongLamp"] = {"look": [k.R(0, 0, 56, 70, k.TONES["iron"][1], radius=6),
                                      k.R(20, 40, 16, 30, k.TONES["iron"][2])],
                             "children": [place("l", "Level5LongLight", 4, 6)]}
    symbols["L5ShortLamp"] = {"look": [k.R(0, 0, 80, 90, k.TONES["iron"][1], radius=6),
                                       k.R(30, 46, 20, 44, k.TONES["iron"][2])],
                              "children": [place("l", "Level5ShortLight", 10, 10)]}
    symbols["Level5Lamp"] = clip(
        360, 320, ["lamp cabinet: shut", "lamp cabinet: open"],
        [place(f"l{j}", "L5LongLamp", 12 + (j - 1) * 70, 40) for j in range(1, 6)] +
        [hotspot("zs651", 80, 150, 200, 120, "open (needs power)", frames=1),
         hotspot("zs65", 80, 150, 200, 120, "passage: go through", frames=2)],
        each=["lampcabinet", ("niche", "darkwood")])
    view("bg1", place("place1", "Level5Place1", 60, 90),
         hotspot("sh1", 560, 490, 250, 80, "flick the wall lamps"),
         hotspot("sh2", 850, 490, 250, 80, "flick the cabinet lamps"),
         place("df", "Level5Lamp", 800, 90),
         *[place(f"sha{k}", "L5ShortLamp", 40 + (k - 1) * 100, 475) for k in range(1, 6)])

    # --- "zoom4": the cover and the pick-up of item 20 ------------------------------------

    symbols["Level5Cover"] = clip(480, 380, ["cover: closed", "cover: lifted"],
                                  [hotspot("zs1", 140, 140, 200, 100, "lift the cover", frames=1),
                                   take(14, 60, 160, frames=2), take(17, 270, 160, frames=2)],
                                  each=["hatch", ("niche", "darkwood")])
    symbols["Level5Pickup20"] = {"look": [k.R(0, 0, 240, 160, "#00000040", stroke=None,
                                              radius=10)] + k.tag("on the floor", 70, 4, 100),
                                 "children": [take(20, 45, 70)]}
    view("zoom4", place("cover", "Level5Cover", 120, 120),
         place("pick20", "Level5Pickup20", 780, 250))

    # --- "zoom6": the drawer, below the symbol lock ---------------------------------------

    symbols["Level5Drawer"] = clip(500, 240, ["drawer: shut", "drawer: pulled out"],
                                   [hotspot("zs2", 150, 90, 200, 100, "pull the drawer",
                                            frames=1),
                                    take(1, 175, 110, frames=2)],
                                   each=["drawer", "opendrawer"])
    view("zoom6", place("drawer", "Level5Drawer", 100, 330))

    # --- "zoom8": the cabinet (opened by the key); "zoom11": the pick-up of item 13 ---------

    symbols["Level5Cabinet"] = clip(
        440, 280, ["cabinet: locked"] + steps("cabinet opening", 3) + ["cabinet: open"],
        [hotspot("zss7", 20, 50, 190, 200, "left side", frames=5),
         hotspot("zss8", 230, 50, 190, 200, "right side", frames=5),
         seen(11, 60, 190, frames=5), seen(13, 270, 190, frames=5)],
        each=[("cabinet", "darkwood")] * 4 + [("opening", "darkwood")])
    view("zoom8", place("cabinet", "Level5Cabinet", 380, 80))
    symbols["Level5Pickup13"] = {"look": [k.R(0, 0, 240, 160, "#00000040", stroke=None,
                                              radius=10)] + k.tag("on a hook", 80, 4, 80),
                                 "children": [take(13, 45, 70)]}
    view("zoom11", place("pick13", "Level5Pickup13", 480, 220))

    # --- "zoom12": the key hole ----------------------------------------------------------

    symbols["Level5Key"] = clip(320, 300, ["key hole: empty"] + steps("key turning", 2) +
                                ["key: turned"], [target(4, 60, 120, "key hole")],
                                picture="keyhole")
    view("zoom12", place("key", "Level5Key", 440, 140))

    # --- "zoom13": place2; "zoom14": the rat ----------------------------------------------

    symbols["Level5Place2"] = clip(480, 400, ["pedestal lid: closed"] +
                                   steps("lid opening", 9) + ["pedestal lid: open"],
                                   [target(2, 140, 160, "the lid"),
                                    take(16, 165, 170, frames=11)], picture="pedestal")
    view("zoom13", place("place2", "Level5Place2", 360, 110))

    carrier = {"name": "rat", "frames": 3, "at": [170, 140],
               "look": k.draw("rat", 0, 0, 220, 130) + k.state_tag("the rat carries", 220, 130),
               "children": [take(15, 35, 50)]}
    symbols["Level5Rat"] = clip(560, 400, ["rat: hungry", "rat: eating", "rat: full"] +
                                steps("rat running off", 5) + ["rat: gone, it left a note"],
                                [target(5, 180, 160, "the rat"), carrier,
                                 take(9, 205, 170, frames=9)],
                                each=[[("hole", 380, 200, 180, 180), ("rat", 60, 250, 240, 150)]] * 3 +
                                [[("hole", 380, 200, 180, 180), ("rat", 60 + f * 50, 250, 240, 150)]
                                 for f in range(1, 6)] + [[("hole", 380, 200, 180, 180)]])
    view("zoom14", place("rat", "Level5Rat", 320, 110))

    # --- "zoom15": the shelf; "zoom16": the switch ----------------------------------------

    def served(name, x, y, off, on):
        return {"name": name, "at": [x, y], "childFrames": 2,
                "looks": [{"frames": 1, "shapes": [k.R(0, 0, 150, 56, k.TONES["dark"][1],
                                                       radius=8)] + k.tag(off, 10, 18, 130)},
                          {"frames": 2, "shapes": [k.R(0, 0, 150, 56, k.TONES["green"][2],
                                                       radius=8)] + k.tag(on, 10, 18, 130)}]}

    symbols["Level5Shelf"] = clip(540, 230, ["shelf: empty", "shelf: something on it"],
                                  [served("bo1", 20, 150, "box: closed", "box: card fitted"),
                                   served("bo2", 370, 150, "socket: empty", "socket: cheese"),
                                   take(2, 195, 80, frames=2)],
                                  picture=[("shelf", 0, 40, 540, 110)])
    view("zoom15", place("shelf", "Level5Shelf", 330, 350))

    lever = ["switch: stuck", "switch 1/3", "switch 2/3", "switch: thrown"]
    symbols["Level5ReturnSwitch"] = clip(320, 380, lever,
                                         [hotspot("zs61", 60, 140, 200, 120, "pull the lever")],
                                         each=["switch", "switch", "switch", ("switch", "green")])
    view("zoom16", place("switch", "Level5ReturnSwitch", 440, 120))

    # --- "zoom18": the box; "zoom19": the power box ---------------------------------------

    symbols["Level5TargetBox"] = clip(400, 300, ["box: closed", "box: card fitted"],
                                      [target(6, 100, 120, "the box")],
                                      picture=("box", "iron"))
    view("zoom18", place("box", "Level5TargetBox", 400, 150))

    symbols["Level5Power"] = clip(480, 400, ["power box: no fuse", "power box: off",
                                             "power box: switching on", "power box: ON"],
                                  [target(8, 140, 160, "fuse socket"),
                                   hotspot("zs3", 140, 160, 200, 100, "power switch", frames=2)],
                                  picture="powerbox")
    view("zoom19", place("power", "Level5Power", 360, 110))

    # --- "bg2": the second switch and the far copies, drawn over their views' hotspots ---
    # (pictures take no taps, so a tap there still opens the close-up)

    symbols["Level5Switch"] = {"frames": 4, "looks": [
        {"frames": f, "shapes": [k.R(0, 0, 330, 74, k.TONES["iron"][2], radius=8)] +
         k.draw("switch", 4, 4, 50, 66, "green" if f == 4 else None) +
         [k.label(c, [60, 4, 100, 66], 16, align="left")]}
        for f, c in enumerate(lever, start=1)],
        "children": [hotspot("zs61", 165, 8, 155, 58, "pull the lever")]}
    symbols["Level5FarPlace2"] = {"frames": 11, "looks": [
        {"frames": 1, "shapes": k.draw("pedestal", 0, 0, 110, 50)},
        {"frames": [2, 10], "shapes": k.draw("pedestal", 0, 0, 110, 50)},
        {"frames": 11, "shapes": k.draw("niche", 0, 0, 110, 50, "stone")}],
        "children": [seen(16, 10, 22, frames=11, w=90, h=24)]}
    symbols["Level5FarPower"] = {"frames": 4, "looks": [
        {"frames": 1, "shapes": k.draw("powerbox", 0, 0, 110, 50, "dark")},
        {"frames": [2, 3], "shapes": k.draw("powerbox", 0, 0, 110, 50)},
        {"frames": 4, "shapes": k.draw("powerbox", 0, 0, 110, 50, "green")}]}
    view("bg2", place("switch", "Level5Switch", 435, 518),
         place("place2", "Level5FarPlace2", 185, 366),   # over hit5, the pedestal
         place("power", "Level5FarPower", 1025, 366))    # over hit8, the power box

    # --- The grid puzzle of close-up 3 (the integrator places it in the content clip) ----

    rows = [("d", "dd", "hat"), ("r", "rr", "coat"), ("c", "cc", "boots")]
    tones = {"A": "red", "B": "blue", "C": "green"}
    choices = []
    for i, (prefix, _, what) in enumerate(rows):
        for j, letter in enumerate("ABC", start=1):
            choices.append(k.button(f"{prefix}{j}", 10 + (j - 1) * 78, 44 + i * 62, 72, 52,
                                    f"{what} {letter}"))
    parts = []
    for i, (_, part, what) in enumerate(rows):
        looks = [{"frames": 1, "shapes": [k.R(0, 0, 120, 52, k.TONES["dark"][1], radius=8)] +
                  k.tag(f"no {what}", 10, 16, 100)}]
        looks += [{"frames": j + 1, "shapes": [k.R(0, 0, 120, 52, k.TONES[tones[letter]][1],
                                                   radius=8)] +
                   k.tag(f"{what} {letter}", 10, 16, 100)}
                  for j, letter in enumerate("ABC", start=1)]
        parts.append({"name": part, "at": [10, 30 + i * 62], "childFrames": 4, "looks": looks})
    man = {"name": "man", "at": [240, 14],
           "look": k.draw("figure", 0, 0, 140, 220) + k.tag("figure", 40, 0, 60),
           "children": parts}
    symbols["so4"] = {
        "look": [k.R(0, 0, 400, 290, k.TONES["dark"][2], radius=10),
                 k.label("dress him like the portrait", [0, 6, 240, 26], 15),
                 k.label("portrait: hat B, coat C, boots C", [0, 240, 400, 24], 15, "#ffe066")],
        "children": choices + [man]}
