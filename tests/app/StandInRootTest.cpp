#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "adventure/AdventureGameManager.h"
#include "app/GameProgram.h"
#include "app/ScreenFactory.h"
#include "casino/BDKClient.h"
#include "casino/CasinoGameClass.h"
#include "casino/GameManager.h"
#include "casino/LocalPreferences.h"
#include "casino/MachineTable.h"
#include "casino/PlayerProfile.h"
#include "casino/PopupManager.h"
#include "casino/ScreenIds.h"
#include "engine/FiveReelSlotGameClass.h"
#include "media/Bitmap24PixelInfo.h"
#include "media/DrawnTextWatcher.h"
#include "media/FontClass.h"
#include "media/ScreenFrame.h"
#include "media/ZandorBinkMovie.h"
#include "media/ZandorSurface.h"
#include "platform/AudioDecoder.h"
#include "platform/Files.h"
#include "platform/MovieDecoder.h"
#include "platform/PcmSource.h"
#include "tests/casino/FileFixtures.h"
#include "tests/support/TestPlatform.h"

// The whole program on the generated stand-in root (scripts/make-standin, built into the build folder):
// every file the screens and machines open must be there and readable, so a run shows no message box
// and looks for no picture, font, sound or page that is not there.

namespace {

namespace fs = std::filesystem;

// Reads a machine's spin state and meter through member pointers, which the engine's protected fields
// allow from a class derived from it; the machine object itself is never cast.
struct EngineFields : FiveReelSlotGameClass {
    static int32_t Read(FiveReelSlotGameClass* machine, int32_t FiveReelSlotGameClass::*field) {
        return machine->*field;
    }
};

constexpr int32_t FiveReelSlotGameClass::*SpinStateField = &EngineFields::spinState;
constexpr int32_t FiveReelSlotGameClass::*CreditMeterField = &EngineFields::creditMeter;
constexpr auto BalanceModeField = &EngineFields::balanceMode;

// Makes the generated data folders of a stand-in root stand in for those of a test's own root.
void LinkDataFolders(const TempGameRoot& root, const fs::path& generated) {
    for (const char* folder : {"Gfx", "Sounds", "SlotsPage"}) {
        fs::remove_all(fs::path(root.Root()) / folder);
        fs::create_directory_symlink(generated / folder, fs::path(root.Root()) / folder);
    }
}

// The ink of the stand-in pictures' own labels (scripts/make-standin), drawn unsmoothed; JPEG pictures
// move it a little.
constexpr int LabelInk[3] = {206, 198, 160};
constexpr int LabelInkTolerance = 16;

bool IsLabelInk(uint32_t pixel) {
    const int channel[3] = {static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF),
                            static_cast<int>(pixel & 0xFF)};
    for (int i = 0; i < 3; ++i)
        if (std::abs(channel[i] - LabelInk[i]) > LabelInkTolerance) return false;
    return true;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string Where(const Rect& area) {
    return "(" + std::to_string(area.left) + ", " + std::to_string(area.top) + ")-(" +
           std::to_string(area.right) + ", " + std::to_string(area.bottom) + ")";
}

std::string Describe(const std::string& text, const Rect& area) {
    return "\"" + text + "\" at " + Where(area);
}

// The dashboard: the band under the reels where a machine writes its meters and messages.
constexpr int DashboardTop = 330;

// The yellow of the stand-in's outlines around buttons and meters (scripts/make-standin), which JPEG
// pictures pale a little; the pictures' own colours are darker and the labels' ink greyer.
bool IsOutline(uint32_t pixel) {
    const int red = pixel >> 16 & 0xFF, green = pixel >> 8 & 0xFF, blue = pixel & 0xFF;
    return red >= 200 && green >= 190 && blue <= 150 && red - blue >= 90;
}

Rect BoxOf(const HitRect& area) {
    return {area.x, area.y, area.x + area.width, area.y + area.height};
}

// Virtual-key codes of the keys the road uses.
constexpr int KeyReturn = 0x0D;
constexpr int KeySpace = 0x20;

// A run of the program on its own root, driven one step at a time from the pass callback. A step returns
// true when it is done; the clock moves on by a fixed amount every pass, so animations, spins and
// sounds progress.
class StandInRoad {
  public:
    using Step = std::function<bool(GameManager&)>;

    StandInRoad() {
        LinkDataFolders(root, VANTARO_STANDIN_ROOT);
        SetMissingFileRecorder([this](const std::string& path) { missing.push_back(path); });
        // Each spin's time line would only fill the test's output.
        spinTimeOutput = FiveReelSlotGameClass::SetSpinTimeOutput(nullptr);
        watching = this;
        SetDrawnTextWatcher(&StandInRoad::TextDrawn);
    }
    ~StandInRoad() {
        SetDrawnTextWatcher(nullptr);
        watching = nullptr;
        SetMissingFileRecorder(nullptr);
        FiveReelSlotGameClass::SetSpinTimeOutput(spinTimeOutput);
        if (!TheBDKClient) TheBDKClient = new BDKClient();
        if (!CurrentProfile) CurrentProfile = new PlayerProfile();
        Preferences.SetDefaults();
        QuitRequested = 0;
    }

