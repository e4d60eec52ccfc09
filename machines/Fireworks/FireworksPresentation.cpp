// The pictures, win animations and trigger animations of "Rovurozoz" on its reels, and its staged
// loading.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/Fireworks/Fireworks.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace Fireworks;
using namespace dashboard;

namespace {

// Timings and limits for the win effects below: the logo's frame time, the 67 ms step of the
// SkyDuke and bundle bursts, their last step 25, the 1340 ms colour blend of a cell, and the 600
// pixel height at which a rising seven or candle ball stops.
constexpr uint32_t LogoFrameMs = 12000;
constexpr uint32_t EffectStepMs = 67;
constexpr int32_t EffectLastFrame = 25;
constexpr uint32_t CellTintMs = 1340;
constexpr float RiseLimit = 600.0f;

// Formats one number into a printf pattern, so "Payglass\\Payglass%d.psd" with 2 gives
// "Payglass\\Payglass2.psd"; snprintf cuts a name longer than 159 characters short.
std::string Numbered(const char* pattern, int number) {
    char name[160];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

// A surface is created only when the slot is empty, then loaded, so a slot allocated by an earlier
// step is reused and a slot never allocated gets one here.
void LoadPicture(Owned<ZandorSurface>& slot, const std::string& path, bool alpha) {
    MakeIfEmpty(slot)->Load(path, alpha);
}

} // namespace

// ----- Loading -----

namespace {
using Machine = FireworksSlotGameClass;
// Each row pairs a loading-progress value with a step, and several rows may share a value (5 and
// 47). AnimationsStep and LoadContainersStep tell their calls apart by the progress value they
// receive, comparing it with 30 and 32, and with 80, so those rows must keep the values 30, 32, 35
// and 80, 85.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(1)},
    {5, &Machine::AllocateAnimationsStep},
    {10, &Machine::BasePicturesStep},
    {20, &Machine::SymbolsStep},
    {25, Plan::Paylines()},
    {30, &Machine::AnimationsStep},
    {32, &Machine::AnimationsStep},
    {35, &Machine::AnimationsStep},
    {40, &Machine::OverheadExplosionsStep},
    {42, &Machine::SmallSideExplosionsStep},
    {45, &Machine::SideExplosionsStep},
    {47, &Machine::BundleRocketStep},
    {47, Plan::Logo(LogoPattern, 1, false, LogoFrameMs)},
    {50, Plan::Nothing()},
    {55, &Machine::LoadSkyStep},
    {60, &Machine::LoadPlungersStep},
    {65, &Machine::LoadBlastOffStep},
    {70, &Machine::LoadRecipeStep},
    {75, &Machine::LoadGaugeLevelsStep},
    {80, &Machine::LoadContainersStep},
    {85, &Machine::LoadContainersStep},
    {90, &Machine::LoadNotesStep},
    {95, Plan::Nothing()},
};
} // namespace

// The animations by their symbols, and the empty candle-ball and bundle-rocket pictures.
void FireworksSlotGameClass::AllocateAnimationsStep(int32_t) {
    // Frames are only allocated here and filled by AnimationsStep at 30 to 35; a file whose symbol
    // has no animation index lands on the wild animation through AnimationOf.
    for (const AnimationFile& file : AnimationFiles)
        AnimationOf(file.symbol).AllocateFrames(file.frames);
    // The candle-ball picture and the bundle-rocket frames get empty surfaces now; AnimationsStep
    // and BundleRocketStep later fill them through LoadPicture, which reuses these surfaces.
    MakeIfEmpty(candleBallsPicture);
    for (Owned<ZandorSurface>& frame : bundleRocketFrames)
        MakeIfEmpty(frame);
}

// The reel plate, the pay-table pages and the overlays, by their whole paths.
void FireworksSlotGameClass::BasePicturesStep(int32_t) {
    // These members are dereferenced without MakeIfEmpty, so each must already exist when this
    // step runs at 10.
    const std::string gfx = GfxFolder;
    reelPlatePicture->Load(gfx + "ReelPlateBDK.psd", false);
    // File numbers start at 1: page 0 loads Payglass1.psd, page 1 Payglass2.psd.
    for (int32_t page = 0; page < payTablePageCount; ++page)
        payTablePages[page]->Load(gfx + Numbered("Payglass\\Payglass%d.psd", page + 1), false);
    // Both overlays load the same file into separate surfaces.
    lineBetOverlayLeft->Load(gfx + "LineBetOverlay.psd", true);
    lineBetOverlayRight->Load(gfx + "LineBetOverlay.psd", true);
}

