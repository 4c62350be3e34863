/*
 * Turns the command line into an Options value in two passes. The loop reads the arguments from
 * left to right, checks each value on its own and stops at the first bad one; checkCombination
 * then judges the options as a set. Both report failure by returning false with a message in
 * error.
 */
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
// A whole number from 1 to 16384 written with digits only.
bool parseSide(const std::string& s, int& out) {
  // The length limit keeps std::stoi within int, since five digits give at most 99999. Leading
  // zeros pass, so 00640 is read as 640.
  if (s.empty() || s.size() > 5 || s.find_first_not_of("0123456789") != std::string::npos)
    return false;
  out = std::stoi(s);
  return out >= 1 && out <= 16384;
}

bool parseNumber(const std::string& s, double& out) {
  try {
    std::size_t used = 0;
    // std::stod stops at the first character it cannot use, so used tells whether the whole text
    // was a number: 12ms uses 2 of 4 characters and is refused. It throws on text without a number
    // and on overflow, and it accepts inf and nan, which isfinite turns down.
    out = std::stod(s, &used);
    return used == s.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

// Options that only make sense together, or not at all together.
bool checkCombination(const Options& o, std::string& error) {
  // Help wins over any bad combination. The checks below overwrite each other, so the last one
  // that fails gives the message: --headless with --window and no script reports --window. The
  // result is read from error, which must therefore be empty on entry.
  if (o.help) return true;
  if (!o.script.empty() && !o.headless) error = "--script needs --headless";
  if (o.headless && o.script.empty()) error = "--headless needs --script FILE (- for stdin)";
  if (o.headless && !o.screenshot.empty())
    error = "--screenshot draws the window; it cannot be used with --headless";
  if (o.headless && o.width > 0) error = "--window cannot be used with --headless";
  if (o.atSet && o.screenshot.empty()) error = "--at needs --screenshot FILE";
  return error.empty();
}

}  // namespace

bool parseOptions(int argc, char** argv, Options& out, std::string& error) {
  out.assetsDir = WENDLOW_ASSETS_DIR;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument as the option's value and moves i past it, so the loop does not read
    // it as an option. The value is taken as it stands, even when it begins with dashes.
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
      // Whole numbers up to 2^53 are exact as doubles and fit the seed.
      if (!parseNumber(v, d) || d < 0 || d != std::floor(d) || d > 9007199254740992.0) {
        error = "--seed takes a whole number from 0 to 9007199254740992";
        return false;
      }
      // The range check must come before this cast, because converting a negative or too large
      // double is undefined. 1e3 is accepted as 1000, while 1.5 fails the floor test.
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
        // For after=250 the prefix matches at position 0 and substr(6) leaves 250, which
        // parseNumber has already stored in adsAfterMs.
        out.adsMode = rt::FakeAdverts::Mode::After;
      } else {
        error = "--ads takes never, ready or after=MS";
        return false;
      }
    } else if (a == "--window") {
      if (!value(v)) return false;
      // Splits at the first x: 1200x700 gives 1200 and 700, while 12x7x0 leaves 7x0 for the
      // height, which parseSide refuses.
      auto x = v.find('x');
      if (x == std::string::npos || !parseSide(v.substr(0, x), out.width) ||
          !parseSide(v.substr(x + 1), out.height)) {
        error = "--window takes WxH in whole pixels from 1 to 16384, e.g. 1200x700";
        return false;
      }
    } else if (a == "--screenshot") {
      if (!value(out.screenshot)) return false;
    } else if (a == "--at") {
      if (!value(v)) return false;
      out.atSet = true;
      if (!parseNumber(v, out.atMs) || out.atMs < 0) {
        error = "--at takes a time in milliseconds";
        return false;
      }
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  return checkCombination(out, error);
}

}  // namespace app