    // Data files the game looked for and did not find; profiles, preferences and markers are optional,
    // and Bink clips that nothing waits for are never made (the game plays on without them).
    std::vector<std::string> MissingData() const {
        std::vector<std::string> out;
        for (const std::string& path : missing) {
            std::string lower = NormalisePath(path);
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            if (lower.ends_with(".bik")) continue;
            for (const char* folder : {"../gfx/", "../sounds/", "../slotspage/"})
                if (lower.rfind(folder, 0) == 0) out.push_back(path);
        }
        return out;
    }

    void WriteNamedPlayer(int32_t adventureProgress = 0, uint8_t journalPending = 1) {
        PlayerProfile ada;
        ada.adventureProgress = adventureProgress;
        ada.journalPending = journalPending;
        ada.playerId = 77;
        SetProfileText(ada.fileStem, "Ada77");
        SetProfileText(ada.firstName, "Ada");
        ada.realWorldBalance = ada.dreamWorldBalance = 250000;
        ada.lobbyHelpShown = 1;
        auto bytes = ada.ToBytes();
        root.WriteFile("SavedData/Vantaro/Ada77.sav", std::vector<uint8_t>(bytes.begin(), bytes.end()));
        root.WriteFile("VantaroLastPlayerInfo.cfg", "Ada77.sav");
    }

    // The casino's own screens: cashier, statistics, lobby, popups and the exit.
    void Casino();
    // Lobby, one machine in both balance modes with its pay table, and back.
    void Machine(int gameId);
    // Lobby, the adventure screen from the end of the first map through the compass to the second,
    // both maps and their journal, and back.
    void Adventure();

  private:
    // ----- What the game writes -----
    // Every text the game draws must fall on plain picture, never on a stand-in label; while the
    // dashboard is watched, no two different texts drawn in one pass may meet there.
    static inline StandInRoad* watching = nullptr;
    static void TextDrawn(const char* text, const Rect& area) {
        if (watching) watching->Check(text, area);
    }
    void Check(const std::string& text, const Rect& area) {
        if (text.find_first_not_of(' ') == std::string::npos) return;
        const std::string where = screenTitle + ": " + Describe(text, area);
        // A held-back frame has not been composed when its texts are drawn: the run that composes every
        // frame looks instead.
        if (!stillFramesKept && checkedAreas.insert(where).second) {
            int ink = 0;
            for (int y = std::max(0, area.top); y < std::min(600, area.bottom); ++y)
                for (int x = std::max(0, area.left); x < std::min(800, area.right); ++x)
                    ink += IsLabelInk(platform.PixelAt(x, y)) ? 1 : 0;
            // a few smoothed pixels of a text drawn there before may come near the ink by chance
            if (ink > 3) labelsUnderText.insert(where);
        }
        if (watchDashboard && area.top >= DashboardTop) {
            for (const auto& [other, otherArea] : passTexts)
                if (other != text && Overlap(area, otherArea))
                    overlappingTexts.insert(screenTitle + ": " + Describe(other, otherArea) + " and " +
                                            Describe(text, area));
            passTexts.emplace_back(text, area);
        }
    }
    void WatchDashboard(bool on) {
        Then([this, on](GameManager&) {
            watchDashboard = on;
            return true;
        });
    }

