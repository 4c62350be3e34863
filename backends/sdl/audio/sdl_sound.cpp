#include "backends/sdl/audio/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <iostream>

namespace backends {

namespace {

constexpr int kMixerChannels = 16;
constexpr int kChunkFrames = 1024;
constexpr int kForEver = INT_MAX;

// ALSA prints its own lines on stderr when it finds no sound card, around the one line the
// game prints itself. When SDL's ALSA library is in the process, its messages are turned off.
void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void quietAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    set(ignoreAlsaMessage);
  }
  dlclose(alsa);
}

}  // namespace

void SdlSound::ChunkFree::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}

SdlSound::SdlSound(const std::map<std::string, std::filesystem::path>& library) {
  quietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::cerr << "wendlow: no sound device (" << SDL_GetError() << "); playing without sound\n";
    return;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) {
    std::cerr << "wendlow: no sound device (" << Mix_GetError() << "); playing without sound\n";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Uint16 format = 0;
  int channels = 0;
  if (Mix_QuerySpec(&frequency_, &format, &channels) == 0 || frequency_ <= 0 || channels <= 0) {
    std::cerr << "sound: the audio device reports no format; running silent\n";
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  frameBytes_ = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
  slots_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kMixerChannels)));

  for (const auto& [name, path] : library) {
    // Mix_LoadWAV converts to the device's format, so a frame is frameBytes_ long.
    ChunkPtr chunk(Mix_LoadWAV(path.string().c_str()));
    if (!chunk) {
      std::cerr << "sound: cannot load \"" << name << "\" from " << path << ": " << Mix_GetError()
                << "\n";
      continue;
    }
    sounds_[name] = std::move(chunk);
  }
}

SdlSound::~SdlSound() {
  if (!open_) return;
  // Every view points into a loaded sound: silence the channels before freeing anything.
  Mix_HaltChannel(-1);
  slots_.clear();
  sounds_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlSound::play(const std::string& name, double startMs, int loops) {
  if (!open_) return 0;
  auto it = sounds_.find(name);
  if (it == sounds_.end()) {
    std::cerr << "sound: no library sound \"" << name << "\"\n";
    return 0;
  }
  const Mix_Chunk& whole = *it->second;
  const std::uint64_t frames = whole.alen / static_cast<std::uint64_t>(frameBytes_);
  const double ms = std::isfinite(startMs) && startMs > 0 ? startMs : 0.0;
  const double first = std::floor(ms * frequency_ / 1000.0);
  if (first >= static_cast<double>(frames)) return 0;
  const auto skip = static_cast<std::uint64_t>(first) * static_cast<std::uint64_t>(frameBytes_);

  // Mixer loops count repeats after the first play; loops of 0 and 1 both play once.
  const int repeats = loops == kForEver ? -1 : (loops > 1 ? loops - 1 : 0);
  auto view = std::make_unique<Mix_Chunk>();
  view->allocated = 0;
  view->abuf = whole.abuf + skip;
  view->alen = static_cast<Uint32>(whole.alen - skip);
  view->volume = whole.volume;
  const int channel = Mix_PlayChannel(-1, view.get(), repeats);
  if (channel < 0 || static_cast<std::size_t>(channel) >= slots_.size()) {
    if (channel >= 0) Mix_HaltChannel(channel);
    std::cerr << "sound: cannot play \"" << name << "\": " << Mix_GetError() << "\n";
    return 0;
  }
  // The channel was free, so the view it held before is no longer read by the mixer.
  Slot& slot = slots_[static_cast<std::size_t>(channel)];
  slot.view = std::move(view);
  slot.id = nextId_;
  nextId_ = nextId_ == INT_MAX ? 1 : nextId_ + 1;
  return slot.id;
}

bool SdlSound::isPlaying(int channel) const {
  if (!open_ || channel == 0) return false;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].id == channel) return Mix_Playing(static_cast<int>(i)) != 0;
  }
  return false;
}

void SdlSound::stopAll() {
  if (open_) Mix_HaltChannel(-1);
}

}  // namespace backends
