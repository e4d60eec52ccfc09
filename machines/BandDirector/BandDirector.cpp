/*
 * Builds the "Zozu Vadeduru" machine on FiveReelSlotGameClass by handing the engine this machine's
 * tables and choices. The constructor registers the game id and descriptor and lays out the bonus
 * once. InitGame, InitPayTable and InitReelStrips give the engine the line count, symbol roles,
 * pay table and one of two strip sets. Most other hooks forward to shared engine bodies with this
 * machine's symbols, reels and files. Loading runs as a table-driven plan whose later rows call
 * the band bonus's own steps, and each Unload frees both the planned and the bonus's resources,
 * which the destructor also calls.
 */
#include "machines/BandDirector/BandDirector.h"
#include "machines/BandDirector/BandDirectorTables.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

using namespace BandDirector;

namespace {

// Joins the machine's sound folder and a bare file name, so "BDReelStop.mp3" becomes SoundFolder
// followed by "BDReelStop.mp3".
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

} // namespace

BandDirectorSlotGameClass::BandDirectorSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    // The id 30 and the Descriptor from the tables header are what the engine receives for this
    // machine.
    InitMachine(MachineGameId, BandDirector::Descriptor);
    // The layout is constant: nothing of the engine's steps depends on it.
    InitBonusLayout();
}

BandDirectorSlotGameClass::~BandDirectorSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    BandDirectorSlotGameClass::UnloadSounds();
    // Both unloads are qualified calls; inside a destructor a virtual call resolves to this class
    // in any case, so the qualification only makes that explicit.
    BandDirectorSlotGameClass::UnloadGraphics();
}

const char* BandDirectorSlotGameClass::GetTitle() {
    return "Zozu Vadeduru";
}

int32_t BandDirectorSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    // Nine paylines take lineWins 0 to 8, the scatter's win goes to index 9 and the bonus's to
    // index 10, where CollectBonus writes the band total. The symbol roles match the ids the pay
    // table rows and strips use: 9 scatter, 10 bonus, 11 wild.
    lineCount = 9;
    scatterLineIndex = 9;
    bonusLineIndex = 10;
    payTablePageCount = 3;
    scatterSymbol = Cymbals;
    bonusSymbol = ZozuVadeduru;
    wildSymbol = SnareDrum;
    return lineCount;
}

int32_t BandDirectorSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    // Copying after the base's own setup makes this machine's table the last write.
    CopyPayTable(PayTable);
    return 0;
}

int32_t BandDirectorSlotGameClass::InitReelStrips() {
    // A nonzero balanceMode picks DreamWorldStrips, which put more Snare drum wilds (id 11) on
    // every reel: one on reel 1 of RealWorldStrips against four on reel 3 of the dream set, for
    // instance.
    const auto& strips = balanceMode != 0 ? DreamWorldStrips : RealWorldStrips;
    CopyReelStrips(strips);
    return 0;
}

void BandDirectorSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // Runs after the base reset, so the fresh session record carries this machine's id.
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

int32_t BandDirectorSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineWild11Bonus10(symbols, line);
}
void BandDirectorSlotGameClass::RecordBonusStatistics() {
    // Widening to 64 bits before the multiply keeps the credits-times-denomination product from
    // overflowing int32_t, e.g. 120000 credits at denomination 25 is 3000000.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusTotal} * denomination);
}
void BandDirectorSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    // Indices 0, 2 and 4 are reels 1, 3 and 5, the only reels whose strips hold Zozu Vadeduru.
    PlayTriggerSymbolAnticipation(reel, symbols, ZozuVadeduru, {0, 2, 4});
}
void BandDirectorSlotGameClass::PlayWinSound() {
    WinSoundOptions options;
    // With the minimum run of two for id 11, a single leading Snare drum does not pick the Snare
    // drum sound.
    options.minimumRuns = WinSoundMinimumRuns;
    PlayBestLineWinSound(WinSoundFiles, options);
}
void BandDirectorSlotGameClass::ChooseReelStops() {
    // Developer key: stop 3 shows Zozu Vadeduru on reels 1, 3 and 5 of both strip sets.
    ChooseReelStopsForcingReels135();
}

// The machine has no in-game bonus.
void BandDirectorSlotGameClass::StartInGameBonus() {}
void BandDirectorSlotGameClass::DrawInGameBonusTrigger() {}
void BandDirectorSlotGameClass::CheckInGameBonusTrigger() {}

void BandDirectorSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    // A null or zero-sized buffer is left untouched; otherwise snprintf truncates to size and
    // terminates. Index 1 selects the drum line and every other index the cash line.
    if (!buffer || size == 0) return;
    std::snprintf(buffer, size, "%s", marqueeIndex == 1 ? "DRUM UP SOME WINNINGS!" : "TUNE IN SOME CASH!");
}

// ----- Trigger -----

void BandDirectorSlotGameClass::CheckBonusTrigger() {
    // Zozu Vadeduru on reels 1, 3 and 5 starts the band bonus.
    CheckBonusTriggerOnReels135(ZozuVadeduru);
}

// ----- Sounds -----

void BandDirectorSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    // Each engine sample slot gets its file from the machine's sound folder; slots that are null
    // are skipped rather than created.
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "BDReelStop.mp3"},    {leverSample, "BDLeverPull.mp3"},
        {spinMusicSample, "BDStoryboard.mp3"}, {featureTriggerSample, "BDBandDirector.mp3"},
        {extraSample, "BDSnareDrum.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    char name[32];
    // The three anticipation samples are made if empty and opened as BDBonus1.mp3 to BDBonus3.mp3;
    // the 32-byte buffer holds these names with room to spare.
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "BDBonus%d.mp3", i + 1);
        MakeIfEmpty(anticipationSamples[i]);
        anticipationSamples[i]->OpenStream(SoundPath(name));
    }
    // Takes are only created here, not opened: ChooseLevel opens each picked slot's file once the
    // level is known.
    for (Owned<ZandorSample>& take : takes)
        MakeIfEmpty(take);
}

void BandDirectorSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    // Takes go with the sounds, so a later LoadSounds or StartBonusGame makes them anew.
    DeleteTakes();
}

void BandDirectorSlotGameClass::DeleteTakes() {
    for (Owned<ZandorSample>& take : takes)
        take.reset();
}

// ----- Graphics -----

namespace {
// Each row pairs a load progress value with an action; rows may share a value. The four
// LoadInstrumentsStep rows (50 to 65) and five LoadScoresStep rows (65 to 85) receive their own
// progress value and turn it into the slice of instruments they load. The symbol animations load
// in two halves, 0 to 4 at 30 and 5 to 9 at 35. Member-pointer rows name a surface, its file under
// the current folder and a flag; the Each row fills all thirteen grade pictures from GradeFiles.
constexpr LoadRow<BandDirectorSlotGameClass> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(1)},
    {5, Plan::AllocateAnimations(AnimationFiles)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlateBDK.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("LineBetOverlay.psd", "LineBetOverlay.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines()},
    {30, Plan::Animations(AnimationsFolder, AnimationFiles, 0, AnimationCount / 2)},
    {35, Plan::Animations(AnimationsFolder, AnimationFiles, AnimationCount / 2, AnimationCount / 2)},
    {40, Plan::Logo(LogoPattern, 1, false, 12000)},
    {45, Plan::Folder(BonusFolder)},
    {45, &BandDirectorSlotGameClass::LoadBonusFontsStep},
    {50, &BandDirectorSlotGameClass::pickBackground, "background.psd", false},
    {50, &BandDirectorSlotGameClass::LoadInstrumentsStep},
    {55, &BandDirectorSlotGameClass::LoadInstrumentsStep},
    {60, &BandDirectorSlotGameClass::LoadInstrumentsStep},
    {65, &BandDirectorSlotGameClass::LoadInstrumentsStep},
    {65, &BandDirectorSlotGameClass::LoadScoresStep},
    {70, &BandDirectorSlotGameClass::LoadScoresStep},
    {75, &BandDirectorSlotGameClass::LoadScoresStep},
    {80, &BandDirectorSlotGameClass::LoadScoresStep},
    {85, &BandDirectorSlotGameClass::LoadScoresStep},
    {90, &BandDirectorSlotGameClass::performanceBackground, "backgroundgreen.psd", false},
    {90, &BandDirectorSlotGameClass::scoreSheet, "scoresheet.psd", false},
    {90, &BandDirectorSlotGameClass::levelBackground, "background2.psd", false},
    LoadRow<BandDirectorSlotGameClass>::Each<&BandDirectorSlotGameClass::gradePictures>(90, GradeFiles, true),
    {90, &BandDirectorSlotGameClass::plusSign, "plussign.psd", true},
    {90, &BandDirectorSlotGameClass::scroller, "alphascroller.psd", true},
    {90, &BandDirectorSlotGameClass::totalAwardTitle, "TotalAward.psd", true},
    {90, &BandDirectorSlotGameClass::donePicture, "done.psd", true},
    {90, &BandDirectorSlotGameClass::LoadLevelsStep},
};
} // namespace

// The base game's plan up to 45, the band bonus's after.
void BandDirectorSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void BandDirectorSlotGameClass::UnloadGraphics() {
    // The plan's own rows are freed first, then what the bonus steps made outside the plan.
    UnloadPlannedGraphics();
    FreeBonusGraphics();
}

// ----- Drawing -----

FrameAnimation* BandDirectorSlotGameClass::AnimationOf(int32_t symbol) {
    // The lookup goes by the symbol field of AnimationFiles, so a symbol with no row there, Clefs
    // for one, yields null.
    return AnimationShowing(AnimationFiles, symbolAnimations, symbol);
}

void BandDirectorSlotGameClass::DrawWinningSymbols() {
    // Every animation advances once per frame before drawing, so cells showing the same symbol
    // share one frame.
    for (FrameAnimation& animation : symbolAnimations)
        animation.Update();
    DrawWinCellAnimations([this](int32_t symbol) { return AnimationOf(symbol); });
}

void BandDirectorSlotGameClass::DrawBonusTrigger() {
    // Zozu Vadeduru has a row in AnimationFiles, so this lookup does not return null. The
    // animation advances once and its current frame is drawn at each winning cell showing the
    // symbol.
    FrameAnimation* animation = AnimationOf(ZozuVadeduru);
    animation->Update();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == ZozuVadeduru) {
                // cellPositions runs reel by reel: reel 2, row 1 is entry 2 x RowCount + 1.
                const Point cell = cellPositions[reel * RowCount + row];
                animation->DrawCurrentFrame(cell.x, cell.y);
            }
}

void BandDirectorSlotGameClass::RestartAnimations() {
    // Every symbol animation goes back to its start, so the next win shows them from the first
    // frame.
    for (FrameAnimation& animation : symbolAnimations)
        animation.Restart();
}
