/*
 * Machine-specific behaviour for a five-reel slot with two kinds of wild and two bonus games. It
 * sets up the pay table and reel strips, evaluates paylines, forces developer stops, picks win
 * sounds, animates winning symbols and loads its graphics in stages. The trigger checks set
 * bonusChoice, and StartBonusGame, DrawBonusGameWin and RecordBonusStatistics all read it, so that
 * one field carries the bonus choice from trigger to payout. Bonus sounds and pictures live in
 * structs made on first use by MakeIfEmpty and dropped by reset when unloading. Graphics load
 * through the LoadSteps table, where each row pairs a progress value with a step; steps listed at
 * several values use that value to choose their slice.
 */
#include "machines/RezuvEzuZedi/RezuvEzuZedi.h"
#include "machines/RezuvEzuZedi/RezuvEzuZediTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "casino/StandardFonts.h"
#include "engine/FiveReelStatistics.h"
#include "media/FontClass.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

using namespace RezuvEzuZedi;

namespace {

std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Ids 12 and 13 count as wild; EvaluatePayline tells them apart through Wild and Wild2X.
bool IsWild(int32_t symbol) {
    return symbol == 12 || symbol == 13;
}

// No wild extends a run of 9, 10 or 11, and a wild run stops when one of them follows.
bool EndsWildRun(int32_t symbol) {
    return symbol == 9 || symbol == 10 || symbol == 11;
}

// The pictures once, then the last one held to the sequence length.
struct HeldSequence {
    int values[MaxSequenceLength] = {};
};
// Fills at most MaxSequenceLength entries. With 4 pictures and a sequence length of 6 this gives
// 0, 1, 2, 3, 3, 3.
HeldSequence HeldSequenceOf(const AnimationFile& file) {
    HeldSequence sequence;
    for (int i = 0; i < file.sequenceLength && i < MaxSequenceLength; ++i)
        sequence.values[i] = i < file.pictures ? i : file.pictures - 1;
    return sequence;
}

} // namespace

RezuvEzuZediSlotGameClass::RezuvEzuZediSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    // The machine is set up before the layout overrides the line-bet overlay positions.
    InitMachine(MachineGameId, RezuvEzuZedi::Descriptor);
    InitLayout();
}

RezuvEzuZediSlotGameClass::~RezuvEzuZediSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; both unloads are safe either way.
    RezuvEzuZediSlotGameClass::UnloadSounds();
    RezuvEzuZediSlotGameClass::UnloadGraphics();
}

const char* RezuvEzuZediSlotGameClass::GetTitle() {
    return "Rezuv Ezu Zedi";
}

void RezuvEzuZediSlotGameClass::InitLayout() {
    lineBetOverlayLeftPos = {52, -27};
    lineBetOverlayRightPos = {719, -27};
}

int32_t RezuvEzuZediSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    // Indices 9, 10 and 11 come just after the nine paylines and hold the scatter, bonus and
    // in-game bonus wins; PayBonusAward writes lineWins at bonusLineIndex.
    lineCount = 9;
    scatterLineIndex = 9;
    bonusLineIndex = 10;
    inGameBonusLineIndex = 11;
    payTablePageCount = 3;
    bonusSymbol = Bonus;
    inGameBonusSymbol = FastCash;
    scatterSymbol = Scatter;
    // A trigger check sets this to 0 (Fast Cash) or 1 (bonus game) before the bonus starts.
    bonusChoice = 0;
    return lineCount;
}

int32_t RezuvEzuZediSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t RezuvEzuZediSlotGameClass::InitReelStrips() {
    // Any nonzero balanceMode selects the DreamWorld strips.
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void RezuvEzuZediSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void RezuvEzuZediSlotGameClass::FillStatisticsPanel(ListBoxClass* list,
                                                    const MachineStatisticsRecord* record) {
    FiveReelSlotGameClass::FillStatisticsPanel(list, record);
    FillFeatureRows(list, record, 22, StatisticsWord::FeatureGroupA, BonusLabels);
    FillFeatureRows(list, record, 27, StatisticsWord::FeatureGroupB, FastCashLabels);
}

void RezuvEzuZediSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Index 0 shows the first text and any other index shows the second, so an index out of range
    // still reads a valid entry.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 0 ? 0 : 1]);
}

