// wendlow: the game. Opens the window, or plays headlessly from a script.
#include <iostream>
#include <string>

#include "app/application.h"
#include "app/headless.h"
#include "app/options.h"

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
    return opt.headless ? app::runHeadless(opt) : app::runWindow(opt);
  } catch (const app::NothingStarted&) {
    return 3;  // the game has said why
  } catch (const rt::LoadError& e) {
    std::cerr << "wendlow: bad artwork: " << e.what() << "\n";
    return 3;
  }
}
