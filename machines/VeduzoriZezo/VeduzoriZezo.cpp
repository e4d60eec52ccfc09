/*
 * Runs the base game of a twenty-line five-reel machine. InitGame sets the pseudo-line indices and
 * symbol roles, and the pay table and reel strips are copied from this machine's tables. After
 * ChooseReelStops picks the stops, with optional forced targets, CheckInGameBonusTrigger raises
 * the three fruit counters from reel 1 and CheckBonusTrigger looks for three bonus apples on reels
 * 2 to 4. Both checks do nothing unless totalBet equals FeatureBet, and both mark winCells for the
 * drawing hooks to read. The counters and chosenFruit are shared with the bonus, which takes its
 * size from the counters and resets them when it ends.
 */
#include "machines/VeduzoriZezo/VeduzoriZezo.h"
#include "machines/VeduzoriZezo/VeduzoriZezoTables.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/FiveReelDashboardHelpers.h"
#include "engine/FiveReelStatistics.h"
#include "media/FontClass.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

using namespace VeduzoriZezo;
using namespace dashboard;

namespace {

constexpr RgbColour White{255, 255, 255};
// A win box's corner sits this many pixels left of and above its cell's corner, and WinBoxCorner
// subtracts both.
constexpr int WinBoxShiftX = 3;
constexpr int WinBoxShiftY = 11;

// Joins folder and file name with nothing between them, so SoundFolder has to carry its own
// trailing separator.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

std::string WithCommas(int64_t value) {
    char text[kFormatBufferSize];
    return FormatWithCommas(text, value);
}

} // namespace

VeduzoriZezoSlotGameClass::VeduzoriZezoSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, VeduzoriZezo::Descriptor);
    // The plate hot spots are constant: nothing of the engine's steps depends on them.
    InitPlateLayout();
}

// The qualified calls name this class's own unloads. Beyond the standard ones, they free
// counterSample, bonusMusic, the bonus fonts and the spin-count and multiplier pictures.
VeduzoriZezoSlotGameClass::~VeduzoriZezoSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    VeduzoriZezoSlotGameClass::UnloadSounds();
    VeduzoriZezoSlotGameClass::UnloadGraphics();
}

const char* VeduzoriZezoSlotGameClass::GetTitle() {
    return "Veduzori Zezo";
}

// The base InitGame runs first and these assignments follow it. The three pseudo-lines for the
// scatter, the bonus and the counters sit just after the 20 paylines, at 20, 21 and 22.
int32_t VeduzoriZezoSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 20;
    scatterLineIndex = 20;
    bonusLineIndex = 21;
    inGameBonusLineIndex = 22;
    payTablePageCount = 4;
    scatterSymbol = Scatter;
    bonusSymbol = BonusApple;
    inGameBonusSymbol = AppleCounter;
    wildSymbol = Wild;
    appleCount = strawberryCount = watermelonCount = 1;
    chosenFruit = -1;
    return lineCount;
}

int32_t VeduzoriZezoSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t VeduzoriZezoSlotGameClass::InitReelStrips() {
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void VeduzoriZezoSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

int32_t VeduzoriZezoSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineRun(symbols, line, LineRule);
}
void VeduzoriZezoSlotGameClass::DrawReel(int32_t reel) {
    DrawReelWithoutWinningSymbols(reel);
}
void VeduzoriZezoSlotGameClass::RecordBonusStatistics() {
    // bonusWin is widened to 64 bits before it is multiplied by the denomination, so the product
    // is not computed in 32-bit arithmetic.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusWin} * denomination);
}
void VeduzoriZezoSlotGameClass::PlayWinSound() {
    WinSoundOptions options;
    options.playExtraSample = false;
    PlayBestLineWinSound(WinSoundFiles, options);
}

// The bonus is an in-game bonus: there is no bonus game in the engine's sense.
void VeduzoriZezoSlotGameClass::StartBonusGame() {}

void VeduzoriZezoSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    // A null buffer or a zero size writes nothing. Indices outside 0 to 3 copy an empty string,
    // and snprintf truncates any text longer than size - 1.
    if (!buffer || size == 0) return;
    const char* text = marqueeIndex >= 0 && marqueeIndex < 4 ? MarqueeTexts[marqueeIndex] : "";
    std::snprintf(buffer, size, "%s", text);
}

