#include "backends/sdl/links/sdl_links.h"

#include <SDL.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <utility>

namespace backends {

namespace {

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// The address as it can be shown in a log line: bytes outside printable ASCII as \xNN.
std::string printable(std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (char c : s) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7f) {
      out.push_back(c);
    } else {
      out += "\\x";
      out.push_back(kHex[b >> 4]);
      out.push_back(kHex[b & 0xf]);
    }
  }
  return out;
}

// Whether an executable of that name is on the PATH.
bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "";
  while (true) {
    std::size_t colon = rest.find(':');
    std::filesystem::path dir(rest.substr(0, colon));
    if (dir.empty()) dir = ".";
    if (access((dir / program).c_str(), X_OK) == 0) return true;
    if (colon == std::string_view::npos) return false;
    rest.remove_prefix(colon + 1);
  }
}

// SDL hands the address to xdg-open and reports success even when that program cannot be
// started, so its presence is checked first.
std::string openWithSdl(const std::string& url) {
  if (!onPath("xdg-open")) {
    return "no program to open web addresses was found (xdg-open, from the xdg-utils "
           "package)";
  }
  if (SDL_OpenURL(url.c_str()) == 0) return {};
  const char* why = SDL_GetError();
  return why != nullptr && *why != '\0' ? why : "SDL_OpenURL failed";
}

}  // namespace

SdlLinks::SdlLinks() : SdlLinks(openWithSdl) {}

SdlLinks::SdlLinks(Opener opener) : opener_(std::move(opener)) {}

bool SdlLinks::isWebAddress(const std::string& url) {
  // Printable ASCII only: a space or control character would let the address be read as
  // something else by the program that receives it.
  for (char c : url) {
    const auto b = static_cast<unsigned char>(c);
    if (b <= 0x20 || b >= 0x7f) return false;
  }
  std::string_view rest;
  if (startsWithNoCase(url, "https://")) {
    rest = std::string_view(url).substr(8);
  } else if (startsWithNoCase(url, "http://")) {
    rest = std::string_view(url).substr(7);
  } else {
    return false;
  }
  // The host ends at the first '/', '?' or '#'; it must not be empty.
  return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

void SdlLinks::open(const std::string& url) {
  if (!isWebAddress(url)) {
    std::cerr << "links: refused to open \"" << printable(url)
              << "\": not an http or https address\n";
    return;
  }
  const std::string why = opener_(url);
  if (!why.empty()) std::cerr << "links: cannot open " << url << ": " << why << "\n";
}

}  // namespace backends
