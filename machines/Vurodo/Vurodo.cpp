/*
 * Defines the "Vurodo" machine on the shared five-reel engine. It sets up 15 paylines with four
 * pseudo-lines after them, copies its pay table, and picks one of two strip sets by balance mode.
 * Every tarot card gets a random multiplier of 1 to 3, redrawn at each spin, which scales only
 * that card's line pay and chooses its movie and sound. Three or more Bonus symbols start free
 * spins or add five more; during free spins each spin adds fixed bonus credits, and the end of
 * free spins fills a summary line. The bonus screens switch from the pick to that summary once
 * inGameBonusTriggered is set, and statistics keep session maxima of four free-spin figures.
 */
#include "machines/Vurodo/Vurodo.h"
#include "machines/Vurodo/VurodoTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "casino/ListBoxClass.h"
#include "casino/MachineStatisticsRecord.h"
#include "engine/FiveReelDashboardHelpers.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace Vurodo;
using namespace dashboard;

namespace {

// Appends the name to the folder as given, adding no separator.
std::string SoundPath(const std::string& name) {
    return std::string(SoundFolder) + name;
}

// Wild 11 with the bonus 9 and the scatter 10 ending runs and the scatter unpaid on a line; a run of
// wilds alone pays its row through the symbol branch, so a tie goes to it.
constexpr PaylineRule LineRule = [] {
    PaylineRule rule = StandardWildRule(VurodoSlotGameClass::Wild,
                                        SymbolsOf({VurodoSlotGameClass::Bonus, VurodoSlotGameClass::Scatter}),
                                        SymbolsOf({VurodoSlotGameClass::Scatter}));
    rule.wildRunsPaidAsSymbol = SymbolsOf({VurodoSlotGameClass::Wild});
    return rule;
}();

// Tarot ids run contiguously from Judgement to Empress; tarotMultiplierIndex is indexed by symbol
// - Judgement.
bool IsTarot(int32_t symbol) {
    return symbol >= VurodoSlotGameClass::Judgement && symbol <= VurodoSlotGameClass::Empress;
}

} // namespace

VurodoSlotGameClass::VurodoSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, Vurodo::Descriptor);
    // The left line-bet overlay stands 5 px further right on this machine's plate.
    lineBetOverlayLeftPos.x += 5;
}

// The qualified names bind these calls to this class's own unload bodies.
VurodoSlotGameClass::~VurodoSlotGameClass() {
    CloseMachine();
    // A machine made only for its statistics loaded nothing; both unloads are safe either way.
    VurodoSlotGameClass::UnloadSounds();
    VurodoSlotGameClass::UnloadGraphics();
}

const char* VurodoSlotGameClass::GetTitle() {
    return "Vurodo";
}

int32_t VurodoSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 15;
    scatterLineIndex = 15;
    bonusLineIndex = 16;
    inGameBonusLineIndex = 17;
    freeSpinLineIndex = 18;
    payTablePageCount = 3;
    bonusSymbol = Bonus;
    freeSpinSymbol = Bonus;
    scatterSymbol = Scatter;
    wildSymbol = Wild;
    freeSpinMultiplier = 1;
    pickSpinsWon = 0;
    bonusCreditsPerSpin = 0;
    totalFreeSpins = 0;
    linePayTotal = 0;
    awardStage = 0;
    DrawTarotMultipliers();
    return lineCount;
}

int32_t VurodoSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t VurodoSlotGameClass::InitReelStrips() {
    // A nonzero balanceMode selects the DreamWorld strips.
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void VurodoSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
    for (SlotStatisticsBlock& block : sessionStats) {
        block.words[StatisticsWord::FeatureGroupA] = 0;
        // The word at FeatureGroupA + 1 is not cleared; the loop resumes at FeatureGroupA + 2 and
        // runs through HighestMultiplier.
        for (int32_t word = StatisticsWord::FeatureGroupA + 2; word <= HighestMultiplier; ++word)
            block.words[word] = 0;
    }
}

// ----- Shared bodies this machine names -----

void VurodoSlotGameClass::SetRenderer(void* renderer) {
    SetMovieRenderer(renderer);
}
void VurodoSlotGameClass::RestartAnimations() {
    EmptyFunction();
}
void VurodoSlotGameClass::ChooseReelStops() {
    ChooseReelStopsForcingReels135();
}
void VurodoSlotGameClass::SetFeatureStartDelay() {
    SetFeatureDelayBonusOrInGame();
}

void VurodoSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Index 1 gives the second text, and any other index gives the first. Output is truncated to
    // the buffer size.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

// ----- Rules -----

