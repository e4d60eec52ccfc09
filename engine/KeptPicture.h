#pragma once
#include <string>

#include "media/Owned.h"
#include "media/ZandorSurface.h"

// Pictures a machine loads again while it plays (its win boxes, a bonus photograph) go into the surface
// their slot already holds, so a picture of the same size as the last one is a copy into memory in use
// rather than a fresh allocation. A failed load reports as every load does and leaves the slot holding
// an empty picture: it shows nothing, never the picture from before. The bytes of the .psd files are
// kept (8 MB of them, the least recently used going first): while a file is the same file, of the same
// size and last written at the same time, loading it again decodes from memory without reading it.

// The graphics folder (SetGraphicsFolder) followed by name, a .psd.
bool LoadKeptPicture(Owned<ZandorSurface>& slot, const std::string& name, bool hasAlpha);
// A .jpg at its natural size, without alpha.
bool LoadKeptJpeg(Owned<ZandorSurface>& slot, const std::string& path);