    // ----- Steps -----
    void Then(Step step) { steps.push_back(std::move(step)); }
    // With VANTARO_STANDIN_SHOTS naming a folder, the frame on the screen is kept there as NAME.ppm, to
    // look at the stand-in data as a player sees it; without it, nothing.
    void Shot(const std::string& name) {
        Then([this, name](GameManager&) {
            const char* folder = std::getenv("VANTARO_STANDIN_SHOTS");
            if (!folder) return true;
            std::ofstream out(fs::path(folder) / (name + ".ppm"), std::ios::binary);
            out << "P6\n800 600\n255\n";
            for (int y = 0; y < 600; ++y)
                for (int x = 0; x < 800; ++x) {
                    const uint32_t pixel = platform.PixelAt(x, y);
                    const char rgb[3] = {static_cast<char>(pixel >> 16), static_cast<char>(pixel >> 8),
                                         static_cast<char>(pixel)};
                    out.write(rgb, 3);
                }
            return true;
        });
    }
    // ----- What the player sees -----
    int CountPixels(const Rect& area, bool (*test)(uint32_t)) const {
        int count = 0;
        for (int y = std::max(0, area.top); y < std::min(600, area.bottom); ++y)
            for (int x = std::max(0, area.left); x < std::min(800, area.right); ++x)
                count += test(platform.PixelAt(x, y)) ? 1 : 0;
        return count;
    }
    // Most of a box's edge is outlined: each of its four sides within two pixels of where it lies.
    bool Outlined(const Rect& box) const {
        const Rect sides[4] = {{box.left - 2, box.top - 2, box.right + 2, box.top + 3},
                               {box.left - 2, box.bottom - 3, box.right + 2, box.bottom + 2},
                               {box.left - 2, box.top - 2, box.left + 3, box.bottom + 2},
                               {box.right - 3, box.top - 2, box.right + 2, box.bottom + 2}};
        for (int i = 0; i < 4; ++i) {
            const int length = i < 2 ? box.right - box.left : box.bottom - box.top;
            if (CountPixels(sides[i], IsOutline) < length / 2) return false;
        }
        return true;
    }
    // The dashboard as the stand-in draws it: every button outlined with its name just above it or in
    // it, every meter boxed with its name at its top-left corner or just left of it.
    void CheckDashboard() {
        Then([this](GameManager& manager) {
            FiveReelSlotGameClass* machine = MachineOf(manager);
            if (!machine) return true;
            const DashboardLayout& layout = machine->dashboardLayout;
            const std::pair<const char*, Rect> buttons[] = {
                {"LOBBY", BoxOf(layout.lobbyButtonArea)},    {"PAY TABLE", BoxOf(layout.payTableButtonArea)},
                {"LINES", BoxOf(layout.linesButtonArea)},    {"BET ONE", BoxOf(layout.betOneButtonArea)},
                {"MAX BET", BoxOf(layout.maxBetButtonArea)}, {"SPIN", BoxOf(machine->spinButtonArea)},
                {"SND", BoxOf(machine->soundButtonArea)},    {"$", BoxOf(layout.insertMoneyButtonArea)},
                {"CASH", BoxOf(layout.cashierButtonArea)},   {"DENOM", BoxOf(layout.denominationArea)}};
            for (const auto& [name, box] : buttons) {
                const Rect around{box.left - 2, box.top - 16, box.right + 2, box.bottom};
                if (!Outlined(box) || CountPixels(around, IsLabelInk) < 6)
                    unmarked.insert(screenTitle + ": button " + name + " at " + Where(box));
            }
            const std::pair<const char*, Rect> meters[] = {{"credits", layout.creditsMeterBox},
                                                           {"win", layout.paidMeterBox},
                                                           {"lines", layout.linesMeterBox},
                                                           {"bet per line", layout.betPerLineMeterBox},
                                                           {"total bet", layout.totalBetMeterBox},
                                                           {"balance", layout.balanceBox},
                                                           {"player", layout.nameBox}};
            for (const auto& [name, box] : meters) {
                const Rect above{box.left - 2, box.top - 14, box.right + 60, box.top};
                const Rect left{box.left - 90, box.top, box.left, box.bottom};
                if (!Outlined(box) || CountPixels(above, IsLabelInk) + CountPixels(left, IsLabelInk) < 6)
                    unmarked.insert(screenTitle + ": meter " + name + " at " + Where(box));
            }
            return true;
        });
    }
    // A pay-table page holds words (white type above its buttons and meters), and its meters are boxed
    // and named like the dashboard's.
    void CheckPayTablePage(int page) {
        Then([this, page](GameManager& manager) {
            const auto white = [](uint32_t pixel) {
                return (pixel >> 16 & 0xFF) >= 225 && (pixel >> 8 & 0xFF) >= 225 && (pixel & 0xFF) >= 225;
            };
            const std::string where = screenTitle + ": pay-table page " + std::to_string(page);
            if (CountPixels(Rect{0, 24, 800, 540}, white) < 200) unmarked.insert(where + " without words");
            FiveReelSlotGameClass* machine = MachineOf(manager);
            if (!machine) return true;
            for (const Rect& box : machine->dashboardLayout.payTableMeterBoxes) {
                const Rect above{box.left - 2, box.top - 14, box.right, box.top};
                if (!Outlined(box) || CountPixels(above, IsLabelInk) < 6)
                    unmarked.insert(where + ": meter at " + Where(box));
            }
            return true;
        });
    }

    void Passes(int count) {
        auto left = std::make_shared<int>(count);
        Then([left](GameManager&) { return --*left <= 0; });
    }
    void Click(int x, int y) {
        Then([x, y](GameManager&) {
            ScriptedInput::Move(x, y);
            ScriptedInput::LeftDown();
            ScriptedInput::LeftUp();
            return true;
        });
        Passes(4);
    }
    void Type(const std::string& text) {
        Then([text](GameManager&) {
            for (char c : text) {
                const int key = std::isalpha(static_cast<unsigned char>(c)) ? std::toupper(c) : c;
                ScriptedInput::TypeKey(c == '\r' ? KeyReturn : key, static_cast<uint8_t>(c));
            }
            return true;
        });
        Passes(3 * static_cast<int>(text.size()) + 1);
    }
    // Waits until the condition holds; a road that cannot go on ends the run with a failure.
    void WaitFor(const std::string& what, std::function<bool(GameManager&)> condition, int maxPasses = 4000) {
        auto left = std::make_shared<int>(maxPasses);
        Then([this, what, condition, left](GameManager& manager) {
            if (condition(manager)) return true;
            if (--*left > 0) return false;
            CasinoGameClass* screen = manager.CurrentScreen();
            FiveReelSlotGameClass* machine = MachineOf(manager);
            ADD_FAILURE() << "gave up waiting for " << what << " on "
                          << (screen ? screen->GetTitle() : "no screen")
                          << (machine ? " in spin state " +
                                            std::to_string(EngineFields::Read(machine, SpinStateField))
                                      : std::string())
                          << ", player " << CurrentProfile->firstName << ", popup "
                          << ThePopupManager->GetMode();
            gaveUp = true;
            return false;
        });
    }
    void WaitForScreen(const std::string& title) {
        WaitFor(title + " loaded", [title](GameManager& manager) {
            CasinoGameClass* screen = manager.CurrentScreen();
            return screen && screen->IsLoaded() && title == screen->GetTitle();
        });
    }

