// The presentation of "Razizodud": the files of every load step in order, the bonus fonts from code,
// the animation offsets, and the sounds (anticipation on reels 1, 3 and 5, the best line's win sound
// with the Card's, the reel-stop file and the jingles).
#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "tests/machines/Chocolate/ChocolateFixture.h"

namespace {

using ChocolatePresentation = ChocolateTest;
using Machine = ChocolateSlotGameClass;

// Sound paths are reported relative and with backslashes, so expected paths are built on this
// exact prefix.
const std::string Folder = "..\\Sounds\\SlotGames\\Razizodud\\";

// The picture paths reported missing, in the order asked for.
std::vector<std::string> ReportedPictures(const HeadlessPlatform& platform) {
    // A report counts only if its title is "Uh-oh!" and its text starts with this prefix. The path
    // is the text between the prefix and "' failed!", and a text without that ending is skipped.
    const std::string prefix = "Load of file: '";
    std::vector<std::string> paths;
    for (const auto& [title, text] : platform.messageBoxes) {
        if (title != "Uh-oh!" || text.rfind(prefix, 0) != 0) continue;
        const size_t end = text.find("' failed!", prefix.size());
        if (end != std::string::npos) paths.push_back(text.substr(prefix.size(), end - prefix.size()));
    }
    return paths;
}

// Each picture load that fails is reported, so the order of the reports shows what every load step
// asks for.
TEST_F(ChocolatePresentation, EveryLoadStepAsksForItsFilesInOrder) {
    TestChocolate machine(nullptr, 0);
    // Case differs between the paths: "Gfx" for the plates and bonus screens, "gfx" for the
    // animations. Comparisons are exact, so each prefix must match.
    const std::string gfx = "..\\Gfx\\SlotGames\\Razizodud\\";
    const std::string anim = "..\\gfx\\SlotGames\\Razizodud\\Symbols\\";
    const std::string freeSpin = "..\\gfx\\SlotGames\\Razizodud\\Bonus\\FreeSpin\\";
    const std::string sweetheart = "..\\gfx\\SlotGames\\Razizodud\\Bonus\\SweetHeart\\";
    // Each step's first and last picture (none for a step that loads no picture of this machine's).
    const std::map<int, std::pair<std::string, std::string>> steps = {
        {10, {gfx + "ReelPlateBDK.psd", gfx + "Rskittle.psd"}},
        {20, {gfx + "Symbols\\1ChocStart.psd", gfx + "Symbols\\CardStart.psd"}},
        {25,
         {"..\\Gfx\\SlotGames\\Paylines\\Payline4\\Payline4.psd",
          "..\\Gfx\\SlotGames\\Paylines\\Payline9\\Payline9.psd"}},
        {30, {anim + "1Choc00.psd", anim + "CanHrt29.psd"}},
        {35, {anim + "ChocBx00.psd", anim + "HrtArwo30.psd"}},
        {40, {anim + "Strwbry00.psd", anim + "Card24.psd"}},
        {45, {"..\\gfx\\SlotGames\\Razizodud\\Logo.0.psd", "..\\gfx\\SlotGames\\Razizodud\\Logo.0.psd"}},
        {60, {gfx + "Bonus\\boxBG.psd", gfx + "Bonus\\Award.psd"}},
        {65, {gfx + "Bonus\\AwardFreeSpins.psd", gfx + "Bonus\\FScong.psd"}},
        {70, {gfx + "Bonus\\IconWalnut.psd", gfx + "Bonus\\SHcong.psd"}},
        {75, {freeSpin + "FreeSpinBG.psd", freeSpin + "fsClick.psd"}},
        {80, {freeSpin + "fsChoc1.psd", freeSpin + "fsChoc3.psd"}},
        {90, {sweetheart + "shBG.psd", sweetheart + "Heart16.psd"}},
        {95, {sweetheart + "Saybye.psd", sweetheart + "shWin.psd"}},
    };
    std::vector<int> progressSeen;
    // Each LoadGraphics call runs one step. Progress is read before the call so that the reports
    // it adds belong to that step. The 40-call cap ends the loop if the progress never reaches
    // 100.
    for (int call = 0; call < 40 && machine.GetLoadProgress() < 100; ++call) {
        const int progress = machine.GetLoadProgress();
        progressSeen.push_back(progress);
        const size_t before = ReportedPictures(platform).size();
        machine.LoadGraphics();
        const std::vector<std::string> all = ReportedPictures(platform);
        // Only the reports added by this call are compared, found by skipping the count taken
        // before it.
        const std::vector<std::string> added(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        const auto step = steps.find(progress);
        // Steps missing from the table are checked only at 85, which must ask for no picture.
        if (step == steps.end()) {
            // Steps 0 and 5 belong to the engine and the empty pictures; 50 makes the fonts; 85 is idle.
            if (progress == 85) {
                EXPECT_TRUE(added.empty());
            }
            continue;
        }
        // The test stops here on an empty list, because front() and back() below need at least one
        // entry.
        ASSERT_FALSE(added.empty()) << "step " << progress;
        EXPECT_EQ(added.front(), step->second.first) << "step " << progress;
        EXPECT_EQ(added.back(), step->second.second) << "step " << progress;
    }
    EXPECT_EQ(machine.GetLoadProgress(), 100);
    // The exact sequence shows that no step was skipped or repeated. 100 ends the loop and is
    // never recorded.
    EXPECT_EQ(progressSeen,
              (std::vector<int>{0, 5, 10, 20, 25, 30, 35, 40, 45, 50, 60, 65, 70, 75, 80, 85, 90, 95}));

    // The frames past each animation's end are never asked for; the two-picture ones start at 1.
    const std::vector<std::string> all = ReportedPictures(platform);
    // Each of these lies one past the end of its animation or past the ninth payline, so any
    // request for it would show up as a report.
    for (const std::string& path : {anim + "2Choc00.psd", anim + "1Choc31.psd", anim + "Card25.psd",
                                    std::string("..\\Gfx\\SlotGames\\Paylines\\Payline10\\Payline10.psd")})
        EXPECT_EQ(std::count(all.begin(), all.end(), path), 0) << path;
    // These must be asked for exactly once: the two-picture 2Choc animation numbers its frames
    // from 01, and Bonus.psd carries no frame number.
    for (const std::string& path : {anim + "2Choc01.psd", anim + "2Choc02.psd", anim + "Bonus.psd"})
        EXPECT_EQ(std::count(all.begin(), all.end(), path), 1) << path;

    // The fonts come from code with their cells and widths.
    struct FontCase {
        // Index into the machine's bonusFonts.
        int font;
        int cellWidth;
        int height;
        std::vector<std::pair<char, int>> widths;
    };
    // A width of 0 marks a character the font leaves out, such as '-' and '/' in the chocolate
    // font.
    const FontCase fonts[] = {
        {Chocolate::ChocolateFont, 24, 31, {{',', 8}, {'-', 0}, {'/', 0}, {'0', 22}, {'3', 24}, {'9', 21}}},
        {Chocolate::GiantFont, 45, 59, {{'0', 41}, {'5', 45}, {'9', 39}, {'/', 0}}},
        {Chocolate::GiantGreyFont, 45, 59, {{'1', 25}, {'7', 37}}},
        {Chocolate::BlueFont, 25, 38, {{',', 16}, {'.', 0}, {'/', 24}, {'0', 25}, {'1', 22}, {'9', 25}}},
    };
    for (const FontCase& c : fonts) {
        // The raw pointer is used only while the machine lives. After UnloadGraphics every entry
        // must be null.
        FontClass* font = machine.bonusFonts[c.font];
        ASSERT_NE(font, nullptr) << c.font;
        EXPECT_EQ(font->GetCellWidth(), c.cellWidth) << c.font;
        EXPECT_EQ(font->GetHeight(), c.height) << c.font;
        for (const auto& [character, width] : c.widths)
            EXPECT_EQ(font->GetCharWidth(character), width) << c.font << " " << character;
    }
    // A sequence can be longer than the pictures loaded: the Card's 32 steps run over pictures
    // that stop at Card24.
    EXPECT_EQ(machine.symbolAnimations[0].GetSequenceLength(), 51);
    EXPECT_EQ(machine.symbolAnimations[Machine::Card - 1].GetSequenceLength(), 32);
    EXPECT_EQ(machine.symbolAnimations[Machine::Teddy - 1].GetSequenceLength(), 42);

    // Unloading must null every font and drop the colour map's image. The second call then finds
    // those members already empty.
    machine.UnloadGraphics();
    for (const Owned<FontClass>& font : machine.bonusFonts)
        EXPECT_EQ(font.get(), nullptr);
    EXPECT_FALSE(machine.boxColourMap.HasImage());
    machine.UnloadGraphics(); // a second unload finds nothing to free
}

// With no sound files written, each load is reported under "Sound Error" with its path in quotes,
// and every file listed must appear in some report.
TEST_F(ChocolatePresentation, SoundsOfTheMachine) {
    TestChocolate machine(nullptr, 0);
    machine.LoadSounds();
    std::vector<std::string> reported;
    for (const auto& [title, text] : platform.messageBoxes)
        if (title == "Sound Error") reported.push_back(text);
    // The path is matched wrapped in single quotes, so it must be the whole quoted path and not
    // part of a longer one.
    auto reportedPath = [&](const std::string& path) {
        return std::any_of(reported.begin(), reported.end(), [&](const std::string& text) {
            return text.find("'" + path + "'") != std::string::npos;
        });
    };
    for (const char* name :
         {"CReelStop1.mp3", "CLeverPull.mp3", "CStoryboard.mp3", "CBonus.mp3", "CWild.mp3", "CBonusTrig1.mp3",
          "CBonusTrig3.mp3", "CSpinMusic.mp3", "Bonus\\CPickMusic.mp3", "Bonus\\CAddCredits.mp3",
          "Bonus\\CAddSpins.mp3", "Bonus\\CFindWalnut.mp3", "Bonus\\CFindHeart.mp3",
          "Bonus\\CFindMultiplier1.mp3", "Bonus\\CFindMultiplier4.mp3", "Bonus\\CFindBye.mp3"})
        EXPECT_TRUE(reportedPath(Folder + name)) << name;
    // Unloading releases the owned samples, checked on the pick music and on the fourth multiplier
    // sample.
    machine.UnloadSounds();
    EXPECT_EQ(machine.pickMusic.get(), nullptr);
    EXPECT_EQ(machine.findMultiplierSamples[3].get(), nullptr);
}

// A machine with its sounds loaded from files the test wrote.
class LoadedMachine {
  public:
    // The files are written before LoadSounds so that every sample loads and can be played and
    // queried. The destructor unloads them before the machine is destroyed.
    explicit LoadedMachine(ChocolateTest& test) {
        for (const char* name :
             {"CReelStop1.mp3", "CReelStop2.mp3", "CReelStop3.mp3", "CLeverPull.mp3", "CStoryboard.mp3",
              "CBonus.mp3", "CWild.mp3", "CBonusTrig1.mp3", "CBonusTrig2.mp3", "CBonusTrig3.mp3",
              "CTeddy.mp3", "CScatter.mp3", "CChocBox.mp3", "CIntro.mp3", "CSmalljack.mp3", "CLargejack.mp3"})
            test.WriteSoundFile(name);
        machine.LoadSounds();
    }
    ~LoadedMachine() { machine.UnloadSounds(); }
    TestChocolate machine{nullptr, 0};
};

struct AnticipationCase {
    const char* name;
    // Rows are per reel: window[reel][row]. Symbol 10 is the Bonus.
    int32_t window[ReelCount][RowCount];
    int32_t reel;   // the reel that stopped
    int32_t sample; // the anticipation sample that plays, -1 none
};

TEST_F(ChocolatePresentation, AnticipationByReelsOneThreeFive) {
    LoadedMachine loaded(*this);
    TestChocolate& machine = loaded.machine;
    const AnticipationCase cases[] = {
        {"reel 1 shows a Bonus", {{1, 10, 2}, {3, 4, 5}, {1, 2, 3}, {4, 5, 6}, {1, 10, 3}}, 0, 0},
        {"reels 1 and 5 but not 3: nothing at reel 3",
         {{1, 10, 2}, {3, 4, 5}, {1, 2, 3}, {4, 5, 6}, {1, 10, 3}},
         2,
         -1},
        {"reels 1 and 5 but not 3: nothing at reel 5",
         {{1, 10, 2}, {3, 4, 5}, {1, 2, 3}, {4, 5, 6}, {1, 10, 3}},
         4,
         -1},
        {"reels 1 and 3", {{10, 4, 2}, {3, 4, 5}, {1, 2, 10}, {4, 5, 6}, {1, 2, 3}}, 2, 1},
        {"reels 1, 3 and 5", {{10, 4, 2}, {3, 4, 5}, {1, 10, 3}, {4, 5, 6}, {1, 2, 10}}, 4, 2},
        {"reel 2 never", {{10, 4, 2}, {3, 4, 5}, {1, 10, 3}, {4, 5, 6}, {1, 2, 10}}, 1, -1},
        {"reel 4 never", {{10, 4, 2}, {3, 4, 5}, {1, 10, 3}, {4, 5, 6}, {1, 2, 10}}, 3, -1},
    };
    // Every anticipation sample is stopped first, so each case sees only what its own call
    // started. The null check skips slots that hold no sample.
    for (const AnticipationCase& c : cases) {
        for (ZandorSample* sample : machine.anticipationSamples)
            if (sample) sample->Stop();
        machine.SetWindow(c.window);
        // The cases give the rule: a Bonus on reel 1 plays sample 1 at reel 1. Bonuses on reels 1
        // and 3 play sample 2 at reel 3, and on 1, 3 and 5 play sample 3 at reel 5. Without a
        // Bonus on reel 3, reels 3 and 5 stay silent, and reels 2 and 4 never play.
        machine.PlayAnticipationSound(c.reel, c.window[c.reel]);
        // Only the expected sample may be playing. A case with -1 needs all three silent.
        for (int32_t sample = 0; sample < 3; ++sample)
            EXPECT_EQ(machine.anticipationSamples[sample]->IsPlaying(), sample == c.sample)
                << c.name << " sample " << sample + 1;
    }
}

struct WinSoundCase {
    const char* name;
    // A line's position in the vector is its payline index.
    std::vector<std::tuple<int32_t, int32_t, int32_t>> lines; // (symbol, run, credits) on lines 1, 2, ...
    int32_t scatter;
    uint8_t wildInWin;
    const char* file; // null: no win sound
    bool wildSamplePlays;
};

TEST_F(ChocolatePresentation, WinSoundOfTheBestLineAndTheCard) {
    const WinSoundCase cases[] = {
        {"a Teddy line with a Card plays both", {{9, 4, 25}}, 0, 1, "CTeddy.mp3", true},
        {"a line of Cards alone plays its sound once", {{12, 2, 10}}, 0, 1, "CWild.mp3", false},
        {"the first line wins a tie", {{9, 2, 5}, {5, 2, 5}}, 0, 0, "CTeddy.mp3", false},
        {"the larger scatter wins", {{5, 2, 5}}, 63, 0, "CScatter.mp3", false},
        {"a Bonus line has no sound", {{10, 3, 0}}, 0, 0, nullptr, false},
    };
    LoadedMachine loaded(*this);
    TestChocolate& machine = loaded.machine;
    machine.SetBet(9, 1);
    for (const WinSoundCase& c : cases) {
        // Each case starts with the win sample stopped but opened on CIntro, and the line arrays
        // cleared. A case that plays nothing must leave it silent, and earlier cases leave no wins
        // behind.
        machine.winSample->Stop();
        machine.winSample->OpenStream(Folder + "CIntro.mp3");
        machine.extraSample->Stop();
        std::fill(std::begin(machine.lineWins), std::end(machine.lineWins), 0);
        std::fill(std::begin(machine.lineSymbol), std::end(machine.lineSymbol), 0);
        std::fill(std::begin(machine.lineRunLength), std::end(machine.lineRunLength), 0);
        for (size_t line = 0; line < c.lines.size(); ++line) {
            const auto& [symbol, run, credits] = c.lines[line];
            machine.lineSymbol[line] = symbol;
            machine.lineRunLength[line] = run;
            machine.lineWins[line] = credits;
        }
        // The scatter win sits in its own slot of lineWins and competes with the lines for the
        // sound.
        machine.lineWins[machine.scatterLineIndex] = c.scatter;
        machine.wildInWin = c.wildInWin;
        // Reset so that the check below shows this call made the choice, even when no sound plays.
        machine.winSoundChosen = 0;

        machine.PlayWinSound();
        EXPECT_EQ(machine.winSoundChosen, 1) << c.name;
        if (c.file) {
            EXPECT_EQ(machine.winSample->Path(), Folder + c.file) << c.name;
            EXPECT_TRUE(machine.winSample->IsPlaying()) << c.name;
        } else {
            EXPECT_FALSE(machine.winSample->IsPlaying()) << c.name;
        }
        // The extra sample plays the Card's sound only beside another line's sound. When the best
        // line is itself Cards, CWild plays once on the win sample.
        EXPECT_EQ(machine.extraSample->IsPlaying(), c.wildSamplePlays) << c.name;
        // PlayWinSound clears wildInWin in every case.
        EXPECT_EQ(machine.wildInWin, 0) << c.name;
    }
}

TEST_F(ChocolatePresentation, ReelStopFileDrawnFromThree) {
    LoadedMachine loaded(*this);
    TestChocolate& machine = loaded.machine;
    // A generator seeded alike predicts the pick: its first draw % 3 + 1 chooses CReelStop1 to 3.
    // So SelectReelStopSound must take exactly the first draw after seeding. For example, a draw
    // ending in remainder 2 means CReelStop3.
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        RandomGenerator mirror;
        mirror.Seed(seed);
        SeedRandom(seed);
        machine.SelectReelStopSound();
        const std::string expected =
            Folder + "CReelStop" + std::to_string(mirror.NextUInt32() % 3 + 1) + ".mp3";
        EXPECT_EQ(machine.reelStopSample->Path(), expected) << seed;
    }
}

TEST_F(ChocolatePresentation, JinglesByKind) {
    LoadedMachine loaded(*this);
    TestChocolate& machine = loaded.machine;
    // Volumes run from 0 to 255 and the sample reports a percentage: 51 gives 20 and 153 gives 60.
    // The intro follows the music volume, the jackpot jingles the effects volume.
    Preferences.musicVolume = 51;    // 20 per cent
    Preferences.effectsVolume = 153; // 60 per cent
    const std::tuple<int32_t, std::string, int> cases[] = {
        {1, Folder + "CIntro.mp3", 20},
        {5, Folder + "CSmalljack.mp3", 60},
        {6, Folder + "CLargejack.mp3", 60},
        {2, Folder + "CLargejack.mp3", 60}, // no file of its own: the last one stays
    };
    // The cases run in order, so kind 2 follows kind 6. Having no file of its own, it leaves
    // CLargejack and its volume in place, while lastJingleKind still becomes 2.
    for (const auto& [kind, file, volume] : cases) {
        machine.PlayJingle(kind, 0);
        EXPECT_EQ(machine.lastJingleKind, kind);
        EXPECT_EQ(machine.jingleSample->Path(), file) << kind;
        EXPECT_EQ(machine.jingleSample->GetVolume(), volume) << kind;
    }
}

} // namespace