void VurodoSlotGameClass::DrawTarotMultipliers() {
    // Each tarot gets an index of 0 to 2, which EvaluatePayline turns into a multiplier of 1 to 3.
    for (int32_t& index : tarotMultiplierIndex)
        index = static_cast<int32_t>(RandomUInt32() % 3);
}

void VurodoSlotGameClass::OnSpinStart() {
    DrawTarotMultipliers();
}

int32_t VurodoSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    const PaylineRun run = ReadPaylineRun(symbols, LineRule);
    // The rule is copied for each line, so the constant LineRule is never changed. For example, a
    // tarot whose index is 1 pays double.
    PaylineRule rule = LineRule;
    // A tarot's pay takes its card's multiplier before it is weighed against the leading wilds' pay;
    // the wilds' own pay is never multiplied.
    if (IsTarot(run.symbol)) {
        LinePayFactor& factor = rule.factors[0];
        factor.factor = tarotMultiplierIndex[run.symbol - Judgement] + 1;
        factor.symbolPayOnly = true;
    }
    return PayPaylineRun(run, line, rule);
}

// Counts Bonus symbols anywhere in the window. During free spins, three or more retrigger five
// spins. In the base game, the feature triggers only when the total bet reaches five per line;
// with 15 lines that is 75, and below it nothing is marked.
void VurodoSlotGameClass::CheckBonusTrigger() {
    int32_t count = 0;
    for (const auto& reel : reelWindow)
        count += static_cast<int32_t>(std::count(std::begin(reel), std::end(reel), Bonus));
    if (count < 3) return;
    if (freeSpinsRunning) {
        // A retrigger: five more spins, shown as a count in the bonus pseudo-line.
        lineWins[bonusLineIndex] = 5;
        freeSpinsLeft += 5;
        totalFreeSpins += 5;
    } else if (totalBet >= lineCount * 5) {
        bonusTriggered = 1;
    } else {
        return;
    }
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Bonus) winCells[reel][row] = 1;
}

void VurodoSlotGameClass::CheckInGameBonusTrigger() {
    if (!freeSpinsRunning) return;
    // Line pays are totalled before the bonus credits are added. The reverse order would put the
    // credits into linePayTotal, and the end-of-free-spins multiplier would then scale them.
    linePayTotal += freeSpinWin;
    freeSpinWin += bonusCreditsPerSpin;
    lineWins[inGameBonusLineIndex] = bonusCreditsPerSpin;
    lastWin += bonusCreditsPerSpin;
}

void VurodoSlotGameClass::StartFreeSpins() {
    FiveReelSlotGameClass::StartFreeSpins();
    linePayTotal = 0;
}

void VurodoSlotGameClass::OnFreeSpinsEnded() {
    // With multiplier 3, line pays of 200, 10 spins and 5 credits per spin, the summary line is 3
    // * 200 + 10 * 5 = 650, and freeSpinWin becomes the extra 400. A multiplier of 1 leaves both
    // values untouched.
    if (freeSpinMultiplier > 1) {
        lineWins[freeSpinLineIndex] =
            freeSpinMultiplier * linePayTotal + totalFreeSpins * bonusCreditsPerSpin;
        // The extra the summary counts up on screen.
        freeSpinWin = (freeSpinMultiplier - 1) * linePayTotal;
    }
    featureStartDelay = 0;
    // Setting this switches DrawBonusGame, UpdateBonusGame and clicks from the pick to the award
    // summary.
    inGameBonusTriggered = 1;
}

// ----- Statistics -----

void VurodoSlotGameClass::RecordFreeSpinStatistics() {
    // The summary line is widened to 64 bits before it is multiplied by the denomination.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{lineWins[freeSpinLineIndex]} * denomination);
    SlotStatisticsBlock& block = CurrentSessionBlock();
    const int32_t figures[4] = {totalFreeSpins, bonusCreditsPerSpin, linePayTotal, freeSpinMultiplier};
    for (int32_t i = 0; i < 4; ++i) {
        uint32_t& word = block.words[MostFreeSpins + i];
        // Each word keeps the highest value seen, and a negative figure counts as 0.
        word = std::max(word, static_cast<uint32_t>(std::max(figures[i], 0)));
    }
}

void VurodoSlotGameClass::SaveMachineStatistics() {
    if (!client || !statisticsAvailable) return;
    AddFeatureGroupToRecord(StatisticsWord::FeatureGroupA);
    // Merges the maxima of both blocks into the saved record before the base class saves it.
    for (int32_t index = 0; index < 2; ++index)
        for (int32_t word = MostFreeSpins; word <= HighestMultiplier; ++word)
            statistics.blocks[index].words[word] =
                std::max(statistics.blocks[index].words[word], sessionStats[index].words[word]);
    FiveReelSlotGameClass::SaveMachineStatistics();
}

