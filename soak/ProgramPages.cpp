#include "soak/ProgramPages.h"

#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr uintptr_t HugePage = uintptr_t{2} << 20;

uintptr_t Down(uintptr_t at, uintptr_t unit) {
    return at & ~(unit - 1);
}
uintptr_t Up(uintptr_t at, uintptr_t unit) {
    return Down(at + unit - 1, unit);
}

// Whether a process that asks is given huge pages ("always" or "madvise", not "never").
bool HugePagesOnRequest() {
    FILE* f = std::fopen("/sys/kernel/mm/transparent_hugepage/enabled", "r");
    if (!f) return false;
    char text[128] = {};
    const size_t got = std::fread(text, 1, sizeof text - 1, f);
    std::fclose(f);
    text[got] = '\0';
    return std::strstr(text, "[always]") || std::strstr(text, "[madvise]");
}

struct Segment {
    uintptr_t from = 0;
    uintptr_t to = 0;
    int protection = 0;
};

struct Segments {
    static constexpr int Most = 16;
    Segment list[Most];
    int count = 0;
};

int ListProgramSegments(dl_phdr_info* info, size_t, void* data) {
    // The program itself comes first; nothing after it is wanted.
    auto& out = *static_cast<Segments*>(data);
    for (int i = 0; i < info->dlpi_phnum && out.count < Segments::Most; ++i) {
        const ElfW(Phdr)& header = info->dlpi_phdr[i];
        if (header.p_type != PT_LOAD || (header.p_flags & PF_W)) continue;
        const uintptr_t from = info->dlpi_addr + header.p_vaddr;
        out.list[out.count++] = {from, from + header.p_memsz,
                                 PROT_READ | ((header.p_flags & PF_X) ? PROT_EXEC : 0)};
    }
    return 1;
}

// Whether nothing is mapped in [from, to).
bool Unmapped(uintptr_t from, uintptr_t to) {
    if (to <= from) return true;
    void* probe = mmap(reinterpret_cast<void*>(from), to - from, PROT_NONE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    if (probe == MAP_FAILED) return false;
    munmap(probe, to - from);
    return probe == reinterpret_cast<void*>(from);
}

// The program's bytes as they are, a word at a time: the sanitizers' checks of its data would take
// the gaps between its globals for overflows.
__attribute__((no_sanitize("address", "undefined"))) void CopyWords(void* to, const void* from, size_t size) {
    auto* out = static_cast<uint64_t*>(to);
    const auto* in = static_cast<const volatile uint64_t*>(from);
    for (size_t i = 0; i < size / sizeof(uint64_t); ++i)
        out[i] = in[i];
}

// Copies the first `used` bytes of [from, to) into fresh memory advised onto huge pages, the rest left
// zero, and moves the copy over the original. Both ends lie on huge pages, so the copy keeps them as it
// moves. The code doing this may lie in the range: it runs on from the copy, which holds the same bytes.
bool Move(uintptr_t from, uintptr_t to, size_t used, int protection) {
    const size_t size = to - from;
    void* fresh = mmap(nullptr, size + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (fresh == MAP_FAILED) return false;
    const uintptr_t freshFrom = reinterpret_cast<uintptr_t>(fresh);
    const uintptr_t freshTo = freshFrom + size + HugePage;
    const uintptr_t copyFrom = Up(freshFrom, HugePage);
    auto* copy = reinterpret_cast<void*>(copyFrom);
    madvise(copy, size, MADV_HUGEPAGE);
    CopyWords(copy, reinterpret_cast<const void*>(from), used);
    const bool moved =
        mprotect(copy, size, protection) == 0 &&
        mremap(copy, size, size, MREMAP_MAYMOVE | MREMAP_FIXED, reinterpret_cast<void*>(from)) != MAP_FAILED;
    // The fresh memory left around the copy, or all of it when the copy did not move.
    if (copyFrom > freshFrom) munmap(fresh, copyFrom - freshFrom);
    const uintptr_t leftFrom = moved ? copyFrom + size : copyFrom;
    if (freshTo > leftFrom) munmap(reinterpret_cast<void*>(leftFrom), freshTo - leftFrom);
    return moved;
}

} // namespace

size_t MoveProgramToHugePages() {
    if (!HugePagesOnRequest()) return 0;
    Segments segments;
    dl_iterate_phdr(ListProgramSegments, &segments);
    const auto pageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    size_t movedBytes = 0;
    for (int i = 0; i < segments.count; ++i) {
        const Segment& segment = segments.list[i];
        const uintptr_t from = Up(segment.from, HugePage);
        const uintptr_t used = Up(segment.to, pageSize);
        // The huge page the segment ends in is taken whole when nothing else lies in the rest of it,
        // as the program is linked to have it.
        uintptr_t to = Up(segment.to, HugePage);
        if (!Unmapped(used, to)) to = Down(segment.to, HugePage);
        if (to <= from) continue;
        if (Move(from, to, std::min(used, to) - from, segment.protection)) movedBytes += to - from;
    }
    return movedBytes;
}
