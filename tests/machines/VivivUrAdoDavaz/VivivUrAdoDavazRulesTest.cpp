// The rules of "Viviv Ur Ado Davaz" worked out by hand from its tables: the line rule with its wild,
// the two triggers, both strip sets, the developer force, and the sounds chosen by the window.
#include <string>
#include <tuple>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/VivivUrAdoDavaz/VivivUrAdoDavazFixture.h"
#include "tests/support/LineCases.h"

namespace {

using VivivUrAdoDavazRules = VivivUrAdoDavazTest;
using Machine = VivivUrAdoDavazSlotGameClass;
namespace Tables = VivivUrAdoDavaz;

// Every sound test below compares a sample's path to this prefix joined with a file name, so a
// sample loaded from OITCWild.mp3 has to report exactly Folder + "OITCWild.mp3", with the doubled
// backslashes read as single ones.
const std::string Folder = "..\\Sounds\\SlotGames\\VivivUrAdoDavaz\\";

// Checks a newly built machine without spinning it. The scatter and bonus line indices, 20 and 21,
// sit just past the twenty paylines 0 to 19, so their wins are kept out of the line wins.
TEST_F(VivivUrAdoDavazRules, IdentityAndSettings) {
    TestVivivUrAdoDavaz machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 23);
    EXPECT_STREQ(machine.GetTitle(), "Viviv Ur Ado Davaz");
    EXPECT_EQ(machine.lineCount, 20);
    EXPECT_EQ(machine.scatterLineIndex, 20);
    EXPECT_EQ(machine.bonusLineIndex, 21);
    EXPECT_EQ(machine.inGameBonusLineIndex, MaxPaylines + 2);
    EXPECT_EQ(machine.payTablePageCount, 4);
    EXPECT_EQ(machine.bonusSymbol, 9);
    EXPECT_EQ(machine.inGameBonusSymbol, 10);
    // The scatter is also the in-game bonus symbol, and the golden spins below show that scatters
    // set inGameBonusTriggered and countUpBase.
    EXPECT_EQ(machine.scatterSymbol, 10);
    EXPECT_EQ(machine.wildSymbol, 11);
    // -1 means the machine has no free-spin symbol.
    EXPECT_EQ(machine.freeSpinSymbol, -1);
    EXPECT_EQ(machine.featureStartDelay, 3000);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    // Both session statistics blocks carry the game id, one block for each balance mode.
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 23u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 23u);
    const char* phrases[] = {"JUDGE VUZUZ!", "SEE YOU IN COURT!", "EXHIBIT A!"};
    char text[64];
    // GetMarqueeText writes phrase 0, 1 or 2 into the 64-byte buffer, and the buffer size is
    // passed so the copy can be bounded.
    for (int32_t index = 0; index < 3; ++index) {
        machine.GetMarqueeText(text, sizeof text, index);
        EXPECT_STREQ(text, phrases[index]);
    }
    // A new machine has heard no charge yet.
    for (uint8_t used : machine.chargeUsed)
        EXPECT_EQ(used, 0);
}

// InitPayTable runs again after each change of balanceMode, so any pay that depended on the mode
// would show up as a mismatch here.
TEST_F(VivivUrAdoDavazRules, PayTableAsPrintedInBothModes) {
    TestVivivUrAdoDavaz machine(nullptr, 0);
    // Row i holds the pays of symbol i + 1 for one to five of a kind. Only the title logo and the
    // wild pay for a single symbol (2 each), and the bonus row is all zeros.
    const int32_t expected[11][5] = {
        {0, 0, 5, 25, 100},   {0, 2, 5, 25, 100},  {0, 0, 10, 40, 150},     {0, 0, 20, 50, 250},
        {0, 0, 40, 100, 500}, {0, 0, 20, 75, 250}, {2, 5, 50, 150, 500},    {0, 0, 15, 50, 200},
        {0, 0, 0, 0, 0},      {0, 2, 3, 10, 50},   {2, 10, 100, 400, 4500},
    };
    for (uint8_t mode : {0, 1}) {
        machine.balanceMode = mode;
        machine.InitPayTable();
        // Rows from index 11 up to 39 must read 0 in both modes, so no symbol past the wild has
        // any pay.
        for (int32_t symbol = 0; symbol < 40; ++symbol)
            for (int32_t count = 0; count < 5; ++count)
                EXPECT_EQ(machine.payTable[symbol][count], symbol < 11 ? expected[symbol][count] : 0)
                    << "symbol " << symbol + 1 << " count " << count + 1;
    }
}

