// display_probe: counts the pixels a program hands to the X server, loaded
// into it with LD_PRELOAD.  Every XShmPutImage and XPutImage adds its
// rectangle's bytes and one call to two 64-bit counters in the file that
// VEX_DISPLAY_PROBE names (16 bytes, made when missing), which the player
// benchmark reads before and after what it measures.

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace {

struct Counters {
  std::atomic<std::uint64_t> bytes;
  std::atomic<std::uint64_t> puts;
};

Counters* counters() {
  static Counters* mapped = [] () -> Counters* {
    const char* name = std::getenv("VEX_DISPLAY_PROBE");
    if (!name) return nullptr;
    const int file = open(name, O_RDWR | O_CREAT, 0600);
    if (file < 0) return nullptr;
    if (ftruncate(file, sizeof(Counters)) != 0) {
      close(file);
      return nullptr;
    }
    void* memory = mmap(nullptr, sizeof(Counters), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    close(file);
    return memory == MAP_FAILED ? nullptr : static_cast<Counters*>(memory);
  }();
  return mapped;
}

void count(const XImage* image, unsigned width, unsigned height) {
  Counters* shared = counters();
  if (!shared || !image) return;
  shared->bytes += std::uint64_t(width) * height * std::uint64_t(image->bits_per_pixel / 8);
  ++shared->puts;
}

template <class Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" Bool XShmPutImage(Display* display, Drawable drawable, GC gc, XImage* image, int sourceX, int sourceY,
                             int x, int y, unsigned width, unsigned height, Bool sendEvent) {
  static const auto real = next<Bool (*)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned, unsigned, Bool)>(
      "XShmPutImage");
  count(image, width, height);
  return real(display, drawable, gc, image, sourceX, sourceY, x, y, width, height, sendEvent);
}

extern "C" int XPutImage(Display* display, Drawable drawable, GC gc, XImage* image, int sourceX, int sourceY, int x,
                         int y, unsigned width, unsigned height) {
  static const auto real =
      next<int (*)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned, unsigned)>("XPutImage");
  count(image, width, height);
  return real(display, drawable, gc, image, sourceX, sourceY, x, y, width, height);
}
