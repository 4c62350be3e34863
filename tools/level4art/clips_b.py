"""Artwork of level 4's scene clips around the doors and the bedroom: the door lock and the
door, the hole, the key door, the cradle, the beds, the three boats and the rope, with the
far copies the hubs and other views show of them.

add(symbols, view) puts the symbols into the room's symbol table and places the clips into
their views with view(label, child, ...)."""
import artlib as k
from artlib import place
import looks


def _states(captions, w, h, children=(), picture=None, each=None, at="top"):
    """A clip whose frames are states: the thing's picture, its state on a tag at the top."""
    return k.scene_states(w, h, captions, picture, each, at, children=list(children))


def _pick(n, x, y, frames):
    return looks.pickup(n, x, y, 110, 50, frames=frames)


def _shown(name, x, y, frames, n):
    """A picture of item n lying in a far copy: it takes no taps."""
    return looks.far(n, x, y, 70, 34, frames=frames, name=name)


def _piece(name, x, y, frames, caption, picture="cotton"):
    return k.pickup(name, x, y, 110, 50, picture, caption, frames=frames)


def _control(name, x, y, frames, caption, target=False, w=150):
    if target:
        return looks.target(name, x, y, w, 56, caption, frames=frames)
    return looks.control(name, x, y, w, 56, caption, frames=frames)


# --- Door lock, door, hole and the steel box of "z18" ---------------------------------------

LOCK = ["locked", "key in", "turned once", "turned twice", "open"]
DOOR = ["locked", "key in", "turned once", "turned twice", "open"]
HOLE = ["closed", "closed", "opening", "opening more", "nearly open", "open"]


def _door_lock():
    return _states(LOCK, 380, 300, picture="keyhole", children=[
        _control("key_hit", 110, 120, 2, "turn the key"),
        _control("key_hit1", 110, 120, 3, "turn again"),
        _control("key_hit2", 110, 120, 4, "turn once more")])


def _door(far=False):
    """The door of "z31"; far, the same door drawn smaller elsewhere, without words."""
    way = (k.hotspot("door_hit1", 45, 90, 150, 56, None, frames=5) if far
           else _control("door_hit1", 45, 90, 5, "go through"))
    return _states(DOOR, 240, 200, [way], each=["door"] * 4 + ["opendoor"],
                   at=None if far else "top")


def _hole(pickable):
    item = (_pick(4, 90, 90, 6) if pickable else _shown("stobj4", 60, 60, 6, 4))
    return _states(HOLE, 290, 200, [item], each=["plate"] * 2 + ["hole"] * 4,
                   at="top" if pickable else None)


# --- Key door and cradle --------------------------------------------------------------------

KEYDOOR = ["locked", "unlocking", "unlocked", "handle turned"]
OPEN_KEYDOOR = KEYDOOR + ["opening", "open"]
CRADLE = ["still", "rocked", "rocking", "after the fan"]
KEY_DOOR = ("door", "wood")
OPEN_KEY_DOOR = ("opendoor", "wood")


def _key_door():
    return _states(KEYDOOR, 380, 300, picture=KEY_DOOR, children=[
        _control("c_hit1", 110, 120, 3, "turn the handle"),
        _control("c_hit2", 110, 120, 4, "pull it open")])


def _open_key_door(presses):
    """The opened key door of "z33" (presses) and its copy on "z1" (none)."""
    if presses:
        kids = [_shown("stobj21", 20, 50, 6, 21), _shown("stobj22", 100, 50, 6, 22),
                _control("keydoor_hit1", 20, 100, 6, "look inside"),
                _control("keydoor_hit2", 190, 100, 6, "to the cradle"),
                place("baby_mc", "L4CradleCopy", 190, 170, frames=6, scale=[0.8, 0.8])]
        return _states(OPEN_KEYDOOR, 380, 280, kids, each=[KEY_DOOR] * 5 + [OPEN_KEY_DOOR])
    kids = [_shown("stobj21", 10, 36, 6, 21), _shown("stobj22", 10, 76, 6, 22),
            place("baby_mc", "L4CradleCopy", 90, 36, frames=6, scale=[0.55, 0.55])]
    return _states(OPEN_KEYDOOR, 220, 150, kids, each=[KEY_DOOR] * 5 + [OPEN_KEY_DOOR],
                   at=None)


def _cradle(presses):
    """The cradle of "z36" (presses) and its far picture (none)."""
    if not presses:
        return _states(CRADLE, 220, 110, picture="cradle", at=None)
    return _states(CRADLE, 380, 220, picture="cradle", children=[_control("baby_hit", 110, 100, 1, "rock the cradle"),
                                      _control("baby_hit1", 110, 100, 2, "rock it again")])


# --- Beds -------------------------------------------------------------------------------------

