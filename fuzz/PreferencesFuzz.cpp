// The preferences file as the game reads it at start-up and writes it back at shutdown.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "casino/LocalPreferences.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "platform/Files.h"

VANTARO_FUZZ_TARGET(Preferences) {
    std::string path = FuzzWriteInput("VantaroLocalPref.bin", data, size);
    LoadPreferences();
    if (Preferences.reserved5c != 0) std::abort();
    // The block goes back whole, byte for byte as it is held.
    std::vector<uint8_t> saved;
    if (!SavePreferences() || !ReadGameFile(path, saved) || saved.size() != LocalPreferences::FileSize ||
        std::memcmp(saved.data(), &Preferences, saved.size()) != 0)
        std::abort();
    Preferences.SetDefaults();
    FuzzTakeMessageBoxCount();
    return 0;
}
