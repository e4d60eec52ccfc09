// The last-player file as the game reads it at start-up: the profile it names loaded and its unlocks
// applied.
#include <strings.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "casino/GameManager.h"
#include "casino/PlayerProfile.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

VANTARO_FUZZ_TARGET(LastPlayer) {
    FuzzSetUp();
    static GameManager* manager = [] {
        // A player the file can name.
        NewProfile();
        SetProfileText(CurrentProfile->fileStem, "Ann1");
        SetProfileText(CurrentProfile->firstName, "Ann");
        CurrentProfile->realWorldBalance = 150000;
        CurrentProfile->Save();
        // A copy of Ann's record under another name, and a file that is no profile at all.
        FuzzWriteInput("SavedData/Vantaro/Bob9.sav", CurrentProfile->ToBytes().data(),
                       PlayerProfile::FileSize);
        uint8_t binary[PlayerProfile::FileSize];
        for (size_t i = 0; i < sizeof binary; ++i)
            binary[i] = static_cast<uint8_t>(i * 73 + 5);
        FuzzWriteInput("SavedData/Vantaro/Junk7.sav", binary, sizeof binary);
        NewProfile();
        return new GameManager(GameBuilders{});
    }();
    FuzzWriteInput("VantaroLastPlayerInfo.cfg", data, size);
    if (LoadLastPlayer()) manager->ApplyProfileUnlocks();
    // Whatever is played can be listed by the cashier and belongs to the file it was read from: the copy
    // in Bob9.sav is Bob9's, never Ann1's.
    if (CurrentProfile->fileStem[0] != '\0') {
        if (!IsUsableProfile(*CurrentProfile)) std::abort();
        std::string named(reinterpret_cast<const char*>(data),
                          strnlen(reinterpret_cast<const char*>(data), size));
        if (strcasecmp((std::string(CurrentProfile->fileStem) + ".sav").c_str(), named.c_str()) != 0)
            std::abort();
    }
    NewProfile();
    FuzzTakeMessageBoxCount();
    return 0;
}
