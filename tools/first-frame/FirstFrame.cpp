// Loaded into the game with LD_PRELOAD, it ends the game as soon as its first frame is shown, and
// says how long after the launch that was. The launch's time is in VELT_LAUNCHED_AT, in
// nanoseconds of the system clock. With VELT_HOLD_FIRST_FRAME set, it holds that frame on the
// screen for so many seconds first, long enough to take a picture of it.
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

struct SDL_Window;

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    if (const char* launched = std::getenv("VELT_LAUNCHED_AT")) {
        const double milliseconds = std::chrono::duration<double, std::milli>(now).count() -
                                    std::strtod(launched, nullptr) / 1e6;
        std::fprintf(stderr, "first frame: %.0f ms after the launch\n", milliseconds);
    }
    if (const char* hold = std::getenv("VELT_HOLD_FIRST_FRAME")) {
        std::this_thread::sleep_for(std::chrono::duration<double>(std::strtod(hold, nullptr)));
    }
    _exit(0);
}
