// The staged loading of "Veduzori Zezo" and its sounds: the counter sounds as reel 1 stops, at any bet,
// and the bonus apples' sounds as reels 2, 3 and 4 stop.
#include <string>
#include <vector>

#include "media/ZandorSample.h"
#include "tests/machines/VeduzoriZezo/VeduzoriZezoFixture.h"
#include "tests/support/SoundFixtures.h"

namespace {

using Machine = VeduzoriZezoSlotGameClass;
using VeduzoriZezoPresentation = VeduzoriZezoTest;

TEST_F(VeduzoriZezoPresentation, LoadingTakesTwelveStepsToOneHundred) {
    auto machine = MakeMachine();
    std::vector<int> steps;
    for (int frame = 0; frame < 50 && !machine->IsLoaded(); ++frame) {
        steps.push_back(machine->GetLoadProgress());
        machine->LoadGraphics();
    }
    EXPECT_EQ(steps, (std::vector<int>{0, 5, 10, 20, 25, 30, 35, 40, 55, 60, 80, 90}));
    EXPECT_EQ(machine->GetLoadProgress(), 100);
    machine->UnloadGraphics();
}

TEST_F(VeduzoriZezoPresentation, CounterAndBonusAppleSounds) {
    const std::string folder = "Sounds/SlotGames/VeduzoriZezo/";
    for (const char* name : {"FFAppleCounter.mp3", "FFStrawberryCounter.mp3", "FFWatermelonCounter.mp3",
                             "FFBonusTrig1.mp3", "FFBonusTrig2.mp3", "FFBonusTrig3.mp3"})
        root.WriteFile(folder + name, SoundFixtures::SteadyWav(2.0));
    auto machine = MakeMachine(1); // a counter sounds at any bet, though it counts only at 100
    machine->LoadSounds();

    struct Case {
        std::vector<int32_t> column;
        const char* file; // null: silent
    };
    const Case cases[] = {
        {{2, 12, 4}, "FFStrawberryCounter.mp3"},
        {{13, 3, 1}, "FFWatermelonCounter.mp3"},
        {{6, 5, 11}, "FFAppleCounter.mp3"},
        {{6, 5, 4}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "none");
        machine->counterSample->Stop();
        machine->PlayAnticipationSound(0, c.column.data());
        EXPECT_EQ(machine->counterSample->IsPlaying(), c.file != nullptr);
        if (c.file) {
            EXPECT_EQ(machine->counterSample->Path(),
                      "..\\Sounds\\SlotGames\\VeduzoriZezo\\" + std::string(c.file));
        }
    }
    EXPECT_EQ(machine->appleCount, 1);

    // The apples' sounds follow one another while every watched reel so far shows one.
    const int32_t window[ReelCount][RowCount] = {{1, 2, 3}, {9, 4, 5}, {6, 9, 7}, {8, 1, 2}, {3, 4, 5}};
    machine->SetWindow(window);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        machine->PlayAnticipationSound(reel, machine->reelWindow[reel]);
    EXPECT_TRUE(machine->anticipationSamples[0]->IsPlaying());
    EXPECT_TRUE(machine->anticipationSamples[1]->IsPlaying());
    EXPECT_FALSE(machine->anticipationSamples[2]->IsPlaying());
    machine->UnloadSounds();
}

} // namespace
