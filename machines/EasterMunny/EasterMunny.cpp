/*
 * Defines the Easter Munny five-reel machine, which sets itself up with InitMachine and its
 * descriptor, 15 paylines, a pay table and a reel strip set that balance mode patches.
 * EvaluatePayline compares three possible pays for each line (leading Wilds, the Wild-substituted
 * symbol run, and a mixed run of Bunny, Chick, Duckling and Wild) and pays the best of them.
 * Sounds open into engine samples and bonus samples; graphics come from a load plan whose rows run
 * in order, each tagged with its progress percent. Drawing updates the symbol animations and then
 * draws the winning cells from them.
 */
#include "machines/EasterMunny/EasterMunny.h"
#include "machines/EasterMunny/EasterMunnyTables.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

using namespace EasterMunny;

namespace {

std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// These are the four symbols that may make up a mixed run in any order from reel 1.
constexpr bool CountsForMixedPay(int32_t symbol) {
    using M = EasterMunnySlotGameClass;
    return symbol == M::Bunny || symbol == M::Chick || symbol == M::Duckling || symbol == M::Wild;
}

// The symbol run: Wild stands in for everything but Bonus and Scatter, which also end a run of Wilds.
constexpr PaylineRule SymbolRunRule = StandardWildRule(11, SymbolsOf({9, 10}), SymbolsOf({10}));

} // namespace

// The descriptor must be installed before the bonus layout is set up.
EasterMunnySlotGameClass::EasterMunnySlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, EasterMunny::Descriptor);
    InitBonusLayout();
}

EasterMunnySlotGameClass::~EasterMunnySlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    EasterMunnySlotGameClass::UnloadSounds();
    EasterMunnySlotGameClass::UnloadGraphics();
}

const char* EasterMunnySlotGameClass::GetTitle() {
    return "Dozaru Vizez";
}

int32_t EasterMunnySlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 15;
    scatterLineIndex = 15;
    bonusLineIndex = 16;
    payTablePageCount = 3;
    bonusSymbol = Bonus;
    scatterSymbol = Scatter;
    wildSymbol = Wild;
    return lineCount;
}

int32_t EasterMunnySlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

// The DreamWorld changes must follow the copy, which would otherwise overwrite them; balance mode
// 0 keeps the base strips.
int32_t EasterMunnySlotGameClass::InitReelStrips() {
    CopyReelStrips(BaseStrips);
    if (balanceMode != 0) // DreamWorld
        for (const StripChange& change : DreamWorldChanges)
            reelStrips[change.reel][change.position] = change.to;
    return 0;
}

void EasterMunnySlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void EasterMunnySlotGameClass::CheckBonusTrigger() {
    CheckBonusTriggerSymbol9Reels135();
}
void EasterMunnySlotGameClass::RecordBonusStatistics() {
    // The win is widened to 64 bits before it is multiplied by the denomination.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{bonusWin} * denomination);
}
void EasterMunnySlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    // Reel indexes 0, 2 and 4 are reels 1, 3 and 5.
    PlayTriggerSymbolAnticipation(reel, symbols, Bonus, {0, 2, 4});
}
void EasterMunnySlotGameClass::PlayWinSound() {
    WinSoundOptions options;
    options.minimumRuns = WinSoundMinimumRuns;
    PlayBestLineWinSound(WinSoundFiles, options);
}
void EasterMunnySlotGameClass::ChooseReelStops() {
    // Developer key: stop 3 shows Bonus on reels 1, 3 and 5 of both strip sets.
    ChooseReelStopsForcingReels135();
}

void EasterMunnySlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Index 1 gives one text; every other index gives the other.
    std::snprintf(buffer, size, "%s", marqueeIndex == 1 ? "MORE MUNNY!" : "PASTEL PAYOUTS!");
}

// ----- Line rule -----

int32_t EasterMunnySlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    const PaylineRun run = ReadPaylineRun(symbols, SymbolRunRule);
    bool wildUsed = run.wildUsed;
    int32_t mixedCount = 0;
    // Counts leading mixed symbols from reel 1; for example, Bunny, Chick, Wild, Duckling, Books
    // gives 4, with the Wild noted.
    while (mixedCount < ReelCount && CountsForMixedPay(symbols[mixedCount])) {
        if (symbols[mixedCount] == Wild) wildUsed = true;
        ++mixedCount;
    }
    // A line whose run is Scatter pays nothing here.
    if (run.symbol == Scatter) return 0;

    const int32_t mixedPay = betPerLine * MixedPay[mixedCount];
    const int32_t symbolPay = run.symbol == Wild ? 0 : betPerLine * PayFor(run.symbol, run.length);
    const int32_t wildPay = run.leadingWilds > 0 ? betPerLine * PayFor(Wild, run.leadingWilds) : 0;
    // Five-Wild lines are counted only when the total bet is 5 per line on every line, for example
    // 75 on 15 lines.
    if (run.symbol == Wild && run.length == ReelCount && totalBet == 5 * lineCount)
        ++CurrentSessionBlock().words[StatisticsWord::FiveWildLines];

    // Ties go to the symbol run, then to the mixed run.
    if (wildPay > symbolPay && wildPay > mixedPay) {
        PayLine(line, Wild, wildPay);
        // The return value is the number of symbols in the paid run, or 0 when the line pays
        // nothing.
        return run.leadingWilds;
    }
    if (mixedPay > symbolPay) {
        if (wildUsed) wildInWin = 1;
        PayLine(line, run.symbol, mixedPay);
        return mixedCount;
    }
    if (symbolPay == 0) return 0;
    if (wildUsed) wildInWin = 1;
    PayLine(line, run.symbol, symbolPay);
    return run.length;
}

