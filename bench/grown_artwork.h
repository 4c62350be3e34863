// A copy of the game's assets folder whose rooms' artwork is a number of times as large, for
// benchmarks of how the start and a room's first start grow with the artwork. Each room file
// gets copies of its symbols under new names ("name~2", ...), without their classes: the
// copies are read and checked like the rest but never shown. The shell's file stays as it is.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace grownart {

namespace fs = std::filesystem;

inline void dropClasses(nlohmann::json& v) {
  if (v.is_object()) {
    v.erase("class");
    for (auto& [k, c] : v.items()) dropClasses(c);
  } else if (v.is_array()) {
    for (auto& c : v) dropClasses(c);
  }
}

// Writes the grown copy below the temporary folder (once per process and size) and returns
// its path; `times` 1 returns `assets` itself.
inline std::string grownAssets(const std::string& assets, int times) {
  if (times <= 1) return assets;
  fs::path out = fs::temp_directory_path() /
                 ("wendlow-grown-" + std::to_string(getpid()) + "-x" + std::to_string(times));
  if (fs::exists(out / "done")) return out.string();
  fs::remove_all(out);
  fs::copy(assets, out, fs::copy_options::recursive);
  for (auto& entry : fs::directory_iterator(out / "rooms")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    nlohmann::json doc = nlohmann::json::parse(in);
    nlohmann::json& symbols = doc["symbols"];
    nlohmann::json copies = nlohmann::json::object();
    for (auto& [name, def] : symbols.items()) {
      nlohmann::json copy = def;
      dropClasses(copy);
      for (int k = 2; k <= times; ++k) copies[name + "~" + std::to_string(k)] = copy;
    }
    for (auto& [name, def] : copies.items()) symbols[name] = std::move(def);
    std::ofstream(entry.path()) << doc.dump();
  }
  std::ofstream(out / "done") << times;
  return out.string();
}

// Removes the copies this process wrote.
inline void removeGrownAssets() {
  std::error_code ec;
  const std::string prefix = "wendlow-grown-" + std::to_string(getpid()) + "-";
  for (auto& entry : fs::directory_iterator(fs::temp_directory_path(), ec)) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0) fs::remove_all(entry.path(), ec);
  }
}

}  // namespace grownart
