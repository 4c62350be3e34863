// Writes the level 1 room's artwork (assets/rooms/level1.json): its 21 views, the bar, the
// buttons, the two close-up panels and every clip of the room, drawn as captioned shapes.
//   wendlow_level1art OUT.json
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using J = nlohmann::ordered_json;

// Symbols are scoped to the room by this prefix.
std::string sym(const std::string& name) {
  // Definitions, references and class names all go through here, so sym("tile") gives
  // "level1.tile" in each place. The exception is the room's own class, which is written as plain
  // "level1".
  return "level1." + name;
}

// The views in timeline order, from frame 2 on, with what each view says it is.
const std::vector<std::pair<std::string, std::string>> kViews = {
    {"bg1", "Harbour shed  (scene 1 of 3)"},
    {"bg2", "Jetty  (scene 2 of 3)"},
    {"bg3", "Boat yard  (scene 3 of 3)"},
    {"zoom1", "Shed wall"},
    {"zoom2", "Workbench"},
    {"zoom3", "Blue chest"},
    {"zoom4", "Green chest"},
    {"zoom5", "Red chest"},
    {"zoom6", "Landing stage"},
    {"zoom7", "Notice board"},
    {"pzoom1", "Blue chest: tile panel"},
    {"pzoom2", "Green chest: tile panel"},
    {"pzoom3", "Red chest: number panel"},
    {"pzoom4", "Shelf"},
    {"czoom1", "Control box"},
    {"czoom2", "Boat buttons"},
    {"czoom3", "Under the rowing boat"},
    {"czoom4", "Shed door lock"},
    {"bzoom1", "Hold of boat 4"},
    {"bzoom2", "Hold of boat 5"},
    {"bzoom3", "Hold of boat 6"},
};

// Runs parallel to kViews and is read by the same index without a range check, so a new view needs
// a colour at the same position. A chest and its panel share one: the blue chest is entry 5 and
// its panel entry 10, both "#1e3a6a".
const std::vector<std::string> kViewColours = {
    "#2c4a66", "#24506a", "#3a4a5e", "#4a3c30", "#50402a", "#1e3a6a", "#1e5a3a",
    "#6a2a2a", "#2a5060", "#4a4a2a", "#1e3a6a", "#1e5a3a", "#6a2a2a", "#4a3c30",
    "#3a3a4a", "#3a3a4a", "#24404a", "#4a3c30", "#3e3224", "#3e3224", "#3e3224"};

J rect(double x, double y, double w, double h) {
  return J::array({x, y, w, h});
}

// A captioned box child: the inline one-frame symbol a hotspot, target or pick-up is.
J box(const std::string& name, double x, double y, double w, double h, const std::string& caption,
      const std::string& fill, J frames = nullptr) {
  // The rectangle starts at 0, 0 in the child's own coordinates, and "at" alone moves it into the
  // parent. Callers that need another look overwrite or erase keys on the returned object.
  J c;
  c["name"] = name;
  c["box"] = rect(0, 0, w, h);
  c["fill"] = fill;
  c["stroke"] = "#ffffff";
  c["width"] = 2;
  c["radius"] = 8;
  c["caption"] = caption;
  c["size"] = 18;
  c["textColour"] = "#ffffff";
  c["at"] = J::array({x, y});
  // A null frames leaves the key out altogether instead of writing null. Otherwise it may be a
  // frame number, a pair such as 2 and 22, or a view label.
  if (!frames.is_null()) c["frames"] = frames;
  return c;
}

// A control a player taps: orange, so that it stands out from pictures.
J control(const std::string& name, double x, double y, double w, double h,
          const std::string& caption, J frames = nullptr) {
  return box(name, x, y, w, h, caption, "#c06a1a", std::move(frames));
}
// A use target: a teal socket on which an item is used.
J target(const std::string& name, double x, double y, double w, double h,
         const std::string& caption, J frames = nullptr) {
  return box(name, x, y, w, h, caption, "#178a8a", std::move(frames));
}
// An item lying somewhere (pick-up or its far picture): gold.
J item(const std::string& name, double x, double y, double w, double h, const std::string& caption,
       J frames = nullptr) {
  // The text colour is overwritten after box() has set white, because white would be hard to read
  // on gold.
  J c = box(name, x, y, w, h, caption, "#b08a20", std::move(frames));
  c["textColour"] = "#101010";
  return c;
}

// A far picture of an item that is picked up elsewhere: muted, and not a control.
J picture(const std::string& name, double x, double y, double w, double h,
          const std::string& caption, J frames = nullptr) {
  // It is given the same name as the item it depicts but a grey style and smaller text, all set by
  // overwriting what box() wrote.
  J c = box(name, x, y, w, h, caption, "#5a5448", std::move(frames));
  c["stroke"] = "#8a8478";
  c["textColour"] = "#d8d0c0";
  c["size"] = 15;
  return c;
}

