"""The level 4 box machine (hub "bg1"), its box close-up ("z6") and the fan assembly
("z39", its motor on "z40" and its display on the second hub "z1"), as captioned states.

add(symbols, view) puts the symbols into `symbols` and places the clips with `view`.
"""
from artlib import box, picture, place, rect, states

PICKUP = "#b8860b"   # a pick-up spot
CONTROL = "#1f5a8c"  # a hotspot that moves or works a clip
TARGET = "#8c3b1f"   # a use target
SHOWN = "#55606a"    # a picture of an item or a part: it takes no taps


def control(name, x, y, caption, frames, w=200, h=64, fill=CONTROL):
    return box(name, x, y, w, h, caption, fill=fill, frames=frames)


def lamp():
    return {"frames": 2, "looks": [
        {"frames": 1, "shapes": [rect(56, 56, "lamp off", "#404040", hit=False, size=12)]},
        {"frames": 2, "shapes": [rect(56, 56, "lamp lit", "#d02020", hit=False, size=12)]}]}


def chain():
    return {"frames": 2, "looks": [
        {"frames": 1, "shapes": [rect(70, 150, "chain hanging", "#707070", hit=False,
                                      size=12)]},
        {"frames": 2, "shapes": [rect(70, 60, "chain pulled", "#a0a0a0", hit=False,
                                      size=12)]}]}


def box_machine():
    captions = ["Box machine: dark", "Box machine: lamp panel lit",
                "Box machine: steel bar in", "Box machine: open, button 1 ready",
                "Box machine: button 1 once", "Box machine: button 1 twice",
                "Box machine: button 1 three times", "Box machine: button 2 ready",
                "Box machine: the rack opens", "Box machine: rack, first ball",
                "Box machine: rack, second ball", "Box machine: two chains hang",
                "Box machine: chains off", "Box machine: gears out",
                "Box machine: gears emptied"]
    kids = [place("red", "L4Lamp", 175, 152, frames=4),
            picture("stobj32", 240, 156, 110, 56, "32: note inside", frames=4, fill=SHOWN),
            control("btn_hit1", 15, 150, "button 1", [4, 7], w=150),
            control("btn_hit2", 15, 150, "button 2", 8, w=150),
            control("st_hit", 15, 150, "to the ball rack", 9),
            control("st_hit2", 15, 150, "to the ball rack", 10),
            control("st_hit1", 15, 150, "to the ball rack", 11),
            place("chain1", "L4Chain", 175, 40, frames=12),
            place("chain2", "L4Chain", 260, 40, frames=12),
            control("chain_hit1", 15, 40, "pull chain 1", 12, w=145, h=54),
            control("chain_hit2", 15, 102, "pull chain 2", 12, w=145, h=54),
            control("chain_hit3", 15, 164, "to the ball rack", 12, w=145, h=56),
            control("chain_hit4", 15, 150, "turn the gears", 13),
            control("geat1", 15, 40, "gear 1", 14, w=145, h=54),
            control("geat2", 15, 102, "gear 2", 14, w=145, h=54),
            picture("stobj1", 175, 44, 110, 50, "1: item 1", frames=14, fill=SHOWN),
            picture("stobj3", 175, 106, 110, 50, "3: item 3", frames=14, fill=SHOWN),
            control("chn_hit", 15, 164, "to the ball rack", 14, w=145, h=56),
            control("chn_hit1", 15, 150, "to the ball rack", 15)]
    return states(360, 235, captions, children=kids, caption_on_top=True, size=17)


def box_closeup():
    captions = ["Box: locked, its steel slot empty", "Box: locked", "Box: unlocked",
                "Box: opening (1 of 3)", "Box: opening (2 of 3)", "Box: opening (3 of 3)",
                "Box: open"]
    kids = [place("red", "L4Lamp", 20, 40),
            control("box_hit", 120, 110, "open the box", 3, h=70),
            box("stobj32", 150, 120, 110, 56, "32: note", fill=PICKUP, frames=7)]
    return states(420, 260, captions, children=kids, caption_on_top=True, first=3)


def fan():
    captions = (["Fan: bare, its socket empty", "Fan: first part in", "Fan",
                 "Fan: ready to start", "Fan", "Fan", "Fan"] +
                [f"Fan: running (step {k} of 18)" for k in range(1, 19)] +
                ["Fan: stopped after its run"])
    kids = [picture("ctton", 300, 50, 150, 50, "6: cotton fitted", frames=[2, 26], fill=SHOWN,
                    alpha=0),
            picture("hand", 300, 110, 150, 50, "22: hand fitted", frames=[2, 26], fill=SHOWN),
            control("fan_hit1", 20, 50, "cotton holder", 2, fill=TARGET),
            control("fan_hit2", 20, 125, "to the fan motor", 2),
            control("f_hit", 20, 90, "start the fan", 4, h=70),
            control("swt_hit", 20, 90, "fan switch", 26, h=70, fill=TARGET),
            place("baby1_mc1", "L4FanPart", 250, 185)]
    return states(480, 300, captions, children=kids, caption_on_top=True, first=5)


def fan_part():
    captions = ["Fan top: still", "Fan top: moving", "Fan top: moving on", "Fan top: open",
                "Fan top: empty"]
    kids = [control("fan_hit4", 8, 32, "to the fan top", 4, w=110, h=60),
            picture("stobj18", 124, 34, 80, 56, "18: note", frames=4, fill=SHOWN)]
    return states(212, 100, captions, children=kids, caption_on_top=True, size=14, first=1)


def fan_motor():
    return states(400, 240, ["Fan motor: no hand", "Fan motor", "Fan motor: hand fitted",
                             "Fan motor: running"], first=7)


def fan_display():
    captions = (["Fan: bare", "Fan: parts fitted", "Fan", "Fan: ready", "Fan", "Fan",
                 "Fan"] + ["Fan: running"] * 18 + ["Fan: has run"])
    kids = [picture("ctton", 10, 34, 135, 40, "cotton fitted", frames=[2, 26], fill=SHOWN),
            picture("hand", 155, 34, 135, 40, "hand fitted", frames=[2, 26], fill=SHOWN),
            place("baby1_mc1", "L4FanPartDisplay", 10, 84),
            control("baby_hit1", 150, 120, "to the fan", 26, w=140, h=60)]
    return states(300, 200, captions, children=kids, caption_on_top=True, size=16, first=5)


def fan_part_display():
    captions = ["top: still", "top: moving", "top: moving", "top: open", "top: empty"]
    kids = [picture("stobj18", 8, 32, 110, 40, "18: note", frames=4, fill=SHOWN)]
    return states(126, 100, captions, children=kids, caption_on_top=True, size=14, first=1)


def add(symbols, view):
    symbols["L4Lamp"] = lamp()
    symbols["L4Chain"] = chain()
    symbols["L4BoxMachine"] = box_machine()
    symbols["L4BoxCloseUp"] = box_closeup()
    symbols["L4Fan"] = fan()
    symbols["L4FanPart"] = fan_part()
    symbols["L4FanMotor"] = fan_motor()
    symbols["L4FanDisplay"] = fan_display()
    symbols["L4FanPartDisplay"] = fan_part_display()
    # The hub's lower left: the fish tank, the door, the hole and item 23 lie right of it.
    view("bg1", place("box_mc", "L4BoxMachine", 15, 340))
    view("z6", place("box_mc", "L4BoxCloseUp", 420, 120))
    view("z39", place("faan_mc", "L4Fan", 380, 70))
    view("z40", place("fan_mc", "L4FanMotor", 400, 120))
    view("z1", place("faan_mc", "L4FanDisplay", 760, 80))