    static AdventureGameManager* AdventureOf(GameManager& manager) {
        return dynamic_cast<AdventureGameManager*>(manager.CurrentScreen());
    }
    void WaitForAdventureMode(const std::string& what, AdventureScreenMode mode) {
        WaitFor(what, [mode](GameManager& manager) {
            AdventureGameManager* map = AdventureOf(manager);
            return map && map->IsLoaded() && map->Mode() == mode;
        });
    }
    static FiveReelSlotGameClass* MachineOf(GameManager& manager) {
        return dynamic_cast<FiveReelSlotGameClass*>(manager.CurrentScreen());
    }
    // A spin on a key (the space bar, or M at the maximum bet), pressed until the reels move (a key
    // first collects a win on show), then the spin played out until the machine rests again.
    static int32_t SpinStateOf(GameManager& manager) {
        FiveReelSlotGameClass* machine = MachineOf(manager);
        return machine ? EngineFields::Read(machine, SpinStateField) : -1;
    }
    static bool Resting(GameManager& manager) {
        const int32_t state = SpinStateOf(manager);
        return state == SpinState::Idle || state == SpinState::ShowWins || state == SpinState::WinCollected;
    }
    void Spin(char key) {
        auto wait = std::make_shared<int>(0);
        WaitFor("the reels to move", [this, key, wait](GameManager& manager) {
            if (!Resting(manager)) {
                modesSpun.insert(MachineOf(manager)->*BalanceModeField);
                return true;
            }
            if (--*wait <= 0) {
                ScriptedInput::TypeKey(key == ' ' ? KeySpace : std::toupper(key), static_cast<uint8_t>(key));
                *wait = 10;
            }
            return false;
        });
        // A feature played on the reels may wait for a choice: while one runs, a click now and then
        // goes to each reel cell in turn and then to a button in the middle of the reels.
        auto clicks = std::make_shared<int>(0);
        WaitFor("the spin to end", [clicks](GameManager& manager) {
            if (Resting(manager)) return true;
            FiveReelSlotGameClass* machine = MachineOf(manager);
            if (!machine || !machine->IsInBonusState() || ++*clicks % 10 != 0) return false;
            const int32_t target = (*clicks / 10) % (ReelCount * RowCount + 1);
            Point at{462, 250};
            if (target < ReelCount * RowCount)
                at = Point{machine->cellPositions[target].x + 58, machine->cellPositions[target].y + 52};
            ScriptedInput::Move(at.x, at.y);
            ScriptedInput::LeftDown();
            ScriptedInput::LeftUp();
            return false;
        });
    }
    // Clicks on the reels until the last result is collected and the machine is idle.
    void Settle() {
        auto wait = std::make_shared<int>(0);
        WaitFor("the machine to settle", [wait](GameManager& manager) {
            if (SpinStateOf(manager) == SpinState::Idle) return true;
            if (--*wait <= 0) {
                ScriptedInput::Move(400, 150);
                ScriptedInput::LeftDown();
                ScriptedInput::LeftUp();
                *wait = 10;
            }
            return false;
        });
        Passes(4);
    }

  public:
    // Runs the program over the steps and checks that it ended after the last one with no box and no
    // missing data file.
    // Notes a digest of the back surface after every pass, frames composed every time or kept.
    void RecordFrames(bool kept, std::vector<uint64_t>* digests) {
        stillFramesKept = kept;
        frames = digests;
    }
    unsigned FramesComposed() const { return framesComposed; }
    unsigned FramesComposedInPart() const { return framesComposedInPart; }

