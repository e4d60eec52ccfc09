/*
 * Checks how a slot machine loads, unloads and plays its standard dashboard fonts, pictures and
 * sounds from a game root the fixture writes itself. Before each test the fixture opens a null
 * audio device and the sound system, then writes every font, picture and sound the machine asks
 * for. Each file gets a distinct cell width or picture width, so a test can tell which file ended
 * up in which field. Tests call LoadStandardSlotGraphics or LoadStandardSlotSounds on a
 * ReelTestMachine, read back fields, pixels and message boxes, and end with the matching unload.
 */
#include <string>
#include <vector>

#include "media/FontClass.h"
#include "media/ZandorSample.h"
#include "platform/AudioDevice.h"
#include "platform/Display.h"
#include "tests/engine/ReelTestMachine.h"
#include "tests/media/PsdFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SoundFixtures.h"

namespace {
// A game root holding every standard file of a machine's dashboard, each told apart by its size: a
// font by its cell width, a picture by its width.
class StandardAssetsTest : public EngineTest {
  protected:
    // The audio device is opened before InitSoundSystem; the destructor shuts the sound system
    // down after each test.
    StandardAssetsTest() {
        AudioDevice::Open(AudioDeviceKind::Null);
        ZandorSample::InitSoundSystem();
    }
    ~StandardAssetsTest() override { ShutdownSoundSystem(); }

    struct FontFile {
        const char* file;
        int cellWidth;
    };
    // Cell widths 5 to 12 are each used once, so the width a loaded font reports names the file it
    // came from.
    static constexpr FontFile FontFiles[] = {
        {"DashInfoFont25x25.fnt", 5}, {"DashboardCreditsFont13x21.fnt", 6}, {"InsertMoneyFont18x25.fnt", 7},
        {"CashierFont35x35.fnt", 8},  {"NamePlateFont32x32.fnt", 9},        {"HandPayDate15x15.fnt", 10},
        {"HandPayName80x52.fnt", 11}, {"HandPayAmount25x25.fnt", 12},
    };
    struct PictureFile {
        const char* file;
        int width;
        bool alpha;
    };
    // Widths 3 to 10 are each used once in the same way; alpha is whether the loaded picture is
    // expected to carry an alpha channel.
    static constexpr PictureFile PictureFiles[] = {
        {"HandPayCheck.psd", 3, true}, {"ButtonMO.psd", 4, true},   {"ButtonOC.psd", 5, true},
        {"Rank.psd", 6, false},        {"RankMO.psd", 7, false},    {"RankOC.psd", 8, false},
        {"InsertMoney.psd", 9, true},  {"CheckMark.psd", 10, true},
    };
    // The streams test expects each of these back as a path under '..\sounds\' with backslashes.
    static constexpr const char* SoundFiles[] = {
        "buttonPress2.wav", "Slots/coinin1.wav", "Slots/digicnt.wav", "mouseclick1.wav",
        "mouseclick2.wav",  "Slots/onepull.wav", "Slots/slothit1.wav"};

    void SetUp() override {
        EngineTest::SetUp();
        // One 16 by 4 white sheet backs every dashboard font. Each .fnt line starts and ends with
        // the font's cell width and names the sheet by a '..\' backslash path.
        root.WriteFile("Gfx/Fonts/Sheet.psd", PsdFixture::Solid(16, 4, 255, 255, 255, 255).Build());
        for (const char* screenFont : {"SmallFont12x12.psd", "ArialFont16x16.psd", "ArialFont8x16.psd"})
            root.WriteFile(std::string("Gfx/Fonts/") + screenFont,
                           PsdFixture::Solid(16, 16, 255, 255, 255, 255).Build());
        for (const FontFile& font : FontFiles)
            root.WriteFile(std::string("Gfx/Fonts/") + font.file, std::to_string(font.cellWidth) +
                                                                      " 4 1 1 65 ..\\Gfx\\Fonts\\Sheet.psd " +
                                                                      std::to_string(font.cellWidth) + "\n");
        for (const PictureFile& picture : PictureFiles)
            root.WriteFile(std::string("Gfx/SlotGames/") + picture.file,
                           PsdFixture::Solid(picture.width, 2, 90, 90, 90, 255).Build());
        // Each sound is a steady half-second WAV.
        for (const char* sound : SoundFiles)
            root.WriteFile(std::string("Sounds/") + sound, SoundFixtures::SteadyWav(0.5));
    }