// Worked through the tables. For wild, wild, bailiff the two wilds pay 10, which beats three
// bailiffs at 5. For wild, judge, judge the lone wild would pay 2, but three judges pay 40. In
// scatter, wild, wild the scatter leads, so no run starts. The last flag is set only in the two
// cases where a wild stands in for the paying symbol.
TEST_F(VivivUrAdoDavazRules, LineRules) {
    const LineCase cases[] = {
        {"a title logo then another symbol pays 2", {7, 1, 2, 3, 4}, 2, 7, 1, false},
        {"wild, wild, scatter pays the wilds' 10", {11, 11, 10, 1, 1}, 10, 11, 2, false},
        {"scatter, wild, wild pays nothing", {10, 11, 11, 1, 1}, 0, 0, 0, false},
        {"wild, bonus pays the lone wild's 2", {11, 9, 9, 1, 1}, 2, 11, 1, false},
        {"bonus symbols never pay on a line", {9, 9, 9, 9, 9}, 0, 0, 0, false},
        {"five wilds pay 4500", {11, 11, 11, 11, 11}, 4500, 11, 5, false},
        {"wild, judge, judge pays the judge's 40", {11, 5, 5, 1, 2}, 40, 5, 3, true},
        {"wild, wild, bailiff pays the wilds' 10 over the bailiff's 5", {11, 11, 1, 2, 3}, 10, 11, 2, false},
        {"two handcuffs pay 2", {2, 2, 1, 3, 4}, 2, 2, 2, false},
        {"two vultures pay nothing", {8, 8, 1, 2, 3}, 0, 0, 0, false},
        {"five evidence pay 250", {4, 4, 4, 4, 4}, 250, 4, 5, false},
        {"four law books and a wild pay 250", {6, 6, 11, 6, 6}, 250, 6, 5, true},
    };
    TestVivivUrAdoDavaz machine(nullptr, 0);
    // 20 lines at 1 credit a line, so each line pays the printed value with no multiplier.
    machine.SetBet(20, 1);
    ExpectLineCases(machine, cases);
}

// Only a bet of 5 a line adds one to FiveWildLines. Bets of 4 and 1 leave it unchanged. Each bet
// gets a fresh machine, and the count is read as a difference, so what the block held before does
// not matter.
TEST_F(VivivUrAdoDavazRules, FiveWildsCountOnlyAtTheMaximumBet) {
    for (auto [bet, counted] : {std::tuple{5, 1u}, std::tuple{4, 0u}, std::tuple{1, 0u}}) {
        TestVivivUrAdoDavaz machine(nullptr, 0);
        machine.SetBet(20, bet);
        const uint32_t before = machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines];
        // Evaluates one line of five wilds as line index 0, without a whole spin.
        machine.EvaluatePayline({11, 11, 11, 11, 11}, 0);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines] - before, counted)
            << "bet " << bet;
    }
}

// A spin worked out from the strips on all twenty lines at 1 credit.
struct GoldenSpin {
    const char* name;
    // Nonzero selects the DreamWorld strip set through balanceMode.
    uint8_t dreamWorld;
    int32_t stops[ReelCount];
    int32_t lines[20];
    int32_t base; // the count-up base, 0 for none
    // Whether the spin starts Jury Duty (bonusTriggered).
    bool juryDuty;
};

