/*
 * Implements the slot side of one five-reel machine on top of FiveReelSlotGameClass. It sets the
 * line indices and pay table, then builds reel strips by copying the base strips and applying
 * change lists. Those lists are picked by whether free spins are triggered or running and by
 * balanceMode. Lines and scatters are evaluated with the free-spin multiplier. Sounds load from
 * fixed folders, and graphics load through the LoadSteps plan, whose rows call this class's step
 * methods or fill its surface members. During wins, AdvanceHistoryBook drives the HistoryBook's
 * own picture frames on a separate clock, while the other winning symbols play their
 * FrameAnimation once.
 */
#include "machines/RariZoRezeruzAdurovivir/RariZoRezeruzAdurovivir.h"
#include "machines/RariZoRezeruzAdurovivir/RariZoRezeruzAdurovivirTables.h"

#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>

#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace RariZoRezeruzAdurovivir;

namespace {

// Joins SoundFolder and a bare file name with no separator between them, so the folder string has
// to supply any separator.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Opens a machine sample on a file, making it first when needed.
void OpenOwnStream(Owned<ZandorSample>& sample, const std::string& path) {
    // Because an existing sample object is reused, SelectReelStopSound can reopen reelStopSample
    // on a different file every spin without making a new one.
    MakeIfEmpty(sample)->OpenStream(path);
}

// Each change names its reel from 1 and its position from 0, so a change on reel 1 writes row 0 of
// strips. Changes are written in order, so when two lists touch the same cell the later one wins.
// InitReelStrips applies DreamWorldFreeSpinChanges after FreeSpinChanges, so the former's entries
// override.
void ApplyChanges(int32_t (&strips)[ReelCount][StripLength], std::span<const StripChange> changes) {
    for (const StripChange& change : changes)
        strips[change.reel - 1][change.position] = change.to;
}

// The line rule: the Wild (11) would stand in for every symbol but the Scatter and the Logo, a line of
// Scatters pays nothing. In free spins factor 0 scales both pays before they are weighed.
constexpr PaylineRule LineRule = StandardWildRule(11, SymbolsOf({9, 10}), SymbolsOf({9}));

} // namespace

// Sets the answer clock to AnswerSeconds before any quiz starts and clears the count-up loop
// flags. It also stamps historyBookTick, so the first AdvanceHistoryBook measures its 67 ms step
// from construction rather than from zero.
RariZoRezeruzAdurovivirSlotGameClass::RariZoRezeruzAdurovivirSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    answerTimer.Set(0, 0, AnswerSeconds);
    InitMachine(MachineGameId, RariZoRezeruzAdurovivir::Descriptor);
    countUpLoopPeriodMs = CountUpLoopPeriodMs;
    countUpLoopFadeMs = CountUpLoopFadeMs;
    countUpLoopRunning = 0;
    countUpLoopEnded = 0;
    countUpLoopFading = 0;
    historyBookTick = timeGetTime();
}

RariZoRezeruzAdurovivirSlotGameClass::~RariZoRezeruzAdurovivirSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    RariZoRezeruzAdurovivirSlotGameClass::UnloadSounds();
    RariZoRezeruzAdurovivirSlotGameClass::UnloadGraphics();
}

const char* RariZoRezeruzAdurovivirSlotGameClass::GetTitle() {
    return "Rudi Re Varided Remastered";
}

// The shared setup runs first and is then overridden: twenty lines, with the scatter, bonus,
// in-game bonus and free-spin indices taking 20 to 23 just past them. There are three pay-table
// pages, which LoadHelpScreensStep uses as its page count. The statement text is cleared and the
// multiplier reset to 1.
int32_t RariZoRezeruzAdurovivirSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 20;
    scatterLineIndex = 20;
    bonusLineIndex = 21;
    inGameBonusLineIndex = 22;
    freeSpinLineIndex = 23;
    payTablePageCount = 3;
    bonusSymbol = Logo;
    scatterSymbol = Scatter;
    statementText.clear();
    freeSpinMultiplier = 1;
    return lineCount;
}