BED = ["made"] + [f"lifting the mattress {f} of 10" for f in range(1, 11)] + ["mattress up"]


def _bed(n):
    return _states(BED, 380, 260, [_piece(f"ctn{n}", 130, 120, 12, "cotton piece")],
                   each=["bed"] * 6 + ["bedup"] * 6)


def _bed_copy(n, w=170, h=110, pickable=False):
    """A bed seen from afar: its frame 2 is the bed at rest with the mattress up."""
    piece = (_piece(f"ctn{n}", 30, 50, 2, "cotton piece") if pickable
             else k.far(f"ctn{n}", 20, 40, 70, 34, "cotton", frames=2))
    return _states(["made", "mattress up"], w, h, [piece], each=["bed", "bedup"],
                   at="top" if pickable else None)


# --- Boats and rope ---------------------------------------------------------------------------

BIG_BOAT = ["covered", "uncovered"] + [f"rowing {f} of 6" for f in range(1, 7)] + \
           ["hatch open"]
THIRD_BOAT = ["moored", "pulled in", "pulled in, open"]
SMALL_BOAT = ["hatch shut", "hatch open, dark", "lit"]
ROPE = ["bare hook", "hook in", "tied", "pulling", "pulling harder", "basket down"]


def _boat(tone, cargo=None, w=380, h=260):
    """A boat on the water, with a picture of what stands in it."""
    layers = [("boat", 0, h * 0.35, w, h * 0.65, tone)]
    if cargo:
        layers.append((cargo, w * 0.3, h * 0.1, w * 0.4, h * 0.42))
    return layers


ROPE_HOOK = [("hook", 0, 0, 380, 120)]
ROPE_TIED = [("hook", 0, 0, 380, 120), ("rope", 140, 110, 100, 100)]


def _big_boat():
    return _states(BIG_BOAT, 380, 260, each=[_boat("red", "crate")] + [_boat("red")] * 8,
                   children=[
        _control("boathit2", 110, 100, 1, "lift the cover"),
        _control("boat_hit2", 110, 100, 2, "oar lock", target=True),
        _pick(25, 130, 110, 9)])


def _third_boat():
    return _states(THIRD_BOAT, 380, 260, [_pick(10, 130, 110, 3)],
                   each=[_boat("darkwood")] * 2 + [_boat("darkwood", "openchest")])


def _small_boat():
    return _states(SMALL_BOAT, 600, 300, each=[_boat(None, "hatch", 600, 300),
                                                _boat(None, "hole", 600, 300),
                                                _boat(None, "lamp", 600, 300)], children=[
        _control("dr_hit1", 220, 120, 1, "open the hatch"),
        _control("light_hit", 220, 120, 2, "dark hatch", target=True),
        _pick(11, 20, 60, 3), _pick(12, 140, 60, 3), _pick(17, 260, 60, 3),
        _pick(26, 380, 60, 3),
        _piece("rope1", 80, 180, 3, "rope piece 1", "rope"),
        _piece("rope2", 320, 180, 3, "rope piece 2", "rope")])


def _rope():
    return _states(ROPE, 380, 260, each=[ROPE_HOOK] * 2 + [ROPE_TIED] * 3 +
                   [ROPE_TIED + [("net", 120, 150, 140, 110)]], children=[
        _control("b1_hit", 110, 100, 2, "tie the rope on", target=True),
        _control("ro_hit", 110, 100, 3, "pull the rope"),
        _pick(13, 40, 110, 6), _pick(20, 200, 110, 6)])


def _copy(captions, kids, w=170, h=110, each=None):
    """A far copy: the picture of each state, no captions."""
    return _states(captions, w, h, kids, each=each, at=None)


