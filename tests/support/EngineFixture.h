#pragma once
#include <memory>

#include <gtest/gtest.h>

#include "casino/GameManager.h"
#include "casino/LocalPreferences.h"
#include "casino/PlayerProfile.h"
#include "media/RandomGenerator.h"
#include "tests/support/ChallengeTrackers.h"
#include "tests/support/TestPlatform.h"

// The headless platform, a game root of its own, a game manager, an empty player, default preferences
// and a seeded generator: every engine test starts from the same place.
class EngineTest : public ::testing::Test {
  protected:
    EngineTest() : manager(std::make_unique<GameManager>(GameBuilders{})) {
        manager->challengeTracker = new StepsOnlyTracker;
    }

    void SetUp() override {
        *CurrentProfile = PlayerProfile();
        Preferences.SetDefaults();
        SeedRandom(5489);
    }
    void TearDown() override {
        *CurrentProfile = PlayerProfile();
        Preferences.SetDefaults();
    }

    // Starts or ends an adventure challenge as the machines see it.
    void SetChallengeActive(bool active) {
        ChallengeTracker& tracker = *manager->challengeTracker;
        if (tracker.steps.empty()) tracker.steps.emplace_back(0, 0, 1, 0);
        tracker.currentStep = active ? 0 : static_cast<uint32_t>(tracker.steps.size());
    }

    // Seats the player at a machine of type Machine through the game manager, as the lobby would, and lets
    // it load. Null, with the failure recorded, when it is not built or does not load.
    template <typename Machine> Machine* OpenMachine(int gameId) {
        manager->builders.createScreen = [gameId](int id, BDKClient* client) -> CasinoGameClass* {
            return id == gameId ? new Machine(client, 0) : nullptr;
        };
        manager->SwitchScreen(gameId);
        auto* machine = dynamic_cast<Machine*>(manager->CurrentScreen());
        if (!machine) {
            ADD_FAILURE() << "machine " << gameId << " was not built";
            return nullptr;
        }
        for (int frame = 0; frame < 200 && !machine->IsLoaded(); ++frame)
            manager->UpdateFrame();
        if (!machine->IsLoaded()) {
            ADD_FAILURE() << "machine " << gameId << " did not load";
            return nullptr;
        }
        return machine;
    }

    HeadlessPlatform platform;
    TempGameRoot root;
    std::unique_ptr<GameManager> manager;
};