// Runs the shared pay-table setup first, so this machine's PayTable is copied over it and its
// values are the ones that remain.
int32_t RariZoRezeruzAdurovivirSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t RariZoRezeruzAdurovivirSlotGameClass::InitReelStrips() {
    // The base strips are copied into a local array so the change lists never alter BaseStrips;
    // every call starts again from the unchanged table.
    int32_t strips[ReelCount][StripLength];
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            strips[reel][position] = BaseStrips[reel][position];
    // Four cases. Free spins, triggered or running, take FreeSpinChanges, plus
    // DreamWorldFreeSpinChanges when balanceMode is 1. Outside free spins, balanceMode 1 takes
    // DreamWorldBaseChanges. Otherwise the base strips are used as they are.
    const bool dreamWorld = balanceMode == 1;
    if (freeSpinsTriggered || freeSpinsRunning) {
        ApplyChanges(strips, FreeSpinChanges);
        if (dreamWorld) ApplyChanges(strips, DreamWorldFreeSpinChanges);
    } else if (dreamWorld) {
        ApplyChanges(strips, DreamWorldBaseChanges);
    }
    CopyReelStrips(strips);
    return 0;
}

void RariZoRezeruzAdurovivirSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void RariZoRezeruzAdurovivirSlotGameClass::CheckBonusTrigger() {
    CheckBonusTriggerAnywhere();
}
void RariZoRezeruzAdurovivirSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    PlayTriggerSymbolAnticipation(reel, symbols, Logo);
}

// The machine has no in-game bonus, and the quiz is counted through the free-spin round it awards.
void RariZoRezeruzAdurovivirSlotGameClass::RecordBonusStatistics() {
    EmptyFunction();
}

// A null buffer or zero size writes nothing. Index 1 picks the second marquee text and every other
// index the first, so no index reads past the two entries. snprintf cuts a long text to size - 1
// characters.
void RariZoRezeruzAdurovivirSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

// ----- Wins -----

int32_t RariZoRezeruzAdurovivirSlotGameClass::WinMultiplier() const {
    return freeSpinsRunning ? freeSpinMultiplier : 1;
}

// Outside free spins, the shared wild-11, bonus-10 evaluator is used unchanged. In free spins, the
// constexpr LineRule is copied so its factor 0 can be set to freeSpinMultiplier without touching
// the shared constant.
int32_t RariZoRezeruzAdurovivirSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    if (!freeSpinsRunning) return EvaluatePaylineWild11Bonus10(symbols, line);
    PaylineRule rule = LineRule;
    rule.factors[0] = {.factor = freeSpinMultiplier};
    return EvaluatePaylineRun(symbols, line, rule);
}

void RariZoRezeruzAdurovivirSlotGameClass::PayScatters() {
    // Scatter pays take the same multiplier as lines, so they are scaled only while free spins
    // run.
    PayScattersOfSymbol(Scatter, WinMultiplier());
}

// The shared choice runs first, and stops are overwritten only when forceFeature is set. Outcome 0
// puts ForcedStop on reel indices 0, 2 and 4 (reels 1, 3 and 5), outcome 1 on all five, and any
// other outcome keeps the random stops. Both flags are cleared afterwards, so a forced outcome
// lasts one spin.
void RariZoRezeruzAdurovivirSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    if (forcedOutcome == 0) {
        for (int32_t reel : {0, 2, 4})
            stopTargets[reel] = ForcedStop;
    } else if (forcedOutcome == 1) {
        for (int32_t& target : stopTargets)
            target = ForcedStop;
    }
    forcedOutcome = 0;
    forceFeature = 0;
}

// ----- Sounds -----

void RariZoRezeruzAdurovivirSlotGameClass::SelectReelStopSound() {
    char name[64];
    // RandomUInt32() % 5 + 1 picks a file from 1 to 5; a draw of 12 gives 12 % 5 + 1 = 3, so
    // FOFReelStop3.mp3 is opened.
    std::snprintf(name, sizeof name, "FOFReelStop%d.mp3", static_cast<int>(RandomUInt32() % 5 + 1));
    OpenOwnStream(reelStopSample, SoundPath(name));
}

