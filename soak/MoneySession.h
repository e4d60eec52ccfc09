#pragma once
#include <cstdint>
#include <string>

class GameManager;

// One machine in one balance mode, played by a seeded random player over headless frames, checking the
// money after every settled spin and the statistics record after every visit. The same seed, machine,
// mode and step always play the same session: the machine's generator is seeded from it too.
struct MoneySessionPlan {
    int gameId = 0;
    uint8_t balanceMode = 0;
    uint32_t seed = 1;
    int32_t spins = 200;
    // Milliseconds the manual clock moves per frame.
    uint32_t frameMs = 16;
    // Every spin forced by the developer keys, the machine's outcomes in turn (a free-spin round's own
    // by their digit during the round), so that every feature is played: spins is then the forced
    // spins of each outcome played outside free spins. The session fails if an outcome never started a
    // feature.
    bool forced = false;
};

struct MoneySessionResult {
    int32_t spins = 0; // paid spins played
    uint64_t frames = 0;
    int32_t visits = 0; // times the player sat down at the machine
    // Empty while the money and the records held; otherwise what broke, after paid spin failedSpin.
    std::string failure;
    int32_t failedSpin = 0;
};

// Plays the plan on the manager's screens, building only the planned machine; the profile is the
// current player's, whose balance in the plan's mode is where the money comes from. Needs the headless
// platform with the manual clock, the sound system, and a game root whose statistics file for this
// player holds nothing yet.
MoneySessionResult PlayMoneySession(GameManager& manager, const MoneySessionPlan& plan);
