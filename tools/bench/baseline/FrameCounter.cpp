// Counts the frames that a program presents. Loaded ahead of SDL, it passes each swap on and adds one to a counter in
// the file named by FRAME_COUNTER_FILE, which the bench maps as well.
#include <SDL.h>
#include <atomic>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

std::atomic<long>* MapCounter() {
    const char* path = std::getenv("FRAME_COUNTER_FILE");
    const int file = path ? open(path, O_RDWR) : -1;
    if (file < 0)
        return nullptr;
    void* shared = mmap(nullptr, sizeof(std::atomic<long>), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    close(file);
    return shared == MAP_FAILED ? nullptr : static_cast<std::atomic<long>*>(shared);
}

} // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static std::atomic<long>* const counter = MapCounter();
    swap(window);
    if (counter)
        counter->fetch_add(1, std::memory_order_relaxed);
}