// Unlike box(), this draws nothing itself: it refers to a symbol defined in symbols(). The
// instance name and the symbol name are separate, as with "boat", which shows "rowboat". Nothing
// here checks that the symbol exists, so both spellings have to agree.
J placed(const std::string& name, const std::string& symbol, double x, double y, J frames) {
  J c;
  c["name"] = name;
  c["symbol"] = sym(symbol);
  if (!frames.is_null()) c["frames"] = frames;
  c["at"] = J::array({x, y});
  return c;
}

// The look of one frame of a clip: its body and a caption at its top.
J frameLook(J frames, double w, double h, const std::string& fill, const std::string& caption) {
  J shapes = J::array();
  // Each inner pair begins with a string, which makes nlohmann::json build an object from the list
  // and not an array of arrays. The same form is used for shapes throughout.
  shapes.push_back({{"rect", rect(0, 0, w, h)},
                    {"fill", fill},
                    {"stroke", "#e0e0e0"},
                    {"width", 2},
                    {"radius", 10},
                    {"hit", false}});
  shapes.push_back({{"text", caption},
                    {"box", rect(4, 4, w - 8, 28)},
                    {"size", 18},
                    {"textColour", "#ffffff"},
                    {"align", "centre"}});
  return {{"frames", std::move(frames)}, {"shapes", shapes}};
}

// A clip symbol with one captioned look per frame.
J clipSymbol(const std::string& cls, double w, double h,
             const std::vector<std::pair<std::string, std::string>>& frames, J children) {
  // The number of frames is the length of the list, so a clip gains a frame by gaining an entry.
  // Child frames given as numbers refer to this list counted from 1, and inserting an entry in the
  // middle means renumbering them.
  J s;
  if (!cls.empty()) s["class"] = sym(cls);
  s["frames"] = static_cast<int>(frames.size());
  J looks = J::array();
  for (std::size_t f = 0; f < frames.size(); ++f) {
    // The list holds caption first and fill second, while frameLook takes the fill first, hence
    // the swapped order. Frames count from 1 and the vector from 0, hence f + 1.
    looks.push_back(frameLook(static_cast<int>(f + 1), w, h, frames[f].second, frames[f].first));
  }
  s["looks"] = looks;
  s["children"] = std::move(children);
  return s;
}

// A piece of a puzzle: one frame per value, each its own colour and caption.
J pieceSymbol(const std::vector<std::pair<std::string, std::string>>& faces, double size) {
  J s;
  s["frames"] = static_cast<int>(faces.size());
  J looks = J::array();
  for (std::size_t f = 0; f < faces.size(); ++f) {
    // White text would vanish on the two pale faces, the white tile and wheel value 7. The test
    // compares the exact colour strings, so another pale face has to be added here too.
    const bool light = faces[f].second == "#e8e8e8" || faces[f].second == "#f0d040";
    J shape = {{"rect", rect(0, 0, size, size)},
               {"fill", faces[f].second},
               {"stroke", "#ffffff"},
               {"width", 3},
               {"radius", 8},
               {"caption", faces[f].first},
               {"size", 26},
               {"textColour", light ? "#101010" : "#ffffff"}};
    // J::array states that the single shape is wrapped in an array, which a bare pair of braces
    // around one value would leave open.
    looks.push_back({{"frames", static_cast<int>(f + 1)}, {"shapes", J::array({shape})}});
  }
  s["looks"] = looks;
  return s;
}

// Returns bare shapes, which callers append to a look that already exists. Lines are size + 12
// apart and their boxes size + 8 high, which leaves a gap of 4: with y 80 and size 28 they start
// at 80, 120, 160 and so on.
J textLines(const std::vector<std::string>& lines, double x, double y, double w, double size) {
  J shapes = J::array();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    shapes.push_back({{"text", lines[i]},
                      {"box", rect(x, y + i * (size + 12), w, size + 8)},
                      {"size", size},
                      {"textColour", "#ffffff"},
                      {"align", "centre"}});
  }
  return shapes;
}

// Declared ahead because symbols() calls it and it is defined further down.
J room();

