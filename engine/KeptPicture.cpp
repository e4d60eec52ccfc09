#include "engine/KeptPicture.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/Files.h"

namespace {

// The bytes of the .psd files loaded so far, each with the stamp of the file they came from: loading
// one again while its file is unchanged decodes from memory and does not read the file, which a busy
// system may make a frame wait for. The least recently used go once they hold more than this.
constexpr size_t kKeptFileBytes = 8u << 20;

class KeptFiles {
  public:
    bool Load(ZandorSurface& surface, const std::string& path, bool hasAlpha) {
        if (const auto found = files.find(path); found != files.end()) {
            GameFileStamp now;
            if (StampGameFile(path, now) && now == found->second.stamp) {
                found->second.lastUse = ++uses;
                const std::vector<uint8_t>& bytes = found->second.bytes;
                return surface.LoadPsd(bytes.data(), bytes.size(), path, hasAlpha);
            }
            Drop(found);
        }
        std::vector<uint8_t> bytes;
        if (!ReadGameFile(path, bytes)) return surface.Load(path, hasAlpha); // reports the failure
        if (!surface.LoadPsd(bytes.data(), bytes.size(), path, hasAlpha)) return false;
        Keep(path, std::move(bytes));
        return true;
    }

  private:
    struct File {
        GameFileStamp stamp;
        std::vector<uint8_t> bytes;
        uint64_t lastUse = 0;
    };
    using Map = std::unordered_map<std::string, File>;

    void Keep(const std::string& path, std::vector<uint8_t> bytes) {
        File file;
        if (bytes.size() > kKeptFileBytes || !StampGameFile(path, file.stamp)) return;
        while (held + bytes.size() > kKeptFileBytes && !files.empty()) {
            auto oldest = files.begin();
            for (auto at = files.begin(); at != files.end(); ++at)
                if (at->second.lastUse < oldest->second.lastUse) oldest = at;
            Drop(oldest);
        }
        held += bytes.size();
        file.bytes = std::move(bytes);
        file.lastUse = ++uses;
        files.emplace(path, std::move(file));
    }

    void Drop(Map::iterator at) {
        held -= at->second.bytes.size();
        files.erase(at);
    }

    Map files;
    size_t held = 0;
    uint64_t uses = 0;
};

KeptFiles& Kept() {
    static KeptFiles kept;
    return kept;
}

template <typename Load> bool LoadKept(Owned<ZandorSurface>& slot, Load load) {
    if (load(*MakeIfEmpty(slot))) return true;
    // The surface still holds the last picture after a failure; the slot must show nothing.
    slot.reset(new ZandorSurface);
    return false;
}

} // namespace

bool LoadKeptPicture(Owned<ZandorSurface>& slot, const std::string& name, bool hasAlpha) {
    const std::string path = GetGraphicsFolder() + name;
    return LoadKept(slot, [&](ZandorSurface& surface) { return Kept().Load(surface, path, hasAlpha); });
}

bool LoadKeptJpeg(Owned<ZandorSurface>& slot, const std::string& path) {
    return LoadKept(slot, [&](ZandorSurface& surface) { return surface.LoadJpeg(path); });
}