    // The colour of a letter drawn with the font over a grey screen.
    uint32_t TintOf(FontClass* font) const {
        // A 40 by 40 grey square is filled, the letter drawn at (10,10), and a pixel inside it
        // read. Masking off the top byte compares colour alone.
        FillScreenRect(0, 0, 40, 40, 50, 50, 50);
        font->DrawText(10, 10, "A", 0);
        return platform.PixelAt(11, 11) & 0xFFFFFF;
    }
    static uint32_t Packed(uint8_t r, uint8_t g, uint8_t b) {
        // Packs through the display's own pixel format and masks like TintOf, so expected tints
        // match what the screen stores.
        return Display::Format().Pack(r, g, b) & 0xFFFFFF;
    }
};

TEST_F(StandardAssetsTest, GraphicsLoadEveryFontAndPictureByItsPath) {
    ReelTestMachine machine;
    machine.balanceMode = 1;
    // Left from before: freed.
    for (Owned<ZandorSurface>* stale :
         {&machine.symbolPictures[0], &machine.symbolPictures[39], &machine.payTablePages[5]})
        stale->reset(new ZandorSurface);
    machine.LoadStandardSlotGraphics();
    EXPECT_TRUE(platform.messageBoxes.empty());
    EXPECT_NE(machine.smallFont, nullptr);
    EXPECT_NE(machine.largeFont, nullptr);
    EXPECT_NE(machine.narrowFont, nullptr);
    // The load leaves every symbol picture and pay table page null, including the three filled
    // above.
    for (ZandorSurface* picture : machine.symbolPictures)
        EXPECT_EQ(picture, nullptr);
    for (ZandorSurface* page : machine.payTablePages)
        EXPECT_EQ(page, nullptr);

    struct Font {
        FontClass* font;
        int cellWidth;
        uint32_t tint;
    };
    // Info, meter, insert-money and line-bet fonts draw red, the cashier font green, and the name
    // plate and hand-pay fonts black. The line-bet font reports cell width 6, like the meter font.
    const uint32_t red = Packed(220, 0, 0), black = Packed(0, 0, 0);
    for (const Font& f :
         {Font{machine.infoFontB, 5, red}, Font{machine.infoFontA, 5, red}, Font{machine.meterFont, 6, red},
          Font{machine.insertMoneyFont, 7, red}, Font{machine.lineBetFont, 6, red},
          Font{machine.cashierFont, 8, Packed(0, 215, 0)}, Font{machine.namePlateFont, 9, black},
          Font{machine.handPayDateFont, 10, black}, Font{machine.handPayNameFont, 11, black},
          Font{machine.handPayAmountFont, 12, black}}) {
        SCOPED_TRACE(f.cellWidth);
        ASSERT_NE(f.font, nullptr);
        EXPECT_EQ(f.font->GetCellWidth(), f.cellWidth);
        EXPECT_EQ(TintOf(f.font), f.tint);
    }
    // Both info fonts have cell width 5, so only this check shows they are separate objects.
    EXPECT_NE(machine.infoFontA, machine.infoFontB);

    struct Picture {
        ZandorSurface* picture;
        int width;
        bool alpha;
    };
    // Width and alpha tie each picture field to the file it was loaded from.
    for (const Picture& p :
         {Picture{machine.handPayChequePicture, 3, true}, Picture{machine.hoverPicture, 4, true},
          Picture{machine.pressedPicture, 5, true}, Picture{machine.rankPicture, 6, false},
          Picture{machine.rankHoverPicture, 7, false}, Picture{machine.rankPressedPicture, 8, false},
          Picture{machine.insertMoneyPicture, 9, true}, Picture{machine.checkMarkPicture, 10, true}}) {
        SCOPED_TRACE(p.width);
        ASSERT_NE(p.picture, nullptr);
        EXPECT_EQ(p.picture->Width(), p.width);
        EXPECT_EQ(p.picture->HasAlpha(), p.alpha);
    }
    machine.UnloadStandardSlotGraphics();
}

// Loading makes the memory of the first win's pictures at the size of line 1's art, none of it on
// show, and the first win's pictures go into it, also where the machine made its box slots empty
// itself. Unreadable art says nothing at load: the win that shows it reports each file as before.
TEST_F(StandardAssetsTest, FirstWinPicturesGoIntoMemoryMadeAtLoad) {
    for (const char* run : {"3", "5"})
        root.WriteFile(std::string("Gfx/SlotGames/Paylines/Payline1/Payline1.") + run + ".psd",
                       PsdFixture::Solid(12, 10, 200, 0, 0, 255).Build());
    for (int frame = 0; frame < 5; ++frame)
        root.WriteFile("Gfx/SlotGames/Paylines/Payline1/PayBoxAnim/PayBox" + std::to_string(frame) + ".psd",
                       PsdFixture::Solid(6, 6, 0, 0, static_cast<uint8_t>(100 + frame), 255).Build());
    ReelTestMachine machine;
    machine.LoadStandardSlotGraphics();
    EXPECT_TRUE(platform.messageBoxes.empty());
    EXPECT_EQ(machine.shownPaylinePicture, nullptr);
    ASSERT_NE(machine.readyPaylinePicture, nullptr);
    EXPECT_EQ(machine.readyPaylinePicture->Width(), 12);
    // Pixel addresses are kept so the show below can be checked to draw into the memory made at
    // load.
    const uint8_t* paylineMemory = machine.readyPaylinePicture->Pixels();
    const uint8_t* frameMemory[5] = {};
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(machine.winBoxFrames[frame], nullptr);
        ASSERT_NE(machine.readyWinBoxFrames[frame], nullptr);
        frameMemory[frame] = machine.readyWinBoxFrames[frame]->Pixels();
    }
    // Frames 0 to 2 are swapped for empty surfaces, yet the show must still reuse the memory made
    // for them at load.
    for (int frame = 0; frame < 3; ++frame)
        machine.winBoxFrames[frame].reset(new ZandorSurface);

