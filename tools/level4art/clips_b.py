"""Artwork of level 4's scene clips around the doors and the bedroom: the door lock and the
door, the hole, the key door, the cradle, the beds, the three boats and the rope, with the
far copies the hubs and other views show of them.

add(symbols, view) puts the symbols into the room's symbol table and places the clips into
their views with view(label, child, ...)."""
from artlib import PALETTE, box, picture, place, rect, text

PICK = "#b8860b"    # a pick-up spot
SPOT = "#1f5a8c"    # a hotspot that opens or moves something
TARGET = "#8c3b1f"  # a use target inside a clip


def _states(captions, w, h, children=(), first=0, size=18):
    """A clip whose frames are states: each frame its own colour, its caption at the top."""
    looks = []
    for f, c in enumerate(captions, start=1):
        fill = PALETTE[(f + first) % len(PALETTE)]
        looks.append({"frames": f, "shapes": [rect(w, h, None, fill, hit=False),
                                              text(c, [6, 4, w - 12, 26], size)]})
    return {"frames": len(captions), "looks": looks, "children": list(children)}


def _pick(n, x, y, frames, caption=None):
    return box(f"stobj{n}", x, y, 110, 50, caption or f"{n}: item {n}", fill=PICK,
               frames=frames)


def _shown(name, x, y, frames, caption):
    """A picture of an item lying in a far copy: it takes no taps."""
    return picture(name, x, y, 70, 34, caption, frames=frames)


def _piece(name, x, y, frames, caption):
    return box(name, x, y, 110, 50, caption, fill=PICK, frames=frames)


def _control(name, x, y, frames, caption, fill=SPOT, w=150):
    return box(name, x, y, w, 56, caption, fill=fill, frames=frames)


# --- Door lock, door, hole and the steel box of "z18" ---------------------------------------

LOCK = ["lock: locked", "lock: key in", "lock: turned once", "lock: turned twice",
        "lock: open"]
DOOR = ["door: locked", "door: key in", "door: turned once", "door: turned twice",
        "door: open"]
HOLE = ["hole: closed", "hole: closed", "hole: opening", "hole: opening more",
        "hole: nearly open", "hole: open"]


def _door_lock():
    return _states(LOCK, 380, 300, [
        _control("key_hit", 110, 120, 2, "turn the key"),
        _control("key_hit1", 110, 120, 3, "turn again"),
        _control("key_hit2", 110, 120, 4, "turn once more")])


def _door():
    return _states(DOOR, 240, 200, [_control("door_hit1", 45, 90, 5, "go through")])


def _hole(pickable):
    item = (_pick(4, 90, 90, 6) if pickable else _shown("stobj4", 60, 60, 6, "4: item 4"))
    return _states(HOLE, 290, 200, [item])


# --- Key door and cradle --------------------------------------------------------------------

KEYDOOR = ["key door: locked", "key door: unlocking", "key door: unlocked",
           "key door: handle turned"]
OPEN_KEYDOOR = KEYDOOR + ["key door: opening", "key door: open"]
CRADLE = ["cradle: still", "cradle: rocked", "cradle: rocking", "cradle: after the fan"]


def _key_door():
    return _states(KEYDOOR, 380, 300, [
        _control("c_hit1", 110, 120, 3, "turn the handle"),
        _control("c_hit2", 110, 120, 4, "pull it open")])


def _open_key_door(presses):
    """The opened key door of "z33" (presses) and its copy on "z1" (none)."""
    if presses:
        kids = [_shown("stobj21", 20, 50, 6, "21: note"), _shown("stobj22", 100, 50, 6, "22"),
                _control("keydoor_hit1", 20, 100, 6, "look inside"),
                _control("keydoor_hit2", 190, 100, 6, "to the cradle"),
                place("baby_mc", "L4CradleCopy", 190, 170, frames=6, scale=[0.8, 0.8])]
        return _states(OPEN_KEYDOOR, 380, 280, kids)
    kids = [_shown("stobj21", 10, 36, 6, "21"), _shown("stobj22", 10, 76, 6, "22"),
            place("baby_mc", "L4CradleCopy", 90, 36, frames=6, scale=[0.55, 0.55])]
    return _states(OPEN_KEYDOOR, 220, 150, kids, size=14)


def _cradle(presses):
    """The cradle of "z36" (presses) and its far picture (none)."""
    if not presses:
        return _states(CRADLE, 220, 110, size=16)
    return _states(CRADLE, 380, 220, [_control("baby_hit", 110, 100, 1, "rock the cradle"),
                                      _control("baby_hit1", 110, 100, 2, "rock it again")])


# --- Beds -------------------------------------------------------------------------------------

BED = ["bed: made"] + [f"bed: lifting the mattress {f}/10" for f in range(1, 11)] + \
      ["bed: mattress up"]


def _bed(k):
    return _states(BED, 380, 260, [_piece(f"ctn{k}", 130, 120, 12, "cotton piece")])


