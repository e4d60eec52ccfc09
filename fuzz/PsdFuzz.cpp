// A .psd picture as the game loads it: with and without its alpha channel.
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "media/ZandorSurface.h"

VANTARO_FUZZ_TARGET(Psd) {
    std::string path = FuzzWriteInput("Gfx/Fuzz.psd", data, size);
    for (bool hasAlpha : {false, true}) {
        ZandorSurface picture;
        if (picture.Load(path, hasAlpha)) picture.Draw(0, 0);
    }
    FuzzTakeMessageBoxCount();
    return 0;
}
