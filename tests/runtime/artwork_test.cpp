// Artwork loading: the compact format, and every load error naming file, pointer, reason.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "harness.h"
#include "runtime/package_loader.h"

namespace {

// Loads artwork written as JSON and checks both what the library builds from it and how it refuses
// bad input. Good documents are examined as symbols and then as clips made from them. Bad ones sit
// in tables of document, pointer and reason, and the hostile table runs twice: straight through
// the library, where a refusal is a thrown LoadError, and through the package loader, where it
// arrives in a failure callback. Dial adds nothing to a clip, so a cast to it shows that class
// binding worked.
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
  // Room states no frame count, so its highest label, "s12" on 3, stretches it to three frames.
  EXPECT_EQ(room->frames, 3);
  EXPECT_EQ(room->frameOf("s12"), 3);
  ASSERT_EQ(room->children.size(), 3u);
  // A span given as one label covers that frame alone: "bg1" is frame 2, so first and last are
  // both 2.
  EXPECT_EQ(room->children[0].first, 2);
  EXPECT_EQ(room->children[0].last, 2);
  EXPECT_EQ(room->children[1].last, 3);
  // A single "scale" number reaches the vertical scale too.
  EXPECT_EQ(room->children[1].scaleY, 0.5);
  // Frame 3 shows the common rect and the ellipse limited to "s12", which makes two shapes; frame
  // 1 has the rect only.
  EXPECT_EQ(room->lookAt(3)->shapes.size(), 2u) << "a frame's look adds to the common one";
  EXPECT_EQ(room->lookAt(1)->shapes.size(), 1u);
  auto clip = h.rt->create("Room");
  // "hit1" spans only the frame of "bg1", so the clip must stand there before the child is looked
  // up.
  clip->gotoAndStop("bg1");
  auto* hit = clip->child("hit1")->asClip();
  ASSERT_TRUE(hit);
  // The style "hot" yields two shapes for the box: the filled one first, then the caption as text.
  ASSERT_EQ(hit->look()->shapes.size(), 2u);
  // Eight hex digits carry alpha last: "80" is 128.
  EXPECT_EQ(hit->look()->shapes[0].fill, (rt::Colour{255, 204, 0, 128}));
  EXPECT_EQ(hit->look()->shapes[1].text, "Door");
  EXPECT_FALSE(clip->child("panel")->visible);
  // "score_txt" lives on frame 3 alone, so the clip moves there first.
  clip->gotoAndStop("s12");
  EXPECT_EQ(clip->child("score_txt")->asText()->text(), "0");
}

// A script needs a label of its own name in the symbol bound to its class. With only "idle" the
// load throws; with "turn" on frame 2 the same definition loads.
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
  // The alias is defined after the artwork was loaded, so the binding is checked by a separate
  // validate call.
  ok.rt->library().validate(ok.rt->classes());
  auto aliased = ok.rt->createClass("level9");
  ASSERT_NE(dynamic_cast<Dial*>(aliased.get()), nullptr);
  // The clip made for class "level9" still reports the symbol it was built from, not the class
  // name.
  EXPECT_EQ(aliased->symbol()->name, "D1");
  // Defining a class on an absent symbol is accepted here; the error comes from validate.
  ok.rt->classes().define<Dial>("level8").symbol("Nowhere");
  EXPECT_THROW(ok.rt->library().validate(ok.rt->classes()), rt::LoadError);
}

