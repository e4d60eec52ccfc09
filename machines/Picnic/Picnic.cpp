/*
 * Machine-specific side of a five-reel, nine-line slot built on FiveReelSlotGameClass. InitGame,
 * InitPayTable and InitReelStrips load its configuration into state the base class shares. Each
 * spin, ChooseReelStops may replace random stops with a forced outcome. EvaluatePayline scores
 * every line, PayScatters decides whether three or more ants start the carrier feature, and
 * CheckBonusTrigger hands the bonus symbol to the engine's anywhere rule. Sounds and animations
 * come from fixed file lists. Graphics load through one ordered table of progress-stamped steps,
 * which UnloadGraphics later tears down.
 */
#include "machines/Picnic/Picnic.h"
#include "machines/Picnic/PicnicTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace Picnic;

namespace {

// Joins the machine's sound folder and a bare file name by plain concatenation, adding no
// separator.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Creates the owned sample only if the slot is empty, then opens the stream, so a second load
// reuses the same object.
void OpenOwnStream(Owned<ZandorSample>& sample, const std::string& path) {
    MakeIfEmpty(sample)->OpenStream(path);
}

// Only these three symbols count toward the any-fruit pay; a wild does not, so a wild breaks a
// fruit run.
bool IsFruit(int32_t symbol) {
    return symbol == PicnicSlotGameClass::Berry || symbol == PicnicSlotGameClass::Melon ||
           symbol == PicnicSlotGameClass::Orange;
}

// The wild 10 stands in for 2, 3, 4 and 7 only; a run of wilds alone pays through the symbol's own row,
// and a run of ants pays nothing on a line.
constexpr PaylineRule LineRule = [] {
    PaylineRule rule =
        StandardWildRule(PicnicSlotGameClass::Wild, SymbolsOf({1, 5, 6, 8, 9}), SymbolsOf({9}));
    rule.wildRunsPaidAsSymbol = SymbolsOf({PicnicSlotGameClass::Wild});
    return rule;
}();

} // namespace

// InitMachine gets the game id and descriptor before the overlay positions are set, so the base
// class is configured before any machine field is used.
PicnicSlotGameClass::PicnicSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, Picnic::Descriptor);
    SetLineBetOverlayPositions();
}

// CloseMachine runs first; the qualified calls then name this class's unloads directly instead of
// dispatching virtually.
PicnicSlotGameClass::~PicnicSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only for its statistics
    // loaded nothing. Both unloads are safe either way.
    PicnicSlotGameClass::UnloadSounds();
    PicnicSlotGameClass::UnloadGraphics();
}

const char* PicnicSlotGameClass::GetTitle() {
    return "Zadari Zirad";
}

void PicnicSlotGameClass::SetLineBetOverlayPositions() {
    // Screen pixel positions of the left and right line-bet overlays.
    lineBetOverlayLeftPos = {47, 6};
    lineBetOverlayRightPos = {721, 6};
}

// The base defaults are set first and then overridden. Indices 9, 10 and 11 sit just past the nine
// paylines (0 to 8), so lineWins holds separate slots for the scatter, bonus and in-game bonus
// wins. The ant is both the scatter symbol and the in-game bonus symbol. The return value is the
// line count.
int32_t PicnicSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 9;
    scatterLineIndex = 9;
    bonusLineIndex = 10;
    inGameBonusLineIndex = 11;
    payTablePageCount = 3;
    bonusSymbol = Bonus;
    inGameBonusSymbol = Scatter;
    scatterSymbol = Scatter;
    wildSymbol = Wild;
    InitFoodItems();
    scatterCount = 0;
    return lineCount;
}

