// Money around a challenge, with the real game manager and "Divev Ozi" (game id 48) played by a
// scripted player: nothing moves while the challenge runs, Continue pays exactly the reward, and
// every other way out leaves the balances as they were, the credits on the meter unpaid.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "adventure/AdventureChallengeTracker.h"
#include "adventure/AdventureGameManager.h"
#include "casino/GameManager.h"
#include "casino/LocalPreferences.h"
#include "casino/MachineTable.h"
#include "casino/PlayerProfile.h"
#include "casino/ScreenIds.h"
#include "machines/VivudIzi/VivudIzi.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "platform/AudioDevice.h"
#include "tests/support/TestPlatform.h"

namespace {

// The subclass makes the machine's meter, free-spin flag and spin state public for the checks
// below and keeps its constructors.
class ChallengeMachine : public VivudIziSlotGameClass {
  public:
    using VivudIziSlotGameClass::creditMeter;
    using VivudIziSlotGameClass::freeSpinsRunning;
    using VivudIziSlotGameClass::spinState;
    using VivudIziSlotGameClass::VivudIziSlotGameClass;
};

// The two balances differ, so a payment into the wrong one shows.
constexpr int64_t StartRealWorld = 500000;
constexpr int64_t StartDreamWorld = 700000;

class ChallengeMoney : public ::testing::Test {
  protected:
    ChallengeMoney() {
        AudioDevice::Open(AudioDeviceKind::Null);
        ZandorSample::InitSoundSystem();
        // The previous spin-time output is returned here and put back in the destructor.
        previousOutput = FiveReelSlotGameClass::SetSpinTimeOutput(nullptr);
        *CurrentProfile = PlayerProfile();
        SetProfileText(CurrentProfile->fileStem, "Bo3");
        SetProfileText(CurrentProfile->firstName, "Bo");
        CurrentProfile->realWorldBalance = StartRealWorld;
        CurrentProfile->dreamWorldBalance = StartDreamWorld;
        // Progress 30 makes challenge 16 older than the player's progress.
        CurrentProfile->adventureProgress = 30;
        Preferences.SetDefaults();
        // Only game 48 and the adventure map can be built; any other id gives nullptr. The second
        // builder makes the tracker.
        manager = std::make_unique<GameManager>(
            GameBuilders{[](int id, BDKClient* client) -> CasinoGameClass* {
                             if (id == VivudIziSlotGameClass::MachineGameId)
                                 return new ChallengeMachine(client, 0);
                             if (id == kAdventureScreenId) return new AdventureGameManager(client, 0);
                             return nullptr;
                         },
                         [] { return new AdventureChallengeTracker; }, nullptr});
        manager->challengeTracker = manager->builders.createChallengeTracker();
        // A fixed seed makes the spins repeat run to run, so the frame-bounded loops end at the
        // same place.
        SeedRandom(5489);
    }
    ~ChallengeMoney() override {
        manager.reset();
        ShutdownSoundSystem();
        FiveReelSlotGameClass::SetSpinTimeOutput(previousOutput);
        *CurrentProfile = PlayerProfile();
        Preferences.SetDefaults();
    }

    AdventureChallengeTracker& Tracker() const {
        return static_cast<AdventureChallengeTracker&>(*manager->challengeTracker);
    }
    ChallengeMachine* Machine() const { return dynamic_cast<ChallengeMachine*>(manager->CurrentScreen()); }
    bool OnMap() const { return dynamic_cast<AdventureGameManager*>(manager->CurrentScreen()) != nullptr; }
    void Frame() {
        // Each frame advances the clock 21 ms and updates sample fades before the manager's frame.
        platform.Advance(21);
        UpdateSampleFades();
        manager->UpdateFrame();
    }
    static void ExpectBalances(int64_t realWorld, int64_t dreamWorld) {
        EXPECT_EQ(CurrentProfile->realWorldBalance, realWorld);
        EXPECT_EQ(CurrentProfile->dreamWorldBalance, dreamWorld);
    }

    // From the map onto the first machine of the challenge, loaded.
    void StartOnMachine(int index) {
        manager->SwitchScreen(kAdventureScreenId);
        ASSERT_TRUE(OnMap());
        static_cast<AdventureGameManager*>(manager->CurrentScreen())->StartChallenge(index);
        Frame();
        ASSERT_NE(Machine(), nullptr);
        // Loading is given at most 200 frames.
        for (int frame = 0; frame < 200 && !Machine()->IsLoaded(); ++frame)
            Frame();
        ASSERT_TRUE(Machine()->IsLoaded());
    }
    // The space bar spins and collects until done; a finished result is cleared by a click on the
    // reels. The balances stay where they were on every frame.
    void PlayUntil(const std::function<bool()>& done) {
        // The 60000-frame cap ends a loop that never reaches done, and the ASSERT after it then
        // fails.
        for (int frame = 0; frame < 60000 && !done(); ++frame) {
            // A collected win is cleared by a click on the reels; any other state takes the space
            // bar.
            if (Machine()->spinState == SpinState::WinCollected)
                manager->OnLeftButtonDown(400, 200);
            else
                manager->OnChar(' ');
            Frame();
            if (CurrentProfile->realWorldBalance != StartRealWorld ||
                CurrentProfile->dreamWorldBalance != StartDreamWorld)
                FAIL() << "a balance moved during the challenge";
        }
        ASSERT_TRUE(done());
    }
    // Plays until a win has been counted onto the meter outside free spins, then clicks the result away:
    // idle, with challenge credits on the meter.
    void PlayToCreditsOnTheMeter() {
        PlayUntil([this] {
            // The state is read once so that the three comparisons see the same value.
            const int32_t state = Machine()->spinState;
            return Machine()->creditMeter > 0 && !Machine()->freeSpinsRunning &&
                   (state == SpinState::Idle || state == SpinState::ShowWins ||
                    state == SpinState::WinCollected);
        });
        // Up to ten clicks are allowed to settle the machine into Idle.
        for (int click = 0; click < 10 && Machine()->spinState != SpinState::Idle; ++click) {
            manager->OnLeftButtonDown(400, 200);
            Frame();
        }
        ASSERT_EQ(Machine()->spinState, SpinState::Idle);
    }

