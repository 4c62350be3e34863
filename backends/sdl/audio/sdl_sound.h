// The real sound service on SDL2_mixer. Library sounds are decoded into memory once, at
// construction; every play() gets a mixer channel of its own, so sounds may overlap.
// Without an audio device the service runs silent: it says so once on stderr and play()
// returns 0.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/services.h"

struct Mix_Chunk;

namespace backends {

class SdlSound : public rt::Sound {
 public:
  // `library` maps a library sound's name (the game's only one is "bgSound") to its file
  // (WAV, or whatever SDL_mixer decodes). Starts SDL's audio subsystem and opens the mixer;
  // a file that cannot be loaded is reported on stderr and its name plays nothing. SDL_mixer
  // is global: make one SdlSound per process.
  explicit SdlSound(const std::map<std::string, std::filesystem::path>& library);
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  // Plays `name` from `startMs` into it (negative or not a number: from the start); every
  // repeat starts again at `startMs`. `loops` is the number of plays in all, at least one;
  // 2147483647 repeats for ever. Returns 0 for an unknown name, a start at or past the end,
  // no free mixer channel, or no audio device.
  int play(const std::string& name, double startMs, int loops) override;
  // True while the play that returned `channel` is still sounding; false for 0, unknown
  // ids and plays that ended or were stopped, even once their mixer channel is reused.
  bool isPlaying(int channel) const override;
  void stopAll() override;

 private:
  struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const;
  };
  using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;
  // What a mixer channel last started: the id handed out and the part of the sound it plays
  // (a chunk that points into the loaded sound's samples and owns none of them).
  struct Slot {
    int id = 0;
    std::unique_ptr<Mix_Chunk> view;
  };

  bool open_ = false;
  int frequency_ = 0;
  int frameBytes_ = 0;
  int nextId_ = 1;
  std::map<std::string, ChunkPtr> sounds_;
  std::vector<Slot> slots_;
};

}  // namespace backends