int32_t PicnicSlotGameClass::InitPayTable() {
    // The base table is set up first and this machine's table is copied over it.
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t PicnicSlotGameClass::InitReelStrips() {
    // A nonzero balanceMode selects the DreamWorld strips; zero selects the RealWorld strips.
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void PicnicSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // The game id is stamped after the base reset, so the reset cannot clear it.
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void PicnicSlotGameClass::DrawReel(int32_t reel) {
    DrawReelWithoutWinningSymbols(reel);
}
void PicnicSlotGameClass::SetFeatureStartDelay() {
    SetFeatureDelayBonusOrInGame();
}
void PicnicSlotGameClass::DrawInGameBonusWin() {
    DrawDashboardMessages();
}
void PicnicSlotGameClass::RecordBonusStatistics() {
    // Widening to 64 bits before multiplying by the denomination keeps a large bonus from
    // overflowing 32-bit arithmetic.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusWin} * denomination);
}
RgbColour PicnicSlotGameClass::PaylineWinColour(int32_t line) {
    // Only line index 4, the fifth payline, gets its own colour; every other line uses the base
    // colour.
    return line == 4 ? LineFiveColour : FiveReelSlotGameClass::PaylineWinColour(line);
}

void PicnicSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    // A null buffer or zero size writes nothing. Marquee index 1 selects the second text, and
    // every other index selects the first.
    if (!buffer || size == 0) return;
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

// ----- Wins and triggers -----

int32_t PicnicSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // The line is scored two ways. One is the wild-aware run from LineRule. The other counts fruit
    // symbols from reel 0 onward, so AnyFruitPay must have ReelCount + 1 entries. Example: Berry,
    // Orange, Melon, Ham, Berry gives fruits = 3 and pays AnyFruitPay[3] * betPerLine.
    const PaylineRun run = ReadPaylineRun(symbols, LineRule);
    int32_t fruits = 0;
    while (fruits < ReelCount && IsFruit(symbols[fruits]))
        ++fruits;
    // Any fruit wins over the run's pay only when larger; a line led by fruit has no leading wilds.
    const int32_t fruitPay = AnyFruitPay[fruits] * betPerLine;
    // The fruit pay replaces the run only if it is strictly larger; a tie goes to the normal run.
    // The fruit win is booked under the first reel's symbol, and the fruit count is returned.
    if (fruitPay > 0 && fruitPay > ScorePaylineRun(run, LineRule).credits) {
        PayLine(line, symbols[0], fruitPay);
        return fruits;
    }
    return PayPaylineRun(run, line, LineRule);
}

int32_t PicnicSlotGameClass::CountSymbol(int32_t symbol) {
    int32_t count = 0;
    // Counts the cells of every reel in the visible window, not only those on paylines.
    for (const auto& reel : reelWindow)
        count += static_cast<int32_t>(std::count(std::begin(reel), std::end(reel), symbol));
    return count;
}

void PicnicSlotGameClass::CheckBonusTrigger() {
    CheckBonusTriggerAnywhere();
}

void PicnicSlotGameClass::PayScatters() {
    // The ants pay only through the carriers: three or more send them, nothing is paid here.
    const int32_t count = CountSymbol(Scatter);
    // With fewer than three ants the method returns here, leaving scatterCount and the trigger
    // flag untouched.
    if (count < 3) return;
    scatterCount = count;
    // Sets the flag that routes UpdateBonusGame, DrawBonusGame and clicks to the carrier feature.
    // Every ant cell is marked as winning, so the ants animate.
    inGameBonusTriggered = 1;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Scatter) winCells[reel][row] = 1;
}

void PicnicSlotGameClass::ChooseReelStops() {
    // The base stops are always chosen first. A forced outcome then replaces only the reels whose
    // ForcedStops entry is 0 or more, so a negative entry leaves that reel's random stop in place.
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    if (forcedOutcome >= 0 && forcedOutcome < ForcedOutcomeCount) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            if (ForcedStops[forcedOutcome][reel] >= 0) stopTargets[reel] = ForcedStops[forcedOutcome][reel];
        // Steps through the forced outcomes in turn and wraps. For example, with three outcomes, 2
        // goes to 0. An out-of-range index only resets to 0 and forces nothing this spin.
        forcedOutcome = forcedOutcome + 1 < ForcedOutcomeCount ? forcedOutcome + 1 : 0;
    } else {
        forcedOutcome = 0;
    }
    // Clearing the flag limits forcing to a single spin.
    forceFeature = 0;
}

// ----- Sounds -----

ZandorSample* PicnicSlotGameClass::BonusSample(BonusSound sound) const {
    // Indexes without a range check; the result is null for a sound that was never loaded.
    return bonusSamples[sound];
}

void PicnicSlotGameClass::LoadSounds() {
    // The standard sounds load first. The loop below then reopens engine-held samples with this
    // machine's files and skips any that were not created.
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "PPReelStop1.mp3"},   {leverSample, "PPLeverPull.mp3"},
        {spinMusicSample, "PPStoryboard.mp3"}, {featureTriggerSample, "PPBonus.mp3"},
        {extraSample, "PPWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    OpenOwnStream(bonusSamples[BonusMusic], SoundPath(BonusSoundFiles[BonusMusic]));
    char name[64];
    // Opens the three anticipation steps, PPBonusTrig1.mp3 to PPBonusTrig3.mp3, in slots 0 to 2.
    for (int32_t i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "PPBonusTrig%d.mp3", i + 1);
        OpenOwnStream(anticipationSamples[i], SoundPath(name));
    }
    // Opens every bonus sound from AntLift1 to the end of the enum, after the separately opened
    // bonus music.
    for (int32_t sound = AntLift1; sound < BonusSoundCount; ++sound)
        OpenOwnStream(bonusSamples[sound], SoundPath(BonusSoundFiles[sound]));
}

void PicnicSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    // Releases every owned bonus sample; a later LoadSounds recreates them through MakeIfEmpty.
    for (Owned<ZandorSample>& sample : bonusSamples)
        sample.reset();
}