    HeadlessPlatform platform;
    TempGameRoot root;
    std::unique_ptr<GameManager> manager;
    FiveReelSlotGameClass::SpinTimeOutput previousOutput = nullptr;
};

TEST_F(ChallengeMoney, ContinueAddsExactlyTheReward) {
    // Once the meter holds credits, progress is set to 79, so the next losing spin completes the
    // challenge.
    StartOnMachine(16); // 80 losing spins; pays RealWorld 10000
    PlayToCreditsOnTheMeter();
    Tracker().steps[0].progress = 79;
    PlayUntil([this] { return Tracker().popup == ChallengePopup::Congratulations; });
    for (int frame = 0; frame < 50; ++frame)
        Frame();
    // Fifty frames of Congratulations pay nothing, because the reward waits for Continue.
    ExpectBalances(StartRealWorld, StartDreamWorld);

    // The click pays at once, before the frame that returns to the map.
    manager->OnLeftButtonDown(400, 250);
    ExpectBalances(StartRealWorld + 10000, StartDreamWorld);
    Frame();
    EXPECT_TRUE(OnMap());
    EXPECT_FALSE(manager->HasActiveChallenge());
    Frame();
    ExpectBalances(StartRealWorld + 10000, StartDreamWorld);
    // 16 lies below progress 30, so the win is a replay and progress stays where it was.
    EXPECT_EQ(CurrentProfile->adventureProgress, 30);
}

TEST_F(ChallengeMoney, AcceptedOnTheMapPlayedToContinueAndBackWithTheProgressSaved) {
    // Progress 16 makes challenge 16 the newest, so Continue advances the saved progress to 17
    // below.
    CurrentProfile->adventureProgress = 16;
    CurrentProfile->journalPending = 0;
    manager->SwitchScreen(kAdventureScreenId);
    ASSERT_TRUE(OnMap());
    for (int frame = 0; frame < 20 && !manager->CurrentScreen()->IsLoaded(); ++frame)
        Frame();
    manager->OnLeftButtonDown(550 + 5, 231 + 5); // the newest marker of Jungle Island: challenge 16
    Frame();
    manager->OnLeftButtonDown(438 + 20, 455 + 20); // Accept
    Frame();
    ASSERT_NE(Machine(), nullptr);
    for (int frame = 0; frame < 200 && !Machine()->IsLoaded(); ++frame)
        Frame();
    Tracker().steps[0].progress = 79;
    PlayUntil([this] { return Tracker().popup == ChallengePopup::Congratulations; });
    for (int frame = 0; frame < 50; ++frame)
        Frame();
    manager->OnLeftButtonDown(400, 250); // Continue
    Frame();
    EXPECT_TRUE(OnMap());
    PlayerProfile saved;
    saved.Load("Bo3.sav");
    EXPECT_EQ(saved.adventureProgress, 17);
    EXPECT_EQ(saved.pathMovieShown, 0);
    EXPECT_EQ(saved.realWorldBalance, StartRealWorld + 10000);
    EXPECT_EQ(saved.dreamWorldBalance, StartDreamWorld);
}

TEST_F(ChallengeMoney, ReturnToMapYesAndEscapeLeaveTheBalancesAsTheyWere) {
    struct Way {
        const char* name;
        int index;
        std::function<void()> leave;
    };
    const Way ways[] = {
        {"Return to map", 26,
         [this] {
             // The clock started during the earlier spins. After 600000 ms challenge 26 has
             // failed, and the click chooses Return to map.
             platform.Advance(600000);
             Frame();
             ASSERT_EQ(Tracker().popup, ChallengePopup::Failed);
             manager->OnLeftButtonDown(470, 250);
             Frame();
         }},
        {"Yes", 16,
         [this] {
             // LOBBY opens the leave confirmation instead of leaving, and the Yes click must not
             // pay either.
             manager->OnLeftButtonDown(60, 430); // LOBBY
             ASSERT_EQ(Tracker().popup, ChallengePopup::LeaveChallenge);
             Frame();
             manager->OnLeftButtonDown(300, 250);
             ExpectBalances(StartRealWorld, StartDreamWorld);
             Frame();
         }},
        {"Esc", 16, [this] { manager->OnChar(0x1B); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        StartOnMachine(way.index);
        PlayToCreditsOnTheMeter();
        // An ASSERT inside leave returns only from the lambda, so the checks below still run.
        way.leave();
        // Once the frame or handler that left the machine has returned, the machine is gone.
        EXPECT_TRUE(OnMap());
        EXPECT_FALSE(manager->HasActiveChallenge());
        ExpectBalances(StartRealWorld, StartDreamWorld);
        // One more frame shows that no payment arrives late.
        Frame();
        ExpectBalances(StartRealWorld, StartDreamWorld);
    }
}

} // namespace
