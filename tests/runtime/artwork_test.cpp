// Artwork loading: the compact format, and every load error naming file, pointer, reason.
#include <gtest/gtest.h>

#include "harness.h"

namespace {

class Dial : public rt::Clip {};

TEST(Artwork, CompactFormatBuildsSymbols) {
  rttest::Harness h;
  h.load(R"({
    "styles": {"hot": {"fill": "#ffcc0080", "caption": "Door"}},
    "symbols": {
      "Room": {
        "labels": {"bg1": 2, "s12": 3},
        "look": [{"rect": [0, 0, 1200, 700], "fill": "#202020"}],
        "looks": [{"frames": "s12", "shapes": [{"ellipse": [10, 10, 50, 50], "fill": "#ff0000"}]}],
        "children": [
          {"name": "hit1", "box": [100, 100, 80, 40], "style": "hot", "frames": "bg1"},
          {"name": "panel", "symbol": "Panel", "frames": ["bg1", "s12"], "at": [5, 6], "scale": 0.5, "visible": false},
          {"name": "score_txt", "text": {"box": [0, 0, 200, 30], "value": "0", "size": 24}, "frames": 3}
        ]
      },
      "Panel": {"frames": 2, "look": [{"rect": [0, 0, 300, 200], "fill": "#ffffff", "caption": "Lock box"}]}
    }})");
  const rt::Symbol* room = h.rt->library().find("Room");
  ASSERT_TRUE(room);
  EXPECT_EQ(room->frames, 3);
  EXPECT_EQ(room->frameOf("s12"), 3);
  ASSERT_EQ(room->children.size(), 3u);
  EXPECT_EQ(room->children[0].first, 2);
  EXPECT_EQ(room->children[0].last, 2);
  EXPECT_EQ(room->children[1].last, 3);
  EXPECT_EQ(room->children[1].scaleY, 0.5);
  EXPECT_EQ(room->lookAt(3)->shapes.size(), 2u) << "a frame's look adds to the common one";
  EXPECT_EQ(room->lookAt(1)->shapes.size(), 1u);
  auto clip = h.rt->create("Room");
  clip->gotoAndStop("bg1");
  auto* hit = clip->child("hit1")->asClip();
  ASSERT_TRUE(hit);
  ASSERT_EQ(hit->look()->shapes.size(), 2u);
  EXPECT_EQ(hit->look()->shapes[0].fill, (rt::Colour{255, 204, 0, 128}));
  EXPECT_EQ(hit->look()->shapes[1].text, "Door");
  EXPECT_FALSE(clip->child("panel")->visible);
  clip->gotoAndStop("s12");
  EXPECT_EQ(clip->child("score_txt")->asText()->text(), "0");
}

TEST(Artwork, ClassesBindBySymbolAndScriptsMustLand) {
  rttest::Harness h;
  h.rt->classes().define<Dial>("Dial").script("turn", std::function<void(Dial&)>([](Dial&) {}));
  EXPECT_THROW(h.load(R"({"symbols": {"D1": {"class": "Dial", "labels": {"idle": 1}}}})"),
               rt::LoadError);
  rttest::Harness ok;
  ok.rt->classes().define<Dial>("Dial").script("turn", std::function<void(Dial&)>([](Dial&) {}));
  ok.load(R"({"symbols": {"D1": {"class": "Dial", "labels": {"turn": 2}}}})");
  auto c = ok.rt->create("D1");
  EXPECT_NE(dynamic_cast<Dial*>(c.get()), nullptr);
  EXPECT_NE(dynamic_cast<Dial*>(ok.rt->createClass("Dial").get()), nullptr);
  // A class may be bound to a symbol of another name.
  ok.rt->classes().define<Dial>("level9").symbol("D1");
  ok.rt->library().validate(ok.rt->classes());
  auto aliased = ok.rt->createClass("level9");
  ASSERT_NE(dynamic_cast<Dial*>(aliased.get()), nullptr);
  EXPECT_EQ(aliased->symbol()->name, "D1");
  ok.rt->classes().define<Dial>("level8").symbol("Nowhere");
  EXPECT_THROW(ok.rt->library().validate(ok.rt->classes()), rt::LoadError);
}

