// The pictures of the three bonus games, loaded with the machine in twenty late load steps.
#include <cstdio>
#include <string>

#include "machines/DuviRezeve/DuviRezeve.h"

using namespace DuviRezeve;

namespace {

// Loads one picture from the folder set by SetGraphicsFolder, making it first.
void LoadPicture(Owned<ZandorSurface>& picture, const char* name, bool hasAlpha = true) {
    MakeIfEmpty(picture)->LoadFromFolder(name, hasAlpha);
}

// Frames first to first + count - 1 of a numbered series whose pattern takes the frame number last,
// after up to three copies of a tree type.
void LoadSeries(Owned<ZandorSurface>* pictures, int count, const char* pattern, int type = 0) {
    char name[128];
    for (int frame = 0; frame < count; ++frame) {
        std::snprintf(name, sizeof name, pattern, type, type, type, frame);
        LoadPicture(pictures[frame], name);
    }
}

// The frame-only patterns go through the same formatter with the frame moved into place.
void LoadFrames(Owned<ZandorSurface>* pictures, int count, const char* pattern) {
    char name[128];
    for (int frame = 0; frame < count; ++frame) {
        std::snprintf(name, sizeof name, pattern, frame);
        LoadPicture(pictures[frame], name);
    }
}

} // namespace

void DuviRezeveSlotGameClass::LoadBonusGraphicsStep() {
    char name[128];
    switch (loadProgress) {
    case 40:
        // The pictures are made as each step loads them.
        loadProgress = 45;
        break;
    case 45:
        MakeIfEmpty(mazeFont)->LoadFnt(MazeFontFile);
        mazeFont->SetColor(0, 255, 0);
        SetGraphicsFolder(CabinFolder);
        LoadPicture(armPictures[0], "Arm1.psd");
        LoadPicture(armPictures[1], "Arm2.psd");
        for (int i = 0; i < 3; ++i) {
            std::snprintf(name, sizeof name, "Choose%dCabins.psd", i + 3);
            LoadPicture(chooseCabinsPictures[i], name);
        }
        for (int i = 0; i < 4; ++i) {
            std::snprintf(name, sizeof name, "LogCabin%d.psd", i + 1);
            LoadPicture(cabinPictures[i], name);
            std::snprintf(name, sizeof name, "LogCabin%dSelect.psd", i + 1);
            LoadPicture(cabinSelectPictures[i], name);
        }
        loadProgress = 50;
        break;
    case 50:
        SetGraphicsFolder(MazeFolder);
        LoadPicture(multiplierBoxPictures[0], "2XMultiplierBox.psd");
        LoadPicture(multiplierBoxPictures[1], "3XMultiplierBox.psd");
        LoadPicture(collectBoxPicture, "CollectBox.psd");
        LoadPicture(mazeCongratulationsPicture, "CongratulationsBox.psd");
        LoadPicture(multiplierWordPictures[0], "2XMultiplierWord.psd");
        LoadPicture(multiplierWordPictures[1], "3XMultiplierWord.psd");
        LoadPicture(bonusAmountWordingPicture, "BonusAmountWording.psd");
        LoadPicture(mazeDirectionsPicture, "Directions.psd");
        LoadPicture(totalBonusAmountBoxPicture, "TotalBonusAmountBox.psd");
        LoadPicture(endBoxMultiplierPicture, "EndBoxMultiplierBox.psd");
        LoadPicture(skyPicture, "Sky.psd");
        LoadPicture(rightArrowPicture, "Arrows\\RightArrow.psd");
        LoadPicture(rightArrowBlinkPicture, "Arrows\\RightArrowBlink.psd");
        LoadPicture(downArrowPicture, "Arrows\\DownArrow.psd");
        LoadPicture(downArrowBlinkPicture, "Arrows\\DownArrowBlink.psd");
        loadProgress = 55;
        break;
    case 55:
        SetGraphicsFolder(MazeFolder);
        LoadFrames(babeDownPictures, 20, "BabeDown\\BabeDown.%02d.psd");
        LoadFrames(babeFallPictures, 20, "BabeFall\\BabeFall.%02d.psd");
        loadProgress = 60;
        break;
    case 60:
        SetGraphicsFolder(MazeFolder);
        LoadFrames(babeRightPictures, 30, "BabeGoRight\\BabeGoRight.%02d.psd");
        LoadFrames(babeStartPictures, 10, "BabeStart\\BabeStart.%02d.psd");
        loadProgress = 65;
        break;
    case 65:
        SetGraphicsFolder(MazeFolder);
        LoadFrames(goosePictures[0], 4, "Goose\\GooseLeft.%02d.psd");
        LoadFrames(goosePictures[1], 4, "Goose\\GooseRight.%02d.psd");
        LoadFrames(hillPictures, MazeSize, "Hills\\Hill%d.psd");
        LoadFrames(paulMazePictures, 35, "PaulMazeBonus\\PaulMazeBonus.%02d.psd");
        LoadPicture(greyPictures[0], "Grey2X.psd");
        LoadPicture(greyPictures[1], "Grey3X.psd");
        LoadPicture(greyPictures[2], "GreyCanyon.psd");
        loadProgress = 70;
        break;
    case 70:
        SetGraphicsFolder(TreeChopFolder);
        LoadPicture(amountBoxPicture, "AmountBox.psd");
        LoadPicture(chooseATreePicture, "ChooseATree.psd");
        LoadPicture(treeCongratulationsPicture, "Congratulations.psd");
        LoadPicture(timesUpPicture, "TimesUp.psd");
        LoadPicture(treeDirectionsPicture, "Directions.psd");
        LoadPicture(timerBoxPicture, "TimerBox.psd");
        LoadPicture(forestPicture, "TreeChopBonusBackground.psd", false);
        loadProgress = 75;
        break;
    case 75:
        SetGraphicsFolder(TreeChopFolder);
        for (int wing = 0; wing < 2; ++wing) {
            std::snprintf(name, sizeof name, "Butterflies\\ButterflyLeft%d.psd", wing + 1);
            LoadPicture(butterflyPictures[0][wing], name);
            std::snprintf(name, sizeof name, "Butterflies\\ButterflyRight%d.psd", wing + 1);
            LoadPicture(butterflyPictures[1][wing], name);
        }
        loadProgress = 80;
        break;
    case 80:
        SetGraphicsFolder(TreeChopFolder);
        for (int i = 0; i < 6; ++i) {
            std::snprintf(name, sizeof name, "Chops\\Chop%d.psd", i + 1);
            LoadPicture(chopPictures[i], name);
        }
        LoadFrames(paulChoppingPictures, PaulChoppingFrames, "PaulChopping\\PaulChopping.%02d.psd");
        loadProgress = 85;
        break;
    case 85:
        SetGraphicsFolder(TreeChopFolder);
        for (int type = 0; type < TreeTypeCount; ++type) {
            std::snprintf(name, sizeof name, "Trees\\Tree%d\\Tree%d.psd", type + 1, type + 1);
            LoadPicture(treePictures[type], name);
            std::snprintf(name, sizeof name, "Trees\\Tree%d\\Tree%dSelect.psd", type + 1, type + 1);
            LoadPicture(treeSelectPictures[type], name);
        }
        loadProgress = 87;
        break;
    case 87:
        SetGraphicsFolder(TreeChopFolder);
        for (int type = 0; type < TreeTypeCount; ++type) {
            std::snprintf(name, sizeof name, "Trees\\Tree%d\\Tree%dBottom.psd", type + 1, type + 1);
            LoadPicture(stumpPictures[type], name);
        }
        LoadSeries(crownPictures[0], TreeCrownFrames, "Trees\\Tree%d\\Tree%dTop\\Tree%dTop.%02d.psd", 1);
        loadProgress = 89;
        break;
    case 89:
    case 90:
        SetGraphicsFolder(TreeChopFolder);
        LoadSeries(crownPictures[loadProgress - 88], TreeCrownFrames,
                   "Trees\\Tree%d\\Tree%dTop\\Tree%dTop.%02d.psd", loadProgress - 87);
        loadProgress = loadProgress == 89 ? 90 : 92;
        break;
    case 92:
    case 94:
    case 95: {
        const int type = loadProgress == 92 ? 0 : loadProgress == 94 ? 1 : 2;
        SetGraphicsFolder(TreeChopFolder);
        LoadSeries(goldTreePictures[type], GoldTreeFrames, "Trees\\Tree%d\\Tree%dGold\\Tree%dGOLD.%02d.psd",
                   type + 1);
        std::snprintf(name, sizeof name, "Trees\\Tree%d\\Tree%dGOLDSelect.psd", type + 1, type + 1);
        LoadPicture(goldTreeSelectPictures[type], name);
        loadProgress = loadProgress == 92 ? 94 : loadProgress == 94 ? 95 : 96;
        break;
    }
    case 96:
        SetGraphicsFolder(TreeChopFolder);
        for (int type = 0; type < TreeTypeCount; ++type)
            LoadSeries(goldStumpPictures[type], GoldStumpFrames,
                       "Trees\\Tree%d\\Tree%dGoldBottom\\Tree%dGOLDbottom%02d.psd", type + 1);
        loadProgress = 97;
        break;
    case 97:
    case 98:
    case 99: {
        const int type = loadProgress - 97;
        SetGraphicsFolder(TreeChopFolder);
        LoadSeries(goldCrownPictures[type], TreeCrownFrames,
                   "Trees\\Tree%d\\Tree%dGoldTop\\Tree%dGOLDTop.%02d.psd", type + 1);
        loadProgress = loadProgress == 99 ? 100 : loadProgress + 1;
        break;
    }
    default:
        loadProgress = 100;
        break;
    }
}

