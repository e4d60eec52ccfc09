// Loading and freeing the machine's pictures, one batch per load step.
#include <cstdio>
#include <string>

#include "machines/TNT/TNT.h"
#include "media/Utilities.h"

using namespace TNT;

namespace {
// Fills pictures[0] to pictures[count-1] from names made by putting first + i into pattern, and
// makes each picture first if it is empty. For example, count 5, first 1 and "Region%d.psd" load
// Region1.psd to Region5.psd. snprintf cuts names at 127 characters, and pictures must hold at
// least count entries.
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

namespace {
using TNTMachine = TNTSlotGameClass;
// Rows are keyed by load progress from 0 to 95, and a Folder row comes right before the member
// steps that share its progress value. A step listed at several progress values branches on the
// value it receives, so each listing loads a different batch. For example, LoadWreckingBallStep
// loads its first half at 45 and its second half at 50.
constexpr LoadRow<TNTMachine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(2)},
    {5, Plan::AllocateAnimations(AnimationFiles)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("SlotBack.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("LineBetOverlayL.psd", "LineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, &TNTMachine::LoadSymbolsStep},
    {25, Plan::Paylines()},
    {30, Plan::Animations(AnimationsFolder, AnimationFiles, 0, 4)},
    {35, Plan::Animations(AnimationsFolder, AnimationFiles, 4, 4)},
    {40, Plan::Animations(AnimationsFolder, AnimationFiles, 8, 4)},
    {40, Plan::Logo(LogoPattern, 1, false, 12000)},
    {45, Plan::Folder(GfxFolder)},
    {45, &TNTMachine::LoadWreckingBallStep},
    {50, Plan::Folder(GfxFolder)},
    {50, &TNTMachine::LoadWreckingBallStep},
    {55, &TNTMachine::MakeCanvasStep},
    {60, Plan::Folder(BlueprintFolder)},
    {60, &TNTMachine::LoadBlueprintStep},
    {65, Plan::Folder(BlueprintFolder)},
    {65, &TNTMachine::LoadBlueprintStep},
    {70, Plan::Folder(CityFolder)},
    {70, &TNTMachine::LoadCityStep},
    {75, Plan::Folder(CityFolder)},
    {75, &TNTMachine::LoadCityStep},
    {80, Plan::Folder(CityFolder)},
    {80, &TNTMachine::LoadCityStep},
    {85, Plan::Folder(CityFolder)},
    {85, &TNTMachine::LoadCityStep},
    {90, Plan::Folder(CityFolder)},
    {90, &TNTMachine::LoadCityStep},
    {95, &TNTMachine::MakeCanvasStep},
    {95, Plan::Folder(CityFolder)},
    {95, &TNTMachine::LoadCityStep},
};
} // namespace

void TNTSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

// Each symbol, then its condemned picture.
void TNTSlotGameClass::LoadSymbolsStep(int32_t) {
    // The progress value is ignored here. Each symbolPictures entry is used without MakeIfEmpty,
    // so it must already exist when this step runs, while condemned pictures are made here if they
    // are empty.
    for (int32_t symbol = 0; symbol < SymbolCount; ++symbol) {
        symbolPictures[symbol]->LoadFromFolder(SymbolFiles[symbol], false);
        // Per CondemnedFiles, symbols 9 to 12 load their plain picture again as their condemned
        // picture.
        LoadOne(condemnedPictures[symbol], CondemnedFiles[symbol], false);
    }
}

// The ball and the first four smashes at 45, the other four at 50.
void TNTSlotGameClass::LoadWreckingBallStep(int32_t progress) {
    // The ball frames take numbers 1 to BallFrameCount, so the %02d pattern gives files 01 to 12.
    if (progress == 45) LoadNumbered(ballFrames, BallFrameCount, 1, BallFramePattern, true);
    // s covers smashes 0 to 3 at 45 and smashes 4 to 7 at any other value. Each smash loads
    // SmashFiles[s].frames pictures numbered from 00: 12 for the road block and 15 for each of the
    // others.
    for (int s = progress == 45 ? 0 : 4, last = s + 4; s < last; ++s)
        LoadNumbered(smashFrames[s], SmashFiles[s].frames, 0, SmashFiles[s].pattern, true);
}

