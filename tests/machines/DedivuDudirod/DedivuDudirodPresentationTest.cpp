// What "Dedivu Dudirod" shows and plays: the loader's steps, the reels under the expanded Specials,
// every bonus screen drawn, the win sounds, the Bonus anticipation and the waves behind the pay table.
#include <algorithm>
#include <span>
#include <string>

#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/DedivuDudirod/DedivuDudirodFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using Machine = DedivuDudirodSlotGameClass;
namespace Tables = DedivuDudirod;

class DedivuDudirodPresentation : public DedivuDudirodTest {
  protected:
    // Blacks out 600 rows of the back surface, so a later pixel read tells what the draw call
    // painted from what it left empty.
    static void ClearScreen() {
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    }
    // Packs through the 32-bit pixel format, so expected colours compare equal to the packed
    // values PixelAt returns.
    static uint32_t Colour(uint8_t r, uint8_t g, uint8_t b) { return MakePixelFormat32().Pack(r, g, b); }
};

// LoadGraphics is called until loadProgress reaches 100; the cap of 100 calls ends the loop if it
// never does, and 19 calls are expected.
TEST_F(DedivuDudirodPresentation, LoadingTakesNineteenSteps) {
    TestDedivuDudirod machine(nullptr, 0);
    int32_t calls = 0;
    while (machine.loadProgress < 100 && calls < 100) {
        machine.LoadGraphics();
        ++calls;
    }
    EXPECT_EQ(calls, 19);
    EXPECT_NE(machine.wavesMovie.get(), nullptr);
    EXPECT_NE(machine.bonusFont.get(), nullptr);
    for (const auto& frame : machine.specialFrames)
        EXPECT_NE(frame.get(), nullptr);
    // The standard pointer stays: the machine loads no cursor of its own.
    EXPECT_EQ(machine.cursorPicture->Width(), 0);
    // Unloading must release the waves movie that loading created.
    machine.UnloadGraphics();
    EXPECT_EQ(machine.wavesMovie.get(), nullptr);
}

// The Special's cell is left empty while it unrolls; covered symbols fade out over 765 ms.
TEST_F(DedivuDudirodPresentation, ReelsUnderTheExpandedSpecials) {
    TestDedivuDudirod machine(nullptr, 0);
    // Symbol n gets a solid red of n x 20, so symbol 4 reads as (80, 0, 0) and each symbol is told
    // apart by colour.
    for (int32_t symbol = 1; symbol <= 12; ++symbol)
        machine.symbolPictures[symbol - 1] = SolidPicture(116, 104, static_cast<uint8_t>(symbol * 20), 0, 0);
    // Reel 1 shows 4 over the Special (12) over 6; the cell above the Special should show symbol
    // 4's red while the Special's own cell stays black.
    machine.SetWindow({{1, 2, 3}, {4, 12, 6}, {7, 9, 1}, {2, 3, 4}, {5, 6, 7}});
    machine.spinState = Machine::ExpansionState;
    ClearScreen();
    machine.DrawReel(1);
    // cellPositions is indexed reel x 3 + row, so 4 is reel 1's middle cell and 3 its top cell.
    const Point special = machine.cellPositions[1 * 3 + 1];
    const Point above = machine.cellPositions[1 * 3 + 0];
    EXPECT_EQ(platform.PixelAt(special.x + 10, special.y + 10), Colour(0, 0, 0));
    EXPECT_EQ(platform.PixelAt(above.x + 10, above.y + 10), Colour(80, 0, 0));

    machine.specialExpanded = 1;
    machine.spinState = SpinState::ShowWins;
    for (int32_t row = 0; row < RowCount; ++row)
        machine.wildCover[1 * 3 + row] = 1;
    // The fade is timed from wildCoverTime; 382 ms later the covered symbol should be neither its
    // full red nor black.
    machine.wildCoverTime = timeGetTime();
    Frame(382); // about half way
    ClearScreen();
    machine.DrawReel(1);
    const uint32_t half = platform.PixelAt(above.x + 10, above.y + 10);
    EXPECT_NE(half, Colour(0, 0, 0));
    EXPECT_NE(half, Colour(80, 0, 0));
    EXPECT_EQ(platform.PixelAt(special.x + 10, special.y + 10), Colour(0, 0, 0));
    // 382 + 383 = 765 ms after the cover started, the covered symbol is fully faded to black.
    Frame(383); // 765 ms: gone
    ClearScreen();
    machine.DrawReel(1);
    EXPECT_EQ(platform.PixelAt(above.x + 10, above.y + 10), Colour(0, 0, 0));
    // The Special's last frame stands over the reel, 12 pixels to the left of its top cell.
    machine.specialFrame = 35;
    machine.reel2SpecialRow = 1;
    machine.specialFrames[35] = SolidPicture(140, 312, 0, 200, 0);
    ClearScreen();
    machine.DrawWinningSymbols();
    EXPECT_EQ(platform.PixelAt(above.x - 12, above.y), Colour(0, 200, 0));
    EXPECT_NE(platform.PixelAt(above.x - 13, above.y), Colour(0, 200, 0));
}