void FireworksSlotGameClass::SymbolsStep(int32_t) {
    // The symbol surfaces are also dereferenced directly, so each of the SymbolCount surfaces must
    // exist before this step at 20; SymbolFiles gives one file name per symbol.
    for (int32_t symbol = 0; symbol < SymbolCount; ++symbol)
        symbolPictures[symbol]->Load(std::string(SymbolsFolder) + SymbolFiles[symbol], true);
}

// Steps 30, 32 and 35 each bring their animations; the candle balls come with the last.
void FireworksSlotGameClass::AnimationsStep(int32_t progress) {
    // Progress 30 selects row 0 of AnimationSteps, 32 row 1, and any other value row 2, which is
    // the call at 35.
    const int step = progress == 30 ? 0 : progress == 32 ? 1 : 2;
    if (step == 2) LoadPicture(candleBallsPicture, std::string(AnimationsFolder) + CandleBallsFile, true);
    for (int index : AnimationSteps[step]) {
        // Negative entries are skipped, so rows of AnimationSteps can list different numbers of
        // files.
        if (index < 0) continue;
        const AnimationFile& file = AnimationFiles[index];
        const std::string pattern = std::string(AnimationsFolder) + file.pattern;
        FrameAnimation& animation = AnimationOf(file.symbol);
        // Frames are numbered from file.firstNumber, shown for file.frameMs each, and played in
        // the order of file.sequence's file.sequenceLength entries.
        animation.LoadFrames(pattern.c_str(), file.firstNumber, true, file.frameMs, file.sequenceLength,
                             file.sequence, false);
        // Only the seven gets a two-row sequence table; RestartAnimations selects row 0 and
        // DrawWinningSymbols switches to row 1 while the seven rises.
        if (file.symbol == BigSeven) animation.SetSequenceTable(2, SevenTableColumns, &SevenTable[0][0]);
    }
}

void FireworksSlotGameClass::OverheadExplosionsStep(int32_t) {
    // File numbers start at 0; for each frame every burst size is loaded, into
    // overheadExplosionFrames[size][frame].
    const std::string lowerGfx = LowerGfxFolder;
    for (int frame = 0; frame < OverheadFrames; ++frame)
        for (int size = 0; size < BurstSizes; ++size)
            LoadPicture(overheadExplosionFrames[size][frame],
                        lowerGfx + Numbered(OverheadPatterns[size], frame), true);
}

void FireworksSlotGameClass::SmallSideExplosionsStep(int32_t) {
    // Only side sizes 0 and 1 load here, SmallSideFrames each; size 2 has its own step at 45 with
    // SideFrames frames.
    const std::string lowerGfx = LowerGfxFolder;
    for (int frame = 0; frame < SmallSideFrames; ++frame)
        for (int size = 0; size < 2; ++size)
            LoadPicture(sideExplosionFrames[size][frame], lowerGfx + Numbered(SidePatterns[size], frame),
                        true);
}

void FireworksSlotGameClass::SideExplosionsStep(int32_t) {
    const std::string lowerGfx = LowerGfxFolder;
    for (int frame = 0; frame < SideFrames; ++frame)
        LoadPicture(sideExplosionFrames[2][frame], lowerGfx + Numbered(SidePatterns[2], frame), true);
}

void FireworksSlotGameClass::BundleRocketStep(int32_t) {
    // Frames numbered from 0, drawn by DrawWinningSymbols over a bursting bundle.
    for (int frame = 0; frame < BundleRocketFrames; ++frame)
        LoadPicture(bundleRocketFrames[frame],
                    std::string(AnimationsFolder) + Numbered(BundleRocketPattern, frame), true);
}