void RezuvEzuZediSlotGameClass::RecordBonusStatistics() {
    // Choice 1 goes to group A and every other value to group B. The award is in credits, so it is
    // scaled by denomination before recording.
    const int32_t group = bonusChoice == 1 ? StatisticsWord::FeatureGroupA : StatisticsWord::FeatureGroupB;
    RecordFeatureRound(group, int64_t{bonusAward} * denomination);
}

// ----- Wins and triggers -----

int32_t RezuvEzuZediSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // Walks the line left to right, growing one run. A wild can lead the run and hand it to the
    // first plain symbol that follows. Example: Wild2X, Wild2X, 5, 5, 1 gives runSymbol 5,
    // runLength 4 and doubleCount 2. The walk stops at 1, and then the symbol pay and the pay for
    // two double wilds, both doubled, are compared.
    int32_t runSymbol = symbols[0];
    int32_t runLength = 1;
    int32_t wildCount = runSymbol == Wild ? 1 : 0;
    int32_t doubleCount = runSymbol == Wild2X ? 1 : 0;
    // Set once any double wild joins the run, even one that only substitutes; every pay below is
    // then doubled.
    bool doubled = runSymbol == Wild2X;
    for (int32_t reel = 1; reel < ReelCount; ++reel) {
        const int32_t symbol = symbols[reel];
        if (symbol == runSymbol) {
            ++runLength;
            if (runSymbol == Wild) ++wildCount;
            if (runSymbol == Wild2X) {
                ++doubleCount;
                doubled = true;
            }
        } else if (IsWild(symbol)) {
            // A run of 9, 10 or 11 stops at the first wild.
            if (EndsWildRun(runSymbol)) break;
            ++runLength;
            // A plain wild after leading double wilds turns the run into a plain-wild run. Those
            // double wilds are counted as plain wilds, but doubled stays true.
            if (symbol == Wild && runSymbol == Wild2X) {
                runSymbol = Wild;
                wildCount = doubleCount + 1;
            } else if (symbol == Wild2X) {
                if (runSymbol == Wild) ++wildCount;
                doubled = true;
            }
        } else if (IsWild(runSymbol) && !EndsWildRun(symbol)) {
            runSymbol = symbol;
            ++runLength;
        } else {
            break;
        }
    }
    // A run of scatters pays nothing on a line.
    if (runSymbol == Scatter) return 0;

    const int32_t factor = doubled ? 2 : 1;
    // A run made only of wilds pays nothing here; wildPay and doublePay carry it. runLength never
    // exceeds ReelCount, so the column index stays in range.
    const int32_t linePay =
        IsWild(runSymbol) ? 0 : payTable[runSymbol - 1][runLength - 1] * betPerLine * factor;
    const int32_t wildPay = wildCount > 0 ? payTable[Wild - 1][wildCount - 1] * betPerLine * factor : 0;
    // Double-wild pay is always doubled, even when doubled would not be.
    const int32_t doublePay = doubleCount > 0 ? payTable[Wild2X - 1][doubleCount - 1] * betPerLine * 2 : 0;

    // Counted only at the full bet. With lineCount 9 from InitGame and five reels, that is a total
    // bet of 45.
    if (doubleCount == ReelCount && totalBet == ReelCount * lineCount)
        ++CurrentSessionBlock().words[StatisticsWord::FiveWildLines];

    // The comparisons are strict, so ties go to the later branch. A double pay equal to the wild
    // pay pays as Wild, and a wild pay equal to the line pay pays the symbol. The return value is
    // the count of symbols paid.
    if (doublePay > linePay && doublePay > wildPay) {
        PayLine(line, Wild2X, doublePay);
        return doubleCount;
    }
    if (wildPay > linePay) {
        PayLine(line, Wild, wildPay);
        return wildCount;
    }
    if (linePay > 0) {
        PayLine(line, runSymbol, linePay);
        // Marks a symbol win that a double wild doubled; PlayWinSound clears the mark later.
        if (doubled) wildInWin = 1;
        return runLength;
    }
    return 0;
}

void RezuvEzuZediSlotGameClass::ChooseReelStops() {
    // The random stops are chosen first. A forced outcome then overwrites only the reels with a
    // non-negative entry.
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    if (forcedOutcome >= 0 && forcedOutcome < ForcedOutcomeCount)
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            if (ForcedStops[forcedOutcome][reel] >= 0) stopTargets[reel] = ForcedStops[forcedOutcome][reel];
    // Forced spins alternate between outcomes 0 and 1, and any other value returns to 0.
    // forceFeature is cleared so each request forces one spin only.
    forcedOutcome = forcedOutcome == 0 ? 1 : 0;
    forceFeature = 0;
}

