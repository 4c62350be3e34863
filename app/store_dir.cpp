/*
 * Builds the folder's path from environment variables, treating an empty variable as unset.
 */
#include "app/store_dir.h"

#include <cstdlib>

namespace app {

std::string defaultStoreDir() {
  std::string base;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = home;
    // HOME=/ becomes empty here and yields /.local/share, without a doubled slash.
    if (base.back() == '/') base.pop_back();
    base += "/.local/share";
  } else {
    return "";
  }
  if (base.back() != '/') base += '/';
  return base + "Wendlow/Wendlow/";
}

}  // namespace app
