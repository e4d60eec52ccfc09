// The two hooks of the dashboard frame: what a machine draws behind the reels at rest, and meters
// drawn under the logo or over the reels' frame.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "tests/engine/TestMachine.h"
#include "tests/support/EngineFixture.h"

namespace {

// A machine that logs the frame's layers; with metersOverReels it draws its meters over the frame.
class LayeredMachine : public TestMachine {
  public:
    using FiveReelSlotGameClass::DrawDashboardView;
    bool metersOverReels = false;
    std::vector<std::string> layers;

    void DrawLogo() override { layers.push_back("logo"); }
    void DrawDashboardMessage() override { layers.push_back("message"); }
    void DrawReels() override { layers.push_back("lever reels"); }
    void DrawSpinningReels() override { layers.push_back("spinning reels"); }
    void DrawReel(int32_t reel) override {
        if (reel == 0) layers.push_back("reels at rest");
    }
    void DrawReelFrame() override { layers.push_back("frame"); }
    void DrawBehindReelsAtRest() override { layers.push_back("behind"); }
    void DrawMetersLayer(bool afterReelOverlays) override {
        if (afterReelOverlays == metersOverReels)
            layers.push_back(afterReelOverlays ? "meters over" : "meters under");
        if (!metersOverReels) FiveReelSlotGameClass::DrawMetersLayer(afterReelOverlays);
    }
};

using FrameHooks = EngineTest;

TEST_F(FrameHooks, LayersInOrder) {
    struct Case {
        const char* name;
        int32_t state;
        bool metersOverReels;
        std::vector<std::string> layers;
    };
    const Case cases[] = {
        {"at rest, meters under the logo",
         SpinState::Idle,
         false,
         {"meters under", "message", "logo", "behind", "reels at rest", "frame"}},
        {"at rest, meters over the frame",
         SpinState::Idle,
         true,
         {"logo", "behind", "reels at rest", "frame", "meters over"}},
        {"lever", SpinState::LeverPull, true, {"logo", "lever reels", "behind", "frame", "meters over"}},
        {"spinning",
         SpinState::ReelsSpinning,
         false,
         {"meters under", "message", "logo", "spinning reels", "behind", "frame"}},
    };
    for (const Case& c : cases) {
        LayeredMachine machine;
        machine.metersOverReels = c.metersOverReels;
        machine.spinState = c.state;
        machine.DrawDashboardView(timeGetTime());
        // Only the layers the case names, in the order drawn.
        std::vector<std::string> drawn;
        for (const std::string& layer : machine.layers)
            if (std::find(c.layers.begin(), c.layers.end(), layer) != c.layers.end() &&
                std::find(drawn.begin(), drawn.end(), layer) == drawn.end())
                drawn.push_back(layer);
        EXPECT_EQ(drawn, c.layers) << c.name;
    }
}

} // namespace
