#!/usr/bin/env python3
"""Checks of the picture kit: every picture stays inside the box it is drawn in, takes no
taps, and every control's look starts with the transparent rectangle of its whole box."""
import os
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib as k  # noqa: E402


def extent(shape):
    """(x0, y0, x1, y1) a shape covers, its stroke included."""
    half = shape.get("width", 0) / 2 if "stroke" in shape else 0
    if "poly" in shape or "line" in shape:
        p = shape.get("poly") or shape.get("line")
        xs, ys = p[0::2], p[1::2]
        return min(xs) - half, min(ys) - half, max(xs) + half, max(ys) + half
    x, y, w, h = shape.get("rect") or shape.get("ellipse") or shape["box"]
    return x - half, y - half, x + w + half, y + h + half


class KitTest(unittest.TestCase):
    BOXES = [(0, 0, 100, 60), (10, 20, 40, 90), (-50, -30, 300, 120)]

    def test_pictures_stay_inside_their_box_and_take_no_taps(self):
        for kind in k.KINDS:
            for box in self.BOXES:
                x, y, w, h = box
                for s in k.draw(kind, *box):
                    x0, y0, x1, y1 = extent(s)
                    with self.subTest(kind=kind, box=box, shape=s):
                        self.assertFalse(s.get("hit", True))
                        self.assertGreaterEqual(x0, x - 0.5)
                        self.assertGreaterEqual(y0, y - 0.5)
                        self.assertLessEqual(x1, x + w + 0.5)
                        self.assertLessEqual(y1, y + h + 0.5)

    def test_controls_take_taps_on_their_whole_box_only(self):
        looks = {"pickup": k.pickup("p", 0, 0, 110, 60, "key", "key")["look"],
                 "target": k.target("t", 0, 0, 150, 60, "lock", "padlock")["look"],
                 "hotspot": k.hotspot("h", 0, 0, 175, 120, "door", "door")["look"],
                 "button": k.button("b", 0, 0, 160, 60, "cut")["look"],
                 "back": k.back_button("back")["look"],
                 "page": k.page_buttons()[0]["look"],
                 "item": k.item_look("gear", "gear", 80, 88),
                 "close": k.close_button("c", 0, 0)["look"]}
        for name, look in looks.items():
            with self.subTest(control=name):
                first = look[0]
                self.assertEqual(first["fill"][-2:], "00")
                self.assertNotIn("hit", first)
                w, h = first["rect"][2:]
                for s in look[1:]:
                    self.assertFalse(s.get("hit", True), s)
                    x0, y0, x1, y1 = extent(s)
                    self.assertTrue(x0 >= -0.5 and y0 >= -0.5 and x1 <= w + 0.5
                                    and y1 <= h + 0.5, s)
        far = k.far("f", 0, 0, 100, 60, "torch")["look"]
        self.assertTrue(far and all(s.get("hit") is False for s in far))

    def test_labels_are_never_smaller_than_the_least_size(self):
        shapes = (k.item_look("key", "key", 80, 88) + k.backdrop("jetty", "Jetty")
                  + k.control_look("target", 100, 60, "slot") + k.panel_look("Drum"))
        for s in shapes:
            if "text" in s:
                self.assertGreaterEqual(s["size"], k.LABEL_SIZE)


if __name__ == "__main__":
    unittest.main()
