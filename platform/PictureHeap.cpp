#include "platform/PictureHeap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

void PreparePictureHeap(size_t reserveBytes) {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    // Far above any picture: a full-screen picture and its scratch would otherwise each get memory of
    // their own from the system and hand it back when freed, to be faulted in afresh by the next load.
    constexpr int kLargest = 32 * 1024 * 1024;
    if (mallopt(M_MMAP_THRESHOLD, kLargest) != 1 || mallopt(M_TRIM_THRESHOLD, 4 * kLargest) != 1) return;
    // One allocation grows the heap by the whole reserve; freed, it stays in the heap, untouched.
    constexpr int kDefaultTopPad = 128 * 1024;
    if (reserveBytes > static_cast<size_t>(kLargest) * 4 ||
        mallopt(M_TOP_PAD, static_cast<int>(reserveBytes)) != 1)
        return;
    auto* before = static_cast<char*>(sbrk(0));
    // More than the heap has free at its top, so it must grow (volatile: the pair must not be optimised
    // away).
    void* volatile block = std::malloc(mallinfo2().keepcost + 4096);
    auto* after = static_cast<char*>(sbrk(0));
    std::free(block);
    mallopt(M_TOP_PAD, kDefaultTopPad);
    if (before == reinterpret_cast<char*>(-1) || after <= before) return;
    const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    uintptr_t start = (reinterpret_cast<uintptr_t>(before) + page - 1) & ~(page - 1);
    uintptr_t end = reinterpret_cast<uintptr_t>(after) & ~(page - 1);
    // Only advice: without large pages the memory works as before.
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#else
    (void)reserveBytes;
#endif
}
