// Loads content packages: artwork documents, data only. The bytes must have been verified
// by the caller; the loader parses them, checks them like any artwork (and that they bind
// no code) and creates the document's root symbol as a clip.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/runtime.h"

namespace rt {

class ArtworkPackageLoader : public PackageLoader {
 public:
  static constexpr std::size_t kMaxBytes = 16u << 20;

  LoadId load(Bytes bytes, std::function<void(std::shared_ptr<Clip>)> done,
              std::function<void(const std::string&)> failed) override;
  void cancel(LoadId id) override;
  void poll() override;
  void attach(Runtime& rt) override { rt_ = &rt; }

  // The library of a loaded package clip (for its declarative extras), or nullptr.
  const Library* libraryOf(const Clip& clip) const;

 private:
  struct Job {
    LoadId id;
    Bytes bytes;
    std::function<void(std::shared_ptr<Clip>)> done;
    std::function<void(const std::string&)> failed;
  };
  Runtime* rt_ = nullptr;
  LoadId next_ = 1;
  std::deque<Job> jobs_;
  // Loaded packages stay for the run: their clips point into them.
  std::vector<std::shared_ptr<Library>> libraries_;
};

}  // namespace rt
