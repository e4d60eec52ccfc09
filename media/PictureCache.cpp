/*
 * Keeps copies of decoded pictures in memory under a byte budget, dropping the least recently used
 * first. DescribePictureFile names a file by its canonical path, mask flag and pixel format, and
 * records its size and write time. FindCachedPicture answers from that name when size and time
 * still match. KeepCachedPicture copies a freshly decoded picture in. One process-wide list, most
 * recent first, is indexed by a map from key to list position.
 */
#include "media/PictureCache.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <list>
#include <memory>
#include <new>
#include <unordered_map>

namespace {

namespace fs = std::filesystem;

struct Entry {
    std::string key;
    uint64_t size = 0;
    int64_t modified = 0;
    int width = 0;
    int height = 0;
    int pitch = 0;
    int bitsPerPixel = 0;
    std::unique_ptr<uint8_t[]> pixels;
    std::unique_ptr<uint8_t[]> alpha;
    size_t bytes = 0;
};

// Most recently used first.
struct Cache {
    std::list<Entry> entries;
    // List iterators stay valid while other entries are erased or spliced, which lets byKey point
    // into entries.
    std::unordered_map<std::string, std::list<Entry>::iterator> byKey;
    size_t bytes = 0;
    size_t budget = kPictureCacheDefaultBudget;

    void Drop(std::list<Entry>::iterator entry) {
        bytes -= entry->bytes;
        byKey.erase(entry->key);
        entries.erase(entry);
    }
    void Trim() {
        while (bytes > budget && !entries.empty())
            Drop(std::prev(entries.end()));
    }
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

size_t PixelBytes(int pitch, int height) {
    return static_cast<size_t>(pitch) * static_cast<size_t>(height);
}

size_t MaskBytes(int width, int height) {
    return static_cast<size_t>(width) * static_cast<size_t>(height);
}

} // namespace

bool DescribePictureFile(const std::string& resolvedPath, bool hasAlpha, const PixelFormat& format,
                         PictureFile& file) {
    std::error_code error;
    // The file itself, whichever folder or link it was reached through.
    const fs::path absolute = fs::canonical(resolvedPath, error);
    if (error) return false;
    const uintmax_t size = fs::file_size(absolute, error);
    if (error) return false;
    const fs::file_time_type modified = fs::last_write_time(absolute, error);
    if (error) return false;
    // The key is the canonical path, a newline, A or - for the mask, then bits per pixel and the
    // three colour masks in decimal, each after a colon. One file read for two formats therefore
    // gets two entries.
    file.key = absolute.string();
    file.key += '\n';
    file.key += hasAlpha ? 'A' : '-';
    for (uint32_t field :
         {static_cast<uint32_t>(format.bitsPerPixel), format.redMask, format.greenMask, format.blueMask}) {
        file.key += ':';
        file.key += std::to_string(field);
    }
    file.size = size;
    file.modified = static_cast<int64_t>(modified.time_since_epoch().count());
    // The file system's own clock, which stamps the files: game time has nothing to say here.
    file.settled =
        fs::file_time_type::clock::now() - modified >= std::chrono::seconds(kPictureCacheSettleSeconds);
    return true;
}

bool FindCachedPicture(const PictureFile& file, PictureBytes& picture) {
    Cache& cache = TheCache();
    const auto found = cache.byKey.find(file.key);
    if (found == cache.byKey.end()) return false;
    const auto entry = found->second;
    // A different size or write time means the file was rewritten: the entry goes and the caller
    // decodes afresh.
    if (entry->size != file.size || entry->modified != file.modified) {
        cache.Drop(entry);
        return false;
    }
    cache.entries.splice(cache.entries.begin(), cache.entries, entry);
    // These pointers lead into the cache's own buffers and stay valid only until that entry is
    // dropped by a later keep, trim, clear or mismatched find.
    picture = PictureBytes{entry->width,        entry->height,       entry->pitch,
                           entry->bitsPerPixel, entry->pixels.get(), entry->alpha.get()};
    return true;
}

void KeepCachedPicture(const PictureFile& file, const PictureBytes& picture) {
    Cache& cache = TheCache();
    // Any old entry for the key goes first, even when the new picture is then refused, so nothing
    // stale outlives a reload.
    if (const auto found = cache.byKey.find(file.key); found != cache.byKey.end()) cache.Drop(found->second);
    if (!file.settled || !picture.pixels || picture.width <= 0 || picture.height <= 0) return;
    const size_t pixelBytes = PixelBytes(picture.pitch, picture.height);
    const size_t maskBytes = picture.alpha ? MaskBytes(picture.width, picture.height) : 0;
    // A picture bigger than the whole budget is refused here; Trim would otherwise empty the cache
    // and drop it as well.
    if (pixelBytes + maskBytes > cache.budget) return;

    Entry entry;
    entry.pixels.reset(new (std::nothrow) uint8_t[pixelBytes]);
    if (!entry.pixels) return;
    std::memcpy(entry.pixels.get(), picture.pixels, pixelBytes);
    if (picture.alpha) {
        entry.alpha.reset(new (std::nothrow) uint8_t[maskBytes]);
        if (!entry.alpha) return;
        std::memcpy(entry.alpha.get(), picture.alpha, maskBytes);
    }
    entry.key = file.key;
    entry.size = file.size;
    entry.modified = file.modified;
    entry.width = picture.width;
    entry.height = picture.height;
    entry.pitch = picture.pitch;
    entry.bitsPerPixel = picture.bitsPerPixel;
    entry.bytes = pixelBytes + maskBytes;

    cache.bytes += entry.bytes;
    cache.entries.push_front(std::move(entry));
    cache.byKey[file.key] = cache.entries.begin();
    // The new entry sits at the front and fits the budget by itself, so Trim drops only older
    // ones. With a 10 MB budget holding 6 then 3 MB, adding 4 MB makes 13 and drops the 6 MB
    // entry.
    cache.Trim();
}

size_t PictureCacheBytes() {
    return TheCache().bytes;
}

void SetPictureCacheBudget(size_t bytes) {
    Cache& cache = TheCache();
    cache.budget = bytes;
    cache.Trim();
}

void ClearPictureCache() {
    Cache& cache = TheCache();
    cache.entries.clear();
    cache.byKey.clear();
    cache.bytes = 0;
}
