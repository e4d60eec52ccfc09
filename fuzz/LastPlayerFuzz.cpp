// The last-player file as the game reads it at start-up: the profile it names loaded and its unlocks
// applied.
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
        NewProfile();
        return new GameManager(GameBuilders{});
    }();
    FuzzWriteInput("VantaroLastPlayerInfo.cfg", data, size);
    if (LoadLastPlayer()) manager->ApplyProfileUnlocks();
    NewProfile();
    FuzzTakeMessageBoxCount();
    return 0;
}