    // A win of three on `line` (from 0) comes on show.
    const auto showWinOn = [](ReelTestMachine& shown, int line) {
        shown.spinState = SpinState::ShowWins;
        shown.lineRunLength[line] = 3;
        shown.lineSymbol[line] = 2;
        shown.winAnimStep = 4;
        shown.shownLine = line;
        shown.shownLineChanged = 1;
        // The helper sets the state, a run of 3, win animation step 4 and the changed flag before
        // drawing the line win.
        shown.DrawLineWin();
    };
    showWinOn(machine, 0);
    EXPECT_TRUE(platform.messageBoxes.empty());
    EXPECT_EQ(machine.shownPaylinePicture->Pixels(), paylineMemory);
    for (int frame = 0; frame < 5; ++frame)
        EXPECT_EQ(machine.winBoxFrames[frame]->Pixels(), frameMemory[frame]) << frame;
    EXPECT_EQ(platform.PixelAt(74, machine.paylinePictureY) & 0xFFFFFF, Packed(200, 0, 0));

    // Line 2 has no art: the first win on it is the first to hear of that.
    ReelTestMachine other;
    other.LoadStandardSlotGraphics();
    EXPECT_TRUE(platform.messageBoxes.empty());
    showWinOn(other, 1);
    // Six reports, one payline picture plus five box frames: the run-of-3 payline file first and
    // the fifth frame last. Every surface left behind has width 0.
    ASSERT_EQ(platform.messageBoxes.size(), 6u);
    EXPECT_EQ(platform.messageBoxes.front().second,
              "Load of file: '..\\Gfx\\SlotGames\\Paylines\\Payline2\\Payline2.3.psd' failed!");
    EXPECT_EQ(platform.messageBoxes.back().second,
              "Load of file: '..\\Gfx\\SlotGames\\Paylines\\Payline2\\PayBoxAnim\\PayBox4.psd' failed!");
    EXPECT_EQ(other.shownPaylinePicture->Width(), 0);
    for (const Owned<ZandorSurface>& frame : other.winBoxFrames)
        EXPECT_EQ(frame->Width(), 0);
    machine.UnloadStandardSlotGraphics();
    other.UnloadStandardSlotGraphics();
}

TEST_F(StandardAssetsTest, CheckMarkTakesTheBalanceModeColour) {
    // Balance mode 1 draws the grey check mark blue and mode 0 red, read near its top-left after
    // drawing it at the origin.
    for (const auto& [mode, colour] : {std::pair{1, Packed(0, 120, 232)}, std::pair{0, Packed(220, 0, 0)}}) {
        ReelTestMachine machine;
        machine.balanceMode = static_cast<uint8_t>(mode);
        machine.LoadStandardSlotGraphics();
        machine.checkMarkPicture->Draw(0, 0);
        EXPECT_EQ(platform.PixelAt(1, 1) & 0xFFFFFF, colour) << mode;
        machine.UnloadStandardSlotGraphics();
    }
}