// Each row breaks one rule and is matched on file, pointer and reason, so a document refused for
// some other fault fails the test. Where two entries clash the pointer names the later one:
// children "k" on frames 1 to 2 and 2 to 3 meet on frame 2, and the error points at child 1.
TEST(Artwork, LoadErrorsNameTheFilePointerAndReason) {
  struct Case {
    const char* what;
    const char* json;
    // Compared whole. It is empty for malformed text, which gives no parsed document to point
    // into.
    const char* pointer;
    // Only a part of the reason, so the loader may say more around it.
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
      // Reached only when nothing was thrown. ADD_FAILURE does not end the test, so the remaining
      // rows still run.
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const rt::LoadError& e) {
      EXPECT_EQ(e.file(), "test.json") << c.what;
      EXPECT_EQ(e.pointer(), c.pointer) << c.what << ": " << e.what();
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

// Loading is all or nothing. In two.json "B" is valid and stands before the clashing "A", yet it
// must not be found afterwards.
TEST(Artwork, SymbolsAreUniqueAcrossFilesAndABadFileAddsNothing) {
  rttest::Harness h;
  h.rt->library().loadText(R"({"symbols": {"A": {}}})", "one.json");
  EXPECT_THROW(h.rt->library().loadText(R"({"symbols": {"B": {}, "A": {}}})", "two.json"),
               rt::LoadError);
  EXPECT_EQ(h.rt->library().find("B"), nullptr);
}

std::string readFixture(const std::string& name) {
  // Binary mode keeps the bytes of the fixture as they are on disk. A file that can't be opened
  // gives an empty string, not an error at this point.
  std::ifstream in(std::string(FIXTURES_DIR) + "/" + name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// `depth` levels of `open` around `inner`, closed by `close`.
std::string nested(const std::string& open, const std::string& inner, const std::string& close,
                   int depth) {
  // For example, "[" and "]" around an empty inner text at depth 2 give "[[]]". A depth of 0 gives
  // the inner text alone.
  std::string out;
  for (int i = 0; i < depth; ++i) out += open;
  out += inner;
  for (int i = 0; i < depth; ++i) out += close;
  return out;
}

// Holds strings rather than the pointers of the table above, because many documents are read or
// assembled at run time and must outlive the expressions that make them.
struct Hostile {
  std::string what;
  std::string doc;
  std::string pointer;  // a prefix of the pointer of the fault
  std::string reason;
};

// `count` copies of `item`, numbered by replacing "#" with the copy's number, comma-separated.
std::string repeated(const std::string& item, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    std::string one = item;
    // Only the first "#" of a copy is replaced, and an item without one is repeated unchanged.
    // "s#" three times gives "s0,s1,s2"; the numbers keep generated symbol names unique, so the
    // rows are not refused for duplicate keys.
    if (auto at = one.find('#'); at != std::string::npos) one.replace(at, 1, std::to_string(i));
    // The comma goes before every copy but the first, so the list has no trailing comma, which
    // JSON forbids.
    out += (i ? "," : "") + one;
  }
  return out;
}

// Documents made to crash or exhaust the loader: each must be a load error naming the place.
std::vector<Hostile> hostileDocuments() {
  // Shared by the rows for labels, spans, look spans, inline symbols and frame counts: one limit
  // has to hold however a frame number is written.
  const std::string frameCap = "a frame is a whole number from 1 to 100000";
  const std::string budget = "the artwork would take more than its memory budget";
  // Small texts can stand for huge results. Four children a level pass 100000 clips within nine
  // levels, as 4 to the 9th is 262144. 3000 shapes copied into 3000 spans make 9 million, and 3000
  // symbols of 100000 frames make 300 million frames though each symbol keeps within the frame
  // cap, so totals need a budget of their own. In the inline children row each level opens an
  // object and an array, so the JSON depth limit is met before the limit on inline symbols.
  return {
      {"symbol containing itself", readFixture("hostile/self_cycle.json"),
       "/symbols/s/children/0/symbol", "symbol \"s\" contains itself (s > s)"},
      {"two symbols containing each other", readFixture("hostile/two_cycle.json"),
       "/symbols/b/children/0/symbol", "symbol \"a\" contains itself (a > b > a)"},
      {"cycle through an inline child", readFixture("hostile/inline_cycle.json"),
       "/symbols/a/children/0/children/0/symbol", "contains itself (a > a/k > a)"},
      {"30 levels of 4 children", readFixture("hostile/expansion.json"), "/symbols/s20",
       "expands to more than 100000 clips"},
      {"70 symbols each inside the next", readFixture("hostile/chain.json"), "/symbols/c05",
       "nests clips deeper than 64 levels"},
      {"label on frame 1e12", readFixture("hostile/label_1e12.json"), "/symbols/a/labels/a",
       frameCap},
      {"label on frame 2147483647", readFixture("hostile/label_int_max.json"),
       "/symbols/a/labels/a", frameCap},
      {"label on frame 40000000", readFixture("hostile/label_40m.json"), "/symbols/a/labels/a",
       frameCap},
      {"span to frame 1e12", readFixture("hostile/span_1e12.json"),
       "/symbols/a/children/0/frames/1", frameCap},
      {"look span past int", readFixture("hostile/look_span_big.json"), "/symbols/a/looks/0/frames",
       frameCap},
      {"inline symbol of 1e9 frames", readFixture("hostile/child_frames_big.json"),
       "/symbols/a/children/0/childFrames", frameCap},
      {"frames over the cap", readFixture("hostile/frames_over_cap.json"), "/symbols/a/frames",
       frameCap},
      {"style that is a number", readFixture("hostile/style_number.json"), "/styles/a",
       "a style is an object"},
      {"style that is an array", readFixture("hostile/style_array.json"), "/styles/a",
       "a style is an object"},
      {"style whose children use the style", readFixture("hostile/style_recursion.json"),
       "/symbols/a/children/0/children/0/children/0", "inline symbols nest deeper than 64 levels"},
      {"style doubling its children", readFixture("hostile/style_doubling.json"),
       "/symbols/a/children/0/children/0/children/0", "inline symbols nest deeper than 64 levels"},
      {"one look copied into 3000 spans",
       R"({"symbols": {"a": {"look": [)" + repeated(R"({"rect": [0, 0, 1, 1]})", 3000) +
           R"(], "looks": [)" + repeated(R"({"frames": 1, "shapes": []})", 3000) + "]}}}",
       "/symbols/a/looks/", budget},
      {"3000 symbols of 100000 frames",
       R"({"symbols": {)" + repeated(R"("s#": {"frames": 100000})", 3000) + "}}", "/symbols/s",
       budget},
      {"unknown key nested 100000 deep",
       "{\"symbols\": {}, " + nested("\"x\": {", "", "}", 100000) + "}", "/x/x/x",
       "nested deeper than 64 levels"},
      {"arrays nested 100000 deep", "{\"y\": " + nested("[", "", "]", 100000) + "}", "/y/0/0",
       "nested deeper than 64 levels"},
      {"inline children 10000 deep",
       "{\"symbols\": {\"a\": " +
           nested("{\"children\": [", "{\"box\": [0, 0, 1, 1]}", "]}", 10000) + "}}",
       "/symbols/a/children/0/children/0", "nested deeper than 64 levels"},
  };
}

TEST(Artwork, HostileDocumentsAreLoadErrorsNamingThePlace) {
  for (const Hostile& c : hostileDocuments()) {
    rttest::Harness h;
    try {
      h.load(c.doc);
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const rt::LoadError& e) {
      EXPECT_EQ(e.file(), "test.json") << c.what;
      // rfind from position 0 succeeds only at the very start, so this is a prefix test. Deep or
      // repeated documents may fail at an index that the table does not fix, as with
      // "/symbols/a/looks/".
      EXPECT_EQ(e.pointer().rfind(c.pointer, 0), 0u) << c.what << ": " << e.what();
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

// A style name can be resolved only when the whole document is known, since the key "styles" may
// follow "symbols". Six hex digits without alpha give an opaque colour, 255.
TEST(Artwork, StylesMayComeAfterTheSymbolsThatUseThem) {
  rttest::Harness h;
  h.load(R"({"symbols": {"A": {"look": [{"style": "red", "rect": [0, 0, 5, 5]}]},
                         "B": {"look": [{"rect": [0, 0, 5, 5]}]}},
             "styles": {"red": {"fill": "#ff0000"}}})");
  EXPECT_EQ(h.rt->library().find("A")->lookAt(1)->shapes[0].fill, (rt::Colour{255, 0, 0, 255}));
  ASSERT_TRUE(h.rt->library().find("B"));
  // A new harness has no style "red" from the load above, so the name is unknown and the error
  // points at the reference itself.
  rttest::Harness none;
  try {
    none.load(R"({"symbols": {"A": {"look": [{"style": "red", "rect": [0, 0, 5, 5]}]}}})");
    ADD_FAILURE() << "loaded";
  } catch (const rt::LoadError& e) {
    EXPECT_EQ(e.pointer(), "/symbols/A/look/0/style");
    EXPECT_EQ(e.reason(), "unknown style \"red\"");
  }
}

// The counterpart of the hostile table: input that sits on a limit has to load, so a check that is
// off by one shows up here.
TEST(Artwork, BoundsAdmitWhatTheyBound) {
  rttest::Harness h;
  // The last frame under the cap, a symbol shared by many parents, nesting just inside.
  std::string doc = R"({"symbols": {"big": {"labels": {"end": 100000}},
    "leaf": {"look": [{"rect": [0, 0, 1, 1]}]},
    "pair": {"children": [{"symbol": "leaf"}, {"symbol": "leaf"}]},
    "quad": {"children": [{"symbol": "pair"}, {"symbol": "pair"}]}}})";
  h.load(doc);
  // The label stands exactly on the cap of 100000 and sets the frame count.
  EXPECT_EQ(h.rt->library().find("big")->frames, 100000);
  // "pair" and "leaf" are reached by more than one route, yet no symbol lies inside itself; a
  // cycle check that merely marked symbols as seen would refuse this.
  EXPECT_EQ(h.rt->create("quad")->children().size(), 2u);
  rttest::Harness deep;
  // Each repetition opens an object and an array, so half the limit in repetitions reaches the
  // limit exactly. A throw from load would fail the test.
  deep.load(nested("{\"a\": [", "1", "]}", rt::Library::kMaxJsonDepth / 2));
}

TEST(Artwork, AHostilePackageIsRefusedWithTheLoadError) {
  rt::FakeServices fakes{};
  rt::Services services = rt::makeFakeServices(&fakes);
  // The loader is swapped in before the services are moved into the runtime, which owns them from
  // then on.
  services.loader = std::make_unique<rt::ArtworkPackageLoader>();
  rt::Runtime runtime(std::move(services));
  // One runtime takes every hostile package in turn, so anything a refusal left behind could
  // disturb the next row or the good package at the end.
  for (const Hostile& c : hostileDocuments()) {
    // Declared inside the loop so each row starts with no outcome. The callbacks hold references
    // to both, so poll has to run before the row ends.
    std::string failure;
    bool loaded = false;
    runtime.loader().load(
        rt::Bytes(c.doc.begin(), c.doc.end()), [&](std::shared_ptr<rt::Clip>) { loaded = true; },
        [&](const std::string& why) { failure = why; });
    // The outcome is read after poll, not straight after load.
    runtime.loader().poll();
    EXPECT_FALSE(loaded) << c.what;
    EXPECT_NE(failure.find(c.reason), std::string::npos) << c.what << ": " << failure;
  }
  std::shared_ptr<rt::Clip> clip;
  // "root" names the symbol from which the package's clip is made.
  const std::string good = R"({"root": "r", "symbols": {"r": {}}})";
  runtime.loader().load(
      rt::Bytes(good.begin(), good.end()),
      [&](std::shared_ptr<rt::Clip> c) { clip = std::move(c); }, [](const std::string&) {});
  runtime.loader().poll();
  // The same runtime still delivers a clip after all the refusals.
  EXPECT_TRUE(clip);
}

}  // namespace
