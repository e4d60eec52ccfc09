#pragma once
#include <cstdint>

class FiveReelSlotGameClass;

// Puts onto the meter a win the player was shown, or a feature's winnings gathered so far, that has not
// yet reached it, and takes it from where it was kept, so that the cash-out as a machine goes (leaving
// it, or the game ending part way through a win) pays what the player was shown: the rest of a count-up,
// a triggering spin's win waiting for its bonus game, a free-spin round's total and its current spin's
// win, and what a bonus game or in-game bonus under way has gathered in the machine's own fields
// (FiveReelSlotGameClass::UnpaidFeatureWinnings). A hand pay is on the meter already. Not counted by the
// engine: the win of a spin whose in-game bonus is still to come or under way (the bonus may change the
// window and pay it anew; the machine counts it when its bonus keeps it). Credits won in a challenge
// never reach a balance, so nothing is settled then. A machine settles once: a second call finds
// nothing more.
void SettlePendingWin(FiveReelSlotGameClass& machine);

// What SettlePendingWin would put onto the meter now, leaving the machine as it is.
int64_t PendingWinOwed(const FiveReelSlotGameClass& machine);