// The city's canvas: made at 55, sized to the screen at 95.
void TNTSlotGameClass::MakeCanvasStep(int32_t progress) {
    // MakeIfEmpty keeps an existing canvas, so the call at 95 reuses the object made at 55 and
    // only then gives it its 800 by 600 surface.
    ZandorSurface* canvas = MakeIfEmpty(bonusPictures.canvas);
    if (progress == 95) canvas->Create(800, 600);
}

// The blueprint bonus: its board at 60, the regions and results at 65.
void TNTSlotGameClass::LoadBlueprintStep(int32_t progress) {
    BonusPictures& p = bonusPictures;
    // Any progress value other than 60 loads the second batch below.
    if (progress == 60) {
        LoadOne(p.blueprintBackground, "BluePrintBackground.psd", false);
        LoadOne(p.bombDot, "BombDot.psd", true);
        LoadOne(p.correctDot, "CorrectDot.psd", true);
        LoadOne(p.incorrectDot, "IncorrectDot.psd", true);
        return;
    }
    // Region1.psd to Region5.psd go to regions[0] to regions[4], since RegionCount is 5.
    LoadNumbered(p.regions, RegionCount, 1, "Region%d.psd", false);
    LoadOne(p.explosivesBombs, "ExplosivesBombs.psd", true);
    LoadOne(p.pass, "Pass.psd", false);
    LoadOne(p.fail, "Fail.psd", false);
    LoadOne(p.testCongrats, "TestCongrats.psd", false);
    LoadOne(p.testSorry, "TestSorry.psd", false);
}

// The city bonus, a part a step from 70 to 95.
void TNTSlotGameClass::LoadCityStep(int32_t progress) {
    BonusPictures& p = bonusPictures;
    switch (progress) {
    case 70:
        LoadOne(p.cityBackground, "TnTCityBackground.psd", false);
        LoadOne(p.fence, "Fence.psd", true);
        LoadOne(p.street, "Street.psd", true);
        LoadOne(p.controlPanel, "ControlPanel.psd", true);
        LoadOne(p.clouds, "Clouds.psd", true);
        LoadOne(p.cityInstructions, "CityInstructions.psd", false);
        LoadOne(p.cityCongrats, "CityCongrats.psd", false);
        break;
    case 75:
        LoadOne(p.detonate, "Detonate.psd", false);
        LoadOne(p.detonateBlink, "DetonateBlink.psd", false);
        LoadOne(p.bomb, "Bomb.psd", true);
        LoadOne(p.chargesPicture, "Charges.psd", true);
        break;
    case 80:
        LoadNumbered(p.buildings, BuildingCount, 1, "Building%d.psd", true);
        LoadNumbered(p.buildingsMouseOver, BuildingCount, 1, "Building%dMO.psd", true);
        LoadNumbered(p.windowGlows, BuildingCount, 1, "WindowGlow%d.psd", true);
        break;
    case 85:
        // Dust frames are numbered 00 to 30 (31 frames), and blast frames below are numbered 00000
        // to 00040 (41 frames).
        LoadNumbered(p.dust, DustFrames, 0, "CrumblingDustAnim\\CrumblingDust_%02d.psd", true);
        break;
    case 90:
        LoadNumbered(p.blasts, BlastFrames, 0, "BombBlastAnim\\Hit%05d.psd", true);
        break;
    // The default case covers 95, the last city row, and any value not listed above. It loads
    // plunger frames 1 to 5 and the two blink pictures.
    default:
        LoadNumbered(p.plungers, PlungerFrames, 1, "PlungerAnim\\Plunger%d.psd", true);
        LoadOne(p.plungerBlink, "PlungerAnim\\PlungerBlink.psd", true);
        LoadOne(p.plungerNoBlink, "PlungerAnim\\PlungerNoBlink.psd", true);
        break;
    }
}

void TNTSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    // Assigning a default-constructed BonusPictures replaces every bonus picture at once. The
    // arrays held outside it are reset one by one below.
    bonusPictures = BonusPictures{};
    for (Owned<ZandorSurface>& picture : condemnedPictures)
        picture.reset();
    for (Owned<ZandorSurface>& picture : ballFrames)
        picture.reset();
    for (auto& frames : smashFrames)
        for (Owned<ZandorSurface>& picture : frames)
            picture.reset();
}