    void Run() {
        GameRunOptions options;
        options.headless = true;
        options.stillFramesKept = stillFramesKept;
        options.afterPass = [this](GameManager& manager) {
            if (frames) {
                frames->push_back(BackSurfaceDigest());
                framesComposed = ScreenFramesComposed();
                framesComposedInPart = ScreenFramesComposedInPart();
            }
            passTexts.clear();
            CasinoGameClass* screen = manager.CurrentScreen();
            screenTitle = screen ? screen->GetTitle() : "no screen";
            platform.Advance(100);
            if (next < steps.size() && steps[next](manager)) ++next;
            if (next >= steps.size() || gaveUp) QuitRequested = 1;
        };
        EXPECT_EQ(RunGame(options), 0);
        EXPECT_TRUE(gaveUp || next == steps.size()) << "the program ended at step " << next;
        for (const auto& [title, text] : platform.messageBoxes)
            ADD_FAILURE() << "message box " << title << ": " << text;
        EXPECT_EQ(MissingData(), std::vector<std::string>{});
        EXPECT_EQ(labelsUnderText, std::set<std::string>{}) << "texts drawn over stand-in labels";
        EXPECT_EQ(overlappingTexts, std::set<std::string>{}) << "dashboard texts that meet";
        EXPECT_EQ(unmarked, std::set<std::string>{})
            << "buttons and meters without outline or label, blank pages";
    }

  private:
    static uint64_t BackSurfaceDigest() {
        const PixelBuffer back = Display::BackSurface();
        const size_t words = static_cast<size_t>(back.pitch) * back.height / sizeof(uint64_t);
        const auto* pixels = reinterpret_cast<const uint64_t*>(back.pixels);
        uint64_t digest = 14695981039346656037ull;
        for (size_t i = 0; i < words; ++i)
            digest = (digest ^ pixels[i]) * 1099511628211ull;
        return digest;
    }

    TempGameRoot root;
    HeadlessPlatform platform;
    // Off unless a test asks: the label check reads the back surface as each text is drawn, which a
    // held-back frame has not composed yet, so it is left out while frames are kept.
    bool stillFramesKept = false;
    std::vector<uint64_t>* frames = nullptr;
    unsigned framesComposed = 0;
    unsigned framesComposedInPart = 0;
    std::vector<std::string> missing;
    FiveReelSlotGameClass::SpinTimeOutput spinTimeOutput = nullptr;
    std::vector<Step> steps;
    size_t next = 0;
    bool gaveUp = false;
    std::string screenTitle = "no screen";
    std::set<std::string> checkedAreas;
    std::set<std::string> labelsUnderText;
    bool watchDashboard = false;
    std::vector<std::pair<std::string, Rect>> passTexts;
    std::set<std::string> overlappingTexts;
    std::set<std::string> unmarked;

  public:
    std::set<int> modesSpun; // balance modes the machine spun in
};

// Machines built before the stand-in data existed, whose manifests are still on their way; every other
// machine must have one.
const std::vector<std::string> AwaitingManifest = {};

// The machine's folder name in the machine table.
std::string MachineFolder(int gameId) {
    for (int row = 0; row < kMachineTableRows; ++row)
        if (GameIds[row] == gameId) return GameFolderNames[row];
    return {};
}

// One file of each kind the generator writes, read back by the game's own readers.
TEST(StandInRoot, TheReadersTakeWhatTheGeneratorWrites) {
    TempGameRoot root;
    HeadlessPlatform platform;
    LinkDataFolders(root, VANTARO_STANDIN_SAMPLE);

    ZandorSurface raw, packed, cursor, back;
    ASSERT_TRUE(raw.Load("..\\Gfx\\Sample\\Raw.psd", false));
    EXPECT_EQ(raw.Width(), 16);
    ASSERT_TRUE(packed.Load("..\\Gfx\\Sample\\Packed.psd", true));
    EXPECT_EQ(packed.Width(), 120);
    EXPECT_EQ(packed.Height(), 80);
    ASSERT_TRUE(packed.HasAlpha());
    EXPECT_EQ(packed.GetAlphaAt(0), 255);           // the frame
    EXPECT_EQ(packed.GetAlphaAt(40 * 120 + 60), 0); // see-through inside
    ASSERT_TRUE(cursor.Load("..\\Gfx\\Sample\\Cursor.psd", true));
    EXPECT_EQ(cursor.GetAlphaAt(0), 0);
    EXPECT_EQ(cursor.GetAlphaAt(8 * 32 + 3), 255); // inside the arrow
    ASSERT_TRUE(back.LoadJpeg("..\\Gfx\\Sample\\Back.jpg"));
    EXPECT_EQ(back.Width(), 64);
    EXPECT_EQ(back.Height(), 48);

    FontClass font;
    font.LoadFnt("..\\Gfx\\Sample\\Font20x24.fnt");
    EXPECT_EQ(font.GetCellWidth(), 20);
    EXPECT_EQ(font.GetHeight(), 24);
    EXPECT_GT(font.GetCharWidth('W'), font.GetCharWidth('i'));
    EXPECT_LE(font.GetCharWidth('W'), 20);
    EXPECT_EQ(font.GetCharWidth(31), 0); // below the first character
    FontClass glyphs;
    glyphs.Init(12, 12, "..\\gfx\\sample\\glyphs.psd", 21, nullptr, 256, 0);
    // A drawn text puts glyph pixels on the cleared screen.
    FillScreenRect(0, 0, 800, 600, 0, 0, 0);
    font.DrawText(0, 0, "W", 0);
    bool drawn = false;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 20; ++x)
            drawn = drawn || (platform.PixelAt(x, y) & 0xFFFFFF) != 0;
    EXPECT_TRUE(drawn);