TEST(Artwork, LoadErrorsNameTheFilePointerAndReason) {
  struct Case {
    const char* what;
    const char* json;
    const char* pointer;
    const char* reason;
  };
  const Case cases[] = {
      {"malformed", R"({"symbols": {)", "", "not valid JSON"},
      {"unknown symbol", R"({"symbols": {"A": {"children": [{"name": "b", "symbol": "Nope"}]}}})",
       "/symbols/A/children/0/symbol", "unknown symbol \"Nope\""},
      {"unknown class", R"({"symbols": {"A": {"class": "Nobody"}}})", "/symbols/A/class",
       "unknown class"},
      {"span outside the frames",
       R"({"symbols": {"A": {"frames": 2, "children": [{"box": [0,0,1,1], "frames": [1, 3]}]}}})",
       "/symbols/A/children/0/frames", "span reaches frame 3 of 2"},
      {"label on a labelled frame", R"({"symbols": {"A": {"labels": {"x": 1, "y": 1}}}})",
       "/symbols/A/labels/y", "already labelled"},
      {"duplicate label key", R"({"symbols": {"A": {"labels": {"x": 1, "x": 2}}}})",
       "/symbols/A/labels/x", "duplicate key"},
      {"two children of one name on a frame",
       R"({"symbols": {"A": {"frames": 3, "children": [{"name": "k", "box": [0,0,1,1], "frames": [1,2]}, {"name": "k", "box": [0,0,1,1], "frames": [2,3]}]}}})",
       "/symbols/A/children/1/name", "another child is named \"k\" on frame 2"},
      {"non-finite number", R"({"symbols": {"A": {"look": [{"rect": [0, 0, 1e999, 1]}]}}})",
       "/symbols/A/look/0/rect/2", "not finite"},
      {"mistyped number",
       R"({"symbols": {"A": {"children": [{"box": [0,0,1,1], "at": [1, "2"]}]}}})",
       "/symbols/A/children/0/at/1", "expected a number"},
      {"unknown key", R"({"symbols": {"A": {"lok": []}}})", "/symbols/A/lok", "unknown key"},
      {"missing label in a span",
       R"({"symbols": {"A": {"children": [{"box": [0,0,1,1], "frames": "zz"}]}}})",
       "/symbols/A/children/0/frames", "no frame labelled \"zz\""},
      {"bad colour", R"({"symbols": {"A": {"look": [{"rect": [0,0,1,1], "fill": "red"}]}}})",
       "/symbols/A/look/0/fill", "bad colour"},
      {"bad colour of a box child",
       R"({"symbols": {"A": {"children": [{"box": [0,0,1,1], "fill": "#12"}]}}})",
       "/symbols/A/children/0/fill", "bad colour"},
      {"short box of a box child", R"({"symbols": {"A": {"children": [{"box": [0,0,1]}]}}})",
       "/symbols/A/children/0/box", "expected 4 numbers"},
  };
  for (const Case& c : cases) {
    rttest::Harness h;
    try {
      h.load(c.json);
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const rt::LoadError& e) {
      EXPECT_EQ(e.file(), "test.json") << c.what;
      EXPECT_EQ(e.pointer(), c.pointer) << c.what << ": " << e.what();
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

TEST(Artwork, SymbolsAreUniqueAcrossFilesAndABadFileAddsNothing) {
  rttest::Harness h;
  h.rt->library().loadText(R"({"symbols": {"A": {}}})", "one.json");
  EXPECT_THROW(h.rt->library().loadText(R"({"symbols": {"B": {}, "A": {}}})", "two.json"),
               rt::LoadError);
  EXPECT_EQ(h.rt->library().find("B"), nullptr);
}

}  // namespace
