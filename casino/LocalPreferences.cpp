#include "casino/LocalPreferences.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "casino/SaveFailures.h"
#include "platform/Files.h"

LocalPreferences Preferences = [] {
    LocalPreferences block;
    block.SetDefaults();
    return block;
}();
uint8_t BonusCheatEnabled = 0;

namespace {
const char* const PreferencesFile = "..\\VantaroLocalPref.bin";
const char* const WindowedMarkerFile = "..\\PlayThisGameInWindowedMode.txt";
const char* const BonusCheatMarkerFile = "..\\AllowBonusCheat.txt";

// Marker files matter only by being there to open.
bool CanOpenForReading(const char* gamePath) {
    FILE* f = OpenGameFile(gamePath, "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}
} // namespace

void LocalPreferences::SetDefaults() {
    *this = LocalPreferences{};
    effectsVolume = 255;
    musicVolume = 255;
    jukeboxRepeat = 1;
    jukeboxShuffle = 1;
    jukeboxShown = 1;
    startInDreamWorld = 1;
    machineSoundDefault = 1;
    ambienceVolume = 160;
}

void LoadPreferences() {
    Preferences.SetDefaults();
    if (FILE* f = OpenGameFile(PreferencesFile, "rb")) {
        // A short file leaves the defaults in the bytes it does not reach.
        uint8_t bytes[LocalPreferences::FileSize];
        size_t n = std::fread(bytes, 1, sizeof bytes, f);
        std::fclose(f);
        if (n > 0) std::memcpy(&Preferences, bytes, n);
    }
    Preferences.reserved5c = 0;
    // The marker only sets the flag; a flag saved earlier stays set without it.
    if (CanOpenForReading(WindowedMarkerFile)) Preferences.windowed = 1;
    BonusCheatEnabled = CanOpenForReading(BonusCheatMarkerFile) ? 1 : 0;
}

bool SavePreferences() {
    errno = 0;
    bool saved = WriteGameFileAtomic(PreferencesFile, &Preferences, sizeof Preferences);
    ReportSave(SavedFile::Preferences, PreferencesFile, saved, errno);
    return saved;
}