    // The type sits on one baseline: a comma and a full stop at its foot, not raised; descenders below it.
    ZandorSurface sheet;
    ASSERT_TRUE(sheet.Load("..\\Gfx\\Sample\\Font20x24.psd", true));
    // The lowest and highest rows of a character's glyph in the sheet (16 cells of 20 x 24 a row, from 32).
    auto rowsOf = [&sheet](char c) {
        const int index = c - 32;
        const int left = index % 16 * 20;
        const int top = index / 16 * 24;
        int highest = 24;
        int lowest = -1;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 20; ++x)
                if (sheet.GetAlphaAt((top + y) * sheet.Width() + left + x) > 127) {
                    highest = std::min(highest, y);
                    lowest = std::max(lowest, y);
                }
        return std::pair<int, int>{highest, lowest};
    };
    const int baseline = rowsOf('0').second;
    const auto [commaTop, commaFoot] = rowsOf(',');
    EXPECT_GE(commaFoot, baseline);
    EXPECT_GT(commaTop, rowsOf('0').first + (baseline - rowsOf('0').first) / 2) << "a raised comma";
    EXPECT_NEAR(rowsOf('.').second, baseline, 1);
    EXPECT_GT(rowsOf('.').first, rowsOf('0').first + (baseline - rowsOf('0').first) / 2)
        << "a raised full stop";
    for (char c : {'p', 'g', 'y'}) {
        SCOPED_TRACE(std::string(1, c));
        EXPECT_GT(rowsOf(c).second, baseline + 2);
    }
    // Ordinary type, not glyphs that fill their cells: digits well inside the cell's width.
    EXPECT_LE(font.GetCharWidth('0'), 15);
    EXPECT_GT(font.GetCharWidth('1'), font.GetCharWidth('.'));

    // A picture's label is drawn in the one ink that the whole-program runs look for under drawn texts.
    ZandorSurface labelled;
    ASSERT_TRUE(labelled.Load("..\\Gfx\\Sample\\Packed.psd", true));
    FillScreenRect(0, 0, 800, 600, 0, 0, 0);
    labelled.Draw(0, 0);
    int ink = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 80; ++x)
            ink += IsLabelInk(platform.PixelAt(x, y)) ? 1 : 0;
    EXPECT_GT(ink, 10);

    Bitmap24PixelInfo map(40, 30);
    map.Load("..\\Gfx\\Sample\\Map.bmp");
    EXPECT_TRUE(map.HasImage());

    for (const char* sound : {"..\\Sounds\\Sample\\Tone.wav", "..\\Sounds\\Sample\\Tone.mp3"}) {
        SCOPED_TRACE(sound);
        std::string error;
        std::unique_ptr<PcmSource> source = OpenSoundFile(sound, &error);
        ASSERT_NE(source, nullptr) << error;
        EXPECT_EQ(source->SampleRate(), 44100);
        std::vector<int16_t> buffer(4096 * 2);
        size_t frames = 0;
        int16_t loudest = 0;
        while (!source->Ended()) {
            size_t got = source->Read(buffer.data(), 4096);
            if (got == 0) break;
            frames += got;
            for (size_t i = 0; i < got * source->Channels(); ++i)
                loudest = std::max<int16_t>(loudest, buffer[i]);
        }
        // A quarter of a second (an MP3 may add a frame of padding), and not silent.
        EXPECT_GE(frames, 11025u);
        EXPECT_LT(frames, 11025u + 4096u);
        EXPECT_GT(loudest, 1000);
    }

    // A clip under either movie name is read by its content.
    for (const char* movie : {"..\\Gfx\\Sample\\Clip.avi", "..\\Gfx\\Sample\\Throw.bik"}) {
        SCOPED_TRACE(movie);
        std::unique_ptr<MovieDecoder> decoder = OpenMovieDecoder(movie, MovieOpenOptions{});
        ASSERT_NE(decoder, nullptr);
        EXPECT_EQ(decoder->Width(), 64);
        EXPECT_EQ(decoder->Height(), 48);
        EXPECT_GE(decoder->FrameCount(), 5u);
        EXPECT_TRUE(decoder->DecodeFrame());
    }
    EXPECT_TRUE(fs::exists(fs::path(VANTARO_STANDIN_SAMPLE) / "SlotsPage" / "index.html"));
    EXPECT_TRUE(platform.messageBoxes.empty());
}

TEST(StandInRoot, TheCasinoRunsWithoutABox) {
    StandInRoad road;
    road.Casino();
    road.Run();
}

// Every machine the factory builds, in both balance modes with its pay table.
class StandInMachine : public ::testing::TestWithParam<int> {};