// ----- Sounds -----

void EasterMunnySlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    // Samples that the standard load left empty are skipped.
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "EMReelStop.mp3"},    {leverSample, "EMLeverPull.mp3"},
        {spinMusicSample, "EMStoryboard.mp3"}, {featureTriggerSample, "EMBonus.mp3"},
        {extraSample, "EMWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    // Bonus and anticipation samples are created when missing, so a repeat load reopens the same
    // objects.
    for (int i = 0; i < BonusSoundCount; ++i) {
        MakeIfEmpty(bonusSamples[i]);
        bonusSamples[i]->OpenStream(std::string(BonusSoundFolder) + BonusSoundFiles[i]);
    }
    const char* const triggerFiles[3] = {"EMBonusTrig1.mp3", "EMBonusTrig3.mp3", "EMBonusTrig5.mp3"};
    for (int i = 0; i < 3; ++i) {
        MakeIfEmpty(anticipationSamples[i]);
        anticipationSamples[i]->OpenStream(SoundPath(triggerFiles[i]));
    }
}

void EasterMunnySlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    for (Owned<ZandorSample>& sample : bonusSamples)
        sample.reset();
}

// ----- Graphics -----

namespace {
using Machine = EasterMunnySlotGameClass;
constexpr const char* ClickToContinueFiles[] = {"ClickToContinueEgg1.psd", "ClickToContinueEgg2.psd",
                                                "ClickToContinueEgg3.psd"};
// Rows run in order; the first number is the progress percent reported for the row, and a row's
// folder applies to the rows after it.
constexpr LoadRow<EasterMunnySlotGameClass> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(1)},
    {5, Plan::AllocateAnimations(AnimationFiles)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlateBDK.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("LineBetOverlayL.psd", "LineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines()},
    // Bunny, Chick and ChocolateBunny, then the other five.
    {30, Plan::Animations(AnimationsFolder, AnimationFiles, 0, 3)},
    {35, Plan::Animations(AnimationsFolder, AnimationFiles, 3, AnimationCount - 3)},
    {40, Plan::Logo(LogoPattern, 1, false, 12000)},
    {45, Plan::Folder(BonusFolder)},
    {45, &Machine::LoadBonusFontsStep},
    {50, Plan::Nothing()},
    {55, &Machine::background, "BackgroundUSE.psd", false},
    {55, &Machine::pickBox, "PickBox.psd", true},
    {55, &Machine::whiteEggBasket, "WhiteEggBasket.psd", true},
    {55, &Machine::finishedBasket, "FinishedBasket.psd", true},
    {55, &Machine::finishedBasketBack, "FinishedBasketBack.psd", true},
    {55, &Machine::goodEggTally, "GoodEgg.psd", true},
    {55, &Machine::collectPicture, "Collect.psd", true},
    {55, &Machine::greyedCollectPicture, "GreyedCollect.psd", true},
    LoadRow<Machine>::Each<&Machine::clickToContinueEggs>(55, ClickToContinueFiles, true),
    {60, &Machine::bunnyBody, "BunnyBody.psd", true},
    LoadRow<Machine>::Each<&Machine::headPictures>(60, HeadFiles, true),
    LoadRow<Machine>::Each<&Machine::armPictures>(60, ArmFiles, true),
    {65, &Machine::LoadPaintArmStep},
    {65, &Machine::eggHighlight, "EggHighlite.psd", true},
    {65, &Machine::sorryBox, "SorryBox.psd", true},
    {65, &Machine::wellDoneBox, "WellDoneBox.psd", true},
    {70, &Machine::whiteEgg, "WhiteEgg.psd", true},
    {70, &Machine::LoadPickEggsStep},
    {75, &Machine::LoadPaintedEggsStep},
    {80, &Machine::LoadPaintedEggsStep},
    {85, &Machine::LoadPaintedEggsStep},
    {90, &Machine::LoadButterfliesStep},
    {95, Plan::Nothing()},
};
} // namespace

// The base game's plan up to 45, the egg bonus's after.
void EasterMunnySlotGameClass::LoadGraphics() {
    // The animations array is passed so the plan's animation rows can fill it.
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void EasterMunnySlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    // Planned graphics are released first, then the bonus graphics.
    FreeBonusGraphics();
}

// ----- Drawing -----

FrameAnimation* EasterMunnySlotGameClass::AnimationOf(int32_t symbol) {
    return AnimationShowing(AnimationFiles, symbolAnimations, symbol);
}

void EasterMunnySlotGameClass::DrawWinningSymbols() {
    // Each animation advances once per frame before the winning cells are drawn, so cells that
    // share a symbol show the same frame.
    for (FrameAnimation& animation : symbolAnimations)
        animation.Update();
    DrawWinCellAnimations([this](int32_t symbol) { return AnimationOf(symbol); });
}

void EasterMunnySlotGameClass::DrawBonusTrigger() {
    DrawBonusSymbolAnimation(*AnimationOf(Bonus), Bonus);
}

void EasterMunnySlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(symbolAnimations);
}
