// The real links service: opens web addresses in the system's browser with SDL_OpenURL;
// the application stays. Only http and https addresses are opened. A refused address or a
// failure to open is reported on stderr and nothing else happens.
#pragma once

#include <functional>
#include <string>

#include "runtime/services.h"

namespace backends {

class SdlLinks : public rt::Links {
 public:
  // Hands an accepted address to the system; returns an empty string when it was handed
  // over, otherwise why not.
  using Opener = std::function<std::string(const std::string& url)>;

  // Opens with SDL_OpenURL.
  SdlLinks();
  explicit SdlLinks(Opener opener);

  void open(const std::string& url) override;

  // True for "http://" or "https://" (any case) followed by a host, with no spaces or
  // control characters anywhere.
  static bool isWebAddress(const std::string& url);

 private:
  Opener opener_;
};

}  // namespace backends