// ----- Sounds -----

void RezuvEzuZediSlotGameClass::PlayWinSound() {
    int32_t amount = 0;
    const int32_t symbol = ChooseWinSoundSymbol(WinSoundFiles, &amount);
    // The sample plays only when ChooseWinSoundSymbol reports a positive amount.
    if (amount > 0 && winSample) {
        // The scatter has no file of its own: it replays whatever the win sample last held.
        if (symbol != Scatter && symbol > 0 && symbol <= SymbolCount && WinSoundFiles[symbol])
            winSample->OpenStream(WinSoundFiles[symbol]);
        PlayOnceIfAudible(winSample, EffectsVolumePercent());
    }
    // wildInWin stays set while extraSample is playing, and is cleared once it stops or is
    // missing.
    if (wildInWin && !(extraSample && extraSample->IsPlaying())) wildInWin = 0;
    winSoundChosen = 1;
}

void RezuvEzuZediSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    if (reelStopSample) reelStopSample->OpenStream(SoundPath("MFCReelStop.wav"));
    if (spinMusicSample) spinMusicSample->OpenStream(SoundPath("MFCStoryboard.mp3"));
    if (featureTriggerSample) featureTriggerSample->OpenStream(SoundPath("MFCBonusSound.mp3"));

    // bonusSounds is made on the first load and reused later. The open lambda also creates each
    // sample before opening it.
    BonusSounds& sounds = *MakeIfEmpty(bonusSounds);
    const auto open = [](Owned<ZandorSample>& sample, const std::string& path) {
        MakeIfEmpty(sample)->OpenStream(path);
    };
    const std::string announcer = AnnouncerFolder;
    open(sounds.bonusMusic, SoundPath("MFCBonusRound.mp3"));
    MakeIfEmpty(sounds.quip); // the quip of the moment is opened into it
    open(sounds.bonusOver, SoundPath("MFCBonusOver.mp3"));
    open(sounds.introGame, announcer + "MFCIntroGame.mp3");
    open(sounds.andCall, announcer + "MFCAnd.mp3");
    open(sounds.endGame, announcer + "MFCEndGame.mp3");
    for (int i = 0; i < CelebrityCount; ++i)
        open(sounds.presentations[i], announcer + PresentationFiles[i]);
    char name[32];
    for (int i = 0; i < PromptCount; ++i) {
        // Prompt files are numbered from 1, so prompts[0] opens number 1.
        std::snprintf(name, sizeof name, QuestionPromptPattern, i + 1);
        open(sounds.prompts[i], announcer + name);
    }
    open(sounds.rightAnswer, std::string(BonusSoundFolder) + "MFCRightAnswer.mp3");
    open(sounds.wrongAnswer, std::string(BonusSoundFolder) + "MFCWrongAnswer.mp3");
    const std::string cash = FastCashSoundFolder;
    open(sounds.cashEnd, cash + "MFCBonus2End.mp3");
    open(sounds.cardFlips, cash + "MFCCardFlips.mp3");
    open(sounds.click, cash + "MFCClick.mp3");
    open(sounds.cashRight, cash + "MFCRightAnswer.mp3");
    open(sounds.cashWrong, cash + "MFCWrongAnswer.mp3");
}

void RezuvEzuZediSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    // Dropping the struct releases every bonus sample at once; the next LoadSounds makes them
    // again.
    bonusSounds.reset();
}

// ----- Animations -----

FrameAnimation* RezuvEzuZediSlotGameClass::AnimationOf(int32_t symbol) {
    // Linear search; the index that matches in AnimationFiles is also the slot in
    // symbolAnimations. Symbols without an animation return nullptr.
    for (int i = 0; i < AnimationCount; ++i)
        if (AnimationFiles[i].symbol == symbol) return &symbolAnimations[i];
    return nullptr;
}

void RezuvEzuZediSlotGameClass::DrawWinningSymbols() {
    // Every animation advances once per frame before drawing, so a symbol won in several cells
    // shows the same frame in each.
    for (FrameAnimation& animation : symbolAnimations)
        animation.Update();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            FrameAnimation* animation = AnimationOf(reelWindow[reel][row]);
            // cellPositions is laid out reel by reel: the cell at reel r, row w is at r * RowCount
            // + w.
            const Point cell = cellPositions[reel * RowCount + row];
            if (animation) animation->DrawCurrentFrame(cell.x, cell.y);
        }
}

