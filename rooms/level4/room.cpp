/*
 * Holds level 4's room-wide state and the steps its views, clips and puzzles share. Progress lives
 * in flags: the drawing methods rebuild pictures from them, and the small check methods do nothing
 * until both flags of their pair are set, then move a clip or the inventory on. Deals and drawn
 * lists are also readable as named fields. Parts are looked up by name, and an absent one is
 * passed over while playing; the artwork checks at the end return such faults as messages instead.
 */
#include "rooms/level4/room.h"

#include "common/random_number.h"
#include "rooms/level4/clips/scene_controls.h"
#include "rooms/level4/puzzles/cards.h"
#include "rooms/level4/puzzles/tiles.h"
#include "runtime/artwork.h"
#include "runtime/runtime.h"

namespace rooms {

level4::level4() : Room(level4Config()) {
  // a1 .. a55: puzzle, clue and scene progress; k1 .. k6: card 6 + i on the board; the slot
  // families: slot s holds card 6 + i; vd1 .. vd6: slot s shows its right picture.
  flags().family("a", 55);
  flags().family("k", 6);
  flags().family("vd", 6);
  for (const char* slot : {"m", "ma", "mb", "mc", "md", "me"}) flags().family(slot, 6);
  // The starting pictures of the tile puzzle shown now, 0 when none is shown.
  for (auto [prefix, name] : {std::pair{"deal5_", "puzzled5"}, std::pair{"deal4_", "puzzled4"}}) {
    for (int k = 1; k <= 8; ++k) {
      // A plain copy for the lambda, since a structured binding cannot be captured before C++20.
      const std::string puzzle = name;
      // The part is looked up on each read, not held, so the field falls back to 0 once the puzzle
      // has gone with its view.
      field(prefix + std::to_string(k), [this, puzzle, k] {
        auto* p = dynamic_cast<l4::TilePuzzle*>(part(puzzle));
        return rt::FieldValue(static_cast<double>(p ? p->deal().at(k - 1) : 0));
      });
    }
  }
  // Joins with single spaces: {3, 1, 2} reads "3 1 2", and an empty list reads as empty text.
  auto asText = [](const std::vector<int>& v) {
    std::string out;
    for (int x : v) {
      if (!out.empty()) out += ' ';
      out += std::to_string(x);
    }
    return rt::FieldValue(out);
  };
  field("genArray1", [this, asText] { return asText(genArray1); });
  field("genArray2", [this, asText] { return asText(genArray2); });
  field("arr", [this, asText] { return asText(arr); });
  // The card puzzle's deal while it is shown, 0 otherwise.
  for (int k = 1; k <= l4::kCards; ++k) {
    field("deal2_" + std::to_string(k), [this, k] {
      auto* p = dynamic_cast<l4::puzzled2*>(part("puzzled2"));
      return rt::FieldValue(static_cast<double>(p ? p->deal().at(k - 1) : 0));
    });
  }
}

void level4::thumbnails() {
  // The thumbnails never show the puzzles' own deals: both lists are new on every entry.
  auto show = [this](const char* holder, const std::vector<int>& deal, int first,
                     const std::vector<int>& positions) {
    // `first` is the number of the holder's first tile: 9 for `fish2` and 1 for `fish1`, which
    // keeps eight tiles each within the f1 .. f16 that kNumbered allows.
    if (auto* h = part(holder)) engine::Deal(deal).show(*h, "f", first, positions);
  };
  // Each thumbnail follows its own flag: once set, its hotspot goes and the picture comes from
  // genArray2 through a fixed list of positions; until then it comes from genArray1.
  if (flag("a2")) {
    if (auto* h = part("hit2")) h->visible = false;
    show("fish2", genArray2, 9, {6, 4, 7, 0, 5, 3, 2, 1});
  } else {
    show("fish2", genArray1, 9, {});
  }
  if (flag("a1")) {
    if (auto* h = part("hit1")) h->visible = false;
    show("fish1", genArray2, 1, {7, 4, 5, 2, 3, 6, 1, 0});
  } else {
    show("fish1", genArray1, 1, {});
  }
}

// Draws the six cards either directly in the room (empty `holder`) or below a holder, as in
// "holder.card3". Whether the board is full is read from the `k` flags, so a missing card clip
// does not change the outcome.
void level4::showBoard(const std::string& holder) {
  auto card = [&](int s) -> rt::Clip* {
    const std::string name = "card" + std::to_string(s);
    auto* o = part(holder.empty() ? name : holder + "." + name);
    return o ? o->asClip() : nullptr;
  };
  bool full = true;
  for (int s = 1; s <= 6; ++s) {
    rt::Clip* c = card(s);
    // Frame 7 stands for a slot without a card; resetting first clears whatever picture the clip
    // showed before.
    if (c) c->gotoAndStop(7);
    for (int j = 1; j <= 6; ++j) {
      if (c && flag(l4::slotFlag(s, j))) c->gotoAndStop(kCardPicture[j]);
    }
    full = full && flags().test("k", s);
  }
  // A full board has its placed pictures overwritten by a fresh draw of 1 .. 6, made again on
  // every call. The slot flags stay as they are, so the pictures then no longer tell which card
  // lies where. Without a runtime there is no random source and the placed pictures remain.
  if (!full || !runtime()) return;
  arr = common::randomNumber::generateRandom(runtime()->random(), 1, 6);
  for (int s = 1; s <= 6; ++s) {
    if (rt::Clip* c = card(s)) c->gotoAndStop(arr[static_cast<std::size_t>(s - 1)]);
  }
}

void level4::boxfun1(rt::PointerEvent& e) {
  // A press with no item selected ends here, before anything is used or the shell is called.
  if (selectedItem() == 0) return;
  useOn(kBox, e.current);
  if (auto* s = shell()) s->interAdFun();
}

void level4::freeff() {
  // The view is checked too, because the second item may be fitted while another view is shown.
  // Frame 4 is where Fan::ready arms the start hotspot.
  if (!flag("b17") || !flag("b18") || currentLabel() != "z39") return;
  engine::show(*this, "faan_mc", 4);
  if (auto* s = shell()) s->interAdFun();
}

void level4::frfun() {
  if (!flag("b7") || !flag("b8")) return;
  moveinventory();
  if (auto* s = shell()) s->interAdFun();
}

void level4::funn() {
  // Both flags are needed, in whichever order they were set; the later one moves the box on.
  if (!flag("a13") || !flag("a14")) return;
  engine::show(*this, "box_mc", 13);
}

void level4::backfun(rt::PointerEvent& e) {
  // Restores full opacity before the base class handles the press, so a back button dimmed earlier
  // does not stay dim.
  if (auto* b = part(config().names.backButton)) b->alpha = 1;
  Room::backfun(e);
}

// Wires a hotspot that leads to view `label`. With `hides` it is made invisible before the room
// moves; `handler` is the name the listener is registered under.
void level4::oneOff(const std::string& hotspot, const std::string& label, bool hides,
                    const std::string& handler) {
  rt::DisplayObject* o = part(hotspot);
  if (!o) return;
  o->hand = true;
  o->on(rt::Ev::Down, handler, [this, o, label, hides](rt::PointerEvent&) {
    if (hides) o->visible = false;
    goView(label);
  });
}

void level4::wirePickup(const std::string& name) {
  rt::DisplayObject* o = part(name);
  if (!o) return;
  o->hand = true;
  o->on(rt::Ev::Down, "addfun", [this](rt::PointerEvent& e) { addfun(e); });
  // "stobj12" is checked against `temp12`, so an item already taken does not reappear when its
  // view is wired again.
  if (flags().test("temp", numberAfter(name, "stobj"))) o->visible = false;
}

void level4::wireTarget(const std::string& name) {
  rt::DisplayObject* o = part(name);
  if (!o) return;
  o->hand = true;
  o->on(rt::Ev::Down, "hitobject", [this](rt::PointerEvent& e) { hitobject(e); });
}

// --- Artwork checks ---

namespace {

struct NameRule {
  const char* prefix;
  int low, high;
};

// Numbered names the code reads back: a number outside its range would index nothing.
constexpr NameRule kNumbered[] = {{"stobj", 1, 32}, {"obj", 1, 32},  {"pos", 1, 30}, {"hit", 1, 21},
                                  {"panel", 1, 9},  {"close", 1, 9}, {"card", 1, 6}, {"cad", 1, 6},
                                  {"rope", 1, 2},   {"ctn", 1, 2},   {"f", 1, 16},   {"c", 1, 6},
                                  {"ball", 1, 8},   {"shit", 1, 8},  {"yhit", 1, 16}};

// Visits named placements depth first and reports each numbered name out of range with its dotted
// path. Nothing below an unnamed placement is visited.
void walk(const rt::Library& lib, const rt::Symbol& sym, const std::string& path,
          std::vector<std::string>& out, int depth) {
  // Bounds the descent, so a symbol that contains itself cannot recurse without end.
  if (depth > 12) return;
  for (const rt::Placement& pl : sym.children) {
    if (pl.name.empty()) continue;
    const std::string here = path.empty() ? pl.name : path + "." + pl.name;
    for (const NameRule& r : kNumbered) {
      const std::string prefix = r.prefix;
      if (pl.name.size() <= prefix.size() || pl.name.compare(0, prefix.size(), prefix) != 0)
        continue;
      // Only digits may follow the prefix: "card3" fails rule "c" because "ard3" is left, and is
      // judged by rule "card" alone. "card7" is then reported as outside 1 .. 6.
      if (pl.name.find_first_not_of("0123456789", prefix.size()) != std::string::npos) continue;
      int n = engine::Room::numberAfter(pl.name, prefix);
      if (n < r.low || n > r.high) {
        out.push_back(here + ": " + prefix + " number " + pl.name.substr(prefix.size()) +
                      " is outside " + std::to_string(r.low) + " .. " + std::to_string(r.high));
      }
      // No other rule can fit, since the prefixes hold no digits.
      break;
    }
    if (const rt::Symbol* s = pl.symbol.empty() ? nullptr : lib.find(pl.symbol)) {
      walk(lib, *s, here, out, depth + 1);
    }
  }
}

}  // namespace

std::vector<std::string> level4::artworkProblems() const {
  // Without a library there is nothing to check, and the empty list reads as no problems.
  if (!library()) return {};
  std::vector<std::string> out = namesProblems(*library());
  for (std::string& p : viewTableProblems()) out.push_back(std::move(p));
  return out;
}

std::vector<std::string> level4::namesProblems(const rt::Library& lib) {
  std::vector<std::string> out;
  const rt::Symbol* room = lib.symbolOfClass("level4");
  // Returns at once, because the walk and the view check below both need this symbol.
  if (!room) return {"the room's artwork \"level4\" is missing"};
  walk(lib, *room, "", out, 0);
  l4::sceneControlProblems(lib, out);
  for (const char* v : {"bg1", "z1"}) {
    if (!room->frameOf(v)) out.push_back(std::string("the hub view \"") + v + "\" is missing");
  }
  return out;
}

}  // namespace rooms