TEST_F(VivivUrAdoDavazRules, GoldenSpinsOfBothStripSets) {
    const GoldenSpin spins[] = {
        {"handcuffs on lines 4, 14 and 20",
         0,
         {12, 46, 7, 27, 4},
         {0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 2},
         0,
         false},
        {"a wild helps the seals on line 16",
         0,
         {11, 55, 53, 8, 30},
         {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 5, 2, 0},
         0,
         false},
        {"the Jury Duty force and five evidence on line 1", 0, {3, 3, 3, 3, 3}, {250}, 0, true},
        {"five scatters at stop 32 and vultures on line 2", 0, {32, 32, 32, 32, 32}, {0, 200}, 50, false},
        {"three scatters and vultures on line 2", 0, {32, 32, 32, 1, 1}, {0, 15}, 2, false},
        {"handcuffs and wilds",
         1,
         {59, 47, 34, 17, 23},
         {0, 2, 0, 2, 0, 2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 2, 0, 0, 0, 2},
         0,
         false},
        {"a wild helps on line 17",
         1,
         {16, 8, 49, 13, 37},
         {0, 0, 2, 0, 2, 0, 2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 5, 0, 0, 0},
         0,
         false},
        {"the Jury Duty force in DreamWorld", 1, {3, 3, 3, 3, 3}, {250}, 0, true},
        {"four scatters in DreamWorld", 1, {32, 32, 32, 10, 4}, {0, 15}, 10, false},
    };
    for (const GoldenSpin& spin : spins) {
        SCOPED_TRACE(spin.name);
        // A fresh machine for each spin. balanceMode has to be set before InitReelStrips, because
        // the strips are built from the mode.
        TestVivivUrAdoDavaz machine(nullptr, 0);
        machine.balanceMode = spin.dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(20, 1);
        machine.ShowStops(spin.stops);
        // Evaluate reads the window that ShowStops placed, so it must come second.
        machine.Evaluate();
        int32_t total = 0;
        for (int32_t line = 0; line < 20; ++line) {
            EXPECT_EQ(machine.lineWins[line], spin.lines[line]) << "line " << line + 1;
            total += spin.lines[line];
        }
        // No scatter is paid directly: the count-up pays later.
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 0);
        // The scatter line pays nothing, so spinWin has to equal the plain sum of the twenty line
        // wins.
        EXPECT_EQ(machine.spinWin, total);
        EXPECT_EQ(machine.inGameBonusTriggered != 0, spin.base != 0);
        EXPECT_EQ(machine.countUpBase, spin.base);
        EXPECT_EQ(machine.bonusTriggered != 0, spin.juryDuty);
    }
}

// Jury Duty needs a bonus symbol on reels 1, 3 and 5, and reel 2 or 4 does not count. The count-up
// needs at least three scatters anywhere in the window: two give base 0, three give 2 and four
// give 10. A trigger symbol's cell is marked only when its own trigger fires.
TEST_F(VivivUrAdoDavazRules, TriggersMarkTheirCells) {
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        bool juryDuty;
        int32_t base;
    };
    const Case cases[] = {
        {"bonus on reels 1, 3 and 5", {{9, 1, 2}, {3, 4, 5}, {6, 9, 7}, {1, 2, 3}, {4, 5, 9}}, true, 0},
        {"bonus on reels 1 and 3 only", {{9, 1, 2}, {3, 4, 5}, {6, 9, 7}, {1, 2, 3}, {4, 5, 6}}, false, 0},
        {"three scatters anywhere", {{10, 1, 2}, {3, 4, 5}, {6, 10, 7}, {1, 2, 3}, {4, 5, 10}}, false, 2},
        {"four scatters and the bonus",
         {{10, 9, 2}, {3, 10, 5}, {9, 2, 10}, {10, 2, 3}, {4, 9, 6}},
         true,
         10},
        {"two scatters", {{10, 1, 2}, {3, 4, 5}, {6, 2, 7}, {1, 2, 3}, {4, 5, 10}}, false, 0},
    };
    TestVivivUrAdoDavaz machine(nullptr, 0);
    machine.SetBet(1, 1); // line 1 only: the middle row
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same machine is reused, so these checks also require Evaluate to clear the previous
        // case's triggers and cell marks.
        machine.SetWindow(c.window);
        machine.Evaluate();
        EXPECT_EQ(machine.bonusTriggered != 0, c.juryDuty);
        EXPECT_EQ(machine.countUpBase, c.base);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row) {
                const int32_t symbol = c.window[reel][row];
                if (symbol == Machine::Bonus) {
                    EXPECT_EQ(machine.winCells[reel][row] != 0, c.juryDuty);
                }
                if (symbol == Machine::Scatter) {
                    EXPECT_EQ(machine.winCells[reel][row] != 0, c.base != 0);
                }
            }
    }
}