J symbols() {
  // ordered_json keeps keys in the order of insertion, so the room comes first in the output and
  // the rest follows as built below. Symbols refer to each other by name only, so one may be
  // placed before its own definition is added.
  J s;
  s[sym("room")] = room();

  // Puzzle pieces.
  s[sym("tile")] = pieceSymbol({{"white", "#e8e8e8"}, {"black", "#202020"}}, 100);
  // These wheels serve both the shed door lock and the toolbox. Their codes, 2 1 4 3 and 1 3 4,
  // stay within the four faces.
  s[sym("dial4")] =
      pieceSymbol({{"1", "#8a2a2a"}, {"2", "#2a6a2a"}, {"3", "#2a3a8a"}, {"4", "#7a5a1a"}}, 100);
  // Frame number and face value are the same, as in dial4. Eight faces are needed because the red
  // chest's clue, 4 5 6 8 1 8, goes up to 8.
  s[sym("dial8")] = pieceSymbol({{"1", "#8a2a2a"},
                                 {"2", "#2a6a2a"},
                                 {"3", "#2a3a8a"},
                                 {"4", "#7a5a1a"},
                                 {"5", "#6a2a7a"},
                                 {"6", "#1a6a6a"},
                                 {"7", "#f0d040"},
                                 {"8", "#404040"}},
                                100);

  // The boats: boats 1, 2 and 10 rest at once, 8 and 9 after a step, 3 to 7 take the hook.
  for (int t = 1; t <= 10; ++t) {
    const std::string n = std::to_string(t);
    // The lamp target exists on frame 1 only, so it is gone as soon as the boat leaves its unlit
    // frame.
    J kids = J::array({target("fire" + n, 40, 170, 100, 50, "lamp", 1)});
    std::vector<std::pair<std::string, std::string>> frames;
    std::string cls;
    if (t == 1 || t == 2 || t == 10) {
      cls = "FireBoat";
      frames = {{"boat " + n + ": lamp out", "#3a3a48"}, {"boat " + n + ": lamp lit", "#a06a20"}};
    } else if (t == 8 || t == 9) {
      cls = "SteppedBoat";
      frames = {{"boat " + n + ": lamp out", "#3a3a48"},
                {"boat " + n + ": lighting", "#6a5030"},
                {"boat " + n + ": lamp lit", "#a06a20"}};
    } else {
      // The frames set the order of play: light the lamp on frame 1, use the hook on frame 3, and
      // reach what the boat brings on frame 5. Frames 2 and 4 are steps in between and carry no
      // target.
      cls = "HookBoat";
      frames = {{"boat " + n + ": lamp out", "#3a3a48"},
                {"boat " + n + ": lighting", "#6a5030"},
                {"boat " + n + ": lamp lit", "#a06a20"},
                {"boat " + n + ": pulling in", "#2a6a5a"},
                {"boat " + n + ": alongside", "#2a8a4a"}};
      // The ring takes the very rectangle of the lamp. The two do not collide, because one is on
      // frame 1 and the other on frame 3.
      kids.push_back(target("hook" + n, 40, 170, 100, 50, "mooring ring", 3));
      if (t == 3) kids.push_back(item("object3", 40, 150, 100, 70, "drum", 5));
      if (t == 7) kids.push_back(item("object5", 40, 150, 100, 70, "toolbox", 5));
      // Boats 4 to 6 bring no item but a way into their hold, which matches the views bzoom1 to
      // bzoom3. Boats 3 and 7 carry the drum and the toolbox instead.
      if (t >= 4 && t <= 6) kids.push_back(control("hit", 30, 150, 120, 70, "look in hold", 5));
    }
    // The clip is 180 wide, and the views place boats 195 apart, so neighbours keep a gap of 15.
    s[sym("boat" + n)] = clipSymbol(cls, 180, 240, frames, kids);
  }

  // The woods, each with the clue of one tile panel under its bark.
  const std::vector<std::pair<int, std::vector<std::string>>> woods = {
      {1, {"blue chest tiles:", "W B W", "W B B", "B B W", "(W white, B black)"}},
      {2, {"green chest tiles:", "B W B", "W B W", "(W white, B black)"}},
      {8, {"red chest numbers:", "4 5 6 8 1 8"}},
  };
  for (const auto& [t, clue] : woods) {
    const std::string n = std::to_string(t);
    // The bark is a target on frame 1 only. Two scraping frames follow before the clue shows on
    // frame 4.
    J w = clipSymbol("Wood", 420, 360,
                     {{"plank with thick bark", "#5a4028"},
                      {"scraping the bark (1/2)", "#6a5034"},
                      {"scraping the bark (2/2)", "#7a6040"},
                      {"bark off: carved clue", "#8a7050"}},
                     J::array({target("fhit" + n, 110, 150, 200, 80, "bark", 1)}));
    // Index 3 is frame 4, the one with the bark off. The clue is only drawn: nothing in this
    // program ties it to the panel's answer, so a changed answer needs its text changed here as
    // well.
    for (J& line : textLines(clue, 10, 80, 400, 28)) w["looks"][3]["shapes"].push_back(line);
    s[sym("wood" + n)] = w;
  }

  // The control unit: its far view at the landing stage and its close-up with the bolt.
  s[sym("ctrlunitfar")] = clipSymbol(
      "CtrlUnitFar", 220, 330, {{"control box: shut", "#4a4a5a"}, {"control box: open", "#4a6a5a"}},
      J::array({control("hit1", 20, 50, 180, 110, "control box"),
                control("hit2", 20, 190, 180, 110, "boat buttons", 2)}));
  // The bolt and the way to the buttons share one rectangle on different frames. The buttons can
  // therefore be reached here only once the cover is off.
  s[sym("ctrlunit")] =
      clipSymbol("CtrlUnit", 420, 360, {{"cover bolted shut", "#4a4a5a"}, {"cover off", "#4a6a5a"}},
                 J::array({target("bolt11", 110, 140, 200, 100, "bolt", 1),
                           control("hit2", 110, 140, 200, 100, "to the buttons", 2)}));

  // The shed door: the door that opens, its far copy and a plain way to its lock.
  s[sym("door")] =
      clipSymbol("Door", 300, 400, {{"door: locked", "#5a3a20"}, {"door: open", "#2a2a2a"}},
                 J::array({control("fish2", 90, 170, 120, 70, "door lock", J::array({1, 2})),
                           item("object10", 30, 100, 100, 240, "oar", 2),
                           item("object11", 170, 100, 100, 240, "oar", 2)}));
  // The far door repeats the names fish2, object10 and object11 of the near one. Its oars are
  // pictures and not items, since they are picked up at the door itself.
  s[sym("doorcopy")] = clipSymbol(
      "DoorCopy", 180, 170, {{"shed door: locked", "#5a3a20"}, {"shed door: open", "#2a2a2a"}},
      J::array({control("fish2", 50, 50, 80, 50, "lock", J::array({1, 2})),
                picture("object10", 10, 110, 70, 50, "oar", 2),
                picture("object11", 100, 110, 70, 50, "oar", 2)}));
  s[sym("doorhotspot")] =
      clipSymbol("DoorHotspot", 240, 150, {{"the shed door", "#5a3a20"}},
                 J::array({control("fish2", 20, 50, 200, 80, "to the door lock")}));

  // The chests that open when their panel is solved, and their far copies in the shed.
  const std::vector<std::pair<int, std::string>> rewards = {
      {6, "rudder"}, {7, "seat plank"}, {8, "rowlocks"}};
  // Matched to rewards by position: item 6, the rudder, is in the blue chest, item 7 in the green
  // one and item 8 in the red one. The two lists must keep the same order and length.
  const std::vector<std::string> chestNames = {"blue", "green", "red"};
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    const auto& [n, what] = rewards[i];
    const std::string c = chestNames[i];
    const std::string num = std::to_string(n);
    // The panel control has no frames entry, while the item is limited to frame 2, the open chest.
    // The item's number is also the number of its picture in the bar.
    s[sym("reward" + num)] = clipSymbol(
        "Reward", 420, 360, {{c + " chest: shut", "#3a3a5a"}, {c + " chest: open", "#3a6a4a"}},
        J::array({control("hit", 20, 60, 170, 100, "tile panel"),
                  item("object" + num, 220, 160, 170, 110, what, 2)}));
    // The far copy has the same two frames as the chest, so both can show the same state, but its
    // content is a picture and there is no control on it.
    s[sym("rewardcopy" + num)] = clipSymbol(
        "RewardCopy", 180, 170, {{c + " chest: shut", "#3a3a5a"}, {c + " chest: open", "#3a6a4a"}},
        J::array({picture("object" + num, 40, 80, 100, 60, what, 2)}));
  }

  // The rowing boat, the gate and the gate's far copy.
  s[sym("rowboat")] = clipSymbol("RowingBoat", 460, 330,
                                 {{"rowing boat: out on the water", "#24445a"},
                                  {"rowing boat: coming in", "#2a4e64"},
                                  {"rowing boat: needs a seat plank", "#34586a"},
                                  {"fitting the seat (1/2)", "#3a6270"},
                                  {"fitting the seat (2/2)", "#406a76"},
                                  {"rowing boat: needs a rudder", "#34586a"},
                                  {"fitting the rudder", "#3a6270"},
                                  {"rowing boat: needs rowlocks", "#34586a"},
                                  {"fitting the rowlocks", "#3a6270"},
                                  {"rowing boat: needs two oars", "#2a6a4a"},
                                  {"rowing boat: one oar in", "#2a7a4a"},
                                  {"rowing boat: second oar going in", "#2a844a"},
                                  {"rowing boat: ready to row", "#2a9a4a"}},
                                 J::array({target("maak21", 150, 150, 160, 80, "seat slot", 3),
                                           target("maak22", 150, 150, 160, 80, "rudder slot", 6),
                                           target("maak23", 150, 150, 160, 80, "rowlock slots", 8),
                                           control("fish1", 150, 150, 160, 80, "look under", 10),
                                           target("oars16", 30, 150, 160, 80, "oar slot 1", 10),
                                           target("oars17", 270, 150, 160, 80, "oar slot 2", 11)}));
  // The padlock is a target on frame 1 only, so it is out of reach during the two unlocking frames
  // and once the gate is open.
  s[sym("gate")] = clipSymbol("Gate", 250, 360,
                              {{"gate: padlocked", "#5a2a2a"},
                               {"unlocking (1/2)", "#6a4a2a"},
                               {"unlocking (2/2)", "#6a6a2a"},
                               {"gate: open", "#2a6a2a"}},
                              J::array({target("lock15", 50, 150, 150, 80, "padlock", 1)}));
  s[sym("gatecopy")] =
      clipSymbol("GateCopy", 200, 150,
                 {{"far gate: locked", "#5a2a2a"}, {"far gate: open", "#2a6a2a"}}, J::array());

  // The puzzles in views.
  auto grid = [](int pieces, int cols, const std::string& piece) {
    J kids = J::array();
    for (int k = 1; k <= pieces; ++k) {
      // Pieces fill rows from the left, 115 apart for a size of 100. With three columns q5 falls
      // in column 1 and row 1, counted from 0, which puts it at 135, 165. The start at y 50 leaves
      // room for the caption above.
      kids.push_back(placed("q" + std::to_string(k), piece, 20 + ((k - 1) % cols) * 115,
                            50 + ((k - 1) / cols) * 115, nullptr));
    }
    return kids;
  };
  // The size follows from the grid: the third column ends at 20 + 230 + 100 = 350 of 385, and the
  // third row at 50 + 230 + 100 = 380 of 400.
  s[sym("ninetiles")] =
      clipSymbol("NineTilePanel", 385, 400, {{"nine tiles", "#1e2e5a"}}, grid(9, 3, "tile"));
  s[sym("sixtiles")] =
      clipSymbol("SixTilePanel", 385, 285, {{"six tiles", "#1e4a2e"}}, grid(6, 3, "tile"));
  s[sym("eightstate")] = clipSymbol("EightStatePanel", 730, 170, {{"six number wheels", "#5a1e1e"}},
                                    grid(6, 6, "dial8"));
  // One row of four: the last wheel starts at 365 and ends at 465, inside the width of 500.
  // Another wheel would need a wider panel.
  s[sym("doorlock")] =
      clipSymbol("DoorLock", 500, 170, {{"four-wheel door lock", "#4a3420"}}, grid(4, 4, "dial4"));

  // The close-up panels of items 3 and 5 and their contents.
  s[sym("drum")] =
      clipSymbol("Drum", 300, 300, {{"drum: lid on", "#5a4a3a"}, {"drum: open", "#3a3a3a"}},
                 J::array({control("drum", 50, 100, 200, 120, "lift the lid", 1),
                           item("object4", 75, 110, 150, 90, "chisel", 2)}));
  // The frames lead from the shut box to its lock and then to the spanner. The three wheels are
  // placed by hand and not by grid(), because they belong to frame 2 only and sit 125 apart.
  s[sym("toolbox")] =
      clipSymbol("Toolbox", 400, 330,
                 {{"toolbox: shut", "#5a2a2a"},
                  {"toolbox: code lock", "#4a2a3a"},
                  {"toolbox: open", "#2a4a2a"}},
                 J::array({control("hand1", 100, 120, 200, 110, "look at the lock", 1),
                           placed("q1", "dial4", 25, 120, 2), placed("q2", "dial4", 150, 120, 2),
                           placed("q3", "dial4", 275, 120, 2),
                           item("object9", 125, 120, 150, 100, "spanner", 3)}));
  const std::vector<std::pair<std::string, std::string>> panels = {
      {"drumpanel", "DrumPanel"}, {"toolboxpanel", "ToolboxPanel"}};
  for (const auto& [name, cls] : panels) {
    J p;
    p["class"] = sym(cls);
    // The panel's origin is its centre, so its body runs from -300 to 300 and from -250 to 250,
    // and contents are placed with negative offsets. The title ends at x 190, short of the close
    // button at 200.
    p["look"] =
        J::array({{{"rect", rect(-300, -250, 600, 500)},
                   {"fill", "#202830f0"},
                   {"stroke", "#ffffff"},
                   {"width", 3},
                   {"radius", 12}},
                  {{"text", name == "drumpanel" ? "Close-up: the drum" : "Close-up: the toolbox"},
                   {"box", rect(-290, -245, 480, 34)},
                   {"size", 22},
                   {"textColour", "#ffffff"},
                   {"align", "left"}}});
    // The inner clip is centred across the panel: the drum is 300 wide and starts at -150, the
    // toolbox is 400 wide and starts at -200. The drum's clip is named object3 here, the toolbox's
    // simply toolbox.
    p["children"] =
        J::array({control("close1", 200, -245, 90, 44, "close"),
                  name == "drumpanel" ? placed("object3", "drum", -150, -180, nullptr)
                                      : placed("toolbox", "toolbox", -200, -190, nullptr)});
    s[sym(name)] = p;
  }
  return s;
}