TEST_F(StandardAssetsTest, UnloadingLeavesEveryPointerNull) {
    ReelTestMachine machine;
    machine.UnloadStandardSlotGraphics(); // never loaded: nothing to free
    machine.UnloadStandardSlotSounds();
    machine.LoadStandardSlotGraphics();
    machine.LoadStandardSlotSounds();
    machine.UnloadStandardSlotSounds();
    machine.UnloadStandardSlotGraphics();
    // Every listed font, picture and sample field must be null after unloading, whether or not it
    // was loaded.
    for (const void* pointer :
         std::initializer_list<const void*>{machine.smallFont,          machine.largeFont,
                                            machine.narrowFont,         machine.infoFontA,
                                            machine.infoFontB,          machine.meterFont,
                                            machine.insertMoneyFont,    machine.lineBetFont,
                                            machine.cashierFont,        machine.namePlateFont,
                                            machine.handPayDateFont,    machine.handPayNameFont,
                                            machine.handPayAmountFont,  machine.handPayChequePicture,
                                            machine.hoverPicture,       machine.pressedPicture,
                                            machine.rankPicture,        machine.rankHoverPicture,
                                            machine.rankPressedPicture, machine.insertMoneyPicture,
                                            machine.checkMarkPicture,   machine.jingleSample,
                                            machine.spinMusicSample,    machine.winSample,
                                            machine.extraSample,        machine.featureTriggerSample,
                                            machine.buttonSample,       machine.coinInSample,
                                            machine.countUpTickSample,  machine.clickSample,
                                            machine.secondClickSample,  machine.leverSample,
                                            machine.reelStopSample})
        EXPECT_EQ(pointer, nullptr);
}

TEST_F(StandardAssetsTest, SoundsAreTheMachinesFiveEmptySamplesAndSevenStandardStreams) {
    ReelTestMachine machine;
    machine.LoadStandardSlotSounds();
    EXPECT_TRUE(platform.messageBoxes.empty());
    // The five samples the machine fills itself exist but are read from no file, so each path is
    // empty.
    for (ZandorSample* sample :
         {machine.jingleSample.get(), machine.spinMusicSample.get(), machine.winSample.get(),
          machine.extraSample.get(), machine.featureTriggerSample.get()}) {
        ASSERT_NE(sample, nullptr);
        EXPECT_EQ(sample->Path(), "");
    }
    const std::vector<std::pair<ZandorSample*, std::string>> streams = {
        {machine.buttonSample, "..\\sounds\\buttonPress2.wav"},
        {machine.coinInSample, "..\\sounds\\Slots\\coinin1.wav"},
        {machine.countUpTickSample, "..\\sounds\\Slots\\digicnt.wav"},
        {machine.clickSample, "..\\sounds\\mouseclick1.wav"},
        {machine.secondClickSample, "..\\sounds\\mouseclick2.wav"},
        {machine.leverSample, "..\\sounds\\Slots\\onepull.wav"},
        {machine.reelStopSample, "..\\sounds\\Slots\\slothit1.wav"},
    };
    // The seven standard sounds come back as streams, not memory samples, each with a nonzero
    // stream handle.
    for (const auto& [sample, path] : streams) {
        ASSERT_NE(sample, nullptr);
        EXPECT_EQ(sample->Path(), path);
        EXPECT_FALSE(sample->IsMemorySample());
        EXPECT_NE(sample->Stream(), 0u) << path;
    }
    machine.UnloadStandardSlotSounds();
}

TEST_F(StandardAssetsTest, PlayHelpersPlayOnceAtTheEffectsVolume) {
    ReelTestMachine machine;
    machine.LoadStandardSlotSounds();
    using Play = void (FiveReelSlotGameClass::*)();
    // Each helper is called through a member pointer, so one loop covers all six and checks the
    // sample it should play.
    const std::vector<std::pair<Play, ZandorSample*>> helpers = {
        {&FiveReelSlotGameClass::PlayClickSound, machine.clickSample},
        {&FiveReelSlotGameClass::PlayButtonSound, machine.buttonSample},
        {&FiveReelSlotGameClass::PlayCountUpTick, machine.countUpTickSample},
        {&FiveReelSlotGameClass::PlayCoinInSound, machine.coinInSample},
        {&FiveReelSlotGameClass::PlayReelStopSound, machine.reelStopSample},
        {&FiveReelSlotGameClass::PlayLeverSound, machine.leverSample},
    };
    // At effects volume 0 no helper starts its sample.
    Preferences.effectsVolume = 0;
    for (const auto& [play, sample] : helpers) {
        (machine.*play)();
        EXPECT_FALSE(sample->IsPlaying()) << sample->Path();
    }
    Preferences.effectsVolume = 128; // 50 per cent
    for (const auto& [play, sample] : helpers) {
        (machine.*play)();
        EXPECT_TRUE(sample->IsPlaying()) << sample->Path();
        // An effects volume of 128 shows as sample volume 50.
        EXPECT_EQ(sample->GetVolume(), 50) << sample->Path();
    }
    machine.UnloadStandardSlotSounds();
}

} // namespace
