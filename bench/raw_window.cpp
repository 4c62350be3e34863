// The yardstick of the start-up benchmark: a plain SDL program that opens the same window
// as the game (1200 x 700, software or accelerated renderer as SDL picks), clears it and
// presents one frame, announces it on stderr like the game does, and presents frames at 30
// a second until WENDLOW_BENCH_FRAMES frames have run.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int, char**) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("raw", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1200, 700,
                                   SDL_WINDOW_RESIZABLE);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, 0) : nullptr;
  if (!r) return 1;
  const char* v = std::getenv("WENDLOW_BENCH_FRAMES");
  long frames = v ? std::strtol(v, nullptr, 10) : 1;
  for (long i = 0; i < frames; ++i) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(r, 20, 30, 60, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    if (i == 0) {
      std::fprintf(stderr, "raw: first frame presented\n");
      std::fflush(stderr);
    }
    SDL_Delay(33);
  }
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
