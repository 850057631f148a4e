#pragma once

#include <cstddef>

namespace lettrix {

namespace hugepage {
// Blocks of 1 MB or more are aligned on 2 MB and offered to the kernel for huge
// pages; smaller ones come from malloc. Throws std::bad_alloc.
void* allocate(std::size_t bytes);
void release(void* block) noexcept;
} // namespace hugepage

// An allocator for the few large arrays that the program fills at start-up and
// keeps to the end (the word list's letters and index). With huge pages, the
// first touch of a few megabytes costs a couple of page faults instead of a
// thousand, and on a virtual machine each fault is expensive. Where the system
// has no transparent huge pages this is a plain allocation.
template <class T> class HugePageAllocator {
public:
    using value_type = T;

    HugePageAllocator() = default;
    template <class U> HugePageAllocator(const HugePageAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(hugepage::allocate(n * sizeof(T))); }
    void deallocate(T* block, std::size_t) noexcept { hugepage::release(block); }

    template <class U> bool operator==(const HugePageAllocator<U>&) const noexcept { return true; }
};

} // namespace lettrix
