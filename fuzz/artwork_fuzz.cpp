// Fuzz target of the artwork loader: any bytes either load as artwork, whose symbols are then
// created as clips and shown on their first and last frames, or fail with a LoadError.
#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/fakes.h"
#include "runtime/runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rt::FakeServices fakes{};
  rt::Runtime runtime(rt::makeFakeServices(&fakes));
  try {
    runtime.library().loadText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    runtime.library().validate(runtime.classes());
  } catch (const rt::LoadError&) {
    return 0;
  }
  // A few symbols are enough to reach the clip builder; every one would make large
  // documents slow to run.
  int created = 0;
  for (auto& [name, symbol] : runtime.library().symbols()) {
    if (created++ == 8) break;
    auto clip = runtime.create(name);
    if (!clip) continue;
    runtime.stage().addChild(clip);
    clip->gotoAndStop(symbol->frames);
    clip->gotoAndPlay(1);
    runtime.advance(100);
    runtime.stage().removeChild(clip.get());
  }
  return 0;
}
