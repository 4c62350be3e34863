"""What level 4's items look like, and the room's controls drawn with the picture kit: items to
pick up, items seen from afar, use targets, buttons and ways into closer views.

Every helper keeps the box it is given as the control's hit area."""
import artlib as k

# What each item is, for its pictures and its name under them.
ITEMS = {1: "switch", 2: "small key", 3: "door key", 4: "lockbox", 5: "box key",
         6: "cotton", 7: "card", 8: "card", 9: "card", 10: "card", 11: "card", 12: "card",
         13: "knife", 14: "rope", 15: "boat hook", 16: "fan blade", 17: "net pole",
         18: "last note", 19: "light bulb", 20: "note", 21: "note", 22: "battery",
         23: "steel ball", 24: "small box", 25: "fishing rod", 26: "hook", 27: "magnet",
         28: "pulley", 29: "bottle", 30: "screwdriver", 31: "steel bar", 32: "tile note"}
PICTURES = {1: ("switch",), 2: ("key", "metal"), 3: ("key",), 4: ("steelbox",),
            5: ("key", "iron"), 6: ("cotton",), 7: ("cardback",), 8: ("cardback",),
            9: ("cardback",), 10: ("cardback",), 11: ("cardback",), 12: ("cardback",),
            13: ("knife",), 14: ("rope",), 15: ("hook",), 16: ("fanblade",), 17: ("net",),
            18: ("note",), 19: ("bulb",), 20: ("note",), 21: ("note",), 22: ("battery",),
            23: ("ball",), 24: ("box",), 25: ("fishingrod",), 26: ("hook", "metal"),
            27: ("magnet",), 28: ("pulley",), 29: ("bottle",), 30: ("screwdriver",),
            31: ("rod",), 32: ("note",)}


# Shorter names where the bar's narrow icons cannot hold the whole name.
BAR_NAMES = {16: "blade", 19: "bulb", 23: "ball", 25: "rod", 30: "driver"}


def bar_name(n):
    return BAR_NAMES.get(n, ITEMS[n])


def pic(n):
    kind, *tone = PICTURES[n]
    return kind, (tone[0] if tone else None)


def pickup(n, x, y, w=110, h=56, frames=None, caption=None, name=None):
    """Item n lying where it can be taken (named stobj<n> unless `name` says otherwise)."""
    kind, tone = pic(n)
    return k.pickup(name or f"stobj{n}", x, y, w, h, kind, caption or ITEMS[n], frames=frames,
                    tone_name=tone)


def far(n, x, y, w, h, frames=None, name=None, **kw):
    """Item n seen from afar: its picture only, taking no taps."""
    kind, tone = pic(n)
    return k.far(name or f"stobj{n}", x, y, w, h, kind, frames=frames, tone_name=tone, **kw)


def target(name, x, y, w, h, caption, picture=None, frames=None):
    return k.target(name, x, y, w, h, caption, picture, frames=frames)


WAYS = ("to the", "look", "go ", "climb", "the ", "box corner", "tank lock", "door lock",
        "key door lock", "first drawer", "second drawer", "card puzzle")


def control(name, x, y, w, h, caption, frames=None, picture=None):
    """A hotspot: a way into a closer view is framed, an action is a button."""
    if caption.startswith(WAYS):
        return k.hotspot(name, x, y, w, h, caption, picture, frames=frames)
    return k.button(name, x, y, w, h, caption, frames=frames)