void DuviRezeveSlotGameClass::UnloadBonusGraphics() {
    mazeFont.reset();
    auto free = [](auto& pictures) {
        for (auto& picture : pictures)
            picture.reset();
    };
    auto freeGrid = [&free](auto& grid) {
        for (auto& row : grid)
            free(row);
    };
    free(armPictures);
    free(chooseCabinsPictures);
    free(cabinPictures);
    free(cabinSelectPictures);
    for (Owned<ZandorSurface>* picture :
         {&amountBoxPicture, &chooseATreePicture, &treeCongratulationsPicture, &timesUpPicture,
          &treeDirectionsPicture, &timerBoxPicture, &forestPicture, &collectBoxPicture,
          &mazeCongratulationsPicture, &bonusAmountWordingPicture, &mazeDirectionsPicture,
          &totalBonusAmountBoxPicture, &endBoxMultiplierPicture, &skyPicture, &rightArrowPicture,
          &rightArrowBlinkPicture, &downArrowPicture, &downArrowBlinkPicture})
        picture->reset();
    freeGrid(butterflyPictures);
    free(chopPictures);
    free(paulChoppingPictures);
    free(treePictures);
    free(treeSelectPictures);
    free(stumpPictures);
    freeGrid(crownPictures);
    freeGrid(goldTreePictures);
    free(goldTreeSelectPictures);
    freeGrid(goldStumpPictures);
    freeGrid(goldCrownPictures);
    free(multiplierBoxPictures);
    free(multiplierWordPictures);
    free(babeDownPictures);
    free(babeFallPictures);
    free(babeRightPictures);
    free(babeStartPictures);
    freeGrid(goosePictures);
    free(hillPictures);
    free(paulMazePictures);
    free(greyPictures);
}
