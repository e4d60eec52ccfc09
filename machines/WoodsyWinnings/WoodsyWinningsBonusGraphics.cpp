// The pictures and fonts of both bonus games, loaded in the first batches of the machine's load.
#include <cstdio>
#include <string>

#include "machines/WoodsyWinnings/WoodsyWinnings.h"
#include "media/Utilities.h"

using namespace WoodsyWinnings;

namespace {

// Writes the number into the pattern through a 160-byte buffer, which snprintf truncates rather
// than overruns; for example, "Numbers\\%dX.psd" with 3 gives "Numbers\\3X.psd".
std::string Numbered(const char* pattern, int number) {
    char name[160];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

// MakeIfEmpty creates the surface only when the slot holds none, so a reload reuses the existing
// surface. Pictures load with alpha unless a caller passes false, and no caller in this file does.
void Load(Owned<ZandorSurface>& picture, const std::string& name, bool hasAlpha = true) {
    MakeIfEmpty(picture)->LoadFromFolder(name, hasAlpha);
}

// N is deduced from the array, so one helper resets picture arrays of any length. Slots that were
// never loaded are reset while already empty.
template <std::size_t N> void Free(Owned<ZandorSurface> (&pictures)[N]) {
    for (Owned<ZandorSurface>& picture : pictures)
        picture.reset();
}

} // namespace

// The left heads at 9, the right at 11.
void WoodsyWinningsSlotGameClass::LoadHeadsStep(int32_t progress) {
    // Any progress other than 9 picks the right side, so the step depends on being called at 9 and
    // 11 only.
    const int side = progress == 9 ? 0 : 1;
    // The prefix, the head's name and ".psd" are joined, giving for example
    // "BearHeads\\Left\\LeftSwingHead.psd".
    const char* prefix = side == 0 ? "BearHeads\\Left\\Left" : "BearHeads\\Right\\Right";
    for (int head = 0; head < HeadCount; ++head)
        Load(heads[side][head], std::string(prefix) + HeadNames[head] + ".psd");
}

void WoodsyWinningsSlotGameClass::LoadArmsStep(int32_t) {
    // The arms are indexed by side, then by reach (0 plain, 1 stretched), then by frame. %02d pads
    // the frame number, so frame 3 loads "LeftArm.03.psd".
    for (int n = 0; n < ArmFrames; ++n) {
        Load(arms[0][0][n], Numbered("BearArms\\LeftArm\\LeftArm.%02d.psd", n));
        Load(arms[0][1][n], Numbered("BearArms\\LeftStretchArm\\BearStretchArmLeft.%02d.psd", n));
        Load(arms[1][0][n], Numbered("BearArms\\RightArm\\RightArm.%02d.psd", n));
        Load(arms[1][1][n], Numbered("BearArms\\RightStretchArm\\BearStretchArmRight.%02d.psd", n));
    }
}

void WoodsyWinningsSlotGameClass::LoadHiveSwatsStep(int32_t) {
    for (int n = 0; n < SwatFrames; ++n) {
        Load(hiveSwats[0][n], Numbered("HiveSwat\\LeftSideHives\\HiveSwat.%02d.psd", n));
        Load(hiveSwats[1][n], Numbered("HiveSwat\\RightSideHives\\HiveSwatRight.%02d.psd", n));
    }
}

void WoodsyWinningsSlotGameClass::LoadCardBeesStep(int32_t) {
    for (int n = 0; n < CardFrames; ++n) {
        Load(beeFromHive[n], Numbered("BeeFromHive\\BeeFromHive.%02d.psd", n));
        Load(cardBee[n], Numbered("CardBee\\CardBee.%02d.psd", n));
    }
}

void WoodsyWinningsSlotGameClass::LoadQueenBeesStep(int32_t) {
    for (int n = 0; n < QueenFrames; ++n) {
        Load(queenFromHive[n], Numbered("QueenFromHive\\QueenFromHive.%02d.psd", n));
        Load(queenBee[n], Numbered("QueenBee\\QueenBee.%02d.psd", n));
    }
}

void WoodsyWinningsSlotGameClass::LoadFlyingBeesStep(int32_t) {
    // These files are numbered from 1 while the arrays fill from 0, hence n - 1. Each direction
    // gets two flying frames and four sting frames.
    for (int n = 1; n <= 2; ++n) {
        Load(flyingBeePictures[0][n - 1], Numbered("Bees\\FlyingBees\\FlyLeft\\BeeFlyLeft.%d.psd", n));
        Load(flyingBeePictures[1][n - 1], Numbered("Bees\\FlyingBees\\FlyRight\\BeeFlyRight.%d.psd", n));
    }
    for (int n = 1; n <= 4; ++n) {
        Load(stingBeePictures[0][n - 1],
             Numbered("Bees\\StingBees\\FlyingLeft\\BeeStingBeeFlyLeft.%d.psd", n));
        Load(stingBeePictures[1][n - 1],
             Numbered("Bees\\StingBees\\FlyingRight\\BeeStingBeeFlyRight.%d.psd", n));
    }
}

void WoodsyWinningsSlotGameClass::LoadNumbersStep(int32_t) {
    // The digits 0 to 9 fill slots 0 to 9. The multipliers 1X to 5X fill slots 0 to 4.
    for (int n = 0; n < 10; ++n)
        Load(digitPictures[n], Numbered("Numbers\\%d.psd", n));
    for (int n = 1; n <= 5; ++n)
        Load(multiplierPictures[n - 1], Numbered("Numbers\\%dX.psd", n));
}

// Three kinds at 29, then two at 31 and two at 32.
void WoodsyWinningsSlotGameClass::LoadAnimalsStep(int32_t progress) {
    // Progress 29 loads kinds 0 to 2, progress 31 loads kinds 3 and 4, and any other progress
    // loads kinds 5 and 6. Together the three calls cover all seven AnimalNames; kind 0 at frame
    // 7, for example, loads "WoodlandSneaks\\Bobcat\\Bobcat.07.psd".
    const int first = progress == 29 ? 0 : progress == 31 ? 3 : 5;
    const int count = progress == 29 ? 3 : 2;
    for (int n = 0; n < AnimalFrames; ++n)
        for (int kind = first; kind < first + count; ++kind)
            Load(animalPictures[kind][n], std::string("WoodlandSneaks\\") + AnimalNames[kind] + "\\" +
                                              AnimalNames[kind] + Numbered(".%02d.psd", n));
}

void WoodsyWinningsSlotGameClass::LoadWakeHeadsStep(int32_t) {
    // The sleeping head and the first wake head share the SleepingHeadFrames count, which is 16,
    // like WakeHeadFrames[0].
    for (int n = 0; n < SleepingHeadFrames; ++n) {
        Load(sleepingHeads[n], Numbered("BearHeads\\SleepingHead\\SleepingHead.%02d.psd", n));
        Load(wakeHeads[0][n], Numbered("BearHeads\\HeadOne\\BearHeadOne.%02d.psd", n));
    }
    // Heads two and three are both counted by WakeHeadFrames[1]; the tables give 12 for both
    // WakeHeadFrames[1] and WakeHeadFrames[2].
    for (int n = 0; n < WakeHeadFrames[1]; ++n) {
        Load(wakeHeads[1][n], Numbered("BearHeads\\HeadTwo\\BearHeadTwo.%02d.psd", n));
        Load(wakeHeads[2][n], Numbered("BearHeads\\HeadThree\\BearHeadThree.%02d.psd", n));
    }
}

void WoodsyWinningsSlotGameClass::LoadZsStep(int32_t) {
    // The Z files run from 1 to ZFrames and are stored at 0 to ZFrames - 1.
    for (int n = 1; n <= ZFrames; ++n)
        Load(zPictures[n - 1], Numbered("BearZZZZ\\Z.%d.psd", n));
}

void WoodsyWinningsSlotGameClass::InitBonusFontsStep(int32_t) {
    // 27 x 43 and 40 x 67 match the sizes in the font file names. The totals font's 14 widths run
    // from ',' to '9', and the sign font's 10 run from '0' to '9'.
    MakeIfEmpty(totalsFont)->Init(27, 43, TotalsFontFile, 14, TotalsFontWidths, 14, ',');
    MakeIfEmpty(signFont)->Init(40, 67, SignFontFile, 10, SignFontWidths, 10, '0');
}

// Frees the same groups the load steps fill, and also resets both fonts. Nested arrays are walked
// down to their last dimension because Free takes a one-dimensional array.
void WoodsyWinningsSlotGameClass::UnloadBonusGraphics() {
    for (auto& side : heads)
        Free(side);
    for (auto& side : arms)
        for (auto& reach : side)
            Free(reach);
    for (auto& side : hiveSwats)
        Free(side);
    Free(beeFromHive);
    Free(cardBee);
    Free(queenFromHive);
    Free(queenBee);
    for (auto& direction : flyingBeePictures)
        Free(direction);
    for (auto& direction : stingBeePictures)
        Free(direction);
    Free(digitPictures);
    Free(multiplierPictures);
    for (auto& kind : animalPictures)
        Free(kind);
    Free(sleepingHeads);
    for (auto& kind : wakeHeads)
        Free(kind);
    Free(zPictures);
    totalsFont.reset();
    signFont.reset();
}
