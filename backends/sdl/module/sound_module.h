// The sound module: the SDL2_mixer sound service (SdlSound) built as a shared module that the
// window module loads after the first frame is shown, so the window does not wait for the
// mixer and the codec libraries it brings. This header is free of SDL.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "runtime/services.h"

namespace sdlapp {

// The entry point: a new sound service on the library sounds `library`, owned by the caller;
// null, with the reason in `error`, when it cannot be made.
using MakeSoundFn = rt::Sound* (*)(const std::map<std::string, std::filesystem::path>& library,
                                   std::string& error);
inline constexpr char kMakeSoundSymbol[] = "wendlow_make_sound";

// File name of the module, beside the window module.
inline constexpr char kSoundModuleFile[] = "wendlow-sound.so";

}  // namespace sdlapp
