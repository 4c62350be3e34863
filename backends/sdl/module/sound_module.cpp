/*
 * Builds the sound service behind an unmangled entry point, turning a std::exception into a null
 * result plus its message.
 */
#include "backends/sdl/module/sound_module.h"

#include <exception>

#include "backends/sdl/audio/sdl_sound.h"

extern "C" __attribute__((visibility("default"))) rt::Sound* wendlow_make_sound(
    const std::map<std::string, std::filesystem::path>& library, std::string& error) {
  try {
    return new backends::SdlSound(library);
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
}