def add(symbols, view):
    symbols["L4DoorLock"] = _door_lock()
    symbols["L4Door"] = _door()
    symbols["L4DoorFar"] = dict(_door(far=True), **{"class": "L4Door"})
    symbols["L4Hole"] = _hole(True)
    symbols["L4HoleCopy"] = _hole(False)
    symbols["L4Steel"] = _states(["shut", "open"], 200, 150,
                                 [_shown("stobj3", 60, 60, 2, 3)],
                                 each=["steelbox", ("openchest", "metal")])
    symbols["L4Item23"] = {"look": k.draw("toolbox", 0, 0, 130, 70),
                           "children": [_shown("stobj23", 30, 28, None, 23)]}
    symbols["L4KeyDoor"] = _key_door()
    symbols["L4OpenKeyDoor"] = _open_key_door(True)
    symbols["L4KeyDoorCopy"] = _open_key_door(False)
    symbols["L4Cradle"] = _cradle(True)
    symbols["L4CradleCopy"] = _cradle(False)
    symbols["L4FirstBed"] = _bed(1)
    symbols["L4SecondBed"] = _bed(2)
    symbols["L4BedCopy1"] = _bed_copy(1)
    symbols["L4BedCopy2"] = _bed_copy(2)
    symbols["L4BedCorner"] = _bed_copy(2, 380, 240, pickable=True)
    symbols["L4BigBoat"] = _big_boat()
    symbols["L4ThirdBoat"] = _third_boat()
    symbols["L4SmallBoat"] = _small_boat()
    symbols["L4Rope"] = _rope()
    symbols["L4BigBoatCopy"] = _copy(BIG_BOAT, [_shown("stobj25", 50, 50, 9, 25)],
                                     each=[_boat("red", "crate", 170, 110)] +
                                     [_boat("red", None, 170, 110)] * 8)
    symbols["L4ThirdBoatCopy"] = _copy(THIRD_BOAT, [_shown("stobj10", 50, 50, 3, 10)],
                                       each=[_boat("darkwood", None, 170, 110)] * 3)
    symbols["L4SmallBoatCopy"] = _copy(["shut", "open", "lit"], [
        _shown("stobj11", 4, 34, 3, 11), _shown("stobj12", 84, 34, 3, 12),
        _shown("stobj17", 4, 72, 3, 17), _shown("stobj26", 84, 72, 3, 26),
        k.far("rope1", 4, 110, 70, 34, "rope", frames=3),
        k.far("rope2", 84, 110, 70, 34, "rope", frames=3)], h=150,
        each=[_boat(None, "hatch", 170, 150), _boat(None, "hole", 170, 150),
              _boat(None, "lamp", 170, 150)])
    symbols["L4RopeCopy"] = _copy(ROPE, [_shown("stobj13", 10, 50, 6, 13),
                                         _shown("stobj20", 90, 50, 6, 20)],
                                  each=[[("hook", 0, 0, 170, 50)]] * 2 +
                                  [[("hook", 0, 0, 170, 50), ("rope", 60, 45, 50, 50)]] * 4)

    # The door lock and the doors it opens.
    view("z46", place("door_mc", "L4DoorLock", 420, 120))
    view("z31", place("door_mc", "L4Door", 480, 150))
    view("bg1", place("door_mc", "L4DoorFar", 600, 330, scale=[0.8, 0.8]),
         place("hole_mc", "L4HoleCopy", 810, 330, scale=[0.7, 0.7]),
         place("item23_mc", "L4Item23", 1030, 340))
    # The hole, with the steel box and the chain in front of it.
    view("z18", place("hole_mc", "L4Hole", 380, 100),
         place("steel_mc", "L4Steel", 720, 100),
         k.far("chain", 720, 260, 200, 40, "chain"),
         looks.far(1, 960, 120, 110, 50),
         place("door_mc", "L4DoorFar", 380, 340, scale=[0.9, 0.9]))
    # The key door, opened, and the cradle behind it. The beds lie below item 16.
    view("z32", place("keydoor", "L4KeyDoor", 420, 120))
    view("z33", place("keydoor", "L4OpenKeyDoor", 420, 120),
         place("bed_mc1", "L4BedCopy1", 900, 400),
         looks.far(19, 900, 300, 110, 50))
    view("z36", place("baby_mc", "L4Cradle", 420, 150))
    view("z37", place("bed_mc1", "L4FirstBed", 360, 330),
         place("bed_mc2", "L4BedCopy2", 800, 400),
         place("baby_mc", "L4CradleCopy", 800, 120))
    view("z38", place("bed_mc2", "L4SecondBed", 360, 330))
    view("z42", place("bed_mc2", "L4BedCorner", 360, 330))
    view("z39", place("baby_mc", "L4CradleCopy", 40, 400),
         place("rope_mc", "L4RopeCopy", 980, 420))
    # The boats and the rope.
    view("z15", place("boaat_mc", "L4BigBoat", 420, 150))
    view("z16", place("boat_mc1", "L4SmallBoatCopy", 420, 150))
    view("z17", place("boat_mc1", "L4SmallBoat", 380, 120))
    view("z21", place("boaat_mc1", "L4ThirdBoat", 420, 150))
    view("z26", place("rope_mc", "L4Rope", 420, 150))
    # The far copies on the second hub.
    view("z1", place("boat_mc1", "L4SmallBoatCopy", 20, 345),
         place("boaat_mc", "L4BigBoatCopy", 200, 345),
         place("boaat_mc1", "L4ThirdBoatCopy", 380, 345),
         place("rope_mc", "L4RopeCopy", 560, 345),
         place("bed_mc1", "L4BedCopy1", 200, 470),
         place("bed_mc2", "L4BedCopy2", 380, 470),
         place("keydoor", "L4KeyDoorCopy", 740, 345))
