// "Ridid Odidir" presentation: the submarine passing behind the reels, the reels leaving animated cells
// to their animations, the sonar's screen and its decoy, the bonus screen's mines, the win sound and
// the jingles, and the bonus statistics in cents.
#include <algorithm>
#include <string>

#include "engine/FiveReelStatistics.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/DepthCharge/DepthChargeFixture.h"

namespace {

using M = DepthChargeSlotGameClass;

class DepthChargePresentation : public DepthChargeTest {
  protected:
    static void ClearScreen() {
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    }
    static uint32_t Colour(uint8_t r, uint8_t g, uint8_t b) { return MakePixelFormat32().Pack(r, g, b); }
};

TEST_F(DepthChargePresentation, TheSubmarinePassesAfterItsWaits) {
    WriteAllSounds();
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        TestDepthCharge machine(nullptr, 0);
        machine.LoadSounds();
        // The first pass 5 to 10 seconds after the machine opened.
        const uint32_t firstWait = machine.passingSubWait;
        EXPECT_GE(firstWait, 5000u);
        EXPECT_LE(firstWait, 10000u);
        EXPECT_EQ(firstWait % 1000, 0u);
        Frame(firstWait);
        machine.DrawReelPlateOverlay();
        EXPECT_EQ(machine.passingSub, 0);
        Frame(1);
        machine.DrawReelPlateOverlay();
        EXPECT_EQ(machine.passingSub, 1);
        EXPECT_TRUE(machine.subPassSample->IsPlaying());
        // Later passes 10 to 24 seconds, in steps of 2, after the previous one ended.
        const uint32_t nextWait = machine.passingSubWait;
        EXPECT_GE(nextWait, 10000u);
        EXPECT_LE(nextWait, 24000u);
        EXPECT_EQ(nextWait % 2000, 0u);
        // Thirty seconds a crossing.
        Frame(15000);
        machine.DrawReelPlateOverlay();
        EXPECT_EQ(static_cast<int32_t>(machine.passingSubX), 135);
        Frame(15000);
        machine.DrawReelPlateOverlay();
        EXPECT_EQ(machine.passingSub, 0);
        Frame(nextWait);
        machine.DrawReelPlateOverlay();
        EXPECT_EQ(machine.passingSub, 0);
        Frame(1);
        machine.DrawReelPlateOverlay();
        EXPECT_EQ(machine.passingSub, 1);
        machine.UnloadSounds();
    }
}

TEST_F(DepthChargePresentation, TheSubmarineShowsOnlyBetweenColumns47And753) {
    TestDepthCharge machine(nullptr, 0);
    machine.passingSubPicture = SolidPicture(530, 120, 0, 0, 200);
    const uint32_t blue = Colour(0, 0, 200);
    struct Case {
        uint32_t elapsed; // into the pass
        int32_t inside[2];
        int32_t outside[2];
    };
    // 10 s: x -86, the picture reaches 443; 25 s: x 578.
    for (const Case& c : {Case{10000, {47, 443}, {46, 444}}, Case{25000, {578, 753}, {577, 754}}}) {
        SCOPED_TRACE(c.elapsed);
        machine.passingSub = 1;
        machine.passingSubTime = timeGetTime() - c.elapsed;
        ClearScreen();
        machine.DrawReelPlateOverlay();
        for (const int32_t x : c.inside)
            EXPECT_EQ(platform.PixelAt(x, 100), blue) << x;
        for (const int32_t x : c.outside)
            EXPECT_EQ(platform.PixelAt(x, 100), 0u) << x;
    }
}

