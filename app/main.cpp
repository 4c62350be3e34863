// wendlow: the game. Opens the window, or plays headlessly from a script.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/application.h"
#include "app/options.h"
#include "runtime/driver.h"
#include "runtime/fakes.h"
#include "runtime/package_loader.h"

namespace {

rt::Services headlessServices(const app::Options& opt, rt::Clock** clockOut) {
  rt::Services s;
  s.sound = std::make_unique<rt::FakeSound>();
  s.stores = app::makeStoreService(opt);
  s.http = app::makeHttp();
  s.links = std::make_unique<rt::FakeLinks>();
  s.host = std::make_unique<rt::FakeHost>();
  s.random = std::make_unique<rt::SeededRandom>(opt.seed);
  s.loader = std::make_unique<rt::ArtworkPackageLoader>();
  (void)clockOut;
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  app::Options opt;
  std::string error;
  if (!app::parseOptions(argc, argv, opt, error)) {
    std::cerr << "wendlow: " << error << "\n" << app::usage();
    return 2;
  }
  if (opt.help) {
    std::cout << app::usage();
    return 0;
  }
  try {
    if (opt.headless) {
      // The fake adverts read the clock of the runtime they serve.
      rt::Runtime* current = nullptr;
      auto factory = [&]() {
        rt::Services s = headlessServices(opt, nullptr);
        auto now = [&current] { return current ? current->clock().now() : 0.0; };
        s.adverts = std::make_unique<rt::FakeAdverts>(opt.adsMode, opt.adsAfterMs, now);
        auto r = app::makeApplication(std::move(s), opt.assetsDir);
        current = r.get();
        return r;
      };
      rt::Driver driver(factory);
      if (opt.script == "-") return driver.run(std::cin, std::cout, std::cerr);
      std::ifstream in(opt.script);
      if (!in) {
        std::cerr << "wendlow: cannot read script " << opt.script << "\n";
        return 2;
      }
      return driver.run(in, std::cout, std::cerr);
    }
    return app::runWindow(opt);
  } catch (const app::NothingStarted&) {
    return 3;  // the game has said why
  } catch (const rt::LoadError& e) {
    std::cerr << "wendlow: bad artwork: " << e.what() << "\n";
    return 3;
  }
}
