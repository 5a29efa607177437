/*
 * Counts each thread's calls of operator new by replacing it, along with the matching deletes, for
 * the whole program, on top of malloc and free.
 */
#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long count = 0;

} // namespace

long Bench::AllocationCount() {
    return count;
}

void* operator new(std::size_t size) {
    ++count;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