// With forceFeature set, forcedOutcome moves from 0 to 1 and puts stop 3 under reels 1, 3 and 5
// for the bonus. The next call puts stop 32 under reels 1 to 3 for the scatters and returns the
// index to 0. Each call clears forceFeature.
TEST_F(VivivUrAdoDavazRules, DeveloperForceTakesTurnsAndShowsItsFeature) {
    for (uint8_t mode : {0, 1}) {
        TestVivivUrAdoDavaz machine(nullptr, 0);
        machine.balanceMode = mode;
        machine.InitReelStrips();
        machine.forcedOutcome = 0;
        for (int32_t round = 0; round < 2; ++round) {
            machine.forceFeature = 1;
            // The qualified name calls the machine class's own ChooseReelStops, skipping any
            // override in the test subclass.
            machine.VivivUrAdoDavazSlotGameClass::ChooseReelStops();
            EXPECT_EQ(machine.forceFeature, 0);
            const bool bonus = round == 0;
            EXPECT_EQ(machine.forcedOutcome, bonus ? 1 : 0);
            const int32_t bonusReels[3] = {0, 2, 4};
            const int32_t scatterReels[3] = {0, 1, 2};
            for (int32_t reel : bonus ? bonusReels : scatterReels) {
                EXPECT_EQ(machine.stopTargets[reel], bonus ? 3 : 32);
                // The bottom row of the reel shows the feature's symbol.
                EXPECT_EQ(machine.reelStrips[reel][machine.stopTargets[reel]],
                          bonus ? Machine::Bonus : Machine::Scatter)
                    << "mode " << int{mode} << " reel " << reel + 1;
            }
        }
        // Any other index forces nothing and comes back to 0.
        machine.forcedOutcome = 4;
        machine.forceFeature = 1;
        machine.VivivUrAdoDavazSlotGameClass::ChooseReelStops();
        EXPECT_EQ(machine.forcedOutcome, 0);
        EXPECT_EQ(machine.forceFeature, 0);
    }
}

// DreamWorld gives reel 4 one scatter more (3 in all) and reel 5 one bonus symbol more (6 in all).
// Reel 5 shows 3 scatters in DreamWorld.
TEST_F(VivivUrAdoDavazRules, DreamWorldAddsWildsScattersAndABonus) {
    TestVivivUrAdoDavaz machine(nullptr, 0);
    // The lambda captures machine by reference, so it counts whatever strips the last
    // InitReelStrips built.
    auto count = [&](int32_t reel, int32_t symbol) {
        return std::count(std::begin(machine.reelStrips[reel]), std::end(machine.reelStrips[reel]), symbol);
    };
    machine.balanceMode = 0;
    machine.InitReelStrips();
    const auto realScatters4 = count(3, Machine::Scatter);
    const auto realBonus5 = count(4, Machine::Bonus);
    machine.balanceMode = 1;
    machine.InitReelStrips();
    EXPECT_EQ(count(3, Machine::Scatter), realScatters4 + 1);
    EXPECT_EQ(count(3, Machine::Scatter), 3);
    EXPECT_EQ(count(4, Machine::Scatter), 3);
    EXPECT_EQ(count(4, Machine::Bonus), realBonus5 + 1);
    EXPECT_EQ(count(4, Machine::Bonus), 6);
    // At most one 9 and one 10 in any window, in both sets.
    for (uint8_t mode : {0, 1}) {
        machine.balanceMode = mode;
        machine.InitReelStrips();
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t stop = 0; stop < StripLength; ++stop)
                for (int32_t symbol : {9, 10}) {
                    int32_t shown = 0;
                    for (int32_t row = 0; row < RowCount; ++row)
                        shown += machine.reelStrips[reel][(stop + row) % StripLength] == symbol;
                    EXPECT_LE(shown, 1) << "mode " << int{mode} << " reel " << reel + 1 << " stop " << stop;
                }
    }
}

