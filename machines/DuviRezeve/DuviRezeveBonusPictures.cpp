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

void DuviRezeveSlotGameClass::LoadMazeFontStep(int32_t) {
    MakeIfEmpty(mazeFont)->LoadFnt(MazeFontFile);
    mazeFont->SetColor(0, 255, 0);
}

// Each cabin plain, then selected.
void DuviRezeveSlotGameClass::LoadCabinsStep(int32_t) {
    char name[128];
    for (int i = 0; i < 4; ++i) {
        std::snprintf(name, sizeof name, "LogCabin%d.psd", i + 1);
        LoadPicture(cabinPictures[i], name);
        std::snprintf(name, sizeof name, "LogCabin%dSelect.psd", i + 1);
        LoadPicture(cabinSelectPictures[i], name);
    }
}

void DuviRezeveSlotGameClass::LoadBabeDownStep(int32_t) {
    LoadFrames(babeDownPictures, 20, "BabeDown\\BabeDown.%02d.psd");
    LoadFrames(babeFallPictures, 20, "BabeFall\\BabeFall.%02d.psd");
}

void DuviRezeveSlotGameClass::LoadBabeRightStep(int32_t) {
    LoadFrames(babeRightPictures, 30, "BabeGoRight\\BabeGoRight.%02d.psd");
    LoadFrames(babeStartPictures, 10, "BabeStart\\BabeStart.%02d.psd");
}

void DuviRezeveSlotGameClass::LoadGeeseStep(int32_t) {
    LoadFrames(goosePictures[0], 4, "Goose\\GooseLeft.%02d.psd");
    LoadFrames(goosePictures[1], 4, "Goose\\GooseRight.%02d.psd");
    LoadFrames(hillPictures, MazeSize, "Hills\\Hill%d.psd");
    LoadFrames(paulMazePictures, 35, "PaulMazeBonus\\PaulMazeBonus.%02d.psd");
}

// Each butterfly's first wing left and right, then the second.
void DuviRezeveSlotGameClass::LoadButterfliesStep(int32_t) {
    char name[128];
    for (int wing = 0; wing < 2; ++wing) {
        std::snprintf(name, sizeof name, "Butterflies\\ButterflyLeft%d.psd", wing + 1);
        LoadPicture(butterflyPictures[0][wing], name);
        std::snprintf(name, sizeof name, "Butterflies\\ButterflyRight%d.psd", wing + 1);
        LoadPicture(butterflyPictures[1][wing], name);
    }
}

void DuviRezeveSlotGameClass::LoadPaulChoppingStep(int32_t) {
    LoadFrames(paulChoppingPictures, PaulChoppingFrames, "PaulChopping\\PaulChopping.%02d.psd");
}

// Each tree type plain, then selected.
void DuviRezeveSlotGameClass::LoadTreesStep(int32_t) {
    char name[128];
    for (int type = 0; type < TreeTypeCount; ++type) {
        std::snprintf(name, sizeof name, "Trees\\Tree%d\\Tree%d.psd", type + 1, type + 1);
        LoadPicture(treePictures[type], name);
        std::snprintf(name, sizeof name, "Trees\\Tree%d\\Tree%dSelect.psd", type + 1, type + 1);
        LoadPicture(treeSelectPictures[type], name);
    }
}

void DuviRezeveSlotGameClass::LoadStumpsStep(int32_t) {
    char name[128];
    for (int type = 0; type < TreeTypeCount; ++type) {
        std::snprintf(name, sizeof name, "Trees\\Tree%d\\Tree%dBottom.psd", type + 1, type + 1);
        LoadPicture(stumpPictures[type], name);
    }
}

// The crown of tree type 1 at 87, 2 at 89 and 3 at 90.
void DuviRezeveSlotGameClass::LoadCrownStep(int32_t progress) {
    const int type = progress == 87 ? 0 : progress - 88;
    LoadSeries(crownPictures[type], TreeCrownFrames, "Trees\\Tree%d\\Tree%dTop\\Tree%dTop.%02d.psd",
               type + 1);
}

// The gold tree of type 1 at 92, 2 at 94 and 3 at 95.
void DuviRezeveSlotGameClass::LoadGoldTreeStep(int32_t progress) {
    char name[128];
    const int type = progress == 92 ? 0 : progress == 94 ? 1 : 2;
    LoadSeries(goldTreePictures[type], GoldTreeFrames, "Trees\\Tree%d\\Tree%dGold\\Tree%dGOLD.%02d.psd",
               type + 1);
    std::snprintf(name, sizeof name, "Trees\\Tree%d\\Tree%dGOLDSelect.psd", type + 1, type + 1);
    LoadPicture(goldTreeSelectPictures[type], name);
}

void DuviRezeveSlotGameClass::LoadGoldStumpsStep(int32_t) {
    for (int type = 0; type < TreeTypeCount; ++type)
        LoadSeries(goldStumpPictures[type], GoldStumpFrames,
                   "Trees\\Tree%d\\Tree%dGoldBottom\\Tree%dGOLDbottom%02d.psd", type + 1);
}

// The gold crown of tree type 1 at 97, 2 at 98 and 3 at 99.
void DuviRezeveSlotGameClass::LoadGoldCrownStep(int32_t progress) {
    const int type = progress - 97;
    LoadSeries(goldCrownPictures[type], TreeCrownFrames,
               "Trees\\Tree%d\\Tree%dGoldTop\\Tree%dGOLDTop.%02d.psd", type + 1);
}

// What the bonus's own steps made; the plan's rows free the rest.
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
    free(cabinPictures);
    free(cabinSelectPictures);
    freeGrid(butterflyPictures);
    free(paulChoppingPictures);
    free(treePictures);
    free(treeSelectPictures);
    free(stumpPictures);
    freeGrid(crownPictures);
    freeGrid(goldTreePictures);
    free(goldTreeSelectPictures);
    freeGrid(goldStumpPictures);
    freeGrid(goldCrownPictures);
    free(babeDownPictures);
    free(babeFallPictures);
    free(babeRightPictures);
    free(babeStartPictures);
    freeGrid(goosePictures);
    free(hillPictures);
    free(paulMazePictures);
}