void RariZoRezeruzAdurovivirSlotGameClass::StartFreeSpinMusic() {
    // freeSpinMusic stays null until LoadSounds makes it, so both music calls are guarded.
    if (freeSpinMusic) freeSpinMusic->Play(MusicVolumePercent());
}

void RariZoRezeruzAdurovivirSlotGameClass::StopFreeSpinMusic() {
    if (freeSpinMusic) freeSpinMusic->Stop();
}

void RariZoRezeruzAdurovivirSlotGameClass::UpdateSounds() {
    // The free-spin music is updated only while free spins run; the count-up loop is updated on
    // every call.
    if (freeSpinsRunning && freeSpinMusic) freeSpinMusic->Update();
    UpdateCountUpLoop();
}

void RariZoRezeruzAdurovivirSlotGameClass::LoadSounds() {
    // Shared sounds load first, then the machine opens its own files on the engine's sample
    // members. The reel-stop entry opens file 1 here, and SelectReelStopSound later reopens it on
    // a random one.
    LoadStandardSlotSounds();
    const std::pair<Owned<ZandorSample>*, const char*> engineFiles[] = {
        {&reelStopSample, "FOFReelStop1.mp3"},      {&leverSample, "FOFLeverPull.mp3"},
        {&spinMusicSample, "FOFStoryboard.mp3"},    {&featureTriggerSample, "FOFBonus.mp3"},
        {&countUpLoopSample, "FOFCounterLoop.wav"}, {&countUpStingerSample, "FOFStinger.wav"},
    };
    for (const auto& [sample, name] : engineFiles)
        OpenOwnStream(*sample, SoundPath(name));
    char name[64];
    // One anticipation sample per reel: reel index 0 opens FOFBonusTrig1.mp3, and so on up to
    // ReelCount.
    for (int32_t i = 0; i < ReelCount; ++i) {
        std::snprintf(name, sizeof name, "FOFBonusTrig%d.mp3", i + 1);
        OpenOwnStream(anticipationSamples[i], SoundPath(name));
    }
    // Quiz sounds come from BonusSoundFolder instead of SoundFolder. The two looping tracks are
    // loaded and given their relay points, and the other sounds are opened as streams.
    const std::string bonus = BonusSoundFolder;
    MakeIfEmpty(quizMusic)->Load(bonus + "FOFBonusMusic.mp3");
    quizMusic->SetRelayPoint(QuizMusicRelayMs);
    OpenOwnStream(questionAppearSample, bonus + "FOFQuestionAppear.mp3");
    OpenOwnStream(wrongSample, bonus + "FOFWrong.mp3");
    OpenOwnStream(rightSample, bonus + "FOFRight.mp3");
    MakeIfEmpty(freeSpinMusic)->Load(SoundPath("FOFSpinMusic.mp3"));
    freeSpinMusic->SetRelayPoint(FreeSpinMusicRelayMs);
}

void RariZoRezeruzAdurovivirSlotGameClass::UnloadSounds() {
    // After the shared unload, this resets only the music and quiz samples that this machine made
    // itself.
    UnloadStandardSlotSounds();
    quizMusic.reset();
    freeSpinMusic.reset();
    for (Owned<ZandorSample>* sample : {&questionAppearSample, &wrongSample, &rightSample})
        sample->reset();
}

// ----- Graphics -----