// Stand-in pictures for every bonus slot, so that the drawing paths reach their pictures.
void GiveBonusPictures(TestDedivuDudirod& machine) {
    uint8_t shade = 10;
    auto fill = [&shade](Owned<ZandorSurface>& picture, int width, int height) {
        picture = SolidPicture(width, height, shade, 0, 0);
        shade = static_cast<uint8_t>(shade + 1);
    };
    for (Owned<ZandorSurface>* picture : {&machine.bonusBackground, &machine.deckPicture,
                                          &machine.deckBackground, &machine.totalBonusPicture})
        fill(*picture, 800, 600);
    for (Owned<ZandorSurface>* picture :
         {&machine.dropNetsPicture, &machine.dropNetsPressedPicture, &machine.fishBarPicture,
          &machine.fortuneBoatPicture, &machine.gridBlockPicture, &machine.gridHoverPicture,
          &machine.rulesPicture, &machine.scoreBoxPicture, &machine.treasureLightPicture,
          &machine.clickContinuePicture})
        fill(*picture, 120, 60);
    fill(machine.rankFontPicture, 145, 40);
    // Spans let one loop fill every element of each picture array, whatever its length.
    for (auto group : {std::span<Owned<ZandorSurface>>(machine.treasurePictures),
                       std::span<Owned<ZandorSurface>>(machine.treasureIcons),
                       std::span<Owned<ZandorSurface>>(machine.gemPictures),
                       std::span<Owned<ZandorSurface>>(machine.boatPictures),
                       std::span<Owned<ZandorSurface>>(machine.fishPictures),
                       std::span<Owned<ZandorSurface>>(machine.junkPictures),
                       std::span<Owned<ZandorSurface>>(machine.netPictures),
                       std::span<Owned<ZandorSurface>>(machine.waterPictures),
                       std::span<Owned<ZandorSurface>>(machine.specialFrames)})
        for (Owned<ZandorSurface>& picture : group)
            fill(picture, 90, 120);
}

// Every screen of both features draws, with its pictures missing and with stand-in ones.
TEST_F(DedivuDudirodPresentation, EveryFeatureScreenDraws) {
    for (bool pictures : {false, true}) {
        TestDedivuDudirod machine(nullptr, 0);
        if (pictures) GiveBonusPictures(machine);
        // A fixed seed makes the bonus set up by StartBonusGame the same on every run.
        SeedRandom(9);
        machine.SetBet(15, 1);
        machine.bonusTriggered = 1;
        machine.StartBonusGame();
        machine.boats[Tables::PlayerBoat].cell = 3;
        machine.boats[Tables::PlayerBoat].fishScore = 40;
        machine.boats[Tables::PlayerBoat].treasures = 2;
        machine.fishingGrid[3].treasure[Tables::GemTreasure] = 1;
        machine.fishingGrid[5].fished = 1;
        // Each listed state is drawn once with the player's boat, score, treasures and grid cells
        // set above.
        for (int32_t state : {11, 10, 12, 14, 15, 16, 17, 19}) {
            machine.spinState = state;
            machine.DrawBonusGame();
        }
        machine.catchStarted = 1;
        machine.catchMaxDelay = 5000;
        machine.SpawnFish();
        machine.StartTreasureDrop();
        machine.treasureState = Machine::DropFalling;
        machine.treasureCollected[1] = 1;
        machine.spinState = Machine::CatchState;
        // The clock moves on 5900 ms, past the catchMaxDelay of 5000 set above, before
        // UpdateFishDrops runs.
        Frame(5900);
        machine.UpdateFishDrops();
        machine.DrawBonusGame();
        machine.treasureState = Machine::TreasureFlying;
        machine.DrawBonusGame();
        // Switches from the boat bonus to the in-game feature, with Specials in row 0 of reel 1
        // and row 2 of reel 3, and draws its expansion at several frames up to 35.
        machine.bonusTriggered = 0;
        machine.inGameBonusTriggered = 1;
        machine.reel2SpecialRow = 0;
        machine.reel4SpecialRow = 2;
        for (int32_t frame : {0, 3, 7, 35}) {
            machine.specialFrame = frame;
            machine.spinState = Machine::ExpansionState;
            machine.DrawBonusGame();
        }
    }
}