// ----- Sounds chosen by the window -----

class LoadedMachine {
  public:
    // The sound files are written before LoadSounds runs. The member machine is already built by
    // then, but it loads nothing until this call. The Jury Duty trigger file sits in its own
    // subfolder.
    explicit LoadedMachine(VivivUrAdoDavazTest& test) {
        for (const char* name :
             {"OITCReelStop.mp3", "OITCLeverPull.mp3", "OITCStoryboard.mp3", "OITCBonus.mp3", "OITCWild.mp3",
              "OITCBailiff.mp3", "OITCDistrictCourtLogo.mp3", "OITCIntro.mp3", "OITCBonusTrig1.mp3",
              "OITCBonusTrig2.mp3", "OITCBonusTrig3.mp3"})
            test.WriteSoundFile(name);
        test.WriteSoundFile("JuryDutyBonus\\OITCCourtNoiseShort.mp3");
        machine.LoadSounds();
    }
    // Unloading in the destructor frees the samples even when a failed ASSERT returns early from
    // the test.
    ~LoadedMachine() { machine.UnloadSounds(); }
    TestVivivUrAdoDavaz machine{nullptr, 0};
};

// A bonus symbol on reel 1 plays sample 1, on reels 1 and 3 sample 2, and on reels 1, 3 and 5
// sample 3. A gap in that chain, or a stop on reel 2, plays nothing.
TEST_F(VivivUrAdoDavazRules, AnticipationOnReelsOneThreeAndFive) {
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        int32_t reel;   // the reel that stopped
        int32_t sample; // the sample that plays, -1 none
    };
    const Case cases[] = {
        {"reel 1", {{1, 9, 2}, {3, 4, 5}, {1, 2, 3}, {4, 5, 6}, {1, 2, 3}}, 0, 0},
        {"reels 1 and 3", {{9, 4, 2}, {3, 4, 5}, {1, 9, 3}, {4, 5, 6}, {1, 2, 3}}, 2, 1},
        {"reel 3 without reel 1", {{1, 4, 2}, {3, 4, 5}, {1, 2, 9}, {4, 5, 6}, {1, 2, 3}}, 2, -1},
        {"reels 1, 3 and 5", {{9, 4, 2}, {3, 4, 5}, {1, 9, 3}, {4, 5, 6}, {1, 2, 9}}, 4, 2},
        {"reel 5 without reel 3", {{9, 4, 2}, {3, 4, 5}, {1, 2, 3}, {4, 5, 6}, {1, 2, 9}}, 4, -1},
        {"reel 2 never counts", {{9, 4, 2}, {3, 9, 5}, {1, 9, 3}, {4, 5, 6}, {1, 2, 3}}, 1, -1},
    };
    LoadedMachine loaded(*this);
    TestVivivUrAdoDavaz& machine = loaded.machine;
    for (int32_t sample = 0; sample < 3; ++sample)
        EXPECT_EQ(machine.anticipationSamples[sample]->Path(),
                  Folder + "OITCBonusTrig" + std::to_string(sample + 1) + ".mp3");
    for (const Case& c : cases) {
        // All three samples are stopped first, so only the sample chosen by this call can be
        // playing afterwards.
        for (int32_t sample = 0; sample < 3; ++sample)
            machine.anticipationSamples[sample]->Stop();
        machine.SetWindow(c.window);
        // Takes the stopped reel's index and that reel's three visible symbols. SetWindow above
        // supplies the earlier reels the call also looks at.
        machine.PlayAnticipationSound(c.reel, c.window[c.reel]);
        for (int32_t sample = 0; sample < 3; ++sample)
            EXPECT_EQ(machine.anticipationSamples[sample]->IsPlaying(), sample == c.sample)
                << c.name << " sample " << sample + 1;
    }
    // Bonus symbols on reels 1 and 3 only: two anticipation sounds and no Jury Duty.
    machine.SetWindow({{9, 4, 2}, {3, 4, 5}, {1, 9, 3}, {4, 5, 6}, {1, 2, 3}});
    machine.SetBet(20, 1);
    // Anticipation alone does not trigger: two bonus reels still leave bonusTriggered at 0.
    machine.Evaluate();
    EXPECT_EQ(machine.bonusTriggered, 0);
}

