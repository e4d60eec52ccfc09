#pragma once

class FiveReelSlotGameClass;

// The payline art of a machine, from the long or the short set in the slot-games folder: the lit-lines
// sheet (a payline picture's size, cleared) and one picture per line. The cursor is left alone, for
// machines that keep the standard pointer.
void LoadPaylineArt(FiveReelSlotGameClass& machine);
