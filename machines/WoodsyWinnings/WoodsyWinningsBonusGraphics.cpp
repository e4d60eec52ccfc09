// The pictures and fonts of both bonus games, loaded in the first batches of the machine's load.
#include <cstdio>
#include <string>

#include "machines/WoodsyWinnings/WoodsyWinnings.h"
#include "media/Utilities.h"

using namespace WoodsyWinnings;

namespace {

std::string Numbered(const char* pattern, int number) {
    char name[160];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

void Load(Owned<ZandorSurface>& picture, const std::string& name, bool hasAlpha = true) {
    MakeIfEmpty(picture)->LoadFromFolder(name, hasAlpha);
}

template <std::size_t N> void Free(Owned<ZandorSurface> (&pictures)[N]) {
    for (Owned<ZandorSurface>& picture : pictures)
        picture.reset();
}

} // namespace

void WoodsyWinningsSlotGameClass::LoadBonusGraphicsStep() {
    switch (loadProgress) {
    case 5:
        SetGraphicsFolder(HiveFolder);
        Load(hiveBackground, "BackgroundUSE.psd", false);
        Load(bearLowerBody, "BearLowerBody.psd");
        Load(beehivePicture, "Beehive.psd");
        Load(beehiveSelectPicture, "BeehiveMouseOverSelect.psd");
        Load(hiveDirections, "Directions.psd");
        loadProgress = 7;
        break;
    case 7:
        Load(slobberPicture, "Slobber.psd");
        Load(totalBoxPicture, "TotalBox.psd");
        Load(treePicture, "Tree.psd");
        Load(turnsLeftPicture, "TurnsLeftHive.psd");
        loadProgress = 9;
        break;
    case 9:
    case 11: {
        const int side = loadProgress == 9 ? 0 : 1;
        const char* prefix = side == 0 ? "BearHeads\\Left\\Left" : "BearHeads\\Right\\Right";
        for (int head = 0; head < HeadCount; ++head)
            Load(heads[side][head], std::string(prefix) + HeadNames[head] + ".psd");
        loadProgress += 2;
        break;
    }
    case 13:
        Load(eyeBlinks[0], "BearHeads\\Left\\LeftEyeBlink.psd");
        Load(eyeBlinks[1], "BearHeads\\Right\\RightEyeBlink.psd");
        for (int n = 0; n < ArmFrames; ++n) {
            Load(arms[0][0][n], Numbered("BearArms\\LeftArm\\LeftArm.%02d.psd", n));
            Load(arms[0][1][n], Numbered("BearArms\\LeftStretchArm\\BearStretchArmLeft.%02d.psd", n));
            Load(arms[1][0][n], Numbered("BearArms\\RightArm\\RightArm.%02d.psd", n));
            Load(arms[1][1][n], Numbered("BearArms\\RightStretchArm\\BearStretchArmRight.%02d.psd", n));
        }
        loadProgress = 15;
        break;
    case 15:
        for (int n = 0; n < SwatFrames; ++n) {
            Load(hiveSwats[0][n], Numbered("HiveSwat\\LeftSideHives\\HiveSwat.%02d.psd", n));
            Load(hiveSwats[1][n], Numbered("HiveSwat\\RightSideHives\\HiveSwatRight.%02d.psd", n));
        }
        loadProgress = 17;
        break;
    case 17:
        for (int n = 0; n < CardFrames; ++n) {
            Load(beeFromHive[n], Numbered("BeeFromHive\\BeeFromHive.%02d.psd", n));
            Load(cardBee[n], Numbered("CardBee\\CardBee.%02d.psd", n));
        }
        loadProgress = 19;
        break;
    case 19:
        for (int n = 0; n < QueenFrames; ++n) {
            Load(queenFromHive[n], Numbered("QueenFromHive\\QueenFromHive.%02d.psd", n));
            Load(queenBee[n], Numbered("QueenBee\\QueenBee.%02d.psd", n));
        }
        loadProgress = 21;
        break;
    case 21:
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
        loadProgress = 23;
        break;
    case 23:
        SetGraphicsFolder(NumbersFolder);
        for (int n = 0; n < 10; ++n)
            Load(digitPictures[n], Numbered("Numbers\\%d.psd", n));
        for (int n = 1; n <= 5; ++n)
            Load(multiplierPictures[n - 1], Numbered("Numbers\\%dX.psd", n));
        loadProgress = 25;
        break;
    case 25:
        SetGraphicsFolder(BearFolder);
        Load(bearBackground, "BackgroundUSE.psd", false);
        Load(bearBodies[0], "BearOne.psd");
        Load(bearBodies[1], "BearTwo.psd");
        Load(bearDirections, "Directions.psd");
        loadProgress = 27;
        break;
    case 27:
        for (int b = 0; b < BushCount; ++b)
            Load(bushPictures[b], BushFiles[b]);
        loadProgress = 29;
        break;
    case 29:
    case 31:
    case 32: {
        // Three kinds, then two and two.
        const int first = loadProgress == 29 ? 0 : loadProgress == 31 ? 3 : 5;
        const int count = loadProgress == 29 ? 3 : 2;
        for (int n = 0; n < AnimalFrames; ++n)
            for (int kind = first; kind < first + count; ++kind)
                Load(animalPictures[kind][n], std::string("WoodlandSneaks\\") + AnimalNames[kind] + "\\" +
                                                  AnimalNames[kind] + Numbered(".%02d.psd", n));
        loadProgress = loadProgress == 29 ? 31 : loadProgress + 1;
        break;
    }
    case 33:
        for (int n = 0; n < SleepingHeadFrames; ++n) {
            Load(sleepingHeads[n], Numbered("BearHeads\\SleepingHead\\SleepingHead.%02d.psd", n));
            Load(wakeHeads[0][n], Numbered("BearHeads\\HeadOne\\BearHeadOne.%02d.psd", n));
        }
        for (int n = 0; n < WakeHeadFrames[1]; ++n) {
            Load(wakeHeads[1][n], Numbered("BearHeads\\HeadTwo\\BearHeadTwo.%02d.psd", n));
            Load(wakeHeads[2][n], Numbered("BearHeads\\HeadThree\\BearHeadThree.%02d.psd", n));
        }
        loadProgress = 34;
        break;
    case 34:
        for (int n = 1; n <= ZFrames; ++n)
            Load(zPictures[n - 1], Numbered("BearZZZZ\\Z.%d.psd", n));
        Load(infoBoxPicture, "InfoBox\\InfoBox.psd");
        for (int b = 0; b < ButtonCount; ++b)
            Load(buttonPictures[b], ButtonFiles[b]);
        Load(clickToContinuePicture, "ClickToContinue.psd");
        loadProgress = 35;
        break;
    case 35:
        Load(congratulationsPicture, "Congratulations.psd");
        Load(gameOverPicture, "GameOver.psd");
        MakeIfEmpty(totalsFont)->Init(27, 43, TotalsFontFile, 14, TotalsFontWidths, 14, ',');
        MakeIfEmpty(signFont)->Init(40, 67, SignFontFile, 10, SignFontWidths, 10, '0');
        loadProgress = 40;
        break;
    default:
        // Progress only ever takes the values above.
        loadProgress = 40;
        break;
    }
}

void WoodsyWinningsSlotGameClass::UnloadBonusGraphics() {
    for (Owned<ZandorSurface>* picture :
         {&hiveBackground, &bearLowerBody, &beehivePicture, &beehiveSelectPicture, &hiveDirections,
          &slobberPicture, &totalBoxPicture, &treePicture, &turnsLeftPicture, &bearBackground,
          &bearDirections, &infoBoxPicture, &clickToContinuePicture, &congratulationsPicture,
          &gameOverPicture})
        picture->reset();
    for (auto& side : heads)
        Free(side);
    Free(eyeBlinks);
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
    Free(bearBodies);
    Free(bushPictures);
    for (auto& kind : animalPictures)
        Free(kind);
    Free(sleepingHeads);
    for (auto& kind : wakeHeads)
        Free(kind);
    Free(zPictures);
    Free(buttonPictures);
    totalsFont.reset();
    signFont.reset();
}
