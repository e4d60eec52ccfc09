/*
 * Test double of the five-reel engine: the constructor installs default rules, then InitMachine
 * runs the overridden init steps, each logging its name before delegating to the engine. Names go
 * to calls and, when set, to an outside log, so tests can check which contract steps ran and in
 * what order. EvaluatePayline, PayScatters and both trigger checks forward to swappable
 * std::function rules.
 */
#include "tests/engine/TestMachine.h"

#include <algorithm>

namespace {
// Pays per credit bet per line for one to five of a symbol, by symbol id. Symbol 9 is the scatter (its
// row is per credit of the total bet), 10 the bonus symbol, 11 the wild.
constexpr int32_t TestPays[11][ReelCount] = {
    {0, 0, 2, 5, 10},      // 1
    {0, 0, 3, 8, 20},      // 2
    {0, 0, 4, 10, 40},     // 3
    {0, 0, 5, 15, 60},     // 4
    {0, 0, 5, 20, 100},    // 5
    {0, 2, 10, 30, 200},   // 6
    {0, 0, 0, 0, 0},       // 7
    {0, 0, 0, 0, 0},       // 8
    {0, 0, 2, 10, 50},     // 9 scatter
    {0, 0, 0, 0, 0},       // 10 bonus
    {0, 3, 20, 100, 1000}, // 11 wild
};
} // namespace

TestMachine::TestMachine(Options machineOptions)
    : FiveReelSlotGameClass(machineOptions.client, 0), options(machineOptions) {
    evaluator = [this](PaylineSymbols symbols, int32_t line) {
        return EvaluatePaylineWild11Bonus10(symbols, line);
    };
    scatterRule = [this] { PayScattersSymbol9(); };
    inGameBonusRule = [] {};
    bonusRule = [] {};
    // Runs after the options and rules are set, because the init steps it reaches read
    // options.lines and options.ownTables.
    InitMachine(TestGameId);
}

TestMachine::~TestMachine() {
    CloseMachine();
}

void TestMachine::Log(const char* call) {
    // With logCalls off nothing is recorded, not even in calls.
    if (!options.logCalls) return;
    calls.push_back(call);
    if (options.log) options.log->push_back(call);
}

void TestMachine::SetWindow(const int32_t (&columns)[ReelCount][RowCount]) {
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            reelWindow[reel][row] = columns[reel][row];
}

void TestMachine::SetBet(int32_t lines, int32_t bet) {
    linesPlayed = lines;
    betPerLine = bet;
    // totalBet is lines times bet: SetBet(25, 2) gives 50.
    totalBet = lines * bet;
}

int32_t TestMachine::InitGame() {
    Log("InitGame");
    // Records the game id as it stands when InitGame is entered, before the engine's InitGame
    // runs.
    gameIdSeenByInitGame = gameId;
    FiveReelSlotGameClass::InitGame();
    if (options.lines > 0) {
        lineCount = options.lines;
        scatterLineIndex = lineCount;
        bonusLineIndex = lineCount + 1;
        inGameBonusLineIndex = lineCount + 2;
        freeSpinLineIndex = lineCount + 3;
        scatterSymbol = 9;
        bonusSymbol = 10;
        wildSymbol = 11;
    }
    return lineCount;
}

void TestMachine::InitPaylines() {
    Log("InitPaylines");
    FiveReelSlotGameClass::InitPaylines();
}

int32_t TestMachine::InitReelStrips() {
    Log("InitReelStrips");
    FiveReelSlotGameClass::InitReelStrips();
    // Each strip cycles through symbols 1 to 11, shifted one step per reel: reel index 2 at
    // position 0 holds 3.
    if (options.ownTables)
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t position = 0; position < StripLength; ++position)
                reelStrips[reel][position] = 1 + (position + reel) % 11;
    return 0;
}

int32_t TestMachine::InitPayTable() {
    Log("InitPayTable");
    FiveReelSlotGameClass::InitPayTable();
    // Each symbol's pays land in row symbol minus one, so the wild 11 row is payTable[10].
    if (options.ownTables)
        for (int32_t symbol = 0; symbol < 11; ++symbol)
            std::copy(std::begin(TestPays[symbol]), std::end(TestPays[symbol]), std::begin(payTable[symbol]));
    return 0;
}

void TestMachine::RandomizeReels() {
    Log("RandomizeReels");
    FiveReelSlotGameClass::RandomizeReels();
}

void TestMachine::ResetSessionStatistics() {
    Log("ResetSessionStatistics");
    FiveReelSlotGameClass::ResetSessionStatistics();
}

void TestMachine::LoadMachineStatistics() {
    Log("LoadMachineStatistics");
    FiveReelSlotGameClass::LoadMachineStatistics();
}

void TestMachine::SaveMachineStatistics() {
    Log("SaveMachineStatistics");
    FiveReelSlotGameClass::SaveMachineStatistics();
}

// Only logged; the engine's handler is not called.
void TestMachine::OnDenominationChanged() {
    Log("OnDenominationChanged");
}
void TestMachine::OnBalanceModeChanged() {
    Log("OnBalanceModeChanged");
}

void TestMachine::ClearSpinResults() {
    Log("ClearSpinResults");
    FiveReelSlotGameClass::ClearSpinResults();
}

// Not logged, unlike the other contract steps.
int32_t TestMachine::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return evaluator(symbols, line);
}

void TestMachine::PayScatters() {
    Log("PayScatters");
    scatterRule();
}

void TestMachine::CheckInGameBonusTrigger() {
    Log("CheckInGameBonusTrigger");
    inGameBonusRule();
}

void TestMachine::CheckBonusTrigger() {
    Log("CheckBonusTrigger");
    bonusRule();
}
