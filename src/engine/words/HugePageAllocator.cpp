/*
 * Hands out memory from aligned_alloc for large blocks and from malloc for small ones, and returns
 * both through free.
 */
#include "engine/words/HugePageAllocator.h"

#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace lettrix::hugepage {

namespace {
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kLargeBlock = std::size_t{1} << 20;
} // namespace

void* allocate(std::size_t bytes) {
    void* block = nullptr;
    if (bytes >= kLargeBlock) {
        // aligned_alloc takes a size that is a multiple of the alignment, so the size is rounded
        // up: 3 MB becomes 4 MB.
        const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        block = std::aligned_alloc(kHugePage, rounded);
#ifdef MADV_HUGEPAGE
        if (block != nullptr) {
            ::madvise(block, rounded, MADV_HUGEPAGE); // advice only: ignored where unsupported
        }
#endif
    } else {
        // A zero-byte request asks for 1 byte, so a valid allocation returns a usable pointer
        // rather than one that would read as failure.
        block = std::malloc(bytes == 0 ? 1 : bytes);
    }
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

void release(void* block) noexcept {
    std::free(block);
}

} // namespace lettrix::hugepage
