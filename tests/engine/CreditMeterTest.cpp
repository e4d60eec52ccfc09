#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "engine/SlotGameClass.h"
#include "media/ZandorSample.h"
#include "platform/AudioDevice.h"
#include "platform/Clock.h"
#include "tests/engine/TestMachine.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LentAsset.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TestPlatform.h"

namespace {
using CreditMeter = EngineTest;

void Type(TestMachine& machine, const std::string& keys) {
    for (char key : keys)
        machine.HandleMoneyEntryChar(static_cast<unsigned char>(key));
}

struct TypingCase {
    const char* name;
    int64_t balanceCents;
    std::string keys;
    const char* text;
};

class MoneyTyping : public EngineTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(MoneyTyping, EditsTheAmountInWholeDollars) {
    const TypingCase& c = GetParam();
    CurrentProfile->dreamWorldBalance = c.balanceCents;
    TestMachine machine;
    machine.balanceMode = 1;
    Type(machine, c.keys);
    EXPECT_STREQ(machine.moneyEntry.moneyText, c.text);
    EXPECT_EQ(machine.moneyEntryOpen, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MoneyTyping,
    ::testing::Values(TypingCase{"TenthDigitRefused", 100000000000000, "1234567890", "123456789"},
                      TypingCase{"LeadingZeroRefused", 100000, "05", "5"},
                      TypingCase{"ZeroAloneRefused", 100000, "0", ""},
                      // $5 in the balance: 10 dollars is 1000 cents, more than it holds.
                      TypingCase{"DollarsAreComparedAsCents", 500, "100", "1"},
                      TypingCase{"FirstDigitAlwaysStays", 300, "5", "5"},
                      TypingCase{"BackspaceRemovesTheLast", 100000, "12\b", "1"},
                      TypingCase{"BackspaceOnEmpty", 100000, "\b", ""},
                      // Balances above 2^31 cents compare in 64 bits.
                      TypingCase{"LargeBalanceTakesAll", 3000000000, "30000000", "30000000"},
                      TypingCase{"LargeBalanceStillLimits", 3000000000, "30000001", "3000000"}),
    [](const ::testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

TEST_F(CreditMeter, TheBoxTakesOnlyItsKeysAndOnlyWhileOpen) {
    CurrentProfile->dreamWorldBalance = 100000;
    TestMachine machine;
    EXPECT_FALSE(machine.HandleMoneyEntryChar('m'));
    EXPECT_TRUE(machine.HandleMoneyEntryChar('\r')); // empty: closes
    EXPECT_EQ(machine.moneyEntryOpen, 0);
    EXPECT_FALSE(machine.HandleMoneyEntryChar('4'));
    EXPECT_FALSE(machine.HandleMoneyEntryClick(506, 384));
    EXPECT_STREQ(machine.moneyEntry.moneyText, "");
    EXPECT_EQ(machine.creditMeter, 0);
}

struct ConfirmCase {
    const char* name;
    const char* text;
    int32_t denominationIndex;
    int32_t meterBefore;
    int64_t balanceBefore;
    int32_t meterAfter;
    int64_t balanceAfter;
    bool boxOpenAfter;
};

class MoneyConfirm : public EngineTest, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(MoneyConfirm, InsertsWhatTheMeterAndBalanceAllow) {
    const ConfirmCase& c = GetParam();
    CurrentProfile->realWorldBalance = c.balanceBefore;
    CurrentProfile->dreamWorldBalance = 999;
    TestMachine machine;
    machine.balanceMode = 0;
    machine.denominationIndex = c.denominationIndex;
    machine.denomination = DenominationTable[c.denominationIndex];
    machine.creditMeter = c.meterBefore;
    std::strcpy(machine.moneyEntry.moneyText, c.text);
    machine.HandleMoneyEntryChar('\r');
    EXPECT_EQ(machine.creditMeter, c.meterAfter);
    EXPECT_EQ(CurrentProfile->realWorldBalance, c.balanceAfter);
    EXPECT_EQ(CurrentProfile->dreamWorldBalance, 999);
    EXPECT_EQ(machine.moneyEntryOpen, c.boxOpenAfter ? 1 : 0);
    machine.creditMeter = 0; // nothing to cash out when the machine goes
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, MoneyConfirm,
    ::testing::Values(
        // 1000 dollars at 5 cents is 20000 credits; the meter takes 8000 more, worth $400.
        ConfirmCase{"FillsTheMeterTo10000", "1000", 0, 2000, 100000, 10000, 60000, false},
        ConfirmCase{"QuarterCredits", "3", 2, 0, 300, 12, 0, false},
        ConfirmCase{"EmptyTextCloses", "", 0, 0, 1000, 0, 1000, false},
        ConfirmCase{"ZeroIgnored", "0", 0, 0, 1000, 0, 1000, true},
        ConfirmCase{"MoreThanTheBalanceIgnored", "9", 0, 0, 500, 0, 500, true},
        ConfirmCase{"FullMeterTakesNothing", "50", 0, 10000, 100000, 10000, 100000, true},
        ConfirmCase{"OverfullMeterTakesNothing", "50", 0, 12000, 100000, 12000, 100000, true},
        ConfirmCase{"LessThanOneCreditTakesNothing", "50", 7, 0, 100000, 0, 100000, true}),
    [](const ::testing::TestParamInfo<ConfirmCase>& info) { return std::string(info.param.name); });

TEST_F(CreditMeter, InsertMoneyTakesFromTheNamedBalanceOnlyWhenItCovers) {
    CurrentProfile->realWorldBalance = 1000;
    CurrentProfile->dreamWorldBalance = 50;
    TestMachine machine;
    machine.balanceMode = 1;
    EXPECT_TRUE(machine.InsertMoney(40, 25, false));
    EXPECT_EQ(machine.creditMeter, 40);
    EXPECT_EQ(CurrentProfile->realWorldBalance, 0);
    EXPECT_FALSE(machine.InsertMoney(11, 5, true));
    EXPECT_FALSE(machine.InsertMoney(0, 5, true));
    EXPECT_FALSE(machine.InsertMoney(-10, 5, true));
    EXPECT_EQ(machine.creditMeter, 40);
    EXPECT_EQ(CurrentProfile->dreamWorldBalance, 50);
    machine.creditMeter = 0;
}

TEST_F(CreditMeter, CashOutReturnsTheMeterToTheCurrentMode) {
    TestMachine machine;
    machine.balanceMode = 0;
    machine.denomination = 25;
    machine.creditMeter = 300;
    machine.CashOut();
    EXPECT_EQ(machine.creditMeter, 0);
    EXPECT_EQ(CurrentProfile->realWorldBalance, 7500);
    EXPECT_EQ(CurrentProfile->dreamWorldBalance, 0);
}

TEST_F(CreditMeter, LeavingTheMachineCashesOut) {
    {
        TestMachine machine;
        machine.balanceMode = 1;
        machine.denomination = 100;
        machine.creditMeter = 12;
    }
    EXPECT_EQ(CurrentProfile->dreamWorldBalance, 1200);
}

// Money that reaches the balance is in the player's file at once, not at the next save.
TEST_F(CreditMeter, ACashOutSavesTheProfileAtOnce) {
    TempGameRoot root;
    struct Case {
        uint8_t balanceMode;
        int32_t denomination, meter;
        bool challenge;
        bool saved;
        int64_t realOnDisk, dreamOnDisk;
    } cases[] = {
        {0, 25, 300, false, true, 17500, 20000},
        {1, 100, 12, false, true, 10000, 21200},
        {1, 100, 0, false, false, 0, 0}, // nothing to move
        {0, 25, 300, true, false, 0, 0}, // held for the challenge
    };
    for (const Case& c : cases) {
        std::filesystem::remove(std::filesystem::path(root.Root()) / "SavedData/Vantaro/Ann1.sav");
        SetChallengeActive(c.challenge);
        *CurrentProfile = PlayerProfile();
        SetProfileText(CurrentProfile->fileStem, "Ann1");
        SetProfileText(CurrentProfile->firstName, "Ann");
        CurrentProfile->realWorldBalance = 10000;
        CurrentProfile->dreamWorldBalance = 20000;
        {
            TestMachine machine;
            machine.balanceMode = c.balanceMode;
            machine.denomination = c.denomination;
            machine.creditMeter = c.meter;
            machine.CashOut();
            EXPECT_EQ(root.Exists("SavedData/Vantaro/Ann1.sav"), c.saved) << c.meter;
            if (c.saved) {
                PlayerProfile onDisk;
                onDisk.Load("Ann1.sav");
                EXPECT_EQ(onDisk.realWorldBalance, c.realOnDisk) << c.meter;
                EXPECT_EQ(onDisk.dreamWorldBalance, c.dreamOnDisk) << c.meter;
            }
            machine.creditMeter = 0;
        }
        SetChallengeActive(false);
    }
    *CurrentProfile = PlayerProfile();
}

// A machine that goes while a win is still to reach its meter pays the whole of it with the meter: the
// rest of a count-up, a triggering spin's win waiting for its feature, a free-spin round's winnings so
// far. A hand pay is on the meter already, and in a challenge nothing reaches a balance.
TEST_F(CreditMeter, LeavingPaysTheWinStillToCome) {
    constexpr int64_t MeterLimit = std::numeric_limits<int32_t>::max();
    struct Case {
        const char* name;
        int32_t state, meter, spinWin;
        int32_t freeSpinWin, roundTotal, roundBaseWin; // a free-spin round runs when any is set
        uint8_t inGameBonus;                           // due or under way
        int64_t gathered;                              // in the machine's own fields
        bool challenge;
        int64_t balanceAfter;
    } cases[] = {
        {"count-up", SpinState::ShowWins, 100, 275, 0, 0, 0, 0, 0, false, 10000 + 5 * 375},
        {"hand pay still on show", SpinState::HandPay, 50100, 100, 0, 0, 0, 0, 0, false, 10000 + 5 * 50100},
        {"bonus game pending", SpinState::FeaturePending, 0, 40, 0, 0, 0, 0, 0, false, 10000 + 5 * 40},
        {"bonus game under way", SpinState::BonusGame, 0, 40, 0, 0, 0, 0, 300, false, 10000 + 5 * 340},
        {"free-spin round", SpinState::ShowWins, 10, 0, 15, 120, 0, 0, 0, false, 10000 + 5 * 145},
        // The round pays the triggering spin's win again as it closes.
        {"free-spin round after a winning spin", SpinState::Idle, 10, 0, 0, 120, 25, 0, 0, false,
         10000 + 5 * 155},
        {"bonus game in a free-spin round", SpinState::BonusGame, 10, 0, 15, 120, 25, 0, 300, false,
         10000 + 5 * 470},
        // An in-game bonus may change the window before its wins are paid: only the round's total and
        // what the machine counts are owed.
        {"in-game bonus pending", SpinState::FeaturePending, 10, 40, 0, 0, 0, 1, 0, false, 10000 + 5 * 10},
        {"in-game bonus under way", SpinState::InGameBonus, 10, 40, 0, 0, 0, 1, 60, false, 10000 + 5 * 70},
        {"in-game bonus in a free-spin round", SpinState::InGameBonus, 10, 0, 15, 120, 0, 1, 0, false,
         10000 + 5 * 130},
        {"challenge", SpinState::BonusGame, 100, 275, 0, 0, 0, 0, 300, true, 10000},
        {"meter near its limit", SpinState::ShowWins, static_cast<int32_t>(MeterLimit - 10), 275, 0, 0, 0, 0,
         0, false, 10000 + 5 * (MeterLimit + 265)},
    };
    for (const Case& c : cases) {
        CurrentProfile->realWorldBalance = 10000;
        SetChallengeActive(c.challenge);
        {
            TestMachine machine;
            machine.balanceMode = 0;
            machine.denomination = 5;
            machine.spinState = c.state;
            machine.creditMeter = c.meter;
            machine.spinWin = c.spinWin;
            machine.freeSpinsRunning = c.freeSpinWin > 0 || c.roundTotal > 0 || c.roundBaseWin > 0;
            machine.freeSpinWin = c.freeSpinWin;
            machine.lineWins[machine.freeSpinLineIndex] = c.roundTotal;
            machine.freeSpinBaseWin = c.roundBaseWin;
            machine.inGameBonusTriggered = c.inGameBonus;
            machine.gatheredInFeature = c.gathered;
            // Asking leaves the machine as it is: the same answer twice, and nothing moved yet.
            const int64_t owed = PendingWinOwed(machine);
            EXPECT_EQ(PendingWinOwed(machine), owed) << c.name;
            EXPECT_EQ(machine.creditMeter, c.meter) << c.name;
        }
        SetChallengeActive(false);
        EXPECT_EQ(CurrentProfile->realWorldBalance, c.balanceAfter) << c.name;
    }
}

// Money that leaves the balance for the meter is off the balance on disk at once: a game killed while
// the meter plays can give back at most what the meter held, never the bets it made.
TEST_F(CreditMeter, InsertingMoneySavesTheProfileAtOnce) {
    TempGameRoot root;
    SetProfileText(CurrentProfile->fileStem, "Ann1");
    SetProfileText(CurrentProfile->firstName, "Ann");
    CurrentProfile->realWorldBalance = 10000;
    CurrentProfile->dreamWorldBalance = 20000;
    TestMachine machine;
    // Too little in the balance: nothing moves, nothing is written.
    EXPECT_FALSE(machine.InsertMoney(100, 500, true));
    EXPECT_FALSE(root.Exists("SavedData/Vantaro/Ann1.sav"));
    struct Case {
        int64_t credits;
        int32_t denomination;
        bool dreamWorld;
        int64_t realOnDisk, dreamOnDisk;
    } cases[] = {
        {100, 25, false, 7500, 20000},
        {40, 500, true, 7500, 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(machine.InsertMoney(c.credits, c.denomination, c.dreamWorld));
        PlayerProfile onDisk;
        onDisk.Load("Ann1.sav");
        EXPECT_EQ(onDisk.realWorldBalance, c.realOnDisk) << c.credits;
        EXPECT_EQ(onDisk.dreamWorldBalance, c.dreamOnDisk) << c.credits;
    }
    machine.creditMeter = 0;
    *CurrentProfile = PlayerProfile();
}

// A paid spin cut short by the machine closing (its reels still turning, or a feature it started not
// yet over) is paid what it showed, and the statistics count it as a paid spin that won that much: the
// bet once, the win with it. A spin already counted is not counted again. 25 lines of 5 credits at
// 5 cents: 125 credits, 625 cents a spin.
TEST_F(CreditMeter, ClosingMidSpinCountsThePaidSpinWithWhatItPaid) {
    struct Case {
        const char* name;
        std::function<void(TestMachine&)> state;
        int64_t wonCredits;
        bool challenge = false;
    } cases[] = {
        {"reels still turning", [](TestMachine& m) { m.spinState = SpinState::ReelsSpinning; }, 0},
        {"bonus game pending",
         [](TestMachine& m) {
             m.spinState = SpinState::FeaturePending;
             m.bonusTriggered = 1;
             m.spinWin = m.lastWin = 40;
         },
         40},
        {"bonus game under way",
         [](TestMachine& m) {
             m.spinState = SpinState::BonusGame;
             m.bonusTriggered = 1;
             m.spinWin = m.lastWin = 40;
             m.gatheredInFeature = 300;
         },
         340},
        {"free-spin round",
         [](TestMachine& m) {
             m.freeSpinsRunning = 1;
             m.spinState = SpinState::ShowWins;
             m.freeSpinWin = 15;
             m.lineWins[m.freeSpinLineIndex] = 120;
         },
         135},
        {"already counted as its count-up runs",
         [](TestMachine& m) {
             m.lastWin = 275;
             m.RecordSpinStatistics();
             m.spinState = SpinState::ShowWins;
             m.spinWin = 275;
         },
         275},
        // Nothing of a challenge reaches a balance: the close pays nothing and counts nothing.
        {"in a challenge", [](TestMachine& m) { m.spinState = SpinState::ReelsSpinning; }, -1, true},
    };
    for (const Case& c : cases) {
        CurrentProfile->realWorldBalance = 10000;
        SetChallengeActive(c.challenge);
        TestMachine machine;
        machine.balanceMode = 0;
        machine.denomination = 5;
        machine.creditMeter = 1000;
        machine.SpinMaxBet();
        ASSERT_EQ(machine.totalBet, 125) << c.name;
        c.state(machine);
        machine.CloseMachine();
        machine.CloseMachine(); // the destructor's own close finds nothing more to count
        const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
        if (c.wonCredits < 0) {
            EXPECT_EQ(block.words[StatisticsWord::PaidSpins], 0u) << c.name;
            EXPECT_EQ(block.Get64(StatisticsWord::MoneyBet), 0) << c.name;
        } else {
            EXPECT_EQ(block.words[StatisticsWord::PaidSpins], 1u) << c.name;
            EXPECT_EQ(block.words[StatisticsWord::WinningSpins], c.wonCredits > 0 ? 1u : 0u) << c.name;
            EXPECT_EQ(block.words[StatisticsWord::LosingSpins], c.wonCredits > 0 ? 0u : 1u) << c.name;
            EXPECT_EQ(block.Get64(StatisticsWord::MoneyBet), 625) << c.name;
            EXPECT_EQ(block.Get64(StatisticsWord::NetWinnings), 5 * (c.wonCredits - 125)) << c.name;
            // The money agrees: the meter holds what was left after the bet and what the spin paid.
            EXPECT_EQ(machine.creditMeter, 875 + c.wonCredits) << c.name;
        }
        machine.creditMeter = 0;
        SetChallengeActive(false);
    }
}

TEST_F(CreditMeter, VipPointsByAmountBet) {
    const std::vector<std::pair<int64_t, int64_t>> table = {
        {-5, 2},   {0, 2},    {100, 2},   {101, 4},   {500, 4},    {501, 6},
        {2500, 6}, {2501, 8}, {10000, 8}, {10001, 9}, {100000, 9}, {100001, 10}};
    for (const auto& [cents, points] : table) {
        EXPECT_EQ(VipPointsForBet(cents), points) << cents;
        TestMachine machine;
        CurrentProfile->vipPoints = 1000;
        machine.AddVipPoints(cents);
        EXPECT_EQ(CurrentProfile->vipPoints, 1000 + points) << cents;
    }
}

// A damaged profile file can hold points and balances at the 64-bit limit; play stops them there
// instead of wrapping them round to a debt.
TEST_F(CreditMeter, DamagedProfileValuesStopAtTheLimit) {
    constexpr int64_t Max = std::numeric_limits<int64_t>::max();
    constexpr int64_t Min = std::numeric_limits<int64_t>::min();
    PlayerProfile damaged;
    SetProfileText(damaged.fileStem, "Ann1");
    damaged.vipPoints = Max - 3;
    damaged.realWorldBalance = Max - 100;
    damaged.dreamWorldBalance = Min;
    std::array<uint8_t, PlayerProfile::FileSize> bytes = damaged.ToBytes();
    root.WriteFile("SavedData/Vantaro/Ann1.sav", std::vector<uint8_t>(bytes.begin(), bytes.end()));
    CurrentProfile->Load("Ann1.sav");
    ASSERT_EQ(CurrentProfile->vipPoints, Max - 3);

    TestMachine machine;
    machine.AddVipPoints(50);
    EXPECT_EQ(CurrentProfile->vipPoints, Max - 1);
    machine.AddVipPoints(200'000);
    EXPECT_EQ(CurrentProfile->vipPoints, Max);

    machine.balanceMode = 0;
    machine.denomination = 100;
    machine.creditMeter = 2;
    machine.CashOut();
    EXPECT_EQ(CurrentProfile->realWorldBalance, Max);
    EXPECT_EQ(machine.creditMeter, 0);
    // Far below the limit nothing stops: the deepest debt still takes a payout in full.
    machine.balanceMode = 1;
    machine.creditMeter = 7;
    machine.CashOut();
    EXPECT_EQ(CurrentProfile->dreamWorldBalance, Min + 700);
}

TEST_F(CreditMeter, DenominationStepsAndWrapsAfterCashingOut) {
    TestMachine machine;
    machine.balanceMode = 0;
    machine.creditMeter = 100;
    machine.moneyEntryOpen = 0;
    std::strcpy(machine.moneyEntry.moneyText, "12");
    machine.calls.clear();
    ASSERT_TRUE(machine.SelectPreviousDenomination());
    EXPECT_EQ(CurrentProfile->realWorldBalance, 500); // 100 credits at the old 5 cents
    EXPECT_EQ(machine.creditMeter, 0);
    EXPECT_EQ(machine.denominationIndex, 7);
    EXPECT_EQ(machine.denomination, 10000);
    EXPECT_EQ(machine.moneyEntryOpen, 1);
    EXPECT_STREQ(machine.moneyEntry.moneyText, "");
    EXPECT_EQ(machine.calls, std::vector<std::string>{"OnDenominationChanged"});

    // Left clicks walk the whole list, cents per credit, and wrap back to the first.
    const int32_t denominations[] = {5, 10, 25, 50, 100, 500, 2500, 10000, 5};
    for (int32_t i = 0; i < 9; ++i) {
        ASSERT_TRUE(machine.SelectNextDenomination());
        EXPECT_EQ(machine.denominationIndex, i % 8);
        EXPECT_EQ(machine.denomination, denominations[i]) << i;
    }
}

TEST_F(CreditMeter, DenominationOnlyChangesIdleWithThePayTableClosed) {
    TestMachine machine;
    machine.spinState = SpinState::ShowWins;
    EXPECT_FALSE(machine.SelectNextDenomination());
    machine.spinState = SpinState::Idle;
    machine.payTablePage = 0;
    EXPECT_FALSE(machine.SelectPreviousDenomination());
    EXPECT_EQ(machine.denomination, 5);
}

TEST_F(CreditMeter, BalanceModeSwitchPaysTheOldModeAndCrossFades) {
    TestMachine machine;
    machine.balanceMode = 1;
    machine.creditMeter = 100;
    machine.moneyEntryOpen = 1;
    const int32_t window[5][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 1}, {2, 3, 4}};
    machine.SetWindow(window);
    machine.calls.clear();

    // The DreamWorld button does nothing in DreamWorld mode.
    machine.HandleMoneyEntryClick(270 + 5, 245 + 5);
    EXPECT_EQ(machine.balanceMode, 1);
    EXPECT_TRUE(machine.calls.empty());

    machine.HandleMoneyEntryClick(447 + 5, 245 + 5);
    EXPECT_EQ(machine.balanceMode, 0);
    EXPECT_EQ(CurrentProfile->dreamWorldBalance, 500);
    EXPECT_EQ(CurrentProfile->realWorldBalance, 0);
    EXPECT_EQ(machine.creditMeter, 0);
    EXPECT_EQ(machine.calls, (std::vector<std::string>{"ClearSpinResults", "InitReelStrips", "RandomizeReels",
                                                       "OnBalanceModeChanged"}));
    EXPECT_EQ(machine.savedReelWindow[3][1], 11);
    EXPECT_EQ(machine.crossFadeRunning, 1);
    EXPECT_EQ(machine.crossFadeStartTime, timeGetTime());
    EXPECT_EQ(machine.moneyEntryOpen, 1);

    // No second switch while the reels cross-fade.
    EXPECT_FALSE(machine.SwitchBalanceMode(1));
    EXPECT_EQ(machine.balanceMode, 0);
}

TEST_F(CreditMeter, ClicksOnTheOpenBoxConfirmOnlyInItsAreas) {
    CurrentProfile->dreamWorldBalance = 10000;
    TestMachine machine;
    machine.balanceMode = 1;
    std::strcpy(machine.moneyEntry.moneyText, "10");
    EXPECT_TRUE(machine.HandleMoneyEntryClick(10, 10));
    EXPECT_EQ(machine.creditMeter, 0);
    EXPECT_EQ(machine.moneyEntryOpen, 1);
    // The money area's right and bottom edges count as inside.
    EXPECT_TRUE(machine.HandleMoneyEntryClick(506 + 120, 384 + 73));
    EXPECT_EQ(machine.creditMeter, 200);
    EXPECT_EQ(CurrentProfile->dreamWorldBalance, 9000);
    EXPECT_EQ(machine.moneyEntryOpen, 0);
}
TEST_F(CreditMeter, ChallengeCreditsNeverReachABalance) {
    CurrentProfile->dreamWorldBalance = 1000;
    SetChallengeActive(true);
    {
        TestMachine machine;
        machine.balanceMode = 1;
        EXPECT_EQ(machine.moneyEntryOpen, 0);
        machine.OpenMoneyEntry();
        EXPECT_EQ(machine.moneyEntryOpen, 0);
        EXPECT_FALSE(machine.SelectNextDenomination());

        machine.creditMeter = 700; // won on free challenge spins
        machine.CashOut();
        EXPECT_EQ(machine.creditMeter, 700);
        SetChallengeActive(false); // completed or abandoned while the machine is still open
    }
    EXPECT_EQ(CurrentProfile->dreamWorldBalance, 1000);
}

TEST_F(CreditMeter, AfterAChallengeTheMeterTakesRealMoneyAgain) {
    CurrentProfile->realWorldBalance = 1000;
    SetChallengeActive(true);
    TestMachine machine;
    machine.balanceMode = 0;
    machine.creditMeter = 40;
    SetChallengeActive(false);
    EXPECT_TRUE(machine.InsertMoney(100, 5, false));
    EXPECT_EQ(machine.creditMeter, 100);
    machine.CashOut();
    EXPECT_EQ(CurrentProfile->realWorldBalance, 1000);
}
TEST_F(CreditMeter, CoinDropsOnlyWhenMoneyWentIn) {
    AudioDevice::Open(AudioDeviceKind::Null);
    ZandorSample::InitSoundSystem();
    root.WriteFile("Sounds/coin.wav", SoundFixtures::SteadyWav(2.0));
    {
        ZandorSample coin;
        ASSERT_TRUE(coin.LoadSample("..\\Sounds\\coin.wav"));
        CurrentProfile->realWorldBalance = 100000;
        TestMachine machine;
        machine.balanceMode = 0;
        Lend(machine.coinInSample, &coin);

        machine.creditMeter = MaxInsertedCredits;
        std::strcpy(machine.moneyEntry.moneyText, "20");
        machine.ConfirmMoneyEntry();
        EXPECT_FALSE(coin.IsPlaying());
        EXPECT_EQ(machine.moneyEntryOpen, 1);

        machine.creditMeter = 0;
        machine.ConfirmMoneyEntry();
        EXPECT_TRUE(coin.IsPlaying());
        EXPECT_EQ(machine.creditMeter, 400);
        Unlend(machine.coinInSample);
    }
    ShutdownSoundSystem();
}
} // namespace