// A marked cell whose symbol animates is left to its animation in states 1, 6 and 8, and a marked
// Bonus cell to the trigger animation in state 9; the TorpedoTube and the RedCharge always show.
TEST_F(DepthChargePresentation, ReelsLeaveAnimatedCellsToTheirAnimations) {
    TestDepthCharge machine(nullptr, 0);
    machine.symbolPictures[M::Battleship - 1] = SolidPicture(116, 104, 200, 0, 0);
    machine.symbolPictures[M::TorpedoTube - 1] = SolidPicture(116, 104, 0, 200, 0);
    machine.symbolPictures[M::Bonus - 1] = SolidPicture(116, 104, 0, 0, 200);
    machine.symbolPictures[M::RedCharge - 1] = SolidPicture(116, 104, 200, 200, 0);
    machine.SetWindow({{1, 8, 11}, {10, 8, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
    for (int32_t row = 0; row < RowCount; ++row) {
        machine.winCells[0][row] = 1;
        machine.winCells[1][row] = 1;
    }
    auto shows = [&](int32_t reel, int32_t row) {
        const Point cell = machine.cellPositions[reel * RowCount + row];
        return platform.PixelAt(cell.x + 50, cell.y + 50) != 0u;
    };
    struct Case {
        int32_t state;
        bool battleship, bonus;
    };
    for (const Case& c : {Case{1, false, false}, Case{6, false, false}, Case{8, false, false},
                          Case{4, true, true}, Case{9, true, false}}) {
        SCOPED_TRACE(c.state);
        machine.spinState = c.state;
        ClearScreen();
        machine.DrawReel(0);
        machine.DrawReel(1);
        EXPECT_EQ(shows(0, 0), c.battleship);
        EXPECT_EQ(shows(0, 2), c.bonus);
        EXPECT_TRUE(shows(0, 1));
        EXPECT_TRUE(shows(1, 0));
        EXPECT_TRUE(shows(1, 1));
    }
}

// During the sonar the machine screen shows the cells turned Wild; a decoy falls only in the overlay,
// in front of everything.
TEST_F(DepthChargePresentation, TheSonarScreenAndItsDecoy) {
    TestDepthCharge machine(nullptr, 0);
    machine.wildReveal[29] = SolidPicture(234, 292, 0, 200, 0);
    machine.symbolPictures[M::RedCharge - 1] = SolidPicture(116, 104, 200, 0, 0);
    machine.inGameBonusTriggered = 1;
    machine.spinState = M::Sonar;
    machine.wildCell[4] = 1;
    const Point cell = machine.cellPositions[4];
    ClearScreen();
    machine.DrawBonusGame();
    EXPECT_EQ(platform.PixelAt(cell.x - 59, cell.y + 10), Colour(0, 200, 0));

    machine.chargeIsDecoy = 1;
    machine.chargeFalling = 1;
    machine.chargeX = 600.0f;
    machine.chargeY = 400.0f;
    machine.chargeWobble = 3;
    ClearScreen();
    machine.DrawBonusGame();
    EXPECT_EQ(platform.PixelAt(610, 410), 0u);
    machine.DrawOverlay();
    EXPECT_EQ(platform.PixelAt(603, 400), Colour(200, 0, 0));
    EXPECT_EQ(platform.PixelAt(602, 400), 0u);
    // A real charge falls on the machine screen.
    machine.chargeIsDecoy = 0;
    ClearScreen();
    machine.DrawOverlay();
    EXPECT_EQ(platform.PixelAt(610, 410), 0u);
    machine.DrawBonusGame();
    EXPECT_EQ(platform.PixelAt(610, 410), Colour(200, 0, 0));
}

// A mine afloat shows its chain and its picture; a gone mine leaves nothing. The submarine shows its
// cruising frame until hit and its sinking frames stop at frame 11.
TEST_F(DepthChargePresentation, BonusScreenMinesAndSubmarine) {
    TestDepthCharge machine(nullptr, 0);
    machine.chainFrames[0] = SolidPicture(10, 10, 0, 0, 200);
    machine.bonusPictures[DepthCharge::Mine1] = SolidPicture(50, 50, 200, 0, 0);
    machine.bonusPictures[DepthCharge::Mine2] = SolidPicture(50, 50, 200, 0, 0);
    machine.subFrames[0] = SolidPicture(20, 20, 0, 200, 0);
    machine.subFrames[11] = SolidPicture(20, 20, 0, 100, 0);
    machine.spinState = M::ChooseBattleship;
    machine.subX = 200.0f;
    machine.subY = 500.0f;
    ClearScreen();
    machine.DrawBonusGame();
    EXPECT_EQ(platform.PixelAt(46, 198), Colour(0, 0, 200));
    EXPECT_EQ(platform.PixelAt(70, 190), Colour(200, 0, 0));
    EXPECT_EQ(platform.PixelAt(205, 505), Colour(0, 200, 0));

    machine.mines[0].state = M::Gone;
    machine.subSinkStep = 17;
    ClearScreen();
    machine.DrawBonusGame();
    EXPECT_EQ(platform.PixelAt(46, 198), 0u);
    EXPECT_EQ(platform.PixelAt(70, 190), 0u);
    EXPECT_EQ(platform.PixelAt(205, 505), Colour(0, 100, 0));
}

// The best line chooses the win sound; the Wild's own sound plays once, not again as the Wild sample.
TEST_F(DepthChargePresentation, WinSounds) {
    WriteAllSounds();
    TestDepthCharge machine(nullptr, 0);
    machine.LoadSounds();
    machine.SetBet(9, 1);
    struct Case {
        const char* name;
        int32_t lineSymbol, lineWin, scatterWin;
        uint8_t wildInWin;
        const char* file; // null: no win sound
        bool wildSample;
    };
    const Case cases[] = {
        {"a Wild line", 12, 100, 0, 1, "DCWild.mp3", false},
        {"a Periscope line a Wild helped", 4, 200, 0, 1, "DCPeriscope.mp3", true},
        {"a TorpedoTube line alone", 8, 100, 0, 0, nullptr, false},
        {"a scatter win above the line", 1, 35, 36, 0, "DCScatter.mp3", false},
        {"a scatter win equal to the line", 1, 35, 35, 0, "DCBattleship.mp3", false},
        {"a SpeakerPhone line", 5, 25, 0, 0, "DCSpeaker", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.ClearWins();
        machine.winSample->Stop();
        machine.extraSample->Stop();
        machine.winSoundChosen = 0;
        machine.lineSymbol[3] = c.lineSymbol;
        machine.lineWins[3] = c.lineWin;
        machine.lineWins[9] = c.scatterWin;
        machine.wildInWin = c.wildInWin;
        machine.PlayWinSound();
        EXPECT_EQ(machine.winSoundChosen, 1);
        if (c.file) {
            EXPECT_TRUE(machine.winSample->IsPlaying());
            EXPECT_NE(machine.winSample->Path().find(c.file), std::string::npos) << machine.winSample->Path();
        } else {
            EXPECT_FALSE(machine.winSample->IsPlaying());
        }
        EXPECT_EQ(machine.extraSample->IsPlaying(), c.wildSample);
        EXPECT_EQ(machine.wildInWin, 0);
    }
    machine.UnloadSounds();
}

TEST_F(DepthChargePresentation, JinglesFromTwentyFiveAndAHundredTimesTheBet) {
    WriteAllSounds();
    TestDepthCharge machine(nullptr, 0);
    machine.LoadSounds();
    for (const auto& [win, file] : {std::pair{225, "DCSmalljack.mp3"}, std::pair{900, "DCLargejack.mp3"}}) {
        SCOPED_TRACE(win);
        machine.Ready();
        machine.ClearWins();
        machine.lineSymbol[0] = M::Battleship;
        machine.lineWins[0] = win;
        machine.spinWin = win;
        machine.EndSpin();
        EXPECT_NE(machine.jingleSample->Path().find(file), std::string::npos) << machine.jingleSample->Path();
        EXPECT_TRUE(machine.jingleSample->IsPlaying());
    }
    machine.UnloadSounds();
}

// Bonus wins are kept in cents: fewer credits at a higher denomination can be the largest.
TEST_F(DepthChargePresentation, BonusStatisticsInCents) {
    TestDepthCharge machine(nullptr, 0);
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    const uint32_t rounds = block.words[StatisticsWord::FeatureGroupA];
    machine.denomination = 5;
    machine.bonusTotal = 100;
    machine.RecordBonusStatistics();
    machine.denomination = 25;
    machine.bonusTotal = 40;
    machine.RecordBonusStatistics();
    machine.denomination = 1;
    machine.bonusTotal = 300;
    machine.RecordBonusStatistics();
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupA], rounds + 3);
    EXPECT_EQ(block.Get64(StatisticsWord::FeatureGroupA + 2), 1000);
    EXPECT_EQ(block.Get64(StatisticsWord::FeatureGroupA + 4), 500 + 1000 + 300);
}

} // namespace
