// A .jpg picture as the game loads it.
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "media/ZandorSurface.h"

VANTARO_FUZZ_TARGET(Jpeg) {
    std::string path = FuzzWriteInput("Gfx/Fuzz.jpg", data, size);
    ZandorSurface picture;
    if (picture.LoadJpeg(path)) picture.Draw(0, 0);
    FuzzTakeMessageBoxCount();
    return 0;
}
