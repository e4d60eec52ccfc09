#pragma once
#include <cstdint>

// What a feature under way does with the win the player has been shown, as the machine answers it from
// its own states (FiveReelSlotGameClass::ShownWinRuleNow). Leaving the machine pays what was shown
// (engine/PendingWin.h); these are the features where what is shown is not yet the last word.
enum class ShownWinRule : uint8_t {
    // What was shown stands: leaving pays it, and the feature's end pays nothing more than leaving
    // would have a moment before.
    Kept,
    // The feature puts a win already shown at stake again and pays what comes of it: a stake risked,
    // a reel or a piece spun again, a budget spent.
    AtStake,
    // The feature shows its last value only in the frame that pays it: its end may pay more than
    // leaving a moment before would have.
    LastValueShownAsPaid,
    // The free-spin round under way scores the base window again as it closes, by draws made during
    // the round: the triggering spin's win may come back another.
    RoundCloseScoresBaseAnew,
};
