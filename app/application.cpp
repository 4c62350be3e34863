#include "app/application.h"

#include <map>
#include <string>
#include <vector>

#include "runtime/fakes.h"
#include "runtime/package_loader.h"
#ifdef WENDLOW_HAVE_SHELL
#include "shell/shell.h"
#endif
#ifdef WENDLOW_HAVE_ROOMS
#include "rooms/rooms.h"
#endif

namespace app {

namespace {

// --- game classes and start ---
#ifdef WENDLOW_HAVE_SHELL
void registerGame(rt::ClassRegistry& classes) {
  shell::registerClasses(classes);
#ifdef WENDLOW_HAVE_ROOMS
  rooms::registerRooms(classes);
#endif
}

void startGame(rt::Runtime& rt) {
  shell::start(rt);
}
#else
// Without the shell the application shows its name only.
void registerGame(rt::ClassRegistry&) {}

void startGame(rt::Runtime& rt) {
  auto title = std::make_shared<rt::Clip>();
  title->name = "placeholder";
  rt::TextSpec spec;
  spec.box = {0, 320, 1200, 60};
  spec.text = "Wendlow";
  spec.size = 48;
  spec.align = rt::TextAlign::Centre;
  title->addChild(std::make_shared<rt::TextField>(spec));
  rt.stage().addChild(title);
}
#endif
// --- end of game classes and start ---

// The rooms' artwork is read when a room is first needed, and the room is checked then: the
// start pays for the shell's artwork only.
#if defined(WENDLOW_HAVE_SHELL) && defined(WENDLOW_HAVE_ROOMS)
std::map<std::string, std::string> laterArtwork() {
  return rooms::roomArtwork();
}

void checkRoomsWhenRead(rt::Runtime& rt) {
  rt.onArtworkRead([&rt](const std::string& className) { rooms::checkRoom(rt, className); });
}

std::vector<std::string> roomClasses() {
  return rooms::roomClasses();
}
#else
std::map<std::string, std::string> laterArtwork() {
  return {};
}

void checkRoomsWhenRead(rt::Runtime&) {}

std::vector<std::string> roomClasses() {
  return {};
}
#endif

}  // namespace

void readArtwork(rt::Runtime& rt, const std::string& assetsDir) {
  rt.library().loadDir(assetsDir, laterArtwork());
  rt.library().validate(rt.classes());
  checkRoomsWhenRead(rt);
}

std::unique_ptr<rt::Runtime> makeApplication(rt::Services services, const std::string& assetsDir,
                                             std::shared_ptr<rt::Library>* artwork) {
  if (!services.loader) services.loader = std::make_unique<rt::ArtworkPackageLoader>();
  auto rt = std::make_unique<rt::Runtime>(std::move(services));
  registerGame(rt->classes());
  if (artwork && *artwork) {
    rt->useLibrary(*artwork);  // read and checked at an earlier start
    checkRoomsWhenRead(*rt);
  } else {
    readArtwork(*rt, assetsDir);
    if (artwork) *artwork = rt->sharedLibrary();
  }
  startGame(*rt);
  if (rt->stage().children().empty()) throw NothingStarted(assetsDir);
  return rt;
}

void checkArtwork(const std::string& assetsDir) {
  makeApplication(rt::makeFakeServices(nullptr), assetsDir);
  for (const std::string& room : roomClasses()) {
    std::unique_ptr<rt::Runtime> rt = makeApplication(rt::makeFakeServices(nullptr), assetsDir);
    if (std::shared_ptr<rt::Clip> clip = rt->createClass(room)) clip->end();
  }
}

}  // namespace app
