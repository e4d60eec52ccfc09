#pragma once
#include <cstdint>

class FiveReelSlotGameClass;

// Puts onto the meter, once, the win the player was shown but which has not reached it yet, so that the
// cash-out as a machine goes (leaving it, or the game ending part way through a win) pays what the player
// was shown: the rest of a count-up, a triggering spin's win waiting for its bonus game, in a free-spin
// round its total so far, its current spin's win and the triggering spin's win it pays again as it
// closes, and what a bonus game or in-game bonus under way has gathered in the machine's own fields
// (FiveReelSlotGameClass::UnpaidFeatureWinnings). A hand pay is on the meter already. The engine leaves
// out the win of a spin whose in-game bonus is still to come or under way (the bonus may change the
// window and pay it anew; the machine counts it when its bonus keeps it). Credits won in a challenge never
// reach a balance, so nothing is settled then.
void SettlePendingWin(FiveReelSlotGameClass& machine);

// What SettlePendingWin would put onto the meter now, leaving the machine as it is.
int64_t PendingWinOwed(const FiveReelSlotGameClass& machine);

// The win of the spin on show not yet on the meter: spinWin, and in a free-spin round the current spin's
// freeSpinWin. What a machine whose in-game bonus keeps that win counts in UnpaidFeatureWinnings.
int64_t SpinWinOnShow(const FiveReelSlotGameClass& machine);