TEST_F(DedivuDudirodPresentation, TheTotalScreenShowsThePaidTable) {
    TestDedivuDudirod machine(nullptr, 0);
    machine.SetBet(15, 2);
    // At a bet of 15 lines x 2, ranks 0 to 4 must award 15, 10, 5, 2 and 1 in that order.
    for (int32_t rank = 0; rank < 5; ++rank) {
        machine.boatRanks[Tables::PlayerBoat] = rank;
        const int32_t awards[5] = {15, 10, 5, 2, 1};
        EXPECT_EQ(machine.RankAward(), awards[rank]);
    }
}

// Sample paths are compared against this relative folder, with the file name appended.
const std::string Folder = "..\\Sounds\\SlotGames\\DedivuDudirod\\";

// A machine with its sounds loaded from files the test wrote.
class LoadedMachine {
  public:
    // The constructor body runs after the machine member is built, so every file below exists on
    // disk before LoadSounds reads them; the destructor unloads them again.
    explicit LoadedMachine(DedivuDudirodTest& test) {
        for (const char* name :
             {"FFReelStop.mp3", "FFLeverPull.mp3", "FFStoryboard.mp3", "FFBonus.mp3", "FFWild.mp3",
              "FFBonusTrig1.mp3", "FFBonusTrig2.mp3", "FFBonusTrig3.mp3", "FFCaptain1.mp3", "FFCaptain2.mp3",
              "FFCaptain3.mp3", "FFTuna.mp3", "FFScatter.mp3", "FFLargejack.mp3", "FFSmalljack.mp3"})
            test.WriteSoundFile(name);
        machine.LoadSounds();
    }
    ~LoadedMachine() { machine.UnloadSounds(); }
    TestDedivuDudirod machine{nullptr, 0};
};

TEST_F(DedivuDudirodPresentation, WinSounds) {
    LoadedMachine loaded(*this);
    TestDedivuDudirod& machine = loaded.machine;
    // A total bet of 1 makes the five Groupers' 100 credits 100 times the total bet.
    machine.SetBet(1, 1);
    // Five Groupers: no symbol sound, yet the large-win jingle follows (100 x the total bet).
    machine.SetWindow({{3, 2, 4}, {5, 2, 6}, {4, 2, 5}, {3, 2, 4}, {5, 2, 6}});
    machine.Evaluate();
    ASSERT_EQ(machine.spinWin, 100);
    // EndSpin picks the sound: no symbol sample for Groupers, winSoundChosen set to 1 and jingle
    // kind 6 playing.
    machine.EndSpin();
    EXPECT_FALSE(machine.winSample->IsPlaying());
    EXPECT_EQ(machine.winSoundChosen, 1);
    EXPECT_EQ(machine.lastJingleKind, 6);
    EXPECT_TRUE(machine.jingleSample->IsPlaying());

    // Captains draw one of their three files; the wild that helped them plays no extra sample.
    machine.ClearSpinResults();
    // The middle row reads Captain, Captain, Captain, Whale, Grouper with reel 1 covered, so reel
    // 1's Captain counts as wild in a three-Captain run and sets wildInWin.
    machine.SetWindow({{3, 1, 4}, {5, 1, 6}, {4, 1, 5}, {3, 8, 4}, {5, 2, 6}});
    for (int32_t row = 0; row < RowCount; ++row)
        machine.wildCover[1 * 3 + row] = 1;
    machine.specialExpanded = 1;
    machine.Evaluate();
    ASSERT_EQ(machine.lineSymbol[0], Machine::Captain);
    ASSERT_EQ(machine.wildInWin, 1);
    machine.PlayWinSound();
    EXPECT_TRUE(machine.winSample->IsPlaying());
    // Which of the three Captain files plays is not fixed, so any one of them is accepted.
    const std::string played = machine.winSample->Path();
    EXPECT_TRUE(played == Folder + "FFCaptain1.mp3" || played == Folder + "FFCaptain2.mp3" ||
                played == Folder + "FFCaptain3.mp3")
        << played;
    EXPECT_FALSE(machine.extraSample->IsPlaying());
}

