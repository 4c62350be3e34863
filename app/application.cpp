#include "app/application.h"

#include "runtime/package_loader.h"
#include "shell/shell.h"

namespace app {

namespace {

// --- game classes and start (the shell takes this over) ---
void registerGame(rt::ClassRegistry& classes) { shell::registerClasses(classes); }

void startGame(rt::Runtime& rt) { shell::start(rt); }
// --- end of game classes and start ---

}  // namespace

std::unique_ptr<rt::Runtime> makeApplication(rt::Services services, const std::string& assetsDir) {
  if (!services.loader) services.loader = std::make_unique<rt::ArtworkPackageLoader>();
  auto rt = std::make_unique<rt::Runtime>(std::move(services));
  registerGame(rt->classes());
  rt->library().loadDir(assetsDir);
  rt->library().validate(rt->classes());
  startGame(*rt);
  return rt;
}

}  // namespace app
