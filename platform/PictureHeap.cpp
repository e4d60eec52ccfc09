#include "platform/PictureHeap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace {

// Gives advice for the whole pages within [begin, end): pages the range only partly covers belong to
// other memory too.
[[maybe_unused]] void AdviseWholePages(uintptr_t begin, uintptr_t end, int advice) {
    const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t start = (begin + page - 1) & ~(page - 1);
    const uintptr_t stop = end & ~(page - 1);
    if (stop > start) madvise(reinterpret_cast<void*>(start), stop - start, advice);
}

} // namespace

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
    const bool grew = static_cast<char*>(sbrk(0)) > before;
    std::free(block);
    mallopt(M_TOP_PAD, kDefaultTopPad);
    // Where the heap ends now: freeing the block may have handed a little of its top back, and advice
    // over a range that reaches past the end is refused whole.
    auto* after = static_cast<char*>(sbrk(0));
    if (before == reinterpret_cast<char*>(-1) || !grew || after <= before) return;
    // Only advice: without large pages the memory works as before.
    AdviseWholePages(reinterpret_cast<uintptr_t>(before), reinterpret_cast<uintptr_t>(after), MADV_HUGEPAGE);
#else
    (void)reserveBytes;
#endif
}

void PopulatePictureMemory(void* memory, size_t size) {
#if defined(MADV_POPULATE_WRITE)
    // Below this, a picture has too few pages for the call to pay.
    constexpr size_t kLeastBytes = 64 * 1024;
    if (memory == nullptr || size < kLeastBytes) return;
    // Only a request: where it is refused, the pages come at their first touch as before.
    const auto begin = reinterpret_cast<uintptr_t>(memory);
    AdviseWholePages(begin, begin + size, MADV_POPULATE_WRITE);
#else
    (void)memory;
    (void)size;
#endif
}