void RezuvEzuZediSlotGameClass::DrawBonusTrigger() {
    FrameAnimation* animation = AnimationOf(Bonus);
    animation->Update();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == Bonus) {
                const Point cell = cellPositions[reel * RowCount + row];
                animation->DrawCurrentFrame(cell.x, cell.y);
            }
}

void RezuvEzuZediSlotGameClass::RestartAnimations() {
    for (FrameAnimation& animation : symbolAnimations)
        animation.Restart();
}

// ----- Graphics -----

namespace {
using Rezuv = RezuvEzuZediSlotGameClass;
// LoadAnimationsStep appears at 30 and 35, and LoadMouthsStep at 65 to 80. Each reads the progress
// value it is given to decide what to load.
constexpr LoadRow<Rezuv> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(3)},
    {5, &Rezuv::AllocateAnimationsStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlateBDK.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("LineBetOverlay.psd", "LineBetOverlay.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines()},
    {30, &Rezuv::LoadAnimationsStep},
    {35, &Rezuv::LoadAnimationsStep},
    {40, Plan::Logo(LogoPattern, 1, false, 12000)},
    // The bonuses' pictures live in a struct made on first use, read by whole path.
    {45, &Rezuv::LoadBonusFontsStep},
    {50, &Rezuv::LoadStageStep},
    {55, &Rezuv::LoadBodiesStep},
    {60, &Rezuv::LoadEyesStep},
    {65, &Rezuv::LoadMouthsStep},
    {70, &Rezuv::LoadMouthsStep},
    {75, &Rezuv::LoadMouthsStep},
    {80, &Rezuv::LoadMouthsStep},
    {85, &Rezuv::LoadGlowsStep},
    {90, &Rezuv::LoadFastCashBoxesStep},
    {95, &Rezuv::LoadCardsStep},
};
} // namespace

void RezuvEzuZediSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void RezuvEzuZediSlotGameClass::AllocateAnimationsStep(int32_t) {
    // Frames are allocated at progress 5, before the pictures are loaded at 30 and 35.
    for (int i = 0; i < AnimationCount; ++i)
        symbolAnimations[i].AllocateFrames(AnimationFiles[i].pictures);
}

// The first FirstStepAnimations at 30, the rest at 35.
void RezuvEzuZediSlotGameClass::LoadAnimationsStep(int32_t progress) {
    // Progress 30 loads [0, FirstStepAnimations); any other value loads [FirstStepAnimations,
    // AnimationCount).
    const int first = progress == 30 ? 0 : FirstStepAnimations;
    const int last = progress == 30 ? FirstStepAnimations : AnimationCount;
    for (int i = first; i < last; ++i) {
        const AnimationFile& file = AnimationFiles[i];
        const std::string pattern = std::string(AnimationsFolder) + file.pattern;
        const HeldSequence sequence = HeldSequenceOf(file);
        symbolAnimations[i].LoadFrames(pattern.c_str(), 1, false, AnimationFrameMs, file.sequenceLength,
                                       sequence.values, false);
    }
}

void RezuvEzuZediSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    // Bonus pictures go with the planned graphics; the bonus load steps make the struct again on
    // the next load.
    UnloadBonusGraphics();
}

// ----- Bonus games -----

namespace {
// `symbol` in some row of each of the three reels from `firstReel`.
bool ShowsOnThreeReels(const int32_t (&window)[ReelCount][RowCount], int32_t symbol, int32_t firstReel) {
    // firstReel + 3 must not exceed ReelCount. The symbol may sit in a different row on each reel.
    for (int32_t reel = firstReel; reel < firstReel + 3; ++reel)
        if (std::none_of(std::begin(window[reel]), std::end(window[reel]),
                         [&](int32_t s) { return s == symbol; }))
            return false;
    return true;
}
} // namespace

// Despite the slot's name, Fast Cash goes through the bonus-game trigger too.
void RezuvEzuZediSlotGameClass::CheckInGameBonusTrigger() {
    // Fast Cash needs its symbol on reels 1 to 3 and sets bonusChoice 0. The matching cells are
    // marked so they can be drawn as the win.
    if (!ShowsOnThreeReels(reelWindow, FastCash, 0)) return;
    bonusTriggered = 1;
    bonusChoice = 0;
    for (int32_t reel = 0; reel < 3; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == FastCash) winCells[reel][row] = 1;
}