// The base game's plan up to 50, the two bonuses' after.
void FireworksSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void FireworksSlotGameClass::LoadSkyStep(int32_t) {
    const std::string bonus1 = Bonus1Folder;
    // Both fonts are created if needed before loading; UnloadBonusGraphics resets them, so the
    // next load makes new ones.
    MakeIfEmpty(bonusNumberFont)->LoadFnt(BonusNumberFontPath);
    MakeIfEmpty(recipeNumberFont)->LoadFnt(RecipeNumberFontPath);
    LoadPicture(skyPicture, bonus1 + "BGSky.psd", false);
    LoadPicture(starsPicture, bonus1 + "SkyStars.psd", false);
    LoadPicture(rearHillPicture, bonus1 + "RearHill.psd", true);
    LoadPicture(foregroundPicture, bonus1 + "Foreground.psd", true);
    LoadPicture(statsBarPicture, bonus1 + "StatsBar.psd", false);
    LoadPicture(awardPlungerPicture, bonus1 + "AwardPlunger.psd", true);
    LoadPicture(instructionsPicture, bonus1 + "InstructionsScroll.psd", true);
    // NumberFiles gives two files per plunger kind, stored at grey index 0 and 1.
    for (int kind = 0; kind < PlungerCount; ++kind)
        for (int grey = 0; grey < 2; ++grey)
            LoadPicture(numberPictures[kind][grey], bonus1 + NumberFiles[kind][grey], true);
}

void FireworksSlotGameClass::LoadPlungersStep(int32_t) {
    const std::string bonus1 = Bonus1Folder;
    // Each plunger has two pictures, loaded without alpha; each plunger's rocket then loads with
    // alpha.
    for (int plunger = 0; plunger < PlungerCount; ++plunger)
        for (int picture = 0; picture < 2; ++picture)
            LoadPicture(plungerPictures[plunger][picture], bonus1 + PlungerFiles[plunger][picture], false);
    for (int rocket = 0; rocket < PlungerCount; ++rocket)
        LoadPicture(rocketPictures[rocket], bonus1 + RocketFiles[rocket], true);
}

void FireworksSlotGameClass::LoadBlastOffStep(int32_t) {
    // Unlike the other bonus pictures, the blast-off frames come from the base graphics folder,
    // numbered from 0.
    for (int frame = 0; frame < BlastOffFrames; ++frame)
        LoadPicture(blastOffFrames[frame], std::string(GfxFolder) + Numbered(BlastOffPattern, frame), true);
}

void FireworksSlotGameClass::LoadRecipeStep(int32_t) {
    const std::string bonus2 = Bonus2Folder;
    // The map is replaced by a fresh 800 by 600 one before loading, so no pixels of an earlier
    // load remain; ContainerAt reads container numbers from its green channel when the map is
    // complete.
    containerMap = Bitmap24PixelInfo{800, 600};
    containerMap.Load(ContainerMapPath);
    LoadPicture(recipeForegroundPicture, bonus2 + "FourGroundBonus2.psd", true);
    LoadPicture(recipeInstructionsPicture, bonus2 + "InstuctScroll.psd", true);
    LoadPicture(recipeCardPicture, bonus2 + "RecipeScroll.psd", true);
    LoadPicture(awardsCardPicture, bonus2 + "AwardsScroll.psd", true);
    LoadPicture(gaugePicture, bonus2 + "RocketGauge\\RocketGauge.psd", true);
}

void FireworksSlotGameClass::LoadGaugeLevelsStep(int32_t) {
    const std::string bonus2 = Bonus2Folder;
    // One pattern per ingredient, numbered by level from 0; DrawRecipeBonus picks
    // gaugeLevelPictures[ingredient][level] by the gauge's units.
    for (int level = 0; level < GaugeLevels; ++level)
        for (int ingredient = 0; ingredient < 3; ++ingredient)
            LoadPicture(gaugeLevelPictures[ingredient][level],
                        bonus2 + Numbered(GaugeLevelPatterns[ingredient], level), true);
}

// The containers in two steps, at 80 and 85.
void FireworksSlotGameClass::LoadContainersStep(int32_t progress) {
    const std::string bonus2 = Bonus2Folder;
    // Progress 80 loads containers 0 up to FirstContainerStep and any other value
    // FirstContainerStep up to ContainerCount, so the two calls cover each container once.
    const int first = progress == 80 ? 0 : FirstContainerStep;
    const int last = progress == 80 ? FirstContainerStep : ContainerCount;
    for (int container = first; container < last; ++container) {
        // Slot 0 holds the highlight drawn under the mouse, slot 1 the opened picture.
        LoadPicture(containerPictures[container][0], bonus2 + Containers[container].highlight, true);
        LoadPicture(containerPictures[container][1], bonus2 + Containers[container].opened, true);
    }
}

