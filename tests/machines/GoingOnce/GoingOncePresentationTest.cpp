// The reels of "Vudoz Arer" at rest: the staged animation of the bonus line with its gavel sounds, its
// repeat in the win display, and the cells the win and trigger animations take over.
#include "platform/Clock.h"
#include "tests/machines/GoingOnce/GoingOnceFixture.h"

namespace {

using GoingOncePresentation = GoingOnceTest;
using M = GoingOnceSlotGameClass;

constexpr int32_t B = M::Bonus;

TEST_F(GoingOncePresentation, TheBonusLineAnimatesReelByReelWithItsGavelsThenHolds) {
    WriteSound("GOBonusGavelPound.mp3", 0.2);
    WriteSound("GOBonus.mp3", 0.5);
    TestGoingOnce machine(nullptr, 0);
    machine.LoadSounds();
    machine.Ready();
    machine.SetWindow({{1, B, 2}, {3, B, 4}, {5, M::SellerSymbol, 6}, {1, 2, 3}, {4, 5, 6}});
    machine.ClearWins();
    machine.EvaluateWins();
    ASSERT_EQ(machine.bonusKind, M::SellerBonus);
    machine.SetFeatureStartDelay();
    EXPECT_EQ(machine.featureStartDelay, 3000);

    struct Event {
        int32_t stage;
        int32_t frame;
    };
    Event gavel1{-1, -1}, gavel2{-1, -1}, bonus{-1, -1};
    auto note = [&](ZandorSample* sample, Event& event) {
        if (event.stage < 0 && sample->IsPlaying())
            event = Event{machine.bonusSymbolStage, machine.bonusSymbolFrame};
    };
    const uint32_t start = timeGetTime();
    uint32_t held = 0;
    for (int frame = 0; frame < 500; ++frame) {
        Frame(10);
        machine.DrawBonusTrigger();
        note(machine.gavelSample1, gavel1);
        note(machine.gavelSample2, gavel2);
        note(machine.bonusSample, bonus);
        if (!held && machine.bonusSymbolStage == 3) held = timeGetTime() - start;
    }
    // The first gavel as reel 1's symbol leaves its first frame, the second as reel 2's begins, the
    // bonus sound as reel 3's leaves its first frame; then the line holds (13 + 13 + 24 steps).
    EXPECT_EQ(gavel1.stage, 0);
    EXPECT_EQ(gavel1.frame, 1);
    EXPECT_EQ(gavel2.stage, 1);
    EXPECT_EQ(gavel2.frame, 0);
    EXPECT_EQ(bonus.stage, 2);
    EXPECT_EQ(bonus.frame, 1);
    EXPECT_GT(held, 50u * 50u);
    EXPECT_LE(held, 60u * 50u);
    EXPECT_EQ(machine.bonusSymbolStage, 3);

    // In the win display the line, once held, starts again after 2000 ms.
    machine.spinState = SpinState::ShowWins;
    machine.SetFeatureStartDelay();
    uint32_t heldSince = 0;
    uint32_t again = 0;
    for (int frame = 0; frame < 800 && !again; ++frame) {
        Frame(10);
        machine.DrawWinningSymbols();
        if (!heldSince && machine.bonusSymbolStage == 3) heldSince = timeGetTime();
        if (heldSince && machine.bonusSymbolStage == 0) again = timeGetTime();
    }
    ASSERT_NE(again, 0u);
    EXPECT_GT(again - heldSince, 2000u);
    EXPECT_LE(again - heldSince, 2010u);

    // A spin's start puts it back and clears the sale's item.
    machine.bonusSymbolStage = 2;
    machine.saleDone = 1;
    machine.reelMotion.scrollEasing = 1;
    machine.RestartAnimations();
    EXPECT_EQ(machine.bonusSymbolStage, 0);
    EXPECT_EQ(machine.saleDone, 0);
    EXPECT_EQ(machine.reelMotion.scrollEasing, 0);
    machine.UnloadSounds();
}

} // namespace
