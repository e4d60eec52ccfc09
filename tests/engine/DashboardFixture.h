#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/FiveReelSlotGameClass.h"
#include "media/FontClass.h"
#include "tests/engine/TestMachine.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LentAsset.h"

// The test machine with the dashboard's hooks recorded: every drawing hook and the spin operations
// the dashboard calls write their name into `events`. The spin operations only record (the state stays
// where the test put it) unless `runSpinRoad` is set.
class DashboardMachine : public TestMachine {
  public:
    explicit DashboardMachine(Options options = {});
    ~DashboardMachine() override;

    // The ten dashboard fonts, in the order info B, info A, meters, insert money, line bets, cashier,
    // name plate, hand-pay date, name and amount; owned by the caller.
    void UseFonts(const std::vector<FontClass*>& fonts);
    void SetCashierFont(FontClass* font) { Lend(cashierFont, font); }
    void UseSpinMusic(ZandorSample* music) { Lend(spinMusicSample, music); }
    // The hover, pressed-buttons and pressed-rank pictures, owned by the caller.
    void UsePictures(ZandorSurface* hover, ZandorSurface* pressed, ZandorSurface* rankPressed = nullptr) {
        Lend(hoverPicture, hover);
        Lend(pressedPicture, pressed);
        Lend(rankPressedPicture, rankPressed);
    }

    std::vector<std::string> events;
    // Stop targets of the five reels that replace the random ones (none while empty).
    std::vector<int32_t> forcedStops;
    bool runSpinRoad = false;
    bool gameTakesClicks = false;
    bool ownLineSelectSound = false;

    void UpdateSpin() override;
    void ChooseReelStops() override;
    void Spin() override;
    void SpinMaxBet() override;
    int32_t ContinueFreeSpins() override;
    void ClearSpinResults() override;
    bool HandleGameMouseDown(int32_t x, int32_t y) override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    void OnLogoClicked() override;
    void OnDenominationChanged() override;
    bool HasOwnLineSelectSound() override { return ownLineSelectSound; }
    void PlayLineSelectSound() override { events.push_back("PlayLineSelectSound"); }
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;

    void DrawBonusGame() override { events.push_back("DrawBonusGame"); }
    void DrawReel(int32_t reel) override { events.push_back("DrawReel" + std::to_string(reel)); }
    void DrawReels() override { events.push_back("DrawReels"); }
    void DrawSpinningReels() override { events.push_back("DrawSpinningReels"); }
    void DrawReelFaded(int32_t reel, int32_t ms) override;
    void DrawReelFrame() override { events.push_back("DrawReelFrame"); }
    void DrawSymbolOverlays() override { events.push_back("DrawSymbolOverlays"); }
    void DrawTopOverlay() override { events.push_back("DrawTopOverlay"); }
    void DrawWinningSymbols() override { events.push_back("DrawWinningSymbols"); }
    void DrawReelPlateOverlay() override { events.push_back("DrawReelPlateOverlay"); }
    void DrawPayTableOverlay() override { events.push_back("DrawPayTableOverlay"); }
    void UpdateSounds() override { events.push_back("UpdateSounds"); }
    void DrawFreeSpinsTrigger() override { events.push_back("DrawFreeSpinsTrigger"); }
    void DrawInGameBonusTrigger() override { events.push_back("DrawInGameBonusTrigger"); }
    void DrawBonusTrigger() override { events.push_back("DrawBonusTrigger"); }
    // These record and then draw as the engine does.
    void DrawPayTableMeters() override;
    void DrawDashboardMessage() override;
    void DrawLogo() override;
    void DrawLineBetOverlays() override;
    void DrawLineWin() override;
    void DrawScatterWin() override;
    void DrawBonusGameWin() override;
    void DrawInGameBonusWin() override;
    void DrawFreeSpinsWin() override;
};

// A font whose texts can be read back off the screen: glyph c (32 to 127, k = c - 32) is a solid block
// k % 8 + 1 pixels wide and k / 8 + 1 high at the top of its cell, followed by one empty column, so
// each glyph of a text is one run of pixels and the runs of one text are one pixel apart.
std::unique_ptr<FontClass> MakeReadableFont(const TempGameRoot& root);
// A font of solid 40 x 30 blocks, for texts wider than the dashboard's boxes.
std::unique_ptr<FontClass> MakeBlockFont(const TempGameRoot& root);

// The background the tests draw on; no text of the dashboard has this colour.
void ClearScreenForReading();

// A text of the readable font found on the screen.
struct ScreenText {
    std::string text;
    int left = 0;
    int top = 0;
    uint32_t colour = 0; // 0xRRGGBB
};
// The texts whose top row is the first row holding anything drawn inside the area, left to right.
std::vector<ScreenText> ReadTexts(int left, int top, int right, int bottom);
// Every text of that area joined by " | ", left to right ("" when nothing is drawn there).
std::string ReadLine(int left, int top, int right, int bottom);
// True when anything is drawn in the area.
bool AnythingDrawn(int left, int top, int right, int bottom);

// Engine tests with the dashboard's machine and readable fonts.
class DashboardTest : public EngineTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A machine with the readable fonts in every role, loaded as the game manager sees it.
    std::unique_ptr<DashboardMachine> MakeMachine(TestMachine::Options options = {});
    // One frame drawn on the reading background.
    void DrawFrame(DashboardMachine& machine);
    // The message line and the meters as read after the last frame.
    static std::string MessageLine() { return ReadLine(69, 340, 732, 370); }

    std::vector<std::unique_ptr<FontClass>> fonts;
};
