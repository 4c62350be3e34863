#include "rooms/rooms.h"

#include "engine/room.h"
#include "rooms/level1/register.h"
#include "rooms/level2/register.h"
#include "rooms/level3/register.h"
#include "rooms/level4/register.h"
#include "rooms/level5/register.h"
#include "runtime/artwork.h"

// Each room's folder (rooms/levelN/) declares its registration function in
// rooms/levelN/register.h; the table below is the only list of rooms.

namespace rooms {

namespace {

struct RoomEntry {
  const char* className;
  void (*registerClasses)(rt::ClassRegistry&);
  const char* artwork;  // below the assets folder
};

const std::vector<RoomEntry>& entries() {
  static const std::vector<RoomEntry> kRooms = {
      {"level1", &registerLevel1, "rooms/level1.json"},
      {"level2", &registerLevel2, "rooms/level2.json"},
      {"level3", &registerLevel3, "rooms/level3.json"},
      {"level4", &registerLevel4, "rooms/level4.json"},
      {"level5", &registerLevel5, "rooms/level5.json"},
  };
  return kRooms;
}

}  // namespace

// The advert banner the shell shows for the whole run: 320 x 50 stage units at the bottom
// centre, so it scales with the stage; it takes every tap on it.
constexpr double kBannerW = 320, kBannerH = 50;

// The shell's controls that room controls must keep clear of: the advert banner, and where
// the shell's artwork places its own controls on its game screen, which holds the room at
// the stage's origin.
std::vector<engine::KeepClear> shellControls(const rt::Library& lib) {
  std::vector<engine::KeepClear> out;
  out.push_back(
      {"advert banner",
       {(rt::Stage::kWidth - kBannerW) / 2, rt::Stage::kHeight - kBannerH, kBannerW, kBannerH}});
  const rt::Symbol* shell = lib.symbolOfClass("Mainclass");
  if (!shell) return out;
  for (const rt::Placement& p : shell->children) {
    if (p.name != "options") continue;
    const rt::Symbol* s = lib.find(p.symbol);
    if (!s) continue;
    for (const rt::LookSpan& span : s->looks) {
      for (const rt::Shape& sh : span.look.shapes) {
        rt::Rect b = sh.bounds();
        out.push_back(
            {p.name, {p.x + b.x * p.scaleX, p.y + b.y * p.scaleY, b.w * p.scaleX, b.h * p.scaleY}});
      }
    }
  }
  return out;
}

void registerRooms(rt::ClassRegistry& classes) {
  for (const RoomEntry& e : entries()) e.registerClasses(classes);
}

std::vector<std::string> roomClasses() {
  std::vector<std::string> out;
  for (const RoomEntry& e : entries()) out.emplace_back(e.className);
  return out;
}

std::map<std::string, std::string> roomArtwork() {
  std::map<std::string, std::string> out;
  for (const RoomEntry& e : entries()) out.emplace(e.artwork, e.className);
  return out;
}

void checkRoom(rt::Runtime& rt, const std::string& className) {
  std::shared_ptr<rt::Clip> clip = rt.createClass(className);
  auto* room = dynamic_cast<engine::Room*>(clip.get());
  if (!room) throw rt::LoadError(className, "", "the room class does not build a room");
  std::vector<std::string> problems = room->loadProblems(shellControls(rt.library()));
  clip->end();
  if (problems.empty()) return;
  std::string text;
  for (const std::string& p : problems) text += (text.empty() ? "" : "; ") + p;
  throw rt::LoadError("room " + className, "", text);
}

}  // namespace rooms
