/*
 * Runs the slot machine "Rezeda Varuza" on top of FiveReelSlotGameClass, filling in its tables,
 * strips, sounds, pictures and drawing. InitGame sets the line layout and the running state.
 * InitReelStrips picks the free-spin strips or a balance-mode strip set. During free spins,
 * EvaluatePayline and PayScatters scale pays by `multiplier`. A Bonus run of three or more either
 * starts free spins or, while they run, adds spins; those spin counts are kept in
 * `lineWins`/`lineSymbol` for SpinsAddedByBonusLines and the line caption. Drawing animates
 * winning cells one reel at a time, using `animatedReel` and `lastAnimationPosition`.
 */
#include "machines/RezedaVaruza/RezedaVaruza.h"
#include "machines/RezedaVaruza/RezedaVaruzaTables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace RezedaVaruza;

namespace {

// No separator is inserted, so SoundFolder itself must end with one for the path to be valid.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Creates the owned sample on first use, then opens the file as a stream; a later call reuses the
// same object.
void OpenOwnStream(Owned<ZandorSample>& sample, const char* name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name));
}

// Five labels, passed to FillFeatureRowsWithMaximum; the last names the largest multiplier row.
constexpr const char* FreeSpinPanelLabels[5] = {
    "Number of Free Spin Rounds:", "Average Free Spins Win:", "Largest Free Spins Win:",
    "Total Free Spin Winnings:", "Largest Free Spins Multiplier :"};

// The multiplier under the logo, centred on this point.
constexpr Point MultiplierCentre{437, 559};
// Line 5's win text has a colour of its own on this machine.
constexpr RgbColour LineFiveColour{100, 18, 252};
// An animation that has reached this position hands over to the next reel.
constexpr int32_t LastAnimationPosition = 8;

} // namespace

RezedaVaruzaSlotGameClass::RezedaVaruzaSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, RezedaVaruza::Descriptor);
    lineBetOverlayLeftPos = {57, 6};
    lineBetOverlayRightPos = {726, 6};
}

RezedaVaruzaSlotGameClass::~RezedaVaruzaSlotGameClass() {
    CloseMachine();
    // A machine made only to read its statistics never loaded anything; both unloads are safe.
    RezedaVaruzaSlotGameClass::UnloadSounds();
    RezedaVaruzaSlotGameClass::UnloadGraphics();
}

const char* RezedaVaruzaSlotGameClass::GetTitle() {
    return "Rezeda Varuza";
}

// The base runs first so these values override its defaults. The special line indices 20 to 23 sit
// just past the 20 paylines. One Bonus symbol serves as the bonus, in-game bonus and free-spin
// symbol. The returned count is 20.
int32_t RezedaVaruzaSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 20;
    scatterLineIndex = 20;
    bonusLineIndex = 21;
    inGameBonusLineIndex = 22;
    freeSpinLineIndex = 23;
    payTablePageCount = 4;
    bonusSymbol = Bonus;
    inGameBonusSymbol = Bonus;
    freeSpinSymbol = Bonus;
    scatterSymbol = Scatter;
    anticipationCounter = 0;
    animatedReel = 0;
    lastAnimationPosition = 0;
    multiplier = StartingMultiplier;
    // RandomUInt32() % 3 gives a glyph index from 0 to 2.
    glyphIndex = static_cast<int32_t>(RandomUInt32() % 3);
    const uint32_t now = timeGetTime();
    starFrame = 0;
    starClock = now;
    glyphFadeClock = now;
    glyphFadeDirection = 1;
    glyphAlpha = 0;
    roundClosing = 0;
    return lineCount;
}

int32_t RezedaVaruzaSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

