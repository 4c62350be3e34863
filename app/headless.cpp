/*
 * Each call of the factory builds a full set of services and a new runtime from them. One State,
 * shared by all calls, carries the options, artwork and current runtime from start to start.
 * runHeadless gives the driver this factory and a shooter, then the script's stream.
 */
#include "app/headless.h"

#include <fstream>
#include <iostream>
#include <memory>

#include "app/application.h"
#include "runtime/fakes.h"
#include "runtime/package_loader.h"

namespace app {

rt::Driver::Factory headlessFactory(const Options& opt) {
  struct State {
    Options opt;
    rt::Runtime* current = nullptr;  // the fake adverts read its clock
    std::shared_ptr<rt::Library> artwork;
  };
  auto state = std::make_shared<State>();
  state->opt = opt;
  return [state]() {
    const Options& o = state->opt;
    rt::Services s;
    s.sound = std::make_unique<rt::FakeSound>();
    s.stores = makeStoreService(o);
    s.http = makeHttp();
    s.links = std::make_unique<rt::FakeLinks>();
    s.host = std::make_unique<rt::FakeHost>();
    s.random = std::make_unique<rt::SeededRandom>(o.seed);
    s.loader = std::make_unique<rt::ArtworkPackageLoader>();
    State* st = state.get();
    auto now = [st] { return st->current ? st->current->clock().now() : 0.0; };
    s.adverts = std::make_unique<rt::FakeAdverts>(o.adsMode, o.adsAfterMs, now);
    // The previous start's runtime may be gone by now, so until makeApplication returns the
    // adverts' clock reads 0 rather than following a stale pointer.
    st->current = nullptr;
    auto r = makeApplication(std::move(s), o.assetsDir, &st->artwork);
    st->current = r.get();
    return r;
  };
}

int runHeadless(const Options& opt) {
  rt::Driver driver(headlessFactory(opt));
  driver.setShooter(stageShooter());
  if (opt.script == "-") return driver.run(std::cin, std::cout, std::cerr);
  std::ifstream in(opt.script);
  if (!in) {
    std::cerr << "wendlow: cannot read script " << opt.script << "\n";
    return 2;
  }
  return driver.run(in, std::cout, std::cerr);
}

}  // namespace app
