/*
 * Queues package bytes and turns them into clips when polled, in the order they were queued. Every
 * job taken from the queue is parsed, validated and built within one poll, and its outcome goes to
 * one of its two callbacks; a cancelled job gets neither.
 */
#include "runtime/package_loader.h"

#include <algorithm>

namespace rt {

LoadId ArtworkPackageLoader::load(Bytes bytes, std::function<void(std::shared_ptr<Clip>)> done,
                                  std::function<void(const std::string&)> failed) {
  LoadId id = next_++;
  jobs_.push_back({id, std::move(bytes), std::move(done), std::move(failed)});
  return id;
}

void ArtworkPackageLoader::cancel(LoadId id) {
  std::erase_if(jobs_, [id](const Job& j) { return j.id == id; });
}

void ArtworkPackageLoader::poll() {
  while (!jobs_.empty()) {
    // The job leaves the queue before its callbacks run, so they may load or cancel freely; a load
    // they add is handled in this same poll.
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    if (!rt_) {
      job.failed("no runtime");
      continue;
    }
    if (job.bytes.size() > kMaxBytes) {
      job.failed("package is larger than " + std::to_string(kMaxBytes) + " bytes");
      continue;
    }
    auto lib = std::make_shared<Library>();
    // With this off, createFrom looks up no registered class and builds plain clips.
    lib->allowClasses = false;
    std::shared_ptr<Clip> clip;
    try {
      lib->loadText(std::string(job.bytes.begin(), job.bytes.end()), "package");
      lib->validate(rt_->classes());
      if (lib->root().empty())
        throw LoadError("package", "/root", "the package names no root symbol");
      clip = rt_->createFrom(*lib, *lib->find(lib->root()));
    } catch (const std::exception& e) {
      // A LoadError names the place; anything else (memory running out while building the
      // clip) refuses the package the same way instead of ending the game.
      job.failed(e.what());
      continue;
    }
    // Kept before done runs, because the clip holds raw pointers to the library and its symbol.
    libraries_.push_back(lib);
    job.done(clip);
  }
}

const Library* ArtworkPackageLoader::libraryOf(const Clip& clip) const {
  for (auto& l : libraries_) {
    if (clip.library() == l.get()) return l.get();
  }
  return nullptr;
}

}  // namespace rt
