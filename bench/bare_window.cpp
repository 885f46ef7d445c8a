// bare_window: the least an SDL program does to show a 640 x 480 picture,
// the yardstick of the player benchmark.  It opens a window with SDL's
// software renderer, its frame going to the window without OpenGL (as the
// player's does), shows one white frame and waits for events.
//
//   bare_window                 waits without waking
//   bare_window --blink         also redraws a 22 x 22 cell ten times a second,
//                               as the player's blinking wait mark does
//   bare_window --type W H      a W x H window that changes a 24 x 24 cell of
//                               its picture every 36 ms, as typing does
//   bare_window --fade W H      a W x H window that changes the whole picture
//                               every 33 ms, as a crossfade's steps do
//
// --type and --fade keep the picture in a streaming texture updated by the
// rectangle that changed and let the renderer scale it to the window: what
// an SDL program does by the book.

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr Uint32 kBlinkMs = 100;

void fill(SDL_Renderer* renderer, const SDL_Rect* rect, Uint8 level) {
  SDL_SetRenderDrawColor(renderer, level, level, level, 255);
  SDL_RenderFillRect(renderer, rect);
}

struct Mode {
  Uint32 intervalMs = 0;  // 0: waits without waking
  bool blink = false;
  bool fade = false;
  int width = kWidth;
  int height = kHeight;
};

Mode modeOf(int argc, char** argv) {
  Mode mode;
  if (argc > 1 && std::strcmp(argv[1], "--blink") == 0) {
    mode.intervalMs = kBlinkMs;
    mode.blink = true;
  }
  if (argc > 3 && (std::strcmp(argv[1], "--type") == 0 || std::strcmp(argv[1], "--fade") == 0)) {
    mode.fade = std::strcmp(argv[1], "--fade") == 0;
    mode.intervalMs = mode.fade ? 33 : 36;
    mode.width = std::atoi(argv[2]);
    mode.height = std::atoi(argv[3]);
  }
  return mode;
}

// The next frame of --type or --fade: the changed part of the picture into
// the texture, the texture scaled over the window.
void drawStep(SDL_Renderer* renderer, SDL_Texture* texture, const Mode& mode, int step) {
  const SDL_Rect cell{24 * (step % 24), 24 * (step / 24 % 18), 24, 24};
  const SDL_Rect changed = mode.fade ? SDL_Rect{0, 0, kWidth, kHeight} : cell;
  std::vector<Uint32> pixels(std::size_t(changed.w) * std::size_t(changed.h), 0xFF000000u | Uint32(step * 0x030507));
  SDL_UpdateTexture(texture, &changed, pixels.data(), changed.w * 4);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
}

}  // namespace

int main(int argc, char** argv) {
  const Mode mode = modeOf(argc, argv);
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, mode.width, mode.height, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!renderer) return 1;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
  fill(renderer, nullptr, 255);
  SDL_RenderPresent(renderer);

  const SDL_Rect cell{300, 240, 22, 22};
  Uint8 level = 0;
  int step = 0;
  Uint32 due = SDL_GetTicks() + mode.intervalMs;
  for (;;) {
    SDL_Event event;
    const int untilDue = SDL_TICKS_PASSED(SDL_GetTicks(), due) ? 0 : int(due - SDL_GetTicks());
    const bool got = mode.intervalMs ? SDL_WaitEventTimeout(&event, untilDue) != 0 : SDL_WaitEvent(&event) != 0;
    if (got && event.type == SDL_QUIT) break;
    if (!mode.intervalMs || SDL_TICKS_PASSED(SDL_GetTicks(), due) == SDL_FALSE) continue;
    due += mode.intervalMs;
    if (mode.blink) {
      level = Uint8(level + 36);
      fill(renderer, &cell, level);
      SDL_RenderPresent(renderer);
    } else {
      drawStep(renderer, texture, mode, step++);
    }
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
