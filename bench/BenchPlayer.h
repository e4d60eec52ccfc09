#pragma once
// A named player with money and the last-player file naming them, so the whole program starts in the
// lobby and a machine can be played.
#include <cstdint>
#include <fstream>
#include <string>

#include "casino/PlayerProfile.h"

inline bool WriteBenchPlayer(const std::string& root, const char* stem, const char* name, int32_t playerId,
                             int64_t balance) {
    PlayerProfile player;
    player.playerId = playerId;
    SetProfileText(player.fileStem, stem);
    SetProfileText(player.firstName, name);
    player.realWorldBalance = player.dreamWorldBalance = balance;
    player.lobbyHelpShown = 1;
    const auto bytes = player.ToBytes();
    std::ofstream profile(root + "/SavedData/Vantaro/" + stem + ".sav", std::ios::binary);
    profile.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::ofstream last(root + "/VantaroLastPlayerInfo.cfg", std::ios::binary);
    last << stem << ".sav";
    return profile.good() && last.good();
}