// ----- Counters, trigger and forced stops -----

void VeduzoriZezoSlotGameClass::CheckInGameBonusTrigger() {
    // At any other bet the counters, winCells and lineWins are left exactly as they are.
    if (totalBet != FeatureBet) return;
    struct Counter {
        int32_t symbol;
        int32_t* count;
        int32_t cap;
        int32_t cells;
    };
    Counter counters[3] = {
        {AppleCounter, &appleCount, MaxAppleCount, 0},
        {StrawberryCounter, &strawberryCount, MaxStrawberryCount, 0},
        {WatermelonCounter, &watermelonCount, MaxWatermelonCount, 0},
    };
    // Only reel 1's column is scanned. With the apple count at 14 and two apple counters in view,
    // the first raises it to the cap of 15, the second leaves it there, both cells are marked, and
    // cells becomes 2.
    for (int32_t row = 0; row < RowCount; ++row)
        for (Counter& counter : counters)
            if (reelWindow[0][row] == counter.symbol) {
                if (*counter.count < counter.cap) ++*counter.count;
                // Marked also at the cap, so that the player sees the counter is full.
                winCells[0][row] = 1;
                ++counter.cells;
            }
    // The pseudo-line only tells the win display to show the counter; it carries no credits.
    for (const Counter& counter : counters)
        if (counter.cells > 0) {
            // Only the first kind with cells, in apple, strawberry, watermelon order, writes its
            // cell count here. DrawInGameBonusWin prints this number after INCREASED.
            lineWins[inGameBonusLineIndex] = counter.cells;
            break;
        }
}

void VeduzoriZezoSlotGameClass::CheckBonusTrigger() {
    if (totalBet != FeatureBet) return;
    int32_t apples = 0;
    // Apples anywhere in the window of reels 2 to 4 add up: two on reel 2 and one on reel 4 give 3
    // and trigger, as do three on a single reel.
    for (int32_t reel = 1; reel <= 3; ++reel)
        apples += static_cast<int32_t>(
            std::count(std::begin(reelWindow[reel]), std::end(reelWindow[reel]), BonusApple));
    if (apples < 3) return;
    inGameBonusTriggered = 1;
    // chosenFruit goes back to -1, so no plate counts as picked until the bonus's pick state sets
    // one.
    chosenFruit = -1;
    for (int32_t reel = 1; reel <= 3; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == BonusApple) winCells[reel][row] = 1;
}

void VeduzoriZezoSlotGameClass::ChooseReelStops() {
    // The base stops are chosen first. A forced outcome then overwrites only the reels it names
    // and leaves the others as drawn.
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    // Developer keys: 1 the bonus apples on reels 2 to 4, 2 to 4 a counter on reel 1, in both strip sets.
    switch (forcedOutcome) {
    case 0:
        stopTargets[1] = 3;
        stopTargets[2] = 3;
        stopTargets[3] = 21;
        break;
    case 1:
        stopTargets[0] = 9;
        break;
    case 2:
        stopTargets[0] = 54;
        break;
    case 3:
        stopTargets[0] = 48;
        break;
    default:
        break;
    }
    // Both flags are cleared whatever the outcome was. A force therefore lasts one spin, and an
    // outcome outside 0 to 3 is used up without effect.
    forcedOutcome = 0;
    forceFeature = 0;
}

// ----- Sounds -----

void VeduzoriZezoSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "FFReelStop.mp3"},
        {leverSample, "FFLeverPull.mp3"},
        {spinMusicSample, "FFStoryboard.mp3"},
        {featureTriggerSample, "FFBonus.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    // bonusMusic is created when empty before its stream opens. StartInGameBonus loops it and
    // EndFruitPlateBonus stops it.
    MakeIfEmpty(bonusMusic)->OpenStream(SoundPath("FFInGameBonusMusic.mp3"));
    // The bonus apples' sounds as reels 2, 3 and 4 stop.
    char name[32];
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "FFBonusTrig%d.mp3", i + 1);
        MakeIfEmpty(anticipationSamples[i])->OpenStream(SoundPath(name));
    }
    // Opened on the counter's own sound each time one shows.
    MakeIfEmpty(counterSample);
}

void VeduzoriZezoSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    counterSample.reset();
    bonusMusic.reset();
}

void VeduzoriZezoSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    // Reel 1's counter sounds at any bet; the apple wins over the strawberry over the watermelon.
    if (reel == 0 && symbols && counterSample) {
        for (int32_t kind = 0; kind < 3; ++kind)
            if (std::find(symbols, symbols + RowCount, AppleCounter + kind) != symbols + RowCount) {
                // The sample is stopped before it is reopened on the new file, so a counter sound
                // still playing from an earlier stop is cut off.
                counterSample->Stop();
                counterSample->OpenStream(SoundPath(CounterSoundFiles[kind]));
                PlayOnceIfAudible(counterSample, EffectsVolumePercent());
                break;
            }
    }
    PlayTriggerSymbolAnticipation(reel, symbols, BonusApple, {1, 2, 3});
}

// ----- Graphics -----

namespace {
using Machine = VeduzoriZezoSlotGameClass;
// The rows are listed so that MakeBonusPicturesStep at 55 comes before the rows that load into
// bonusPlatePicture, platePictures, whiteOutBox, watchForBanner and bonusReelPictures. It also
// comes before LoadSpinAndMultiplierPicturesStep, which calls through the spin-count and
// multiplier pictures without checking them.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(1)},
    {5, Plan::AllocateAnimations(AnimationFiles)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlateBDK.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::Folder(SlotGamesFolder)},
    {10, Plan::LineBetOverlays("TwentyLineBetOverlayL.psd", "TwentyLineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, true)},
    {25, Plan::Paylines()},
    // Symbols 9, 1, 2, 4 and 5, then 3, 10, 6, 7 and 8 (animation = symbol - 1).
    {30, Plan::Animations(AnimationsFolder, AnimationFiles, 8, 1)},
    {30, Plan::Animations(AnimationsFolder, AnimationFiles, 0, 2)},
    {30, Plan::Animations(AnimationsFolder, AnimationFiles, 3, 2)},
    {35, Plan::Animations(AnimationsFolder, AnimationFiles, 2, 1)},
    {35, Plan::Animations(AnimationsFolder, AnimationFiles, 9, 1)},
    {35, Plan::Animations(AnimationsFolder, AnimationFiles, 5, 3)},
    {40, Plan::Logo(LogoPattern, 1, false, 12000)},
    // The bonus.
    {55, &Machine::MakeBonusPicturesStep},
    {60, Plan::Folder(BonusFolder)},
    {60, &Machine::LoadBonusFontsStep},
    {60, &Machine::bonusPlatePicture, BonusPlateFile, true},
    LoadRow<Machine>::Each<&Machine::platePictures>(60, PlateFiles, true),
    {80, Plan::Folder(BonusFolder)},
    {80, &Machine::whiteOutBox, WhiteOutBoxFile, true},
    {80, &Machine::watchForBanner, WatchForFile, true},
    {80, &Machine::LoadSpinAndMultiplierPicturesStep},
    {90, Plan::Folder(BonusReelFolder)},
    LoadRow<Machine>::Each<&Machine::bonusReelPictures>(90, BonusReelFiles, true),
};
} // namespace

void VeduzoriZezoSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {fruitAnimations});
}

void VeduzoriZezoSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
}

// ----- Drawing -----

void VeduzoriZezoSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(fruitAnimations);
}

void VeduzoriZezoSlotGameClass::DrawWinningSymbols() {
    for (FrameAnimation& animation : fruitAnimations)
        animation.Update();
    DrawWinCellAnimations(fruitAnimations);
    // The counters have no animation: their still pictures stand in the cells the reels leave out.
    for (int32_t row = 0; row < RowCount; ++row) {
        const int32_t symbol = reelWindow[0][row];
        // Only marked cells of reel 1 holding symbols 11 to 13 get a still picture.
        // cellPositions[row] is reel 1's cell because reel 0 adds no offset to the flat index.
        if (!winCells[0][row] || symbol < AppleCounter || symbol > WatermelonCounter) continue;
        const Point cell = cellPositions[row];
        if (ZandorSurface* picture = SymbolPicture(symbol)) picture->Draw(cell.x, cell.y);
    }
}