def _bed_copy(k, w=170, h=110, pickable=False):
    """A bed seen from afar: its frame 2 is the bed at rest with the mattress up."""
    piece = (_piece(f"ctn{k}", 30, 50, 2, "cotton piece") if pickable
             else _shown(f"ctn{k}", 20, 40, 2, "cotton"))
    return _states(["bed: made", "bed: mattress up"], w, h, [piece], size=14 if w < 200 else 18)


# --- Boats and rope ---------------------------------------------------------------------------

BIG_BOAT = ["big boat: covered", "big boat: uncovered"] + \
           [f"big boat: rowing {f}/6" for f in range(1, 7)] + ["big boat: hatch open"]
THIRD_BOAT = ["third boat: moored", "third boat: pulled in", "third boat: pulled in, open"]
SMALL_BOAT = ["small boat: hatch shut", "small boat: hatch open, dark", "small boat: lit"]
ROPE = ["rope hook: bare", "rope hook: hook in", "rope: tied", "rope: pulling",
        "rope: pulling harder", "rope: basket down"]


def _big_boat():
    return _states(BIG_BOAT, 380, 260, [
        _control("boathit2", 110, 100, 1, "lift the cover"),
        _control("boat_hit2", 110, 100, 2, "oar lock", fill=TARGET),
        _pick(25, 130, 110, 9)])


def _third_boat():
    return _states(THIRD_BOAT, 380, 260, [_pick(10, 130, 110, 3)])


def _small_boat():
    return _states(SMALL_BOAT, 600, 300, [
        _control("dr_hit1", 220, 120, 1, "open the hatch"),
        _control("light_hit", 220, 120, 2, "dark hatch", fill=TARGET),
        _pick(11, 20, 60, 3), _pick(12, 140, 60, 3), _pick(17, 260, 60, 3),
        _pick(26, 380, 60, 3),
        _piece("rope1", 80, 180, 3, "rope piece 1"), _piece("rope2", 320, 180, 3,
                                                           "rope piece 2")])


def _rope():
    return _states(ROPE, 380, 260, [
        _control("b1_hit", 110, 100, 2, "tie the rope on", fill=TARGET),
        _control("ro_hit", 110, 100, 3, "pull the rope"),
        _pick(13, 40, 110, 6), _pick(20, 200, 110, 6)])


def _copy(captions, kids, w=170, h=110):
    return _states(captions, w, h, kids, size=12)


def add(symbols, view):
    symbols["L4DoorLock"] = _door_lock()
    symbols["L4Door"] = _door()
    symbols["L4Hole"] = _hole(True)
    symbols["L4HoleCopy"] = _hole(False)
    symbols["L4Steel"] = _states(["steel box: shut", "steel box: open"], 200, 150,
                                 [_shown("stobj3", 60, 60, 2, "3: item 3")])
    symbols["L4Item23"] = {"look": [rect(130, 70, None, "#303840", hit=False),
                                    text("tool box", [0, 2, 130, 22], 16)],
                           "children": [_shown("stobj23", 30, 28, None, "23")]}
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
    symbols["L4BigBoatCopy"] = _copy(BIG_BOAT, [_shown("stobj25", 50, 50, 9, "25")])
    symbols["L4ThirdBoatCopy"] = _copy(THIRD_BOAT, [_shown("stobj10", 50, 50, 3, "10")])
    symbols["L4SmallBoatCopy"] = _copy(["small boat: shut", "small boat: open", "small boat: lit"], [
        _shown("stobj11", 4, 34, 3, "11"), _shown("stobj12", 84, 34, 3, "12"),
        _shown("stobj17", 4, 72, 3, "17"), _shown("stobj26", 84, 72, 3, "26"),
        _shown("rope1", 4, 110, 3, "rope"), _shown("rope2", 84, 110, 3, "rope")], h=150)
    symbols["L4RopeCopy"] = _copy(ROPE, [_shown("stobj13", 10, 50, 6, "13"),
                                         _shown("stobj20", 90, 50, 6, "20")])

    # The door lock and the doors it opens.
    view("z46", place("door_mc", "L4DoorLock", 420, 120))
    view("z31", place("door_mc", "L4Door", 480, 150))
    view("bg1", place("door_mc", "L4Door", 600, 330, scale=[0.8, 0.8]),
         place("hole_mc", "L4HoleCopy", 810, 330, scale=[0.7, 0.7]),
         place("item23_mc", "L4Item23", 1030, 340))
    # The hole, with the steel box and the chain in front of it.
    view("z18", place("hole_mc", "L4Hole", 380, 100),
         place("steel_mc", "L4Steel", 720, 100),
         picture("chain", 720, 260, 200, 40, "chain", fill="#707070"),
         picture("stobj1", 960, 120, 110, 50, "1: item 1"),
         place("door_mc", "L4Door", 380, 340, scale=[0.9, 0.9]))
    # The key door, opened, and the cradle behind it. The beds lie below item 16.
    view("z32", place("keydoor", "L4KeyDoor", 420, 120))
    view("z33", place("keydoor", "L4OpenKeyDoor", 420, 120),
         place("bed_mc1", "L4BedCopy1", 900, 400),
         picture("stobj19", 900, 300, 110, 50, "19: item 19"))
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
