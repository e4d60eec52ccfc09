// The preferences file as the game reads it at start-up.
#include <cstdlib>
#include <cstring>

#include "casino/LocalPreferences.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

VANTARO_FUZZ_TARGET(Preferences) {
    FuzzWriteInput("VantaroLocalPref.bin", data, size);
    LoadPreferences();
    // The block is the file's bytes over the defaults, the byte cleared at every load excepted (the
    // root holds no marker file).
    LocalPreferences expected;
    expected.SetDefaults();
    std::memcpy(&expected, data, size < LocalPreferences::FileSize ? size : LocalPreferences::FileSize);
    expected.reserved5c = 0;
    if (std::memcmp(&expected, &Preferences, LocalPreferences::FileSize) != 0) std::abort();
    Preferences.SetDefaults();
    FuzzTakeMessageBoxCount();
    return 0;
}
