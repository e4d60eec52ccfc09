// Loading and freeing the machine's pictures, one batch per load step.
#include <cstdio>
#include <string>

#include "machines/TNT/TNT.h"
#include "media/Utilities.h"

using namespace TNT;

namespace {
void LoadNumbered(Owned<ZandorSurface>* pictures, int count, int first, const char* pattern, bool alpha) {
    char name[128];
    for (int i = 0; i < count; ++i) {
        std::snprintf(name, sizeof name, pattern, first + i);
        MakeIfEmpty(pictures[i])->LoadFromFolder(name, alpha);
    }
}
void LoadOne(Owned<ZandorSurface>& picture, const char* name, bool alpha) {
    MakeIfEmpty(picture)->LoadFromFolder(name, alpha);
}
} // namespace

void TNTSlotGameClass::LoadGraphics() {
    char name[128];
    BonusPictures& p = bonusPictures;
    switch (loadProgress) {
    case 0:
        LoadStandardSlotGraphics();
        loadProgress = 5;
        break;
    case 5:
        CreateMachineSlotPictures(SymbolCount);
        for (Owned<ZandorSurface>& picture : condemnedPictures)
            MakeIfEmpty(picture);
        logoAnimation.AllocateFrames(2);
        for (int i = 0; i < SymbolCount; ++i)
            symbolAnimations[i].AllocateFrames(AnimationFiles[i].frames);
        loadProgress = 10;
        break;
    case 10:
        SetGraphicsFolder(GfxFolder);
        reelPlatePicture->LoadFromFolder("SlotBack.psd", false);
        for (int32_t page = 0; page < payTablePageCount; ++page) {
            std::snprintf(name, sizeof name, "Payglass\\Payglass%d.psd", page + 1);
            payTablePages[page]->LoadFromFolder(name, false);
        }
        lineBetOverlayLeft->LoadFromFolder("LineBetOverlayL.psd", true);
        lineBetOverlayRight->LoadFromFolder("LineBetOverlayR.psd", true);
        loadProgress = 20;
        break;
    case 20:
        SetGraphicsFolder(SymbolsFolder);
        for (int32_t symbol = 0; symbol < SymbolCount; ++symbol) {
            symbolPictures[symbol]->LoadFromFolder(SymbolFiles[symbol], false);
            condemnedPictures[symbol]->LoadFromFolder(CondemnedFiles[symbol], false);
        }
        loadProgress = 25;
        break;
    case 25:
        LoadPaylineAndCursorPictures();
        loadProgress = 30;
        break;
    case 30:
    case 35:
    case 40: {
        const int first = (loadProgress - 30) / 5 * 4;
        for (int i = first; i < first + 4; ++i) {
            const AnimationFile& file = AnimationFiles[i];
            const std::string pattern = std::string(AnimationsFolder) + file.pattern;
            symbolAnimations[i].LoadFrames(pattern.c_str(), file.first, false, file.delayMs,
                                           file.sequenceLength, file.sequence, false);
        }
        if (loadProgress == 40) logoAnimation.LoadFrames(LogoPattern, 1, false, 12000, 0, nullptr, false);
        loadProgress += 5;
        break;
    }
    case 45:
        SetGraphicsFolder(GfxFolder);
        LoadNumbered(ballFrames, BallFrameCount, 1, BallFramePattern, true);
        for (int s = 0; s < 4; ++s)
            LoadNumbered(smashFrames[s], SmashFiles[s].frames, 0, SmashFiles[s].pattern, true);
        loadProgress = 50;
        break;
    case 50:
        SetGraphicsFolder(GfxFolder);
        for (int s = 4; s < 8; ++s)
            LoadNumbered(smashFrames[s], SmashFiles[s].frames, 0, SmashFiles[s].pattern, true);
        loadProgress = 55;
        break;
    case 55:
        MakeIfEmpty(p.canvas);
        loadProgress = 60;
        break;
    case 60:
        SetGraphicsFolder(BlueprintFolder);
        LoadOne(p.blueprintBackground, "BluePrintBackground.psd", false);
        LoadOne(p.bombDot, "BombDot.psd", true);
        LoadOne(p.correctDot, "CorrectDot.psd", true);
        LoadOne(p.incorrectDot, "IncorrectDot.psd", true);
        loadProgress = 65;
        break;
    case 65:
        SetGraphicsFolder(BlueprintFolder);
        LoadNumbered(p.regions, RegionCount, 1, "Region%d.psd", false);
        LoadOne(p.explosivesBombs, "ExplosivesBombs.psd", true);
        LoadOne(p.pass, "Pass.psd", false);
        LoadOne(p.fail, "Fail.psd", false);
        LoadOne(p.testCongrats, "TestCongrats.psd", false);
        LoadOne(p.testSorry, "TestSorry.psd", false);
        loadProgress = 70;
        break;
    case 70:
        SetGraphicsFolder(CityFolder);
        LoadOne(p.cityBackground, "TnTCityBackground.psd", false);
        LoadOne(p.fence, "Fence.psd", true);
        LoadOne(p.street, "Street.psd", true);
        LoadOne(p.controlPanel, "ControlPanel.psd", true);
        LoadOne(p.clouds, "Clouds.psd", true);
        LoadOne(p.cityInstructions, "CityInstructions.psd", false);
        LoadOne(p.cityCongrats, "CityCongrats.psd", false);
        loadProgress = 75;
        break;
    case 75:
        SetGraphicsFolder(CityFolder);
        LoadOne(p.detonate, "Detonate.psd", false);
        LoadOne(p.detonateBlink, "DetonateBlink.psd", false);
        LoadOne(p.bomb, "Bomb.psd", true);
        LoadOne(p.chargesPicture, "Charges.psd", true);
        loadProgress = 80;
        break;
    case 80:
        SetGraphicsFolder(CityFolder);
        LoadNumbered(p.buildings, BuildingCount, 1, "Building%d.psd", true);
        LoadNumbered(p.buildingsMouseOver, BuildingCount, 1, "Building%dMO.psd", true);
        LoadNumbered(p.windowGlows, BuildingCount, 1, "WindowGlow%d.psd", true);
        loadProgress = 85;
        break;
    case 85:
        SetGraphicsFolder(CityFolder);
        LoadNumbered(p.dust, DustFrames, 0, "CrumblingDustAnim\\CrumblingDust_%02d.psd", true);
        loadProgress = 90;
        break;
    case 90:
        SetGraphicsFolder(CityFolder);
        LoadNumbered(p.blasts, BlastFrames, 0, "BombBlastAnim\\Hit%05d.psd", true);
        loadProgress = 95;
        break;
    case 95:
        MakeIfEmpty(p.canvas)->Create(800, 600);
        SetGraphicsFolder(CityFolder);
        LoadNumbered(p.plungers, PlungerFrames, 1, "PlungerAnim\\Plunger%d.psd", true);
        LoadOne(p.plungerBlink, "PlungerAnim\\PlungerBlink.psd", true);
        LoadOne(p.plungerNoBlink, "PlungerAnim\\PlungerNoBlink.psd", true);
        loadProgress = 100;
        break;
    default:
        loadProgress = 100;
        break;
    }
}

void TNTSlotGameClass::UnloadGraphics() {
    UnloadStandardSlotGraphics();
    bonusPictures = BonusPictures{};
    for (Owned<ZandorSurface>& picture : condemnedPictures)
        picture.reset();
    for (Owned<ZandorSurface>& picture : ballFrames)
        picture.reset();
    for (auto& frames : smashFrames)
        for (Owned<ZandorSurface>& picture : frames)
            picture.reset();
    logoAnimation.Free();
    for (FrameAnimation& animation : symbolAnimations)
        animation.Free();
}
