// bare_window: the least an SDL program does to show a 640 x 480 picture,
// the yardstick of the player benchmark.  It opens a window with SDL's
// software renderer, its frame going to the window without OpenGL (as the
// player's does), shows one white frame and waits for events.
//
//   bare_window            waits without waking
//   bare_window --blink    also redraws a 22 x 22 cell ten times a second,
//                          as the player's blinking wait mark does

#include <SDL.h>

#include <cstring>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr Uint32 kBlinkMs = 100;

void fill(SDL_Renderer* renderer, const SDL_Rect* rect, Uint8 level) {
  SDL_SetRenderDrawColor(renderer, level, level, level, 255);
  SDL_RenderFillRect(renderer, rect);
}

}  // namespace

int main(int argc, char** argv) {
  const bool blink = argc > 1 && std::strcmp(argv[1], "--blink") == 0;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, kWidth, kHeight, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!renderer) return 1;
  fill(renderer, nullptr, 255);
  SDL_RenderPresent(renderer);

  const SDL_Rect cell{300, 240, 22, 22};
  Uint8 level = 0;
  Uint32 due = SDL_GetTicks() + kBlinkMs;
  for (;;) {
    SDL_Event event;
    const int untilDue = SDL_TICKS_PASSED(SDL_GetTicks(), due) ? 0 : int(due - SDL_GetTicks());
    const bool got = blink ? SDL_WaitEventTimeout(&event, untilDue) != 0 : SDL_WaitEvent(&event) != 0;
    if (got && event.type == SDL_QUIT) break;
    if (!blink || SDL_TICKS_PASSED(SDL_GetTicks(), due) == SDL_FALSE) continue;
    due += kBlinkMs;
    level = Uint8(level + 36);
    fill(renderer, &cell, level);
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