TEST_F(DedivuDudirodPresentation, BonusAnticipationOnReelsOneThreeAndFour) {
    LoadedMachine loaded(*this);
    TestDedivuDudirod& machine = loaded.machine;
    const int32_t none[RowCount] = {2, 3, 4};
    // Bonus (11) sits on reels 0, 2, 3 and 4; each step expects only the listed sample on that
    // reel: 0 on reel 0, 1 on reel 2, 2 on reel 3, and none on reels 1 and 4.
    machine.SetWindow({{2, 11, 4}, {5, 2, 6}, {11, 2, 5}, {3, 4, 11}, {11, 2, 6}});
    const struct {
        int32_t reel;
        int32_t sample; // -1 for none
    } steps[] = {{0, 0}, {1, -1}, {2, 1}, {3, 2}, {4, -1}};
    for (const auto& step : steps) {
        // Every sample is stopped first so only the current call's sound can be playing.
        for (const auto& sample : machine.anticipationSamples)
            if (sample) sample->Stop();
        machine.PlayAnticipationSound(step.reel, none);
        for (int32_t sample = 0; sample < 3; ++sample)
            EXPECT_EQ(machine.anticipationSamples[sample]->IsPlaying(), sample == step.sample) << step.reel;
    }
    // Without a Bonus on reel 1 none plays.
    machine.SetWindow({{2, 5, 4}, {5, 2, 6}, {11, 2, 5}, {3, 4, 11}, {11, 2, 6}});
    for (int32_t reel : {0, 2, 3}) {
        machine.PlayAnticipationSound(reel, none);
        for (int32_t sample = 0; sample < 3; ++sample)
            EXPECT_FALSE(machine.anticipationSamples[sample]->IsPlaying());
    }
}

TEST_F(DedivuDudirodPresentation, ExpansionPlaysTheWildSample) {
    LoadedMachine loaded(*this);
    TestDedivuDudirod& machine = loaded.machine;
    machine.inGameBonusTriggered = 1;
    // Starting the in-game bonus moves the machine into ExpansionState and plays FFWild through
    // the extra sample.
    machine.StartInGameBonus();
    EXPECT_EQ(machine.spinState, Machine::ExpansionState);
    EXPECT_TRUE(machine.extraSample->IsPlaying());
    EXPECT_EQ(machine.extraSample->Path(), Folder + "FFWild.mp3");
}

TEST_F(DedivuDudirodPresentation, WavesPauseBehindThePayTable) {
    TestDedivuDudirod machine(nullptr, 0);
    // A movie must exist for the pause flag to be set; page 0 shows the pay table and -1 none, so
    // the waves pause and resume in turn.
    machine.wavesMovie.reset(new ZandorMovie);
    machine.payTablePage = 0;
    machine.DrawPayTableMeters();
    EXPECT_EQ(machine.wavesPaused, 1);
    machine.payTablePage = -1;
    machine.DrawPayTableMeters();
    EXPECT_EQ(machine.wavesPaused, 0);
}

} // namespace