TEST_F(VivivUrAdoDavazRules, WinSoundSkipsHandcuffsAndLoneWilds) {
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount]; // only the middle row (line 1) is played
        const char* file;                    // null: no win sound
        bool wildSamplePlays;
    };
    const Case cases[] = {
        {"handcuffs alone choose no sound",
         {{1, 2, 1}, {1, 2, 1}, {1, 2, 1}, {1, 3, 1}, {1, 3, 1}},
         nullptr,
         false},
        {"a lone wild pays but chooses no sound",
         {{1, 11, 1}, {1, 8, 1}, {1, 2, 1}, {1, 3, 1}, {1, 3, 1}},
         nullptr,
         false},
        {"two wilds play the wild's own sound",
         {{1, 11, 1}, {1, 11, 1}, {1, 9, 1}, {1, 3, 1}, {1, 3, 1}},
         "OITCWild.mp3",
         false},
        {"bailiffs a wild helped bring the wild sample too",
         {{2, 1, 2}, {2, 11, 2}, {2, 1, 2}, {1, 3, 1}, {1, 3, 1}},
         "OITCBailiff.mp3",
         true},
        {"no win, no sound", {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {1, 3, 1}, {1, 3, 1}}, nullptr, false},
    };
    LoadedMachine loaded(*this);
    TestVivivUrAdoDavaz& machine = loaded.machine;
    machine.SetBet(1, 1);
    for (const Case& c : cases) {
        machine.winSample->Stop();
        // The win sample is stopped and left holding the intro, so IsPlaying can only become true
        // when PlayWinSound starts a chosen sound.
        machine.winSample->OpenStream(Folder + "OITCIntro.mp3");
        machine.extraSample->Stop();
        machine.winSoundChosen = 0;
        machine.SetWindow(c.window);
        machine.Evaluate();
        machine.PlayWinSound();
        if (c.file) {
            EXPECT_EQ(machine.winSample->Path(), Folder + c.file) << c.name;
            EXPECT_TRUE(machine.winSample->IsPlaying()) << c.name;
        } else {
            EXPECT_FALSE(machine.winSample->IsPlaying()) << c.name;
        }
        EXPECT_EQ(machine.extraSample->IsPlaying(), c.wildSamplePlays) << c.name;
        // winSoundChosen becomes 1 after every case, including those where no sound plays.
        EXPECT_EQ(machine.winSoundChosen, 1) << c.name;
    }
}

// With both triggers set, the sample comes from the JuryDutyBonus folder. Clearing
// inGameBonusTriggered alone switches it to OITCBonus.mp3.
TEST_F(VivivUrAdoDavazRules, FeatureTriggerSoundByTrigger) {
    LoadedMachine loaded(*this);
    TestVivivUrAdoDavaz& machine = loaded.machine;
    machine.inGameBonusTriggered = 1;
    machine.bonusTriggered = 1;
    machine.PlayFeatureTriggerSound();
    EXPECT_EQ(machine.featureTriggerSample->Path(), Folder + "JuryDutyBonus\\OITCCourtNoiseShort.mp3");
    machine.inGameBonusTriggered = 0;
    machine.PlayFeatureTriggerSound();
    EXPECT_EQ(machine.featureTriggerSample->Path(), Folder + "OITCBonus.mp3");
}

} // namespace