void FireworksSlotGameClass::LoadNotesStep(int32_t) {
    const std::string bonus1 = Bonus1Folder;
    const std::string bonus2 = Bonus2Folder;
    // The notes, plunger states and cards come from the second bonus's folder, the recipe rocket
    // from the first's.
    LoadPicture(chooseNotePicture, bonus2 + "ChooseNote.psd", true);
    for (int ingredient = 0; ingredient < 3; ++ingredient)
        LoadPicture(ingredientNotes[ingredient], bonus2 + IngredientNoteFiles[ingredient], true);
    LoadPicture(plungerOnPicture, bonus2 + "PlundgerON.psd", false);
    LoadPicture(plungerOverPicture, bonus2 + "PlundgerMO.psd", false);
    LoadPicture(plungerPressedPicture, bonus2 + "PlundgerMC.psd", false);
    LoadPicture(keepOverPicture, bonus2 + "KeepMO.psd", false);
    LoadPicture(tradeOverPicture, bonus2 + "TradeMO.psd", false);
    LoadPicture(tradeCardPicture, bonus2 + "TradeScroll.psd", true);
    LoadPicture(worthCardPicture, bonus2 + "WorthScroll.psd", true);
    LoadPicture(recipeRocketPicture, bonus1 + "SkinyRocketBonus.psd", true);
}

void FireworksSlotGameClass::UnloadBonusGraphics() {
    // Frees the fonts and each picture that LoadSkyStep through LoadNotesStep loaded; LoadPicture
    // creates them again on the next load.
    bonusNumberFont.reset();
    recipeNumberFont.reset();
    for (Owned<ZandorSurface>* picture : {&skyPicture,
                                          &starsPicture,
                                          &statsBarPicture,
                                          &rearHillPicture,
                                          &foregroundPicture,
                                          &awardPlungerPicture,
                                          &instructionsPicture,
                                          &recipeForegroundPicture,
                                          &recipeInstructionsPicture,
                                          &recipeCardPicture,
                                          &awardsCardPicture,
                                          &gaugePicture,
                                          &chooseNotePicture,
                                          &plungerOnPicture,
                                          &plungerOverPicture,
                                          &plungerPressedPicture,
                                          &keepOverPicture,
                                          &tradeOverPicture,
                                          &tradeCardPicture,
                                          &worthCardPicture,
                                          &recipeRocketPicture})
        picture->reset();
    for (auto& pair : numberPictures)
        for (Owned<ZandorSurface>& picture : pair)
            picture.reset();
    for (auto& pair : plungerPictures)
        for (Owned<ZandorSurface>& picture : pair)
            picture.reset();
    for (Owned<ZandorSurface>& picture : rocketPictures)
        picture.reset();
    for (Owned<ZandorSurface>& picture : blastOffFrames)
        picture.reset();
    for (auto& levels : gaugeLevelPictures)
        for (Owned<ZandorSurface>& picture : levels)
            picture.reset();
    for (auto& pair : containerPictures)
        for (Owned<ZandorSurface>& picture : pair)
            picture.reset();
    for (Owned<ZandorSurface>& picture : ingredientNotes)
        picture.reset();
}

void FireworksSlotGameClass::UnloadGraphics() {
    // UnloadPlannedGraphics runs first; the bonus pictures and the candle-ball, bundle-rocket and
    // explosion surfaces made by this class's own steps follow.
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
    candleBallsPicture.reset();
    for (Owned<ZandorSurface>& frame : bundleRocketFrames)
        frame.reset();
    for (auto& size : overheadExplosionFrames)
        for (Owned<ZandorSurface>& frame : size)
            frame.reset();
    for (auto& size : sideExplosionFrames)
        for (Owned<ZandorSurface>& frame : size)
            frame.reset();
}

// ----- Reels and win animations -----