void RezuvEzuZediSlotGameClass::CheckBonusTrigger() {
    // The bonus game needs its symbol on reels 3 to 5 and sets bonusChoice 1.
    if (!ShowsOnThreeReels(reelWindow, Bonus, 2)) return;
    bonusTriggered = 1;
    bonusChoice = 1;
    for (int32_t reel = 2; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Bonus) winCells[reel][row] = 1;
}

void RezuvEzuZediSlotGameClass::DrawBonusGameWin() {
    DrawFeatureWin(bonusChoice == 1 ? Bonus : FastCash, bonusLineIndex,
                   bonusChoice == 1 ? "BONUS GAME ACTIVATED" : "FAST CASH BONUS ACTIVATED",
                   "BONUS PAID: ", !freeSpinsRunning);
}

void RezuvEzuZediSlotGameClass::StartBonusGame() {
    // Survey for choice 1 and Fast Cash for anything else, as in the trigger checks. The music
    // starts only if the bonus sounds have been loaded.
    if (bonusChoice == 1)
        StartSurvey();
    else
        StartFastCash();
    if (bonusSounds && bonusSounds->bonusMusic)
        bonusSounds->bonusMusic->FadeIn(BonusMusicFadeMs, MusicVolumePercent(), kFadeInPlayLooped);
}

void RezuvEzuZediSlotGameClass::DrawBonusGame() {
    if (IsInFastCash())
        DrawFastCash();
    else
        DrawSurvey();
}

void RezuvEzuZediSlotGameClass::UpdateBonusGame() {
    if (IsInFastCash())
        UpdateFastCash();
    else
        UpdateSurvey();
}

bool RezuvEzuZediSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    return IsInFastCash() ? HandleFastCashClick(x, y) : HandleSurveyClick(x, y);
}

// Both bonus games show their award on the win meter as it grows; Fast Cash's meter reads 0 until the
// picked card has turned.
int64_t RezuvEzuZediSlotGameClass::UnpaidFeatureWinnings() const {
    // Fast Cash reports 0 while its state is PickState or BigCardTurnState, and all wins report 0
    // outside a bonus game.
    if (!bonusGameRunning || spinState == PickState || spinState == BigCardTurnState) return 0;
    return bonusAward;
}