void VeduzoriZezoSlotGameClass::DrawBonusTrigger() {
    DrawBonusSymbolAnimation(fruitAnimations[BonusApple - 1], BonusApple);
}
void VeduzoriZezoSlotGameClass::DrawInGameBonusTrigger() {
    DrawBonusSymbolAnimation(fruitAnimations[BonusApple - 1], BonusApple);
}

void VeduzoriZezoSlotGameClass::DrawLogo() {
    // During the bonus spins the picked plate takes the logo's place.
    if (IsInBonusState() && chosenFruit != -1 && spinState != RevealState) return;
    FiveReelSlotGameClass::DrawLogo();
    if (!dashboard::Shows(meterFont)) return;
    const int32_t counts[3] = {appleCount, strawberryCount, watermelonCount};
    for (int i = 0; i < 3; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", counts[i]);
        meterFont->DrawText(CounterCentres[i].x, CounterCentres[i].y, text, CentreBoth);
    }
}

void VeduzoriZezoSlotGameClass::RenewBonusBoxFrames() {
    // Frames reload only when shownLineChanged is set. StartBonusSpinReels sets it on each bonus
    // spin, and clearing it here keeps later frames from reloading.
    if (!shownLineChanged) return;
    LoadWinBoxPictures("BonusBoxAnim\\BonusBox%d.psd");
    Tint(infoFontA, White);
    shownLineChanged = 0;
}

void VeduzoriZezoSlotGameClass::DrawInGameBonusWin() {
    RenewBonusBoxFrames();
    if (spinState == SpinState::FeaturePending && inGameBonusTriggered) {
        DrawWinBoxesOnSymbol(BonusApple);
        DrawInBox(infoFontA, messageBox, "BONUS GAME ACTIVATED", CentreBoth);
        return;
    }
    int32_t lastCounter = 0;
    // lastCounter keeps the counter in the lowest marked row: an apple counter in row 0 and a
    // watermelon counter in row 2 produce the watermelon message.
    for (int32_t row = 0; row < RowCount; ++row) {
        const int32_t symbol = reelWindow[0][row];
        if (winCells[0][row] && symbol >= AppleCounter && symbol <= WatermelonCounter) lastCounter = symbol;
    }
    for (int32_t symbol : {AppleCounter, StrawberryCounter, WatermelonCounter})
        DrawWinBoxesOnSymbol(symbol);
    if (spinState != SpinState::ShowWins) return;
    struct Message {
        int32_t count;
        int32_t cap;
        const char* maxed;
        const char* increased;
    };
    const Message messages[3] = {
        {appleCount, MaxAppleCount, "APPLE COUNT MAXED", "APPLE COUNT INCREASED: "},
        {strawberryCount, MaxStrawberryCount, "STRAWBERRY COUNT MAXED", "STRAWBERRY COUNT INCREASED: "},
        {watermelonCount, MaxWatermelonCount, "WATERMELON COUNT MAXED", "WATERMELON COUNT INCREASED: "},
    };
    if (lastCounter != 0) {
        const Message& message = messages[lastCounter - AppleCounter];
        // A counter at its cap shows MAXED. Otherwise the text takes the number in the counters'
        // pseudo-line, so a single strawberry counter below 20 gives STRAWBERRY COUNT INCREASED:
        // 1.
        const std::string text = message.count == message.cap
                                     ? std::string(message.maxed)
                                     : message.increased + WithCommas(lineWins[inGameBonusLineIndex]);
        DrawInBox(infoFontA, messageBox, text.c_str(), CentreVertically);
    }
    if (lastWin >= 1) DrawTotalPaid();
}

// Shifted as the engine's win boxes are, for the bonus's matched cells.
Point VeduzoriZezoSlotGameClass::WinBoxCorner(int32_t reel, int32_t row) const {
    // cellPositions is a flat array holding RowCount cells per reel. With RowCount 3, for example,
    // reel index 2 and row 1 read entry 7.
    const Point cell = cellPositions[reel * RowCount + row];
    return Point{cell.x - WinBoxShiftX, cell.y - WinBoxShiftY};
}
