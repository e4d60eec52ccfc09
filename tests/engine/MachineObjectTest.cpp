/*
 * Checks the engine's machine object through a test machine that records the name of each engine
 * step it runs in calls. Construction runs the setup steps in a fixed order with the game id
 * already set, and InitGame fills in default counts, pseudo-line indexes, meters and reel state.
 * The engine's own tables hold placeholder values until a machine fills them. Destruction saves
 * statistics only when a client was given, the free-spins trigger draw runs the bonus trigger
 * draw, and a live machine pauses a playing jukebox for its lifetime.
 */
#include <string>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/MP3PlayerClass.h"
#include "media/ZandorSample.h"
#include "platform/AudioDevice.h"
#include "tests/engine/TestMachine.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SoundFixtures.h"

namespace {
using MachineObject = EngineTest;

TEST_F(MachineObject, ConstructionRunsTheStepsInOrderOnTheMachine) {
    TestMachine machine;
    // The vectors are compared element by element, so the order of the steps is checked as well as
    // their names.
    EXPECT_EQ(machine.calls, (std::vector<std::string>{"InitGame", "InitPaylines", "InitReelStrips",
                                                       "InitPayTable", "RandomizeReels",
                                                       "ResetSessionStatistics", "LoadMachineStatistics"}));
    // The id InitGame saw shows the game id is set before InitGame runs, not only once
    // construction is done.
    EXPECT_EQ(machine.gameIdSeenByInitGame, TestMachine::TestGameId);
    EXPECT_EQ(machine.gameId, TestMachine::TestGameId);
}

TEST_F(MachineObject, InitGameDefaults) {
    Preferences.startInDreamWorld = 0;
    Preferences.machineSoundDefault = 0;
    // With lines at 0, InitGame falls back to 25 lines and returns that count; the four
    // pseudo-lines then take indexes 25 to 28.
    TestMachine machine({.lines = 0});
    EXPECT_EQ(machine.InitGame(), 25);
    EXPECT_EQ(machine.lineCount, 25);
    EXPECT_EQ(machine.scatterLineIndex, 25);
    EXPECT_EQ(machine.bonusLineIndex, 26);
    EXPECT_EQ(machine.inGameBonusLineIndex, 27);
    EXPECT_EQ(machine.freeSpinLineIndex, 28);
    EXPECT_EQ(machine.payTablePageCount, 4);
    EXPECT_EQ(machine.featureStartDelay, 3000);
    EXPECT_EQ(machine.bonusSymbol, -1);
    EXPECT_EQ(machine.inGameBonusSymbol, -1);
    EXPECT_EQ(machine.freeSpinSymbol, -1);
    EXPECT_EQ(machine.scatterSymbol, -1);
    EXPECT_EQ(machine.denomination, 5);
    EXPECT_EQ(machine.denominationIndex, 0);
    EXPECT_EQ(machine.creditMeter, 0);
    EXPECT_EQ(machine.totalBet, 0);
    EXPECT_EQ(machine.linesPlayed, 0);
    EXPECT_EQ(machine.betPerLine, 0);
    EXPECT_EQ(machine.payTablePage, -1);
    EXPECT_EQ(machine.shownLine, -1);
    EXPECT_EQ(machine.moneyEntryOpen, 1);
    EXPECT_STREQ(machine.moneyEntry.moneyText, "");
    EXPECT_EQ(machine.soundOn, 0);
    EXPECT_EQ(machine.balanceMode, 0);
    EXPECT_EQ(machine.spinState, SpinState::Idle);
    for (int reel = 0; reel < 5; ++reel) {
        EXPECT_EQ(machine.reelMotion.stopNotArmed[reel], 1);
        EXPECT_EQ(machine.stopTargets[reel], 0);
    }
    // 29 entries: the 25 lines plus the four pseudo-lines.
    for (int entry = 0; entry < 29; ++entry)
        EXPECT_EQ(machine.lineWins[entry], 0);
}

TEST_F(MachineObject, EngineTablesBeforeTheMachineFillsThem) {
    // With ownTables false the machine leaves the engine's tables alone, so every strip symbol is
    // 1 and every pay is 0.
    TestMachine machine({.ownTables = false});
    for (const auto& strip : machine.reelStrips)
        for (int32_t symbol : strip)
            ASSERT_EQ(symbol, 1);
    for (const auto& row : machine.payTable)
        for (int32_t pay : row)
            ASSERT_EQ(pay, 0);
}

TEST_F(MachineObject, DestructionSavesStatisticsOnlyWithAClient) {
    std::vector<std::string> log;
    {
        TestMachine machine({.log = &log});
        // Clearing the log after construction leaves only what the destructor writes.
        log.clear();
    }
    EXPECT_TRUE(log.empty());
    BDKClient client;
    {
        TestMachine machine({.client = &client, .log = &log});
        log.clear();
    }
    EXPECT_EQ(log, std::vector<std::string>{"SaveMachineStatistics"});
}

TEST_F(MachineObject, FreeSpinsTriggerDrawsAsTheBonusTrigger) {
    TestMachine machine;
    // Clearing calls drops the construction steps, so only what DrawFreeSpinsTrigger runs remains.
    machine.calls.clear();
    machine.DrawFreeSpinsTrigger();
    EXPECT_EQ(machine.calls, std::vector<std::string>{"DrawBonusTrigger"});
}
TEST_F(MachineObject, AMachinePausesThePlayingJukeboxUntilItGoes) {
    AudioDevice::Open(AudioDeviceKind::Null);
    ZandorSample::InitSoundSystem();
    root.WriteFile("Rollbook2006MP3s/Song.mp3", SoundFixtures::SteadyWav(30.0));
    {
        MP3PlayerClass jukebox(nullptr);
        jukebox.LoadGraphics();
        // The machine finds the jukebox through this global, which is reset to nullptr before the
        // jukebox is shut down and goes out of scope.
        TheJukebox = &jukebox;
        jukebox.Play();
        ASSERT_TRUE(jukebox.IsPlaying());
        {
            TestMachine machine;
            EXPECT_FALSE(jukebox.IsPlaying());
        }
        EXPECT_TRUE(jukebox.IsPlaying());

        // A jukebox that was silent stays silent.
        jukebox.Pause();
        { TestMachine machine; }
        // A jukebox paused before the machine was built is not started again when the machine
        // goes.
        EXPECT_FALSE(jukebox.IsPlaying());
        TheJukebox = nullptr;
        jukebox.Shutdown();
    }
    ShutdownSoundSystem();
}
} // namespace