void VurodoSlotGameClass::FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) {
    FillFreeSpinsStatisticsPanel(list, record);
    if (!list) return;
    ListBoxCell empty[ListBoxClass::kMaxColumns] = {};
    for (ListBoxCell& cell : empty)
        cell.colour = list->GetTextColour();
    // Row 27 is left blank in the text colour, and rows 28 to 31 show the four record figures.
    list->SetRow(27, empty);
    for (int32_t i = 0; i < 4; ++i)
        FillCountRow(list, record, 28 + i, MostFreeSpins + i, RecordLabels[i]);
}

// ----- Sounds -----

ZandorSample* VurodoSlotGameClass::OwnSample(Sound sound) const {
    // An id outside 0 to SoundCount - 1 gives null, which PlayOwnSample and the music calls pass
    // or skip.
    return sound >= 0 && sound < SoundCount ? ownSamples[sound].get() : nullptr;
}

void VurodoSlotGameClass::PlayOwnSample(Sound sound) {
    PlayOnceIfAudible(OwnSample(sound), EffectsVolumePercent());
}

void VurodoSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "VMReelStop1.mp3"},   {leverSample, "VMLeverPull.mp3"},
        {spinMusicSample, "VMStoryboard.mp3"}, {featureTriggerSample, "VMBonus.mp3"},
        {extraSample, "VMWild.mp3"},
    };
    // Engine samples that do not exist are skipped; the anticipation and own samples are created
    // when missing.
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    char name[64];
    for (int32_t i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, AnticipationPattern, i + 1);
        MakeIfEmpty(anticipationSamples[i])->OpenStream(SoundPath(name));
    }
    for (int32_t sound = 0; sound < SoundCount; ++sound)
        MakeIfEmpty(ownSamples[sound])->OpenStream(SoundPath(SoundFiles[sound]));
}

void VurodoSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    for (Owned<ZandorSample>& sample : ownSamples)
        sample.reset();
}

void VurodoSlotGameClass::SelectReelStopSound() {
    if (!reelStopSample) return;
    char path[96];
    // Opens one of three reel-stop sounds at random, numbered 1 to 3 in the pattern.
    std::snprintf(path, sizeof path, ReelStopPattern, static_cast<int>(RandomUInt32() % 3 + 1));
    reelStopSample->OpenStream(path);
}

void VurodoSlotGameClass::StartFreeSpinMusic() {
    if (ZandorSample* music = OwnSample(FreeSpinMusic))
        music->FadeIn(1000, MusicVolumePercent(), kFadeInPlayLooped);
}

void VurodoSlotGameClass::StopFreeSpinMusic() {
    if (ZandorSample* music = OwnSample(FreeSpinMusic))
        music->FadeOut(1000, MusicVolumePercent(), kFadeOutStop);
}

void VurodoSlotGameClass::PlayWinSound() {
    WinSoundOptions options;
    // A tarot's sound comes with the sound of its multiplier.
    options.winFile = [this](int32_t symbol) -> const char* {
        if (IsTarot(symbol))
            PlayOwnSample(static_cast<Sound>(TarotX1 + tarotMultiplierIndex[symbol - Judgement]));
        return nullptr;
    };
    PlayBestLineWinSound(WinSoundFiles, options);
}

// ----- Movies -----

ZandorMovie* VurodoSlotGameClass::SymbolMovie(int32_t symbol) const {
    // Drum to Potion map to 0 to 3. A tarot maps to 4 + card * 3 + its multiplier index, so the
    // second tarot with index 2 maps to 9. Bonus and later symbols start at 16.
    int32_t index = -1;
    if (symbol >= Drum && symbol <= Potion)
        index = symbol - Drum;
    else if (IsTarot(symbol))
        index = 4 + (symbol - Judgement) * 3 + std::clamp(tarotMultiplierIndex[symbol - Judgement], 0, 2);
    else if (symbol >= Bonus && symbol <= Wild)
        index = 16 + symbol - Bonus;
    return index >= 0 ? symbolMovies[index].get() : nullptr;
}

void VurodoSlotGameClass::DrawWinningSymbols() {
    // Cells of one symbol share a movie, so each movie is stepped once per frame however many
    // cells win. Wild steps with 0 and the others with MovieRestartMs.
    bool stepped[SymbolCount + 1] = {};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            if (!winCells[reel][row] || symbol < 1 || symbol > SymbolCount || stepped[symbol]) continue;
            stepped[symbol] = true;
            if (ZandorMovie* movie = SymbolMovie(symbol)) movie->Update(symbol == Wild ? 0 : MovieRestartMs);
        }
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            ZandorMovie* movie = SymbolMovie(reelWindow[reel][row]);
            if (!movie) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            // The movie fills the 116 by 104 cell.
            movie->Draw(cell.x, cell.y, cell.x + 116, cell.y + 104);
        }
}

