/*
 * Builds the path of a challenge's reward picture from its challenge index.
 */
#include "adventure/AdventureChallengeTables.h"

#include <cstdio>

std::string RewardPicturePath(int32_t challengeIndex) {
    if (!IsChallengeIndex(challengeIndex)) return "";
    static constexpr const char* kMapFolders[3] = {"Desert", "Jungle", "FrigidNorth"};
    char path[160];
    std::snprintf(path, sizeof path,
                  "..\\Gfx\\Vantaro\\Adventure\\SlotAdditionFiles\\Rewards\\%s\\RewardEntry%d.psd",
                  kMapFolders[challengeIndex / kChallengesPerMap], challengeIndex % kChallengesPerMap + 2);
    return path;
}
