#pragma once

class FiveReelSlotGameClass;
class ZandorSurface;

// The payline art of a machine, from the long (`longArt`) or the short set in the slot-games folder: the
// lit-lines sheet (a payline picture's size, cleared), then `cursor` from "Cursor.psd" when one is given
// (machines that keep the standard pointer give none), then one picture per line.
void LoadPaylineArt(FiveReelSlotGameClass& machine, ZandorSurface* cursor, bool longArt);
// Its two halves, for a machine that loads them at two steps: the lit-lines sheet and the cursor, then
// the line pictures.
void LoadLitLinesAndCursor(FiveReelSlotGameClass& machine, ZandorSurface* cursor, bool longArt);
void LoadPaylinePictures(FiveReelSlotGameClass& machine, bool longArt);