// The view's own clips and controls, by view.
void viewChildren(J& ch) {
  // Takes the child by value and ties it to one view by label. Labels keep these entries right
  // when views are reordered, since room() derives the frame numbers from kViews.
  auto at = [](J c, const std::string& view) {
    c["frames"] = view;
    return c;
  };
  // bg1: the shed, its five hotspots and the far pictures of what lies behind them.
  const std::vector<std::string> hubCaptions = {"shed door", "workbench", "blue chest",
                                                "green chest", "red chest"};
  for (int k = 1; k <= 5; ++k) {
    // Columns are 195 apart and 175 wide, so the fifth runs from 890 to 1065. That keeps the row
    // between the prev button, which ends at 95, and the next button, which starts at 1105.
    ch.push_back(at(
        control("hit" + std::to_string(k), 110 + (k - 1) * 195, 110, 175, 120, hubCaptions[k - 1]),
        "bg1"));
  }
  ch.push_back(placed("doorcopy", "doorcopy", 105, 290, "bg1"));
  // The name object1 occurs in three views: as a picture in bg1 and zoom1 and as the real item in
  // pzoom4. Names such as hit1 are reused in the same way, which works because each entry belongs
  // to a single view.
  ch.push_back(at(picture("object1", 305, 300, 80, 60, "torch"), "bg1"));
  ch.push_back(at(picture("object2", 395, 300, 80, 60, "hook"), "bg1"));
  ch.push_back(placed("rewardcopy6", "rewardcopy6", 495, 290, "bg1"));
  ch.push_back(placed("rewardcopy7", "rewardcopy7", 690, 290, "bg1"));
  ch.push_back(placed("rewardcopy8", "rewardcopy8", 885, 290, "bg1"));

  // bg2 and bg3: the boats.
  const std::vector<int> jetty = {1, 2, 8, 9, 10};
  for (std::size_t i = 0; i < jetty.size(); ++i) {
    const std::string n = std::to_string(jetty[i]);
    // The column comes from the position in the list and not from the boat's number, because the
    // numbers jump from 2 to 8.
    ch.push_back(placed("boat" + n, "boat" + n, 110 + i * 195, 60, "bg2"));
  }
  ch.push_back(at(control("hit1", 110, 340, 260, 110, "landing stage"), "bg2"));
  ch.push_back(at(control("hit2", 400, 340, 220, 110, "notice board"), "bg2"));
  ch.push_back(placed("gatecopy", "gatecopy", 660, 330, "bg2"));
  for (int t = 3; t <= 7; ++t) {
    const std::string n = std::to_string(t);
    ch.push_back(placed("boat" + n, "boat" + n, 110 + (t - 3) * 195, 60, "bg3"));
  }

  // zoom1: the shed wall with the door and the shortcuts.
  ch.push_back(placed("door", "door", 450, 80, "zoom1"));
  ch.push_back(at(control("fir1", 110, 90, 240, 90, "shelf"), "zoom1"));
  ch.push_back(at(control("fir2", 110, 200, 240, 90, "workbench"), "zoom1"));
  ch.push_back(at(control("fir3", 850, 90, 240, 90, "blue tile panel"), "zoom1"));
  ch.push_back(at(control("fir4", 850, 200, 240, 90, "green tile panel"), "zoom1"));
  ch.push_back(at(picture("object1", 110, 330, 100, 60, "torch on shelf"), "zoom1"));
  ch.push_back(at(picture("object2", 230, 330, 100, 60, "hook on bench"), "zoom1"));

  ch.push_back(at(item("object2", 480, 250, 220, 110, "boat hook"), "zoom2"));
  ch.push_back(placed("reward6", "reward6", 390, 110, "zoom3"));
  ch.push_back(placed("reward7", "reward7", 390, 110, "zoom4"));
  ch.push_back(placed("reward8", "reward8", 390, 110, "zoom5"));

  // zoom6: the landing stage.
  ch.push_back(placed("ctrlunitfar", "ctrlunitfar", 110, 130, "zoom6"));
  // The instance is called boat although its symbol is rowboat. It shares no name with the
  // numbered boats of the other views.
  ch.push_back(placed("boat", "rowboat", 360, 150, "zoom6"));
  ch.push_back(placed("gate", "gate", 850, 100, "zoom6"));

  ch.push_back(placed("ninetiles", "ninetiles", 410, 90, "pzoom1"));
  ch.push_back(placed("sixtiles", "sixtiles", 410, 140, "pzoom2"));
  ch.push_back(placed("eightstate", "eightstate", 235, 200, "pzoom3"));
  ch.push_back(at(item("object1", 480, 250, 220, 110, "torch"), "pzoom4"));
  ch.push_back(placed("ctrlunit", "ctrlunit", 390, 110, "czoom1"));

  // czoom2: the boat's buttons, each a clip whose frame 2 is its pressed look.
  auto button = [](const std::string& name, double x, const std::string& caption) {
    // Written out by hand because box() makes one look only and these buttons need two.
    J b;
    b["name"] = name;
    b["frames"] = "czoom2";
    b["at"] = J::array({x, 200});
    // Here "frames" says on which frame of the room the button appears, and "childFrames" how many
    // frames the button itself has. The "frames" inside its looks count the button's own.
    b["childFrames"] = 2;
    b["looks"] = J::array({{{"frames", 1},
                            {"shapes", J::array({{{"rect", rect(0, 0, 220, 160)},
                                                  {"fill", "#c06a1a"},
                                                  {"stroke", "#ffffff"},
                                                  {"width", 3},
                                                  {"radius", 14},
                                                  {"caption", caption},
                                                  {"size", 28},
                                                  {"textColour", "#ffffff"}}})}},
                           {{"frames", 2},
                            {"shapes", J::array({{{"rect", rect(0, 0, 220, 160)},
                                                  {"fill", "#f0d040"},
                                                  {"stroke", "#ffffff"},
                                                  {"width", 3},
                                                  {"radius", 14},
                                                  {"caption", caption + " (pressed)"},
                                                  {"size", 24},
                                                  {"textColour", "#101010"}}})}}});
    return b;
  };
  ch.push_back(button("up_btn", 340, "UP: bring the boat"));
  ch.push_back(button("down_btn", 640, "DOWN: send it out"));

  // This sits to the right of the scratched door code, whose text ends at x 750.
  ch.push_back(placed("doorhotspot", "doorhotspot", 820, 330, "czoom3"));
  ch.push_back(placed("doorlock", "doorlock", 350, 220, "czoom4"));
  // The holds of boats 4, 5 and 6 contain woods 1, 2 and 8, which carry the clues for the blue,
  // green and red chest in that order.
  ch.push_back(placed("wood1", "wood1", 390, 110, "bzoom1"));
  ch.push_back(placed("wood2", "wood2", 390, 110, "bzoom2"));
  ch.push_back(placed("wood8", "wood8", 390, 110, "bzoom3"));
}

