// Command-line options of wendlow and the services they choose.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/fakes.h"

namespace app {

struct Options {
  bool help = false;
  bool headless = false;
  std::string script;
  std::string storeDir;  // empty: the platform's place for the game's data
  std::uint64_t seed = 1;
  bool seedSet = false;
  rt::FakeAdverts::Mode adsMode = rt::FakeAdverts::Mode::Never;
  double adsAfterMs = 0;
  std::string adsText;        // as given, for the window's simulated adverts
  int width = 0, height = 0;  // --window WxH; 0: full screen
  std::string screenshot;
  double atMs = 0;
  bool atSet = false;
  std::string assetsDir;
};

std::string usage();
bool parseOptions(int argc, char** argv, Options& out, std::string& error);

std::unique_ptr<rt::StoreService> makeStoreService(const Options& opt);
std::unique_ptr<rt::Http> makeHttp();
int runWindow(const Options& opt);

}  // namespace app