void RezuvEzuZediSlotGameClass::PayBonusAward() {
    // The award is stored in the bonus line's slot, added to the win and to lastWin, and recorded,
    // all before the bonus ends and the spin closes. RecordBonusStatistics reads bonusChoice and
    // bonusAward at that point.
    lineWins[bonusLineIndex] = bonusAward;
    AddToWin(bonusAward);
    lastWin += bonusAward;
    RecordBonusStatistics();
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

// The pointer to member picks which sample of BonusSounds plays. Nothing plays before bonusSounds
// has been made.
void RezuvEzuZediSlotGameClass::PlayBonusEffect(Owned<ZandorSample> BonusSounds::*sample) {
    if (bonusSounds) PlayOnceIfAudible((*bonusSounds).*sample, EffectsVolumePercent());
}

// ----- Bonus pictures -----

namespace {
void LoadPicture(Owned<ZandorSurface>& slot, const std::string& path, bool alpha) {
    MakeIfEmpty(slot)->Load(path, alpha);
}
std::string Numbered(const char* folder, const char* pattern, int number) {
    char name[96];
    // pattern must take one integer, and the resulting name is cut to 95 characters.
    std::snprintf(name, sizeof name, pattern, number);
    return std::string(folder) + name;
}
} // namespace

void RezuvEzuZediSlotGameClass::LoadBonusFontsStep(int32_t) {
    // Each bonus step calls MakeIfEmpty, so whichever one runs first creates bonusPictures.
    BonusPictures& art = *MakeIfEmpty(bonusPictures);
    MakeIfEmpty(art.answerFont)->LoadFnt(AnswerFontFile);
    art.smallFont.reset(NewLargeFont());
}

void RezuvEzuZediSlotGameClass::LoadStageStep(int32_t) {
    BonusPictures& art = *MakeIfEmpty(bonusPictures);
    const std::string celeb = CelebFolder;
    LoadPicture(art.background, celeb + "Background.psd", false);
    // Two each of the podiums, large lights and small lights.
    for (int i = 0; i < 2; ++i) {
        LoadPicture(art.podiums[i], celeb + PodiumFiles[i], true);
        LoadPicture(art.largeLights[i], celeb + LargeLightFiles[i], true);
        LoadPicture(art.smallLights[i], celeb + SmallLightFiles[i], true);
    }
    LoadPicture(art.questionBox, celeb + "QuestionBox.psd", true);
    for (int i = 0; i < PuppetPictures; ++i)
        LoadPicture(art.puppet[i], Numbered(CelebFolder, PuppetPattern, i + 1), true);
    for (int i = 0; i < CelebrityCount; ++i)
        LoadPicture(art.namePlates[i], celeb + NamePlateFiles[i], true);
}

void RezuvEzuZediSlotGameClass::LoadBodiesStep(int32_t) {
    BonusPictures& art = *MakeIfEmpty(bonusPictures);
    const std::string celeb = CelebFolder;
    for (int c = 0; c < FacedCount; ++c) {
        LoadPicture(art.bodies[c], celeb + BodyFiles[c], true);
        for (int pose = 0; pose < HeadPoses; ++pose)
            LoadPicture(art.heads[c][pose], celeb + HeadFiles[c][pose], true);
    }
}

void RezuvEzuZediSlotGameClass::LoadEyesStep(int32_t) {
    BonusPictures& art = *MakeIfEmpty(bonusPictures);
    const std::string celeb = CelebFolder;
    for (int c = 0; c < FacedCount; ++c)
        for (int e = 0; e < EyeStates; ++e)
            if (EyeFiles[c][e]) LoadPicture(art.eyes[c][e], celeb + EyeFiles[c][e], true);
}

// The sixty mouths in order, celebrity by celebrity, spread over the steps 65 to 80.
void RezuvEzuZediSlotGameClass::LoadMouthsStep(int32_t progress) {
    BonusPictures& art = *MakeIfEmpty(bonusPictures);
    const std::string celeb = CelebFolder;
    constexpr int Bounds[5] = {0, 16, 36, 52, MouthPictures};
    // Progress 65 loads mouths 0 to 15, 70 loads 16 to 35, 75 loads 36 to 51 and 80 loads the
    // rest. Other progress values would read outside Bounds.
    const int step = (progress - 65) / 5;
    for (int m = Bounds[step]; m < Bounds[step + 1]; ++m) {
        // m splits as c * (MouthPoses * MouthShapes) + pose * MouthShapes + shape, so one
        // celebrity's mouths stay together.
        const int c = m / (MouthPoses * MouthShapes);
        const int pose = m / MouthShapes % MouthPoses;
        const int shape = m % MouthShapes;
        LoadPicture(art.mouths[c][pose][shape], celeb + CelebrityFolders[c] + MouthFiles[pose][shape], true);
    }
}

void RezuvEzuZediSlotGameClass::LoadGlowsStep(int32_t) {
    BonusPictures& art = *MakeIfEmpty(bonusPictures);
    const std::string celeb = CelebFolder;
    LoadPicture(art.redGlow, celeb + RedGlowFile, true);
    LoadPicture(art.greenGlow, celeb + GreenGlowFile, true);
}

void RezuvEzuZediSlotGameClass::LoadFastCashBoxesStep(int32_t) {
    BonusPictures& art = *MakeIfEmpty(bonusPictures);
    const std::string folder = FastCashFolder;
    LoadPicture(art.continueBox, folder + "ContinueBox.psd", true);
    LoadPicture(art.directionBox, folder + "DirectionBox.psd", true);
    // The higher and lower boxes load without alpha, unlike the other two boxes.
    LoadPicture(art.higherBox, folder + "HigherBox.psd", false);
    LoadPicture(art.lowerBox, folder + "LowerBox.psd", false);
}

void RezuvEzuZediSlotGameClass::LoadCardsStep(int32_t) {
    BonusPictures& art = *MakeIfEmpty(bonusPictures);
    for (int i = 0; i < CardPictures; ++i) {
        // Big and small card pictures share the same number, starting from 1.
        LoadPicture(art.bigCards[i], Numbered(FastCashFolder, BigCardPattern, i + 1), true);
        LoadPicture(art.smallCards[i], Numbered(FastCashFolder, SmallCardPattern, i + 1), true);
    }
}

void RezuvEzuZediSlotGameClass::UnloadBonusGraphics() {
    bonusPictures.reset();
}
