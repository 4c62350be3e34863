// wendlow_pkgbuild HEADER NAME SRC OUT [NAME SRC OUT ...]
// Copies each package source byte for byte to OUT after checking it as the game will load
// it (artwork document, data only, a root symbol, whitelisted actions), and writes
// `#define WENDLOW_SAMPLE_<NAME>_SHA256 "<hex>"` for each into HEADER.
#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "runtime/artwork.h"
#include "runtime/registry.h"
#include "shell/package_actions.h"

namespace {

// Gives the digest as lowercase hex, high nibble first, so byte 0x3a becomes "3a"; an empty string
// means the digest call failed.
std::string sha256(const std::string& data) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (EVP_Digest(data.data(), data.size(), md, &len, EVP_sha256(), nullptr) != 1) return "";
  std::ostringstream out;
  static const char* hex = "0123456789abcdef";
  for (unsigned int i = 0; i < len; ++i) out << hex[md[i] >> 4] << hex[md[i] & 15];
  return out.str();
}

// Compares the whole old content first and leaves an identical file untouched, so its modification
// time stays and a timestamp-based build does not redo what depends on it.
bool writeIfChanged(const std::filesystem::path& path, const std::string& data) {
  std::ifstream in(path, std::ios::binary);
  if (in) {
    std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (old == data) return true;
  }
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << data;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  // Past the program name and HEADER the arguments must come in threes: argc 5 is one package, 8
  // is two, 6 is refused. The lower bound rejects a HEADER with no package.
  if (argc < 5 || (argc - 2) % 3 != 0) {
    std::cerr << "usage: wendlow_pkgbuild HEADER NAME SRC OUT [NAME SRC OUT ...]\n";
    return 2;
  }
  std::ostringstream header;
  header << "// Written by wendlow_pkgbuild: SHA-256 of the built sample packages.\n"
         << "#pragma once\n";
  for (int i = 2; i + 2 < argc; i += 3) {
    const std::string name = argv[i], src = argv[i + 1], out = argv[i + 2];
    std::ifstream in(src, std::ios::binary);
    if (!in) {
      std::cerr << src << ": cannot be read\n";
      return 1;
    }
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
      rt::Library lib;
      // Set before loading, so both the load and the validation run with classes disallowed.
      lib.allowClasses = false;
      lib.loadText(data, src);
      lib.validate(rt::ClassRegistry{});
      if (lib.root().empty() || !lib.find(lib.root())) {
        std::cerr << src << ": /root: the package names no root symbol\n";
        return 1;
      }
      // The result is dropped: the call is here for the exception that rejects the package.
      shell::parsePackageActions(rt::Bytes(data.begin(), data.end()));
    } catch (const std::exception& e) {
      std::cerr << src << ": " << e.what() << "\n";
      return 1;
    }
    if (!writeIfChanged(out, data)) {
      std::cerr << out << ": cannot be written\n";
      return 1;
    }
    // NAME is pasted in verbatim, so it must be valid inside a macro identifier.
    header << "#define WENDLOW_SAMPLE_" << name << "_SHA256 \"" << sha256(data) << "\"\n";
  }
  // Written last, so a rejected package leaves the previous header in place, though outputs of
  // earlier packages may already be updated.
  if (!writeIfChanged(argv[1], header.str())) {
    std::cerr << argv[1] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