FrameAnimation& FireworksSlotGameClass::AnimationOf(int32_t symbol) {
    // A negative index from AnimationIndex falls back to the wild animation rather than indexing
    // symbolAnimations with it.
    const int index = AnimationIndex(symbol);
    return symbolAnimations[index >= 0 ? index : WildAnimation];
}

void FireworksSlotGameClass::DrawReel(int32_t reel) {
    // The rule passes the two bonus-trigger symbols to DrawReelWithoutAnimatedWinCells along with
    // the reel.
    static constexpr int32_t TriggerSymbols[] = {BigStickBonus, PartyPop};
    AnimatedCellsRule rule;
    rule.triggerSymbols = TriggerSymbols;
    DrawReelWithoutAnimatedWinCells(reel, rule);
}

void FireworksSlotGameClass::DrawBonusTrigger() {
    // Both trigger animations advance on every call, whichever bonus is pending, but only win
    // cells showing the symbol that matches bonusKind are drawn, each at its own offset from the
    // cell.
    AnimationOf(BigStickBonus).Update();
    AnimationOf(PartyPop).Update();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const int32_t symbol = reelWindow[reel][row];
            const Point cell = cellPositions[reel * RowCount + row];
            if (symbol == BigStickBonus && bonusKind == Plunger)
                AnimationOf(symbol).DrawCurrentFrame(cell.x - 58, cell.y - 52);
            else if (symbol == PartyPop && bonusKind == Recipe)
                AnimationOf(symbol).DrawCurrentFrame(cell.x - 39, cell.y - 69);
        }
}

void FireworksSlotGameClass::ResetWinEffects() {
    // All four win effects go idle with their clocks at now; the seven rises at 400 pixels per
    // second, and the candle balls at 500 starting from 38.
    const uint32_t now = timeGetTime();
    sevenRising = 0;
    sevenRiseOffset = 0.0f;
    sevenRiseSpeed = 400.0f;
    sevenRiseStart = now;
    skyDukeBursting = 0;
    skyDukeBurstFrame = 0;
    skyDukeBurstTime = now;
    candleBallsRising = 0;
    candleBallsY = 38.0f;
    candleBallsSpeed = 500.0f;
    candleBallsStart = now;
    bundleBursting = 0;
    bundleBurstFrame = 0;
    bundleBurstTime = now;
}

void FireworksSlotGameClass::RestartAnimations() {
    // Win sounds stop before the animations restart; the seven goes back to sequence row 0 so it
    // does not begin in its rising row.
    for (Owned<ZandorSample>& sample : winSymbolSamples)
        if (sample) sample->Stop();
    for (FrameAnimation& animation : symbolAnimations)
        animation.Restart();
    AnimationOf(BigSeven).SetTableRow(0);
    ResetWinEffects();
}

void FireworksSlotGameClass::ChooseCellEffectColours(int32_t reel, int32_t row) {
    // Cells outside the reel window are ignored. Masking with 7 gives 0 to 7, so BurstPalette
    // needs at least eight entries; the two colours may be the same, and the blend starts now.
    if (reel < 0 || reel >= ReelCount || row < 0 || row >= RowCount) return;
    CellEffect& effect = cellEffects[reel * RowCount + row];
    effect.startTime = timeGetTime();
    effect.colour1 = BurstPalette[RandomUInt32() & 7];
    effect.colour2 = BurstPalette[RandomUInt32() & 7];
}

void FireworksSlotGameClass::ChooseEffectColoursOf(int32_t symbol) {
    // Only win cells showing this symbol get new colours, so each cell's burst blends from its own
    // pair.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == symbol) ChooseCellEffectColours(reel, row);
}

void FireworksSlotGameClass::DrawTinted(ZandorSurface* picture, int32_t x, int32_t y, uint32_t colour1,
                                        uint32_t colour2, int32_t progress) {
    if (!picture) return;
    // Blends one 8-bit channel linearly: progress 0 gives colour1 and 256 gives colour2. With from
    // 40, to 200 and progress 128, 40 + 160 * 128 / 256 = 120.
    const auto channel = [&](int shift) {
        const int32_t from = static_cast<int32_t>((colour1 >> shift) & 0xFF);
        const int32_t to = static_cast<int32_t>((colour2 >> shift) & 0xFF);
        return static_cast<uint8_t>(from + (to - from) * progress / 256);
    };
    // The fill keeps the alpha mask: the picture takes the colour in its own shape.
    picture->Fill(channel(16), channel(8), channel(0));
    picture->Draw(x, y);
}

