#pragma once
#include <cstdint>

// What the adventure screen shows and how it takes clicks.
enum class AdventureScreenMode : int32_t {
    Map = 0,
    ChallengeOffer = 1,
    JournalPage = 2,
    MapEndPage = 3,
    FinalScreen = 4,
    CompassIntro = 5,
    CompassOutro = 6
};