// Free spins win over balance mode, and they apply once triggered, not just while running.
// Otherwise a non-zero balanceMode picks the DreamWorld strips.
int32_t RezedaVaruzaSlotGameClass::InitReelStrips() {
    if (freeSpinsTriggered || freeSpinsRunning)
        CopyReelStrips(FreeSpinStrips);
    else
        CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void RezedaVaruzaSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // The game id stamp follows the base reset of the session figures.
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void RezedaVaruzaSlotGameClass::FillStatisticsPanel(ListBoxClass* list,
                                                    const MachineStatisticsRecord* record) {
    FiveReelSlotGameClass::FillStatisticsPanel(list, record);
    // The machine's feature rows come after the base rows.
    FillFeatureRowsWithMaximum(list, record, FreeSpinPanelLabels);
}
void RezedaVaruzaSlotGameClass::SetFeatureStartDelay() {
    SetFeatureStartDelaySkipInGame();
}

// The machine has no bonus game: nothing sets its trigger.
void RezedaVaruzaSlotGameClass::StartBonusGame() {}

int32_t RezedaVaruzaSlotGameClass::ChooseMarqueeText() {
    // The result is 0 to 4, which is the range GetMarqueeText clamps to.
    return static_cast<int32_t>(RandomUInt32() % 5);
}

void RezedaVaruzaSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    // A null or zero-sized buffer is left untouched; snprintf truncates to size and always
    // terminates.
    if (!buffer || size == 0) return;
    std::snprintf(buffer, size, "%s", MarqueeTexts[std::clamp(marqueeIndex, 0, 4)]);
}

void RezedaVaruzaSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // Only a set forceFeature replaces the drawn stops, and clearing it limits the override to one
    // spin.
    if (!forceFeature) return;
    // Developer key: a Bonus on payline 5 over reels 1 to 3, whatever the forced-outcome index.
    std::copy(std::begin(ForcedStops), std::end(ForcedStops), stopTargets);
    forceFeature = 0;
}

// ----- Wins -----

int32_t RezedaVaruzaSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // A paying run returns its credits. Otherwise a Bonus run of three or more is recorded as a
    // feature line. Outside free spins it triggers them; inside them it adds its length in spins.
    // Example: four Bonus symbols during free spins add 4 to freeSpinsLeft, store 4 in
    // lineWins[line] and return 4.
    const PaylineRun run = ReadPaylineRun(symbols, LineRule);
    // The rule is copied so the shared LineRule keeps no multiplier between calls.
    PaylineRule rule = LineRule;
    // Every free-spin pay is multiplied; the factor scales both pays, so the comparison is unchanged.
    if (freeSpinsRunning) rule.factors[0] = {.factor = multiplier, .afterComparison = true};
    if (const int32_t paid = PayPaylineRun(run, line, rule); paid > 0) return paid;
    // The index check keeps the writes to lineSymbol and lineWins inside MaxPaylines.
    if (run.symbol != Bonus || run.length < 3 || line < 0 || line >= MaxPaylines) return 0;
    lineSymbol[line] = Bonus;
    if (!freeSpinsRunning) {
        freeSpinsTriggered = 1;
        glyphIndex = static_cast<int32_t>(RandomUInt32() % 3);
    } else {
        // A count of spins, shown with the line but never paid.
        freeSpinsLeft += run.length;
        lineWins[line] = run.length;
    }
    return run.length;
}

void RezedaVaruzaSlotGameClass::PayScatters() {
    // Scatter pays use the same free-spin multiplier as line pays, and a factor of 1 outside free
    // spins.
    PayScattersOfSymbol(Scatter, freeSpinsRunning ? multiplier : 1);
}

void RezedaVaruzaSlotGameClass::CheckBonusTrigger() {
    if (!freeSpinsTriggered) return;
    // featureTriggerCount is read only after KeepBestBonusLine runs.
    KeepBestBonusLine(Bonus, true);
    // Counts 3 to ReelCount pick FreeSpinsForRun[count - 3], so a count of 4 takes entry 1; other
    // counts leave freeSpinsLeft as it was.
    if (featureTriggerCount >= 3 && featureTriggerCount <= ReelCount)
        freeSpinsLeft = FreeSpinsForRun[featureTriggerCount - 3];
}