void FireworksSlotGameClass::DrawCellTinted(ZandorSurface* picture, int32_t cell, int32_t x, int32_t y) {
    const CellEffect& effect = cellEffects[cell];
    // Unsigned subtraction gives the right elapsed time across a wrap of the millisecond clock,
    // and the product is taken in 64 bits so since * 256 cannot overflow.
    const uint32_t since = timeGetTime() - effect.startTime;
    const int32_t progress =
        static_cast<int32_t>(std::min<uint64_t>(256, uint64_t{since} * 256 / CellTintMs));
    DrawTinted(picture, x, y, effect.colour1, effect.colour2, progress);
}

void FireworksSlotGameClass::DrawWinningSymbols() {
    const uint32_t now = timeGetTime();

    // Four animations start an effect at one of their frames: each effect's state advances first,
    // then the remaining animations update, then the win cells draw.
    FrameAnimation& seven = AnimationOf(BigSeven);
    // At frame 15 the seven switches to sequence row 1 and starts rising; the check needs
    // sevenRising clear, so it fires once per rise.
    if (!sevenRising && seven.GetPosition() == 15) {
        seven.SetTableRow(1);
        sevenRising = 1;
        sevenRiseStart = now;
    }
    if (sevenRising) {
        // At 400 pixels per second the offset reaches 600 after 1.5 s; then the seven returns to
        // its cell, restarts and goes back to row 0.
        const float offset = sevenRiseSpeed * static_cast<float>(now - sevenRiseStart) / 1000.0f;
        if (static_cast<int32_t>(offset) < RiseLimit) {
            sevenRiseOffset = offset;
        } else {
            sevenRiseOffset = 0.0f;
            sevenRising = 0;
            seven.Restart();
            seven.SetTableRow(0);
        }
    }

    FrameAnimation& skyDuke = AnimationOf(SkyDuke);
    // Frame 15 of SkyDuke starts an overhead burst and gives its cells new colours.
    if (!skyDukeBursting && skyDuke.GetPosition() == 15) {
        skyDukeBursting = 1;
        skyDukeBurstFrame = 0;
        skyDukeBurstTime = now;
        ChooseEffectColoursOf(SkyDuke);
    }
    // While bursting, SkyDuke is not updated and holds its frame; the burst steps after more than
    // 67 ms each and ends when the step passes 25, after 26 steps or over 1.7 s, when Step is
    // called once on the animation.
    if (!skyDukeBursting) {
        skyDuke.Update();
    } else if (now - skyDukeBurstTime > EffectStepMs) {
        skyDukeBurstTime = now;
        if (++skyDukeBurstFrame > EffectLastFrame) {
            skyDukeBursting = 0;
            skyDuke.Step();
        }
    }

    FrameAnimation& candle = AnimationOf(RomanCandle);
    // At frame 4 the candle launches its balls from 38 at 500 pixels per second; they pass 600
    // after 1.2 s.
    if (!candleBallsRising && candle.GetPosition() == 4) {
        candleBallsRising = 1;
        candleBallsY = 38.0f;
        candleBallsSpeed = 500.0f;
        candleBallsStart = now;
        ChooseEffectColoursOf(RomanCandle);
    }
    if (candleBallsRising) {
        const float y = candleBallsSpeed * static_cast<float>(now - candleBallsStart) / 1000.0f;
        if (static_cast<int32_t>(y) < RiseLimit)
            candleBallsY = y;
        else
            candleBallsRising = 0;
    }
    // The candle holds its last shot until the balls are gone.
    if (!(candleBallsRising && candle.GetPosition() == 10)) candle.Update();

    FrameAnimation& bundle = AnimationOf(Bundle);
    // At frame 9 the bundle launches its rocket; the burst steps like SkyDuke's and, when it ends,
    // restarts the bundle from its first frame.
    if (!bundleBursting && bundle.GetPosition() == 9) {
        bundleBursting = 1;
        bundleBurstFrame = 0;
        bundleBurstTime = now;
        ChooseEffectColoursOf(Bundle);
    }
    if (bundleBursting && now - bundleBurstTime > EffectStepMs) {
        bundleBurstTime = now;
        if (++bundleBurstFrame > EffectLastFrame) {
            bundleBursting = 0;
            bundle.Restart();
        }
    }
    // The bundle waits at its last frame while its rocket bursts.
    if (!(bundleBursting && bundle.GetPosition() == 11)) bundle.Update();

    // The seven and the animations without an effect of their own advance here, after the checks
    // above have read the seven's frame.
    for (int32_t symbol :
         {BigSeven, BlackDogs, BuzzBomb, CherryBomb, PartyPop, Sparklers, Wheel, BigStickBonus})
        AnimationOf(symbol).Update();

    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const int32_t symbol = reelWindow[reel][row];
            // Cells are numbered reel by reel: with RowCount rows, reel 2 row 1 is 2 * RowCount +
            // 1, the index into cellPositions and cellEffects.
            const int32_t index = reel * RowCount + row;
            const Point cell = cellPositions[index];
            switch (symbol) {
            case BigSeven:
                // The seven draws raised by its current rise offset.
                seven.DrawCurrentFrame(cell.x, cell.y - static_cast<int32_t>(sevenRiseOffset));
                break;
            case Bundle:
                bundle.DrawCurrentFrame(cell.x, cell.y);
                // Burst steps beyond the loaded frames draw nothing; frames 0 to 3 draw as they
                // are, later ones tinted with the cell's colours.
                if (bundleBursting && bundleBurstFrame < BundleRocketFrames) {
                    ZandorSurface* frame = bundleRocketFrames[bundleBurstFrame];
                    if (bundleBurstFrame >= 4)
                        DrawCellTinted(frame, index, cell.x - 384, cell.y - 299);
                    else if (frame)
                        frame->Draw(cell.x - 384, cell.y - 299);
                }
                break;
            case SkyDuke:
                skyDuke.DrawCurrentFrame(cell.x, cell.y - 50);
                // The SkyDuke burst uses the size-1 overhead explosion while its step is below
                // OverheadFrames.
                if (skyDukeBursting && skyDukeBurstFrame < OverheadFrames)
                    DrawCellTinted(overheadExplosionFrames[1][skyDukeBurstFrame], index, cell.x - 37,
                                   cell.y - 50);
                break;
            case RomanCandle:
                candle.DrawCurrentFrame(cell.x, cell.y);
                // The balls draw beside the candle's cell, raised by candleBallsY.
                if (candleBallsRising)
                    DrawCellTinted(candleBallsPicture, index, cell.x + 25,
                                   cell.y - static_cast<int32_t>(candleBallsY));
                break;
            case BigStickBonus:
                AnimationOf(symbol).DrawCurrentFrame(cell.x - 58, cell.y - 52);
                break;
            case PartyPop:
                AnimationOf(symbol).DrawCurrentFrame(cell.x - 39, cell.y - 72);
                break;
            case BuzzBomb:
            case CherryBomb:
            case Sparklers:
            case Wheel:
            case BlackDogs:
                AnimationOf(symbol).DrawCurrentFrame(cell.x, cell.y);
                break;
            default:
                // 11 has no animation.
                break;
            }
        }
}

void FireworksSlotGameClass::DrawBonusGameWin() {
    // The boxes are renewed on every call; during ShowWins they surround the symbol of the bonus
    // that was triggered.
    RenewBonusWinBoxes();
    if (spinState == SpinState::ShowWins)
        DrawWinBoxesOnSymbol(bonusKind == Plunger ? BigStickBonus : PartyPop);
    if (spinState == SpinState::FeaturePending) {
        // FeaturePending shows only the activation message; ShowWins shows the bonus line's pay,
        // and the total paid once lastWin is at least 1.
        DrawInBox(infoFontA, messageBox, "BONUS GAME ACTIVATED", CentreBoth);
    } else if (spinState == SpinState::ShowWins) {
        char amount[kFormatBufferSize];
        const std::string text =
            std::string("BONUS PAID: ") + FormatWithCommas(amount, lineWins[bonusLineIndex]);
        DrawInBox(infoFontA, messageBox, text.c_str(), CentreVertically);
        if (lastWin >= 1) DrawTotalPaid();
    }
}
