#include "engine/KeptPicture.h"

namespace {

template <typename Load> bool LoadKept(Owned<ZandorSurface>& slot, Load load) {
    if (load(*MakeIfEmpty(slot))) return true;
    // The surface still holds the last picture after a failure; the slot must show nothing.
    slot.reset(new ZandorSurface);
    return false;
}

} // namespace

bool LoadKeptPicture(Owned<ZandorSurface>& slot, const std::string& name, bool hasAlpha) {
    return LoadKept(slot, [&](ZandorSurface& surface) { return surface.LoadFromFolder(name, hasAlpha); });
}

bool LoadKeptJpeg(Owned<ZandorSurface>& slot, const std::string& path) {
    return LoadKept(slot, [&](ZandorSurface& surface) { return surface.LoadJpeg(path); });
}