namespace {
using RariZo = RariZoRezeruzAdurovivirSlotGameClass;
// Each row pairs a progress value with a shared plan, a member step method, or a surface member
// with its file and a flag. The three LoadAnimationsStep rows at 30, 35 and 40 load different
// symbols because the step turns its progress value into a row of its table. Moving one of them to
// another value would change what it loads.
constexpr LoadRow<RariZo> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(3)},
    {5, &RariZo::AllocateAnimationsStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("BaseGame\\ReelPlate.psd")},
    {10, &RariZo::LoadHelpScreensStep},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines()},
    {30, &RariZo::LoadAnimationsStep},
    {35, &RariZo::LoadAnimationsStep},
    {40, &RariZo::LoadAnimationsStep},
    {45, &RariZo::LoadHistoryBookStep},
    {45, Plan::Logo(LogoPattern, 1, false, 12000)},
    {50, &RariZo::LoadQuizFontsStep},
    {55, Plan::Nothing()},
    {60, Plan::Folder(BonusFolder)},
    {60, &RariZo::quizBackground, "BonusBackground.psd", false},
    {60, &RariZo::redBulb, "RedBulb.psd", true},
    {60, &RariZo::greenBulb, "GreenBulb.psd", true},
    {60, &RariZo::yellowBulb, "YellowBulb.psd", true},
    {65, &RariZo::LoadLitBulbsStep},
    {70, &RariZo::LoadGrayBulbsStep},
    {75, &RariZo::cashOutButton, "CashOutButton.psd", true},
    {75, &RariZo::cashOutButtonOver, "CashOutButtonMO.psd", true},
    {75, &RariZo::cashOutButtonPressed, "CashOutButtonPressed.psd", true},
    {75, &RariZo::factOver, "FactMO.psd", true},
    {75, &RariZo::fictionOver, "FictionMO.psd", true},
    {75, &RariZo::introScreen, "IntroScreen.psd", true},
    {75, &RariZo::awardScreen, "AwardScreen.psd", true},
    {80, &RariZo::LoadQuizMoviesStep},
    {85, Plan::Nothing()},
    {90, Plan::Nothing()},
    {95, Plan::Nothing()},
};
} // namespace

// The base game's plan up to 50, the quiz's after.
void RariZoRezeruzAdurovivirSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

// Symbols 1 to 10 with a pattern animate; the history book's frames are pictures of their own.
void RariZoRezeruzAdurovivirSlotGameClass::AllocateAnimationsStep(int32_t) {
    // Only symbols with an AnimationPatterns entry get frames, which leaves the HistoryBook slot
    // empty. The history-book surfaces are made here, still empty, so LoadHistoryBookStep can load
    // into each one without a null check.
    for (int32_t symbol = 1; symbol <= 10; ++symbol)
        if (AnimationPatterns[symbol - 1]) symbolAnimations[symbol - 1].AllocateFrames(AnimationFrames);
    for (Owned<ZandorSurface>& frame : historyBookFrames)
        MakeIfEmpty(frame);
}

// The pay-table pages are the help screens; the line-bet overlays are the shared twenty-line ones.
void RariZoRezeruzAdurovivirSlotGameClass::LoadHelpScreensStep(int32_t) {
    // Pages run from 0 to payTablePageCount - 1, so the three pages set in InitGame load
    // Payglass1.psd to Payglass3.psd.
    for (int32_t page = 0; page < payTablePageCount; ++page) {
        char name[96];
        std::snprintf(name, sizeof name, "HelpScreens\\Payglass%d.psd", page + 1);
        payTablePages[page]->LoadFromFolder(name, false);
    }
    lineBetOverlayLeft->Load("..\\Gfx\\SlotGames\\TwentyLineBetOverlayL.psd", true);
    lineBetOverlayRight->Load("..\\Gfx\\SlotGames\\TwentyLineBetOverlayR.psd", true);
}

// The animations of one step from 30, by symbol.
void RariZoRezeruzAdurovivirSlotGameClass::LoadAnimationsStep(int32_t progress) {
    // Rows are chosen by (progress - 30) / 5: progress 30 gives row 0 (Scatter, Logo), 35 gives
    // row 1 and 40 gives row 2. Zeros pad the shorter rows and are skipped. HistoryBook is in no
    // row because its frames load separately.
    static constexpr int32_t StepSymbols[3][4] = {
        {Scatter, Logo, 0, 0}, {Ace, King, Cash, False}, {Globe, TFScale, True, 0}};
    for (int32_t symbol : StepSymbols[(progress - 30) / 5]) {
        if (symbol == 0) continue;
        // The full pattern is AnimationsFolder plus the entry at symbol - 1, the same index the
        // animation array uses.
        const std::string pattern = std::string(AnimationsFolder) + AnimationPatterns[symbol - 1];
        symbolAnimations[symbol - 1].LoadFrames(pattern.c_str(), 0, false, AnimationFrameMs, 0, nullptr,
                                                false);
    }
}