int32_t RezedaVaruzaSlotGameClass::BonusSymbolsInView() const {
    int32_t count = 0;
    // Counts every Bonus cell in the visible window, not just those on paylines.
    for (const auto& reel : reelWindow)
        count +=
            static_cast<int32_t>(std::count(std::begin(reel), std::end(reel), static_cast<int32_t>(Bonus)));
    return count;
}

int32_t RezedaVaruzaSlotGameClass::SpinsAddedByBonusLines() const {
    if (!freeSpinsRunning) return 0;
    int32_t added = 0;
    // The limit is the smaller of the played and defined lines, kept within the array. For
    // example, 25 played with 20 defined gives 20.
    const int32_t played = std::clamp(std::min(linesPlayed, lineCount), 0, MaxPaylines);
    for (int32_t line = 0; line < played; ++line)
        if (lineSymbol[line] == Bonus) added += lineWins[line];
    return added;
}

// ----- Sounds -----

void RezedaVaruzaSlotGameClass::LoadSounds() {
    // The standard sounds are loaded first so the engine samples exist; any that are still null
    // are skipped.
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "ISReelStop.wav"},    {leverSample, "ISLeverPull.mp3"},
        {spinMusicSample, "ISStoryboard.mp3"}, {featureTriggerSample, "ISBonusSound.mp3"},
        {extraSample, "ISApacheChief.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    for (int32_t k = 0; k < ReelCount; ++k) {
        char name[32];
        // Reel k uses file number k + 1, so the names start at ISBonusSymbol1.mp3.
        std::snprintf(name, sizeof name, "ISBonusSymbol%d.mp3", k + 1);
        OpenOwnStream(anticipationSamples[k], name);
    }
    OpenOwnStream(freeSpinMusic, "ISBonusRound.wav");
    OpenOwnStream(endBonusSample, "ISEndBonus.mp3");
}

void RezedaVaruzaSlotGameClass::UnloadSounds() {
    // The two extra owned samples are released after the standard set.
    UnloadStandardSlotSounds();
    freeSpinMusic.reset();
    endBonusSample.reset();
}

void RezedaVaruzaSlotGameClass::PlayWinSound() {
    WinSoundOptions options;
    // The machine leaves the engine's wild id unset: its Wild is named here.
    options.wilds = SymbolsOf({Wild});
    PlayBestLineWinSound(WinSoundFiles, options);
}

// ----- Graphics -----

namespace {
using Rezeda = RezedaVaruzaSlotGameClass;
// Rows run in order, each with a progress value and an action. A Folder row sets the folder that
// the following relative file names load from. The three Animations rows split AnimationFiles into
// slices starting at 0, 4 and 7, covering 4, 3 and 3 entries.
constexpr LoadRow<Rezeda> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(2)},
    {5, Plan::AllocateAnimations(AnimationFiles)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("SlotBack.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("LineBetOverlayL.psd", "LineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines()},
    {30, Plan::Animations(AnimationsFolder, AnimationFiles, 0, 4)},
    {35, Plan::Animations(AnimationsFolder, AnimationFiles, 4, 3)},
    {40, Plan::Animations(AnimationsFolder, AnimationFiles, 7, 3)},
    {45, &Rezeda::LoadBonusFontStep},
    {45, Plan::Folder(BonusGameFolder)},
    {45, &Rezeda::glyphBack, GlyphBackFile, true},
    LoadRow<Rezeda>::Each<&Rezeda::glyphs>(45, GlyphFiles, true),
    {45, Plan::Logo(LogoPattern, 1, false, 12000)},
    {50, &Rezeda::LoadStarsStep},
    // Nothing is loaded from the bonus-round folder; it is left as the graphics folder.
    {75, Plan::Folder(BonusRoundFolder)},
};
} // namespace

void RezedaVaruzaSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void RezedaVaruzaSlotGameClass::LoadBonusFontStep(int32_t) {
    // There are 11 glyphs starting at '0', so ':' follows '9' as the eleventh glyph.
    MakeIfEmpty(bonusFont)->Init(BonusFontCell, BonusFontCell, BonusFontFile, 11, BonusFontWidths, 11, '0');
}

