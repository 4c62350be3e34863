// Fuzz target of the package loader: any bytes either become the package's root clip, which
// is then shown and played for a few frames, or are refused through the failure callback.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/fakes.h"
#include "runtime/package_loader.h"
#include "runtime/runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rt::FakeServices fakes{};
  rt::Services services = rt::makeFakeServices(&fakes);
  services.loader = std::make_unique<rt::ArtworkPackageLoader>();
  rt::Runtime runtime(std::move(services));
  std::shared_ptr<rt::Clip> clip;
  runtime.loader().load(
      rt::Bytes(data, data + size), [&](std::shared_ptr<rt::Clip> c) { clip = std::move(c); },
      [](const std::string&) {});
  runtime.loader().poll();
  if (!clip) return 0;
  runtime.stage().addChild(clip);
  clip->play();
  runtime.advance(200);
  return 0;
}