TEST_P(StandInMachine, PlaysInBothBalanceModesWithoutABox) {
    const int gameId = GetParam();
    const std::string folder = MachineFolder(gameId);
    // Each machine brings the manifest of its files; without it the run would only list boxes.
    if (!fs::exists(fs::path(VANTARO_STANDIN_MANIFESTS) / "machines" / (folder + ".txt"))) {
        if (std::find(AwaitingManifest.begin(), AwaitingManifest.end(), folder) != AwaitingManifest.end())
            GTEST_SKIP() << "no stand-in manifest standin/machines/" << folder << ".txt yet";
        FAIL() << "no stand-in manifest standin/machines/" << folder << ".txt";
    }
    StandInRoad road;
    road.Machine(gameId);
    road.Run();
    EXPECT_EQ(road.modesSpun, (std::set<int>{0, 1}));
}

INSTANTIATE_TEST_SUITE_P(Built, StandInMachine, ::testing::ValuesIn(BuiltMachineIds()));

// Kept still frames show, pass for pass, the very pictures that composing every frame shows, through the
// casino's screens and a machine played in both balance modes, frames composed only where they changed
// included.
TEST(StandInRoot, KeptStillFramesShowWhatComposingEveryFrameShows) {
    const int gameId = BuiltMachineIds().front();
    for (bool machine : {false, true}) {
        SCOPED_TRACE(machine ? "a machine" : "the casino");
        std::vector<uint64_t> everyFrame, kept;
        unsigned composed = 0, inPart = 0;
        for (bool keep : {false, true}) {
            StandInRoad road;
            machine ? road.Machine(gameId) : road.Casino();
            road.RecordFrames(keep, keep ? &kept : &everyFrame);
            road.Run();
            composed = road.FramesComposed();
            inPart = road.FramesComposedInPart();
        }
        ASSERT_EQ(kept.size(), everyFrame.size());
        const auto differs = std::mismatch(kept.begin(), kept.end(), everyFrame.begin());
        EXPECT_EQ(differs.first, kept.end())
            << "first differing picture after pass " << differs.first - kept.begin();
        // Frames that repeat the one before were kept: the machine's own animations change most of
        // its frames at this pace, the casino's screens few of theirs. Many of the changed ones differ
        // in a few draws only: a moving pointer, a blinking light, an animation.
        EXPECT_LT(composed, kept.size());
        EXPECT_GT(inPart, composed / 4);
    }
}

TEST(StandInRoot, TheAdventureScreenWalksItsMapsWithoutABox) {
    StandInRoad road;
    road.Adventure();
    road.Run();
}

void StandInRoad::Casino() {
    // Nobody played here: the cashier greets with the registration card open on the first name.
    WaitForScreen("Cashier");
    Type("Ada");
    Click(213 + 40, 244 + 10); // last-name field
    Type("Lovelace");
    Click(506 + 10, 209 + 10); // MALE
    Click(274 + 10, 355 + 10); // DONE
    WaitFor("Ada", [](GameManager&) { return std::string(CurrentProfile->firstName) == "Ada"; });
    Click(243 + 20, 447 + 20); // FUNDS
    Click(64 + 20, 447 + 20);  // NEW PLAYER
    Click(213 + 40, 210 + 10); // first-name field
    Type("Bob");
    Click(213 + 40, 244 + 10); // last-name field
    Type("Babbage");
    Click(506 + 10, 209 + 10); // MALE
    Click(274 + 10, 355 + 10); // DONE
    WaitFor("Bob", [](GameManager&) { return std::string(CurrentProfile->firstName) == "Bob"; });
    Passes(2);
    Shot("cashier");
    Click(50 + 10, 110 + 5);             // the first listed player
    Click(102 + 10, 401 + 10);           // DELETE
    Click(281 + 73 + 10, 243 + 57 + 10); // Yes
    Click(422 + 20, 447 + 20);           // PLAYER STATS
    Shot("statistics");
    Click(265 + 20, 510 + 20); // previous machine
    Click(407 + 20, 469 + 10); // the other balance
    Click(115 + 20, 510 + 20); // close
    Click(601 + 20, 447 + 20); // PLAY
    // The first lobby visit shows the help once.
    WaitForScreen("Lobby");
    WaitFor("the help", [](GameManager&) { return ThePopupManager->GetMode() == 72; });
    Passes(2);
    Shot("lobby-help");
    Click(353 + 20, 411 + 20); // help's close
    Passes(2);
    Shot("lobby");
    Click(263 + 20, 519 + 20); // OPTIONS
    Click(446 + 20, 302 + 10); // options' close
    Click(628 + 20, 498 + 20); // STATS
    Click(447 + 20, 510 + 20); // next machine
    Click(115 + 20, 510 + 20); // close
    Click(107 + 20, 533 + 20); // CASHIER
    WaitForScreen("Cashier");
    Click(601 + 20, 447 + 20); // PLAY
    WaitForScreen("Lobby");
    Click(702 + 20, 521 + 20);           // EXIT
    Click(281 + 73 + 10, 243 + 57 + 10); // Yes: the splash, then the end
    WaitFor(
        "the splash to end the run", [](GameManager&) { return QuitRequested != 0; }, 400);
}

