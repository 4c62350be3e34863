"""The level 4 box machine (hub "bg1"), its box close-up ("z6") and the fan assembly
("z39", its motor on "z40" and its display on the second hub "z1"), drawn as pictures of
their states.

add(symbols, view) puts the symbols into `symbols` and places the clips with `view`.
"""
import artlib as k
from artlib import place
import looks


def control(name, x, y, caption, frames, w=200, h=64, target=False):
    if target:
        return looks.target(name, x, y, w, h, caption, frames=frames)
    return looks.control(name, x, y, w, h, caption, frames=frames)


def shown(n, x, y, w, h, frames, name=None, **kw):
    """A picture of item n or of a part fitted to the clip: it takes no taps."""
    return looks.far(n, x, y, w, h, frames=frames, name=name, **kw)


def lamp():
    return k.states_of(56, 56, [k.draw("lampoff", 0, 0, 56, 56), k.draw("lamp", 0, 0, 56, 56)])


def chain():
    hanging = [k.L([35, 0, 35, 150], k.TONES["iron"][2], 3)] + k.draw("chain", 20, 0, 30, 150)
    pulled = [k.L([35, 0, 35, 60], k.TONES["iron"][2], 3)] + k.draw("chain", 20, 0, 30, 60)
    return k.states_of(70, 150, [hanging, pulled])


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
            shown(32, 240, 156, 110, 56, frames=4),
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
            shown(1, 175, 44, 110, 50, frames=14),
            shown(3, 175, 106, 110, 50, frames=14),
            control("chn_hit", 15, 164, "to the ball rack", 14, w=145, h=56),
            control("chn_hit1", 15, 150, "to the ball rack", 15)]
    return k.scene_states(360, 235, captions, children=kids, picture=("machine", "iron"))


def box_closeup():
    captions = ["Box: locked, its steel slot empty", "Box: locked", "Box: unlocked",
                "Box: opening (1 of 3)", "Box: opening (2 of 3)", "Box: opening (3 of 3)",
                "Box: open"]
    kids = [place("red", "L4Lamp", 20, 40),
            control("box_hit", 120, 110, "open the box", 3, h=70),
            looks.pickup(32, 150, 120, frames=7)]
    return k.scene_states(420, 260, captions, children=kids,
                          each=["steelbox"] * 6 + [("openchest", "metal")])


def fan():
    captions = (["Fan: bare, its socket empty", "Fan: first part in", "Fan",
                 "Fan: ready to start", "Fan", "Fan", "Fan"] +
                [f"Fan: running (step {k} of 18)" for k in range(1, 19)] +
                ["Fan: stopped after its run"])
    kids = [shown(6, 300, 50, 150, 50, [2, 26], name="ctton", alpha=0),
            shown(22, 300, 110, 150, 50, [2, 26], name="hand"),
            control("fan_hit1", 20, 50, "cotton holder", 2, target=True),
            control("fan_hit2", 20, 125, "to the fan motor", 2),
            control("f_hit", 20, 90, "start the fan", 4, h=70),
            control("swt_hit", 20, 90, "fan switch", 26, h=70, target=True),
            place("baby1_mc1", "L4FanPart", 250, 185)]
    return k.scene_states(480, 300, captions, children=kids, picture="fan")


def fan_part():
    captions = ["Fan top: still", "Fan top: moving", "Fan top: moving on", "Fan top: open",
                "Fan top: empty"]
    kids = [control("fan_hit4", 8, 32, "to the fan top", 4, w=110, h=60),
            shown(18, 124, 34, 80, 56, frames=4)]
    return k.scene_states(212, 100, captions, children=kids,
                          each=["fanblade"] * 3 + [("opening", "metal")] * 2)


def fan_motor():
    return k.scene_states(400, 240, ["no hand", "Fan motor", "hand fitted", "running"],
                          picture="motor")


def fan_display():
    captions = (["Fan: bare", "Fan: parts fitted", "Fan", "Fan: ready", "Fan", "Fan",
                 "Fan"] + ["Fan: running"] * 18 + ["Fan: has run"])
    kids = [shown(6, 10, 34, 135, 40, [2, 26], name="ctton"),
            shown(22, 155, 34, 135, 40, [2, 26], name="hand"),
            place("baby1_mc1", "L4FanPartDisplay", 10, 84),
            control("baby_hit1", 150, 120, "to the fan", 26, w=140, h=60)]
    return k.scene_states(300, 200, captions, children=kids, picture="fan")


def fan_part_display():
    captions = ["top: still", "top: moving", "top: moving", "top: open", "top: empty"]
    kids = [shown(18, 8, 32, 110, 40, frames=4)]
    return k.scene_states(126, 100, captions, children=kids,
                          each=["fanblade"] * 3 + [("opening", "metal")] * 2, at=None)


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
