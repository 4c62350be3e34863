/*
 * Walks a fixed table of dotted part paths and looks each one up in the loaded artwork, descending
 * from the shell's own symbol one name at a time. checkShellParts takes the table from shellParts,
 * turns each entry's screen label into a frame number and asks placed for every step of the path.
 * The first entry that fails ends the walk with an exception, so the order of the table decides
 * which fault is reported.
 */
#include "shell/parts_check.h"

#include <string>
#include <vector>

#include "runtime/registry.h"

namespace shell {

namespace {

// Any asks only that the part is placed; the other two also test what is placed there, once the
// whole path has been walked.
enum class Kind { Any, Text, Toggle };

struct Part {
  const char* frame;  // label of the screen it belongs to; "" for every frame, "1" frame 1
  std::string path;   // dotted, below the shell
  Kind kind = Kind::Any;
};

std::vector<Part> shellParts() {
  std::vector<Part> parts{
      {"", "stopPanel"},
      {"", "gamesClose_mc"},
      {"", "gamesClose_mc.yes_btn"},
      {"", "gamesClose_mc.no_btn"},
      {"1", "preloader"},
      {"playPage", "play_btn"},
      {"playPage", "Rate_mc"},
      {"playPage", "sound1", Kind::Toggle},
      {"levelpage", "coml"},
      {"levelpage", "coml.comlevel"},
      {"levelpage", "coml.nextlevel"},
      {"levelpage", "coml.prevlevel"},
      {"levelpage", "coml.more_btn"},
      {"addlevel", "cont_mc"},
      {"addlevel", "loader_mc"},
      {"addlevel", "options"},
      {"addlevel", "ophide"},
      {"addlevel", "optionsPanel"},
      {"addlevel", "optionsPanel.closeOp"},
      {"addlevel", "optionsPanel.menuBtn"},
      {"addlevel", "optionsPanel.sound", Kind::Toggle},
      {"addlevel", "optionsPanel.walk_mc"},
      {"addlevel", "optionsPanel.levelSelectBtn"},
      {"addlevel", "optionsPanel.clockNote", Kind::Text},
      {"escapepage", "levelscore_txt", Kind::Text},
      {"escapepage", "nextbtnn"},
      {"escapepage", "Rate_mc"},
      {"escapepage", "more_btn"},
      {"scorepage", "totaltime_mc", Kind::Text},
      {"scorepage", "totalscore_mc", Kind::Text},
      {"scorepage", "Again_btn"},
      {"scorepage", "Rate_mc"},
      {"scorepage", "more_btn"},
  };
  // Adds levl1 to levl10. Their containers stand earlier in the table, so a missing "coml" is
  // reported under its own name and not as a missing level button.
  for (int n = 1; n <= 10; ++n) {
    parts.push_back({"levelpage", "coml.comlevel.levl" + std::to_string(n), Kind::Toggle});
  }
  return parts;
}

// The placement of `name` on `frame` of the symbol (every frame of it when frame is 0).
const rt::Placement* placed(const rt::Symbol& sym, const std::string& name, int frame) {
  for (const rt::Placement& p : sym.children) {
    if (p.name != name) continue;
    // With frame 0 a single placement must span the whole symbol: of 5 frames, 1 to 5 passes,
    // while two placements on 1 to 3 and 4 to 5 both fail. Otherwise both ends of the range count.
    if (frame == 0 ? (p.first == 1 && p.last >= sym.frames) : (p.first <= frame && frame <= p.last))
      return &p;
  }
  return nullptr;
}

}  // namespace

void checkShellParts(const rt::Library& library) {
  const rt::Symbol* shell = library.symbolOfClass("Mainclass");
  if (!shell) return;  // said by the start itself
  for (const Part& part : shellParts()) {
    const std::string frameName = part.frame;
    int frame = frameName.empty() ? 0 : frameName == "1" ? 1 : shell->frameOf(frameName);
    const std::string where = frameName.empty()  ? "on every frame"
                              : frameName == "1" ? "on frame 1"
                                                 : "on the frame \"" + frameName + "\"";
    auto fail = [&](const std::string& why) {
      throw rt::LoadError(shell->file, shell->where,
                          "the shell needs \"" + part.path + "\" " + where + ": " + why);
    };
    // 0 means "every frame" to placed, so a label that resolves to 0 must stop here or it would be
    // checked against the wrong rule.
    if (frame < 0 || (!frameName.empty() && frame == 0)) fail("the frame is missing");
    const rt::Symbol* sym = shell;
    const rt::Placement* p = nullptr;
    std::size_t from = 0;
    while (true) {
      const std::size_t dot = part.path.find('.', from);
      // For the last name dot is npos, and npos - from still exceeds what is left, so substr takes
      // the rest of the path.
      const std::string name = part.path.substr(from, dot - from);
      // Parts inside a part are placed on its first frame, where it is created.
      p = placed(*sym, name, sym == shell ? frame : 1);
      if (!p) fail("it is not in the artwork");
      if (dot == std::string::npos) break;
      // A text field has no symbol to descend into, so a path that goes on below one fails.
      sym = p->isText ? nullptr : library.find(p->symbol);
      if (!sym) fail("\"" + name + "\" holds no parts");
      from = dot + 1;
    }
    const rt::Symbol* own = p->isText ? nullptr : library.find(p->symbol);
    if (part.kind == Kind::Text && !p->isText) fail("it must be a text field");
    if (part.kind == Kind::Toggle && (!own || own->frames < 2))
      fail("it must be a clip of two frames");
  }
}

}  // namespace shell