void StandInRoad::Machine(int gameId) {
    WriteNamedPlayer();
    WaitForScreen("Lobby");
    Then([gameId](GameManager& manager) {
        manager.RequestScreenSwitch(gameId, false);
        return true;
    });
    WaitFor("the machine to load", [](GameManager& manager) {
        FiveReelSlotGameClass* machine = MachineOf(manager);
        return machine && machine->IsLoaded();
    });
    // The insert-money box is open when a machine starts; each balance mode gets money and spins.
    for (int mode = 0; mode < 2; ++mode) {
        if (mode == 1) {
            Click(354 + 10, 476 + 10); // INSERT MONEY opens the box again
            Click(270 + 20, 245 + 20); // DreamWorld (works in RealWorld)
            Click(447 + 20, 245 + 20); // RealWorld (works in DreamWorld)
            Passes(40);                // the reels' cross-fade
        }
        Type("100\r");
        WaitFor("credits", [](GameManager& manager) {
            FiveReelSlotGameClass* machine = MachineOf(manager);
            return machine && EngineFields::Read(machine, CreditMeterField) > 0;
        });
        Passes(2); // the insert-money box closes
        WatchDashboard(true);
        Spin('m');
        Spin(' ');
        Settle();
        CheckDashboard();
        Shot("machine-" + MachineFolder(gameId) + "-" + std::to_string(mode));
        WatchDashboard(false);
    }
    Click(127 + 20, 418 + 20); // PAY TABLE
    WaitFor("the pay table", [](GameManager& manager) { return manager.CurrentScreen()->IsPayTableShown(); });
    Passes(2);
    // Every page reads; the machines have three pages or more.
    for (int page = 1; page <= 3; ++page) {
        if (page > 1) Click(73 + 20, 546 + 20); // next page
        CheckPayTablePage(page);
        Shot("paytable-" + MachineFolder(gameId) + "-" + std::to_string(page));
    }
    Click(0 + 20, 546 + 20);   // previous page
    Click(681 + 20, 546 + 20); // back to the game
    WaitFor("the game", [](GameManager& manager) { return !manager.CurrentScreen()->IsPayTableShown(); });
    Click(43 + 20, 417 + 20); // LOBBY
    WaitForScreen("Lobby");
}

void StandInRoad::Adventure() {
    WriteNamedPlayer(14, 1);
    WaitForScreen("Lobby");
    Click(306 + 20, 398 + 20); // ADVENTURE
    WaitForAdventureMode("the Desert map's last page", AdventureScreenMode::MapEndPage);
    Click(429 + 20, 440 + 20); // click to continue: the compass
    WaitFor("the still compass", [](GameManager& manager) {
        AdventureGameManager* map = AdventureOf(manager);
        return map && map->Mode() == AdventureScreenMode::CompassIntro &&
               !map->CompassMovie(true)->IsPlaying();
    });
    Click(400, 300); // on to the next map
    WaitForAdventureMode("the Jungle Island introduction", AdventureScreenMode::JournalPage);
    Click(429 + 20, 440 + 20); // click to continue
    WaitForAdventureMode("the Jungle Island map", AdventureScreenMode::Map);
    Click(643 + 5, 277 + 5); // the first marker
    WaitForAdventureMode("the challenge offer", AdventureScreenMode::ChallengeOffer);
    Passes(2);
    Shot("challenge-offer");
    Click(576 + 20, 455 + 20); // Decline
    Click(0 + 20, 500 + 20);   // Back to the Desert
    Click(213 + 20, 366 + 20); // a done marker's photograph
    WaitForAdventureMode("the offer again", AdventureScreenMode::ChallengeOffer);
    Click(576 + 20, 455 + 20); // Decline
    Click(700 + 20, 500 + 20); // Next
    WaitFor("the Jungle Island map again", [](GameManager& manager) {
        AdventureGameManager* map = AdventureOf(manager);
        return map && map->MapIndex() == 1 && map->Mode() == AdventureScreenMode::Map;
    });
    Click(640 + 20, 0 + 20); // Slots menu
    WaitForScreen("Lobby");
    // Back to the map, and a challenge accepted: its machine runs with the challenge's goal and clock.
    Click(306 + 20, 398 + 20); // ADVENTURE
    WaitForAdventureMode("the Jungle Island map once more", AdventureScreenMode::Map);
    Click(643 + 5, 277 + 5); // the first marker
    WaitForAdventureMode("the offer once more", AdventureScreenMode::ChallengeOffer);
    Click(438 + 20, 455 + 20); // Accept
    WaitFor("the challenge's machine", [](GameManager& manager) {
        FiveReelSlotGameClass* machine = MachineOf(manager);
        return machine && machine->IsLoaded();
    });
    Passes(30);
    Shot("challenge-running");
}

} // namespace