void RariZoRezeruzAdurovivirSlotGameClass::LoadHistoryBookStep(int32_t) {
    for (int32_t frame = 0; frame < AnimationFrames; ++frame) {
        char name[96];
        // HistoryBookPattern is a format that takes the 0-based frame number, and AnimationFrames
        // names are loaded in all.
        std::snprintf(name, sizeof name, HistoryBookPattern, frame);
        historyBookFrames[frame]->Load(std::string(AnimationsFolder) + name, false);
    }
}

void RariZoRezeruzAdurovivirSlotGameClass::UnloadGraphics() {
    // Planned graphics go first, then what the quiz steps made, then the history-book surfaces
    // that AllocateAnimationsStep made outside the plan's rows.
    UnloadPlannedGraphics();
    FreeQuizGraphics();
    for (Owned<ZandorSurface>& frame : historyBookFrames)
        frame.reset();
}

// ----- Drawing -----

void RariZoRezeruzAdurovivirSlotGameClass::AdvanceHistoryBook() {
    // Times are compared by unsigned subtraction, so elapsed time stays right across a wrap of
    // timeGetTime. A pause ends after more than 500 ms and restarts the step clock. Otherwise the
    // counter moves at most once per call, and only after more than 67 ms.
    const uint32_t now = timeGetTime();
    if (historyBookPaused) {
        if (now - historyBookTick > 500) {
            historyBookPaused = 0;
            historyBookTick = now;
        }
        return;
    }
    if (now - historyBookTick <= 67) return;
    // Pictures 6, 8 and 11 are held a while; from 19 on the last picture stays until the count wraps.
    if (historyBookCounter == 5 || historyBookCounter == 7 || historyBookCounter == 10) historyBookPaused = 1;
    if (++historyBookCounter > 40) {
        historyBookCounter = 0;
        historyBookPaused = 0;
    }
    historyBookTick = now;
}

// Only winning cells holding symbols 1 to 10 are drawn, so the Wild (11) and empty cells are
// skipped, since no animation slot exists for them.
void RariZoRezeruzAdurovivirSlotGameClass::DrawWinningSymbols() {
    // The win animations play once and stay on their last frame.
    for (FrameAnimation& animation : symbolAnimations)
        if (animation.GetPosition() + 1 < animation.GetFrameCount()) animation.Update();
    AdvanceHistoryBook();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            if (!winCells[reel][row] || symbol < 1 || symbol > 10) continue;
            // Cell positions are stored flat, reel by reel: with RowCount rows, reel 2 row 1 is
            // entry 2 * RowCount + 1.
            const Point cell = cellPositions[reel * RowCount + row];
            if (symbol == HistoryBook) {
                // The HistoryBook draws the picture chosen by AdvanceHistoryBook's counter instead
                // of a FrameAnimation, and a surface that was never made is skipped.
                if (ZandorSurface* picture = historyBookFrames[HistoryBookPicture()].get())
                    picture->Draw(cell.x, cell.y);
            } else {
                symbolAnimations[symbol - 1].DrawCurrentFrame(cell.x, cell.y);
            }
        }
}

void RariZoRezeruzAdurovivirSlotGameClass::DrawBonusTrigger() {
    DrawBonusSymbolAnimation(symbolAnimations[Logo - 1], Logo);
}

// The history-book counter, pause and clock are reset together, so the sequence restarts at
// picture 0 with a full 67 ms step.
void RariZoRezeruzAdurovivirSlotGameClass::RestartAnimations() {
    historyBookCounter = 0;
    historyBookPaused = 0;
    historyBookTick = timeGetTime();
    RestartAllSymbolAnimations(symbolAnimations);
}