// The view backgrounds, each with its name, and the clue texts drawn on views.
J viewLooks() {
  J looks = J::array();
  for (std::size_t i = 0; i < kViews.size(); ++i) {
    const auto& [label, title] = kViews[i];
    J shapes = J::array();
    // The backdrop covers the view area of 1200 by 600. The strip of 100 below it belongs to the
    // bar and gets its own look at the end.
    shapes.push_back({{"rect", rect(0, 0, 1200, 600)}, {"fill", kViewColours[i]}, {"hit", false}});
    shapes.push_back({{"text", title},
                      {"box", rect(20, 12, 760, 40)},
                      {"size", 30},
                      {"textColour", "#ffffff"},
                      {"align", "left"}});
    // The three digits are for the toolbox's three wheels, and the four digits under the boat for
    // the door lock's four wheels. As with the woods, this is drawn text only and has to be kept
    // in step with the locks.
    if (label == "zoom7") {
      for (J& t : textLines({"NOTICE", "Toolbox code:", "1  3  4"}, 300, 180, 600, 40))
        shapes.push_back(t);
    }
    if (label == "czoom3") {
      for (J& t :
           textLines({"Scratched under the hull:", "door code  2  1  4  3"}, 150, 180, 600, 36))
        shapes.push_back(t);
    }
    // The look is tied to its view by label, in the same way as the view's children.
    looks.push_back({{"frames", label}, {"shapes", shapes}});
  }
  // The bar's background below the views.
  looks.push_back(
      {{"frames", J::array({2, 22})},
       {"shapes",
        J::array({{{"rect", rect(0, 600, 1200, 100)}, {"fill", "#181c24"}, {"hit", false}}})}});
  return looks;
}