void RezedaVaruzaSlotGameClass::LoadStarsStep(int32_t) {
    // Frame numbers start at 0 and are formatted into StarsPattern; each picture is created on
    // first use.
    for (int32_t frame = 0; frame < StarFrames; ++frame) {
        char name[96];
        std::snprintf(name, sizeof name, StarsPattern, frame);
        MakeIfEmpty(starPictures[frame])->Load(name, true);
    }
}

void RezedaVaruzaSlotGameClass::UnloadGraphics() {
    // The star pictures and bonus font come from custom steps, so they are released here by hand.
    UnloadPlannedGraphics();
    for (Owned<ZandorSurface>& picture : starPictures)
        picture.reset();
    bonusFont.reset();
}

// ----- Drawing -----

void RezedaVaruzaSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(symbolAnimations);
    // The winning-cell cycle starts again from the first reel.
    animatedReel = 0;
    lastAnimationPosition = 0;
    // The multiplier holds for the whole round.
    if (!freeSpinsRunning) multiplier = StartingMultiplier;
}

void RezedaVaruzaSlotGameClass::DrawWinningSymbols() {
    // While the round is closing, neither animations nor wins are drawn.
    if (roundClosing) return;
    for (FrameAnimation& animation : symbolAnimations)
        animation.Update();
    // The clamp keeps the reel index usable whatever value animatedReel holds.
    const int32_t reel = std::clamp(animatedReel, 0, ReelCount - 1);
    for (int32_t row = 0; row < RowCount; ++row) {
        if (!winCells[reel][row]) continue;
        const int32_t symbol = reelWindow[reel][row];
        // Ids outside 1 to SymbolCount are skipped because animations are indexed by id - 1.
        if (symbol < 1 || symbol > SymbolCount) continue;
        // Positions are stored reel by reel, so reel 2, row 1 is at 2 * RowCount + 1.
        const Point cell = cellPositions[reel * RowCount + row];
        symbolAnimations[symbol - 1].DrawCurrentFrame(cell.x, cell.y);
    }
    // Once the animations have run through, the next reel's marked cells take their turn.
    const int32_t position = symbolAnimations[0].GetPosition();
    if (position == lastAnimationPosition) return;
    lastAnimationPosition = position;
    if (position < LastAnimationPosition) return;
    RestartAllSymbolAnimations(symbolAnimations);
    animatedReel = (reel + 1) % ReelCount;
}

void RezedaVaruzaSlotGameClass::DrawBonusTrigger() {
    // Bonus - 1 is the Bonus symbol's slot in the animation array.
    DrawBonusSymbolAnimation(symbolAnimations[Bonus - 1], Bonus);
}

void RezedaVaruzaSlotGameClass::DrawLogo() {
    FiveReelSlotGameClass::DrawLogo();
    // The logo still draws before the bonus font is loaded; only the multiplier is skipped.
    if (!bonusFont) return;
    // Drawn every frame: the digits are written directly, far cheaper than a printf.
    char text[kFormatBufferSize + 1];
    // FormatNumber fills and returns text; the extra byte holds the appended ':' glyph.
    std::strcat(FormatNumber(text, multiplier, false), ":");
    bonusFont->DrawText(MultiplierCentre.x, MultiplierCentre.y, text, kFontCenter | kFontCenterVertical);
}

void RezedaVaruzaSlotGameClass::DrawLineWin() {
    if (roundClosing) return;
    FiveReelSlotGameClass::DrawLineWin();
}

const char* RezedaVaruzaSlotGameClass::LineWinCaption(int32_t symbol) {
    // During free spins a Bonus line holds the spins it added, not credits.
    if (symbol == Bonus && freeSpinsRunning) return "ADDITONAL SPINS: ";
    return nullptr;
}

RgbColour RezedaVaruzaSlotGameClass::PaylineWinColour(int32_t line) {
    // Index 4 is payline 5; every other line keeps the base colour.
    return line == 4 ? LineFiveColour : FiveReelSlotGameClass::PaylineWinColour(line);
}
