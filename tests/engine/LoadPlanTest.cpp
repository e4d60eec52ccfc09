#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/LoadPlan.h"
#include "tests/engine/TestMachine.h"
#include "tests/media/PsdFixture.h"
#include "tests/support/TestPlatform.h"

namespace {

// A machine whose loading is a plan over pictures of its own: a list with a name left out and an
// alpha per picture (a plain array of them, which must not read as one alpha), a single picture, and a
// progress value that loads nothing.
class PlanMachine : public TestMachine {
  public:
    void LoadGraphics() override;
    void UnloadGraphics() override { UnloadPlannedGraphics(); }
    int32_t Progress() const { return loadProgress; }

    std::array<Owned<ZandorSurface>, 3> row;
    Owned<ZandorSurface> single;
};

constexpr const char* RowFiles[] = {"A.psd", nullptr, "C.psd"};
constexpr bool RowAlphas[] = {true, false, false};

constexpr LoadRow<PlanMachine> Steps[] = {
    {0, Plan::Folder("..\\Gfx\\Plan\\")},
    LoadRow<PlanMachine>::Each<&PlanMachine::row>(0, RowFiles, RowAlphas),
    {5, Plan::Nothing()},
    {10, &PlanMachine::single, "B.psd", false},
};

void PlanMachine::LoadGraphics() {
    RunLoadPlan(Steps, {}, 100);
}

TEST(LoadPlan, RowsLoadTheirPicturesInProgressOrderAndUnloadingFreesThem) {
    HeadlessPlatform platform;
    TempGameRoot root;
    root.WriteFile("Gfx/Plan/A.psd", PsdFixture::Solid(4, 3, 200, 0, 0, 128).Build());
    root.WriteFile("Gfx/Plan/B.psd", PsdFixture::Solid(5, 2, 0, 200, 0).Build());
    root.WriteFile("Gfx/Plan/C.psd", PsdFixture::Solid(6, 1, 0, 0, 200, 255).Build());
    PlanMachine machine;

    std::vector<int32_t> progress;
    while (machine.Progress() < 100) {
        machine.LoadGraphics();
        progress.push_back(machine.Progress());
    }
    // The empty step still takes its own call.
    EXPECT_EQ(progress, (std::vector<int32_t>{5, 10, 100}));

    ASSERT_TRUE(machine.row[0] && machine.row[2] && machine.single);
    EXPECT_EQ(machine.row[0]->Width(), 4);
    EXPECT_TRUE(machine.row[0]->HasAlpha());
    // The list's own alpha wins over the file's: C is read without.
    EXPECT_EQ(machine.row[2]->Width(), 6);
    EXPECT_FALSE(machine.row[2]->HasAlpha());
    EXPECT_FALSE(machine.row[1]); // no name, nothing made
    EXPECT_EQ(machine.single->Width(), 5);
    EXPECT_TRUE(platform.messageBoxes.empty());

    machine.UnloadGraphics();
    EXPECT_FALSE(machine.row[0] || machine.row[2] || machine.single);
}

} // namespace