J bar() {
  J kids = J::array();
  for (int k = 1; k <= 30; ++k) {
    // Slots are 86 apart, and the bar's clip is 432 wide. The fifth slot ends at 429 and the sixth
    // starts at 435, so exactly five can be seen at a time.
    kids.push_back({{"name", "pos" + std::to_string(k)},
                    {"look", J::array({{{"rect", rect(0, 0, 80, 80)},
                                        {"stroke", "#8090a0"},
                                        {"width", 2},
                                        {"radius", 6},
                                        {"hit", false}}})},
                    {"at", J::array({5 + (k - 1) * 86, 5})}});
  }
  // The empty first entry lets the item number serve as the index. Both oars, object10 and
  // object11 in the shed, correspond to the one entry 10.
  const std::vector<std::string> names = {"",         "torch",   "boat hook", "drum",
                                          "chisel",   "toolbox", "rudder",    "seat plank",
                                          "rowlocks", "spanner", "oar"};
  for (int n = 1; n <= 10; ++n) {
    // At y -1000 an item lies far outside the clip, which is 90 high, so it stays unseen until
    // something moves it into a slot.
    J it = item("obj" + std::to_string(n), 5, -1000, 80, 80, names[n]);
    if (n == 3 || n == 5) {
      // The containers show their opened look on frame 2.
      it.erase("box");
      for (const char* k : {"fill", "stroke", "width", "radius", "caption", "size", "textColour"})
        it.erase(k);
      it["childFrames"] = 2;
      J looks = J::array();
      for (int f = 1; f <= 2; ++f) {
        looks.push_back(
            {{"frames", f},
             {"shapes", J::array({{{"rect", rect(0, 0, 80, 80)},
                                   {"fill", f == 1 ? "#b08a20" : "#d0b060"},
                                   {"stroke", "#ffffff"},
                                   {"width", 2},
                                   {"radius", 8},
                                   {"caption", f == 1 ? names[n] : names[n] + " (open)"},
                                   {"size", 14},
                                   {"textColour", "#101010"}}})}});
      }
      it["looks"] = looks;
    }
    kids.push_back(it);
  }
  // The slots come before the items in the children, so that items lie above the slot frames. The
  // origin at y 605 puts the bar in the strip below the views.
  return {{"name", "inv_box"},
          {"frames", J::array({2, 22})},
          {"at", J::array({0, 605})},
          {"clip", rect(0, 0, 432, 90)},
          {"children", kids}};
}