void PicnicSlotGameClass::SelectReelStopSound() {
    if (!reelStopSample) return;
    char path[96];
    // Picks a number from 1 to ReelStopSoundCount. For example, with 4 sounds a draw of 10 gives
    // 10 % 4 + 1 = 3. The pattern is used without SoundPath, so it must yield a complete path.
    std::snprintf(path, sizeof path, ReelStopSoundPattern,
                  static_cast<int>(RandomUInt32() % ReelStopSoundCount + 1));
    reelStopSample->OpenStream(path);
}

void PicnicSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    // Each step of the bonus anticipation silences the one before it.
    const auto shows = [this](int32_t index) {
        return std::find(std::begin(reelWindow[index]), std::end(reelWindow[index]), Bonus) !=
               std::end(reelWindow[index]);
    };
    // Step 1 applies when reel 2 stops and step 2 when reel 4 stops; every other reel gives step
    // 0, so nothing is stopped. Step 1 needs bonus symbols on reels 0 and 2, and step 2 needs them
    // on reels 0, 2 and 4. The previous anticipation sample is stopped before the engine plays the
    // next one.
    const int32_t step = reel == 2 ? 1 : reel == 4 ? 2 : 0;
    if (step > 0 && shows(0) && shows(2) && (step == 1 || shows(4)) && anticipationSamples[step - 1])
        anticipationSamples[step - 1]->Stop();
    PlayTriggerSymbolAnticipation(reel, symbols, Bonus);
}

// ----- Animations -----

void PicnicSlotGameClass::DrawWinningSymbols() {
    // Every animation advances once per draw, even for symbols not on screen, so all symbols stay
    // on the same frame clock.
    for (FrameAnimation& animation : symbolAnimations)
        animation.Update();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const int32_t symbol = reelWindow[reel][row];
            // Symbols run from 1 to SymbolCount and index symbolAnimations at symbol - 1; anything
            // outside that range is skipped.
            if (symbol < 1 || symbol > SymbolCount) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            // The wild's animation is drawn WildAnimationRise pixels higher than its cell.
            symbolAnimations[symbol - 1].DrawCurrentFrame(cell.x,
                                                          cell.y - (symbol == Wild ? WildAnimationRise : 0));
        }
}

void PicnicSlotGameClass::DrawBonusTrigger() {
    DrawBonusSymbolAnimation(symbolAnimations[Bonus - 1], Bonus);
}

void PicnicSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(symbolAnimations);
}

// ----- Graphics -----

namespace {
using Machine = PicnicSlotGameClass;
// Each row pairs a progress percentage with an action, and the rows run in order. A Folder row
// sets the folder for the rows after it. ShareWinBoxStep must come after the pay-box row it
// aliases. The symbol animations load in two rows, six and then the rest. LoadFoodsStep appears
// eight times, at 50 to 85, and its progress value chooses which foods it loads.
constexpr LoadRow<PicnicSlotGameClass> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(1)},
    {5, Plan::AllocateAnimations(AnimationFiles)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlateBDK.psd")},
    {10, &PicnicSlotGameClass::payBoxOverlay, "PayBoxOverlay.psd", true},
    {10, &PicnicSlotGameClass::ShareWinBoxStep},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("LineBetOverlayL.psd", "LineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, true)},
    {25, Plan::Paylines()},
    {30, Plan::Animations(AnimationsFolder, AnimationFiles, 0, 6)},
    {35, Plan::Animations(AnimationsFolder, AnimationFiles, 6, SymbolCount - 6)},
    {35, Plan::Logo(LogoPattern, 1, false, 12000)},
    {40, Plan::Folder(GfxFolder)},
    {40, &Machine::LoadBonusFontStep},
    {40, Plan::Folder(BonusFolder)},
    {40, &Machine::LoadPicnicStep},
    {45, &Machine::LoadAntsStep},
    {50, &Machine::LoadFoodsStep},
    {55, &Machine::LoadFoodsStep},
    {60, &Machine::LoadFoodsStep},
    {65, &Machine::LoadFoodsStep},
    {70, &Machine::LoadFoodsStep},
    {75, &Machine::LoadFoodsStep},
    {80, &Machine::LoadFoodsStep},
    {85, &Machine::LoadFoodsStep},
    {90, &Machine::LoadLabelsStep},
    {95, &Machine::LoadBasketsStep},
};
} // namespace

// The base game's plan up to 40, the bonus's after.
void PicnicSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

// Wins are boxed with the pay-box art.
void PicnicSlotGameClass::ShareWinBoxStep(int32_t) {
    // The win box borrows the pay-box surface without owning it.
    winBoxOverlay = payBoxOverlay;
}

void PicnicSlotGameClass::UnloadGraphics() {
    // The borrowed pointer is cleared before the planned unload frees the pay box, so it never
    // points at a freed surface.
    winBoxOverlay = nullptr;
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
}