void VurodoSlotGameClass::DrawBonusTrigger() {
    ZandorMovie* movie = SymbolMovie(Bonus);
    if (!movie) return;
    movie->Update(MovieRestartMs);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == Bonus) {
                const Point cell = cellPositions[reel * RowCount + row];
                movie->Draw(cell.x, cell.y, cell.x + 116, cell.y + 104);
            }
}

void VurodoSlotGameClass::ResetAnticipation() {
    for (Owned<ZandorMovie>& movie : symbolMovies)
        if (movie) movie->Stop();
}

// ----- The bonus-credit message -----

void VurodoSlotGameClass::DrawInGameBonusWin() {
    // The bonus-credit text appears only during free spins.
    RenewBonusWinBoxes();
    DrawWinBoxesOnSymbol(inGameBonusSymbol);
    if (!freeSpinsRunning) return;
    char amount[32];
    const std::string text =
        std::string("BONUS CREDITS PAID: ") + FormatWithCommas(amount, lineWins[inGameBonusLineIndex]);
    DrawInBox(infoFontA, messageBox, text.c_str(), CentreVertically);
}

// ----- The bonus screens: the pick while no summary is pending, else the summary -----

void VurodoSlotGameClass::DrawBonusGame() {
    if (inGameBonusTriggered)
        DrawAwardSummary();
    else
        DrawPick();
}

void VurodoSlotGameClass::UpdateBonusGame() {
    if (inGameBonusTriggered)
        UpdateAwardSummary();
    else
        UpdatePick();
}

bool VurodoSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    return inGameBonusTriggered ? HandleAwardSummaryClick() : HandlePickClick(x, y);
}

// ----- Graphics -----

namespace {
using Machine = VurodoSlotGameClass;
// Rows run by their progress value. Each bonus-screen step follows a Folder row of the same value,
// so it loads from BonusFolder. Four rows each open symbol movies, from 30 to 45, and four load
// prize frames, from 80 to 95.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(1)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlateBDK.psd")},
    {10, Plan::PayTablePages()},
    // The fifteen-line overlays shared by the machines, outside this machine's folder.
    {10, Plan::Folder(SlotGamesFolder)},
    {10, Plan::LineBetOverlays("FifteenLineBetOverlayL.psd", "FifteenLineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines()},
    {30, &Machine::OpenSymbolMoviesStep},
    {35, &Machine::OpenSymbolMoviesStep},
    {40, &Machine::OpenSymbolMoviesStep},
    {45, &Machine::OpenSymbolMoviesStep},
    {45, Plan::Logo(LogoPattern, 0, false, 12000)},
    // The skull pick.
    {50, Plan::Folder(BonusFolder)},
    {50, &Machine::InitDigitFontStep},
    {55, Plan::Folder(BonusFolder)},
    {55, &Machine::OpenPickMovieStep},
    {60, Plan::Folder(BonusFolder)},
    {60, &Machine::LoadPickPopupsStep},
    {65, Plan::Folder(BonusFolder)},
    {65, &Machine::LoadSkullFramesStep},
    {70, Plan::Folder(BonusFolder)},
    {70, &Machine::LoadOpeningFramesStep},
    {75, Plan::Folder(BonusFolder)},
    {75, &Machine::MakePrizePicturesStep},
    {80, Plan::Folder(BonusFolder)},
    {80, &Machine::LoadPrizeFramesStep},
    {85, Plan::Folder(BonusFolder)},
    {85, &Machine::LoadPrizeFramesStep},
    {90, Plan::Folder(BonusFolder)},
    {90, &Machine::LoadPrizeFramesStep},
    {95, Plan::Folder(BonusFolder)},
    {95, &Machine::LoadPrizeFramesStep},
};
} // namespace

void VurodoSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps);
}

// The movies of MovieLoadSteps' step for `progress` (30 to 45).
void VurodoSlotGameClass::OpenSymbolMoviesStep(int32_t progress) {
    // For progress 30 to 45, step is 0 to 3. Progress 40, for example, gives step 2 and opens the
    // movies from MovieLoadSteps[2] up to but not including MovieLoadSteps[3].
    const int32_t step = (progress - 30) / 5;
    for (int32_t i = MovieLoadSteps[step]; i < MovieLoadSteps[step + 1]; ++i)
        MakeIfEmpty(symbolMovies[i])->Open(std::string(MoviesFolder) + MovieFiles[i]);
}

void VurodoSlotGameClass::UnloadGraphics() {
    // Pick graphics and symbol movies are released after the planned graphics.
    UnloadPlannedGraphics();
    UnloadPickGraphics();
    for (Owned<ZandorMovie>& movie : symbolMovies)
        movie.reset();
}
