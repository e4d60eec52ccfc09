/*
 * Loads the payline art from the shared slot-games folder, short or long as asked: a lit-lines
 * sheet cleared to transparent black at a payline picture's size, the cursor, then one picture per
 * active line. Each loader sets the folder itself, and every surface must already exist; null ones
 * are skipped.
 */
#include "engine/FiveReelPaylineArt.h"

#include <cstdio>

#include "engine/FiveReelSlotGameClass.h"
#include "media/ZandorSurface.h"

void LoadLitLinesAndCursor(FiveReelSlotGameClass& machine, ZandorSurface* cursor, bool longArt) {
    SetGraphicsFolder("..\\Gfx\\SlotGames\\");
    char name[96];
    // The lit-lines picture starts as a clear sheet of a payline picture's size.
    std::snprintf(name, sizeof name, "%s\\Payline4\\Payline4.psd", longArt ? "PaylinesLong" : "Paylines");
    if (ZandorSurface* lit = machine.litLinesPicture) {
        lit->LoadFromFolder(name, true);
        lit->Fill(0, 0, 0);
        lit->SetAlphaRect(0, 0, lit->Width(), lit->Height(), 0);
    }
    if (cursor) cursor->LoadFromFolder("Cursor.psd", true);
}

void LoadPaylinePictures(FiveReelSlotGameClass& machine, bool longArt) {
    SetGraphicsFolder("..\\Gfx\\SlotGames\\");
    const char* art = longArt ? "PaylinesLong" : "Paylines";
    char name[96];
    // Lines run from 1 up to lineCount, capped at MaxPaylines, and line n fills paylinePictures[n
    // - 1].
    for (int32_t line = 1; line <= machine.lineCount && line <= MaxPaylines; ++line) {
        std::snprintf(name, sizeof name, "%s\\Payline%d\\Payline%d.psd", art, line, line);
        if (machine.paylinePictures[line - 1]) machine.paylinePictures[line - 1]->LoadFromFolder(name, true);
    }
}

void LoadPaylineArt(FiveReelSlotGameClass& machine, ZandorSurface* cursor, bool longArt) {
    LoadLitLinesAndCursor(machine, cursor, longArt);
    LoadPaylinePictures(machine, longArt);
}
