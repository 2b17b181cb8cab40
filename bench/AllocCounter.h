// Counts heap allocations in a benchmark program, to show what a frame allocates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench {
inline uint64_t gAllocations = 0;
}

// Not inlined: g++ would otherwise pair the inlined free() with new and warn.
[[gnu::noinline]] void* operator new(std::size_t n) {
    ++bench::gAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
