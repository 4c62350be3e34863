#include "app/options.h"

#include <cmath>
#include <iostream>
#include <sstream>

namespace app {

std::string usage() {
  return "usage: wendlow [options]\n"
         "  (no options)            play the game full screen\n"
         "  --window WxH            play in a desktop window of W x H pixels\n"
         "  --screenshot FILE       render at the time given by --at, write a PNG and exit\n"
         "  --at MS                 virtual time of the screenshot in milliseconds\n"
         "  --headless              run without a window on the virtual clock\n"
         "  --script FILE|-         headless: play the commands of FILE (- for stdin)\n"
         "  --store DIR             keep the game's store in DIR\n"
         "  --seed N                seed of the random numbers\n"
         "  --ads never|ready|after=MS\n"
         "                          interstitial adverts: never ready, always ready, or ready\n"
         "                          MS after each load\n"
         "  --assets DIR            read the artwork from DIR\n"
         "  --help                  print this list\n";
}

namespace {
bool parseNumber(const std::string& s, double& out) {
  try {
    std::size_t used = 0;
    out = std::stod(s, &used);
    return used == s.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}
}  // namespace

bool parseOptions(int argc, char** argv, Options& out, std::string& error) {
  out.assetsDir = WENDLOW_ASSETS_DIR;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& v) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--headless") {
      out.headless = true;
    } else if (a == "--script") {
      if (!value(out.script)) return false;
    } else if (a == "--store") {
      if (!value(out.storeDir)) return false;
    } else if (a == "--assets") {
      if (!value(out.assetsDir)) return false;
    } else if (a == "--seed") {
      if (!value(v)) return false;
      double d;
      if (!parseNumber(v, d) || d < 0 || d != std::floor(d)) {
        error = "--seed takes a whole number";
        return false;
      }
      out.seed = static_cast<std::uint64_t>(d);
      out.seedSet = true;
    } else if (a == "--ads") {
      if (!value(v)) return false;
      out.adsText = v;
      if (v == "never") {
        out.adsMode = rt::FakeAdverts::Mode::Never;
      } else if (v == "ready") {
        out.adsMode = rt::FakeAdverts::Mode::Ready;
      } else if (v.rfind("after=", 0) == 0 && parseNumber(v.substr(6), out.adsAfterMs) &&
                 out.adsAfterMs >= 0) {
        out.adsMode = rt::FakeAdverts::Mode::After;
      } else {
        error = "--ads takes never, ready or after=MS";
        return false;
      }
    } else if (a == "--window") {
      if (!value(v)) return false;
      auto x = v.find('x');
      double w, h;
      if (x == std::string::npos || !parseNumber(v.substr(0, x), w) ||
          !parseNumber(v.substr(x + 1), h) || w < 1 || h < 1 || w > 16384 || h > 16384) {
        error = "--window takes WxH, e.g. 1200x700";
        return false;
      }
      out.width = static_cast<int>(w);
      out.height = static_cast<int>(h);
    } else if (a == "--screenshot") {
      if (!value(out.screenshot)) return false;
    } else if (a == "--at") {
      if (!value(v)) return false;
      if (!parseNumber(v, out.atMs) || out.atMs < 0) {
        error = "--at takes a time in milliseconds";
        return false;
      }
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  if (!out.script.empty() && !out.headless) {
    error = "--script needs --headless";
    return false;
  }
  return true;
}

}  // namespace app
