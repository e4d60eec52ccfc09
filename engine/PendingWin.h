#pragma once

class FiveReelSlotGameClass;

// Puts onto the meter a win the player was shown, or a feature's winnings gathered so far, that has not
// yet reached it, and takes it from where it was kept, so that the cash-out as a machine goes (leaving
// it, or the game ending part way through a win) pays what the player was shown: the rest of a count-up,
// a triggering spin's win waiting for its bonus game, a free-spin round's total and its current spin's
// win. A hand pay is on the meter already. Not counted: the win of a spin whose in-game bonus is still
// to come or under way (the bonus may change the window and pay it anew), and winnings a machine gathers
// in fields of its own during a bonus game. Credits won in a challenge never reach a balance, so nothing
// is settled then.
void SettlePendingWin(FiveReelSlotGameClass& machine);