J room() {
  J r;
  r["class"] = "level1";
  // One empty frame plus the 21 views. The 22 is also written out in the ranges here, in bar() and
  // in viewLooks(), so a new view means changing all of them.
  r["frames"] = 22;
  r["autoplay"] = true;  // frame 1 plays into "bg1", which stays
  J labels;
  // The first view gets frame 2, because frame 1 is the empty one: bg1 becomes 2 and bzoom3
  // becomes 22.
  for (std::size_t i = 0; i < kViews.size(); ++i) labels[kViews[i].first] = static_cast<int>(i + 2);
  r["labels"] = labels;
  r["looks"] = viewLooks();
  J ch = J::array();
  // The order of the children is their stacking order, so the contents of the views go in first
  // and everything that must cover them is appended later.
  viewChildren(ch);
  const J all = J::array({2, 22});
  // The counterpart of the at() helper for things that stay through all views: it overwrites
  // frames with the first and last view frame.
  auto every = [&all](J c) {
    c["frames"] = all;
    return c;
  };
  // The panorama and back buttons, clear of the shell's options corner.
  ch.push_back(every(control("prev_btn", 10, 250, 85, 100, "< prev")));
  ch.push_back(every(control("next_btn", 1105, 250, 85, 100, "next >")));
  ch.push_back(every(control("back_btn", 1050, 612, 140, 76, "< back")));
  // The hover label of the oars.
  J name;
  name["name"] = "name_mc";
  name["frames"] = all;
  // The label ends at y 596, just above the bar, and starts hidden with an empty text.
  name["at"] = J::array({20, 552});
  name["visible"] = false;
  name["look"] = J::array({{{"rect", rect(0, 0, 180, 44)},
                            {"fill", "#f0f0e0"},
                            {"stroke", "#101010"},
                            {"width", 2},
                            {"radius", 8},
                            {"hit", false}}});
  name["children"] = J::array({{{"name", "name_txt"},
                                {"text",
                                 {{"box", rect(0, 6, 180, 32)},
                                  {"value", ""},
                                  {"size", 24},
                                  {"colour", "#101010"},
                                  {"align", "centre"}}},
                                {"at", J::array({0, 0})}}});
  // The blocker behind an open close-up, the bar above it, the panels above both.
  J ps = box("panel_stop_mc", 0, 0, 1200, 600, "", "#000000b0", all);
  // box() writes a caption even when it is empty, so the key is taken out again.
  ps.erase("caption");
  ps["visible"] = false;
  ps["class"] = sym("Blocker");
  // It covers the 600 of the view and not the bar, so items can still be reached while a close-up
  // is open.
  ch.push_back(ps);
  ch.push_back(bar());
  // The page buttons start disabled: dimmed, with their covers over them.
  for (const auto& [button, cover, x, caption] :
       {std::tuple{"prev_inv", "prev_hit", 780.0, "< items"},
        std::tuple{"next_inv", "next_hit", 875.0, "items >"}}) {
    // Button and cover share one rectangle, and the cover is appended second, so it lies on top
    // and takes the taps meant for the button.
    J b = every(control(button, x, 612, 90, 76, caption));
    b["alpha"] = 0.5;
    ch.push_back(b);
    J c = box(cover, x, 612, 90, 76, "", "#00000050", all);
    c.erase("caption");
    ch.push_back(c);
  }
  ch.push_back(name);
  // Both panels wait below the room, which is 700 high. With the origin in the centre, the top
  // edge of this one is at 992.25 and that of the next at 1448.4.
  J p1 = placed("panel1_mc", "drumpanel", 529.8, 1242.25, all);
  J p2 = placed("panel2_mc", "toolboxpanel", 522.15, 1698.4, all);
  ch.push_back(p1);
  ch.push_back(p2);
  // The exit's blocker and the opening overlay, on top of everything.
  J stop = box("stop_action_mc", 0, 0, 1200, 700, "", "#00000060", all);
  stop.erase("caption");
  // Unlike the blocker of the close-ups, this one is 700 high and covers the bar as well.
  stop["visible"] = false;
  stop["class"] = sym("Blocker");
  ch.push_back(stop);
  J home = box("hom_panel_mc", 0, 0, 1200, 700, "Level 1", "#101820", all);
  // The overlay is not hidden like the blockers, so it covers the room from the start. The size
  // replaces box()'s 18 with one fit for a title.
  home["size"] = 48;
  ch.push_back(home);
  // The assignment copies ch, so a child appended after this line would be missing from the room.
  r["children"] = ch;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  // Exactly one argument is accepted. A wrong call returns 2 and an output that cannot be written
  // returns 1, so a build script can tell them apart.
  if (argc != 2) {
    std::fprintf(stderr, "usage: wendlow_level1art OUT.json\n");
    return 2;
  }
  J doc;
  doc["symbols"] = symbols();
  // The document is complete before the old output is truncated. Binary mode keeps line ends as
  // "\n" on every platform, so the bytes do not depend on where the tool runs.
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << doc.dump(1) << "\n";
  // A failed open is not tested separately: it leaves the stream in a failed state, the write
  // above then does nothing, and this test reports it.
  if (!out) {
    std::fprintf(stderr, "wendlow_level1art: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
