// What "Rar Aduri" draws: the Jig's fish cut at the edges of reels 1 and 5, behind the spacers, with the
// open mouth until they swallow and gone once swallowed; the tackle box animating only while a fishing
// bonus's win is on show; the score screen by catch.
#include <algorithm>

#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/VirEvari/VirEvariFixture.h"

namespace {

using Machine = VirEvariSlotGameClass;

class VirEvariDrawing : public VirEvariTest {
  protected:
    static void ClearScreen() {
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    }
    uint32_t Colour(uint8_t r, uint8_t g, uint8_t b) const { return MakePixelFormat32().Pack(r, g, b); }
};

TEST_F(VirEvariDrawing, JigFishAreCutAtTheReelsAndPassBehindTheSpacers) {
    TestVirEvari machine(nullptr, 0);
    for (int k = 0; k < 5; ++k)
        for (int picture = 0; picture < 5; ++picture)
            machine.jigPictures.fish[k][picture] =
                SolidPicture(100, 60, picture == 4 ? 255 : 0, k % 2 ? 255 : 0, k % 2 ? 0 : 255);
    for (auto& spacer : machine.jigPictures.spacers)
        spacer = SolidPicture(10, 320, 9, 9, 9);
    machine.jigPictures.blank = SolidPicture(116, 104, 50, 50, 50);
    machine.SetBet(15, 1);
    machine.jigRowFlags[1] = 1;
    machine.inGameBonusTriggered = 1;
    machine.StartInGameBonus();
    const int y = machine.jigFish[0].y + 30;
    const uint32_t fish0 = Colour(0, 0, 255);   // fish 0, frames 0 to 3
    const uint32_t open1 = Colour(255, 255, 0); // fish 1, the open mouth
    const uint32_t blank = Colour(50, 50, 50);

    // Fish 0 half left of reel 1: only its part right of x 85 shows.
    machine.jigFish[0].x = 40;
    machine.jigFish[0].frame = 2;
    ClearScreen();
    machine.DrawJackpotJig();
    EXPECT_EQ(platform.PixelAt(84, y), 0u);
    EXPECT_EQ(platform.PixelAt(85, y), fish0);
    EXPECT_EQ(platform.PixelAt(139, y), fish0);
    EXPECT_EQ(platform.PixelAt(140, y), blank);
    // Behind a spacer.
    machine.jigFish[0].x = 180;
    ClearScreen();
    machine.DrawJackpotJig();
    EXPECT_EQ(platform.PixelAt(195, y), fish0);
    EXPECT_EQ(platform.PixelAt(200, y), Colour(9, 9, 9));
    // Past the right edge of reel 5 (x 717) nothing shows.
    machine.jigFish[0].x = 650;
    ClearScreen();
    machine.DrawJackpotJig();
    EXPECT_EQ(platform.PixelAt(716, y), fish0);
    EXPECT_EQ(platform.PixelAt(717, y), 0u);

    // Fish 1 comes in from the right with its mouth open while cut, and while it is the current fish
    // that has not yet swallowed; fish 0 goes once swallowed.
    machine.jigFish[0].x = 560;
    machine.jigFish[1].started = 1;
    machine.jigFish[1].frame = 1;
    machine.jigFish[1].x = 690;
    ClearScreen();
    machine.DrawJackpotJig();
    EXPECT_EQ(platform.PixelAt(700, y), open1);
    machine.currentFish = 1;
    machine.jigFish[1].x = 300;
    ClearScreen();
    machine.DrawJackpotJig();
    EXPECT_EQ(platform.PixelAt(350, y), open1);
    EXPECT_EQ(platform.PixelAt(610, y), fish0);
    machine.jigFish[1].passed = 1;
    ClearScreen();
    machine.DrawJackpotJig();
    EXPECT_EQ(platform.PixelAt(350, y), Colour(0, 255, 0));
    EXPECT_EQ(platform.PixelAt(610, y), blank);
}

TEST_F(VirEvariDrawing, TackleBoxAnimatesOnlyWhileTheFishingWinShows) {
    TestVirEvari machine(nullptr, 0);
    FrameAnimation* bonus = machine.AnimationOf(Machine::Bonus);
    FrameAnimation* wild = machine.AnimationOf(Machine::Wild);
    ASSERT_NE(bonus, nullptr);
    ASSERT_NE(wild, nullptr);
    EXPECT_EQ(machine.AnimationOf(Machine::InGameBonus), nullptr);
    EXPECT_EQ(machine.AnimationOf(Machine::InGameBonus1), nullptr);
    bonus->AllocateFrames(1);
    bonus->SetFrame(0, std::shared_ptr<ZandorSurface>(SolidPicture(116, 104, 255, 0, 0).release()));
    wild->AllocateFrames(1);
    wild->SetFrame(0, std::shared_ptr<ZandorSurface>(SolidPicture(116, 104, 0, 255, 0).release()));
    const int32_t window[ReelCount][RowCount] = {{10, 11, 5}, {6, 7, 5}, {5, 6, 7}, {6, 5, 7}, {7, 6, 5}};
    machine.SetWindow(window);
    machine.winCells[0][0] = 1;
    machine.winCells[0][1] = 1;
    ClearScreen();
    machine.DrawWinningSymbols();
    EXPECT_EQ(platform.PixelAt(90, 20), 0u);
    EXPECT_EQ(platform.PixelAt(90, 125), Colour(0, 255, 0));
    machine.lineWins[16] = 30;
    ClearScreen();
    machine.DrawWinningSymbols();
    EXPECT_EQ(platform.PixelAt(90, 20), Colour(255, 0, 0));
}

TEST_F(VirEvariDrawing, ScoreScreenShowsTheCatch) {
    TestVirEvari machine(nullptr, 0);
    auto& p = machine.fishingPictures;
    p.sadFisher = SolidPicture(10, 10, 1, 0, 0);
    p.happyFisher = SolidPicture(10, 10, 2, 0, 0);
    p.happierFisher = SolidPicture(10, 10, 3, 0, 0);
    for (int index = 0; index < 10; ++index)
        p.catches[index] = SolidPicture(10, 10, 0, static_cast<uint8_t>(10 + index), 0);
    machine.spinState = Machine::ScoreScreen;
    struct Case {
        int32_t kind;
        int32_t size;
        uint8_t fisher;
        int picture;
        Point at;
    };
    for (const Case& c : {Case{VirEvari::Shy, VirEvari::Small, 1, 6, {347, 235}},
                          Case{VirEvari::Dumb, VirEvari::Mid, 2, 4, {290, 219}},
                          Case{VirEvari::Angry, VirEvari::Lrg, 3, 2, {247, 224}},
                          Case{VirEvari::Monster, VirEvari::MonsterSize, 3, 9, {24, 244}}}) {
        machine.catchKind = c.kind;
        machine.catchSize = c.size;
        ClearScreen();
        machine.DrawBonusGame();
        EXPECT_EQ(platform.PixelAt(410, 7), Colour(c.fisher, 0, 0)) << c.kind;
        EXPECT_EQ(platform.PixelAt(c.at.x + 1, c.at.y + 1),
                  Colour(0, static_cast<uint8_t>(10 + c.picture), 0))
            << c.kind;
    }
}

} // namespace
