// The files "Divev Ozi" asks for, exactly as the game is installed: with none of them present every
// load reports its path, so the reports list what the machine loads.
#include <algorithm>
#include <set>
#include <string>

#include "tests/machines/VivudIzi/VivudIziFixture.h"

namespace {

using Assets = VivudIziTest;

// Gathers the text that lies between prefix and the first suffix after it, from boxes with the
// given title. For example, "Load of file: 'A.psd' failed!" gives A.psd. A box with no suffix is
// skipped, and the set merges repeated reports.
std::set<std::string> Reported(const HeadlessPlatform& platform, const std::string& title,
                               const std::string& prefix, const std::string& suffix) {
    std::set<std::string> paths;
    for (const auto& [boxTitle, text] : platform.messageBoxes) {
        // rfind with position 0 matches only at the start, so this is a starts-with test.
        if (boxTitle != title || text.rfind(prefix, 0) != 0) continue;
        const size_t end = text.find(suffix, prefix.size());
        if (end != std::string::npos) paths.insert(text.substr(prefix.size(), end - prefix.size()));
    }
    return paths;
}

// LoadGraphics loads in steps until the progress reaches 100, capped at 40 steps. The set compares
// strings exactly, so the "Gfx" and "gfx" spellings below are each checked as the machine asks for
// them.
TEST_F(Assets, PicturesInEveryLoadStep) {
    TestVivudIzi machine(nullptr, 0);
    for (int step = 0; step < 40 && machine.GetLoadProgress() < 100; ++step)
        machine.LoadGraphics();
    EXPECT_EQ(machine.GetLoadProgress(), 100);
    const std::set<std::string> pictures = Reported(platform, "Uh-oh!", "Load of file: '", "' failed!");
    const char* expected[] = {
        "..\\Gfx\\SlotGames\\VivudIzi\\BaseGame\\ReelPlate.psd",
        "..\\Gfx\\SlotGames\\VivudIzi\\BaseGame\\TopReelShadow.psd",
        "..\\Gfx\\SlotGames\\VivudIzi\\BaseGame\\LeftLeaves.psd",
        "..\\Gfx\\SlotGames\\VivudIzi\\Payglass\\Payglass3.psd",
        "..\\Gfx\\SlotGames\\VivudIzi\\BaseGame\\LineBetOverlayR.psd",
        "..\\Gfx\\SlotGames\\VivudIzi\\BaseGame\\BaseSymbols\\FirePot.psd",
        "..\\Gfx\\SlotGames\\VivudIzi\\BaseGame\\BaseSymbols\\Sun.psd",
        "..\\Gfx\\SlotGames\\PaylinesLong\\Payline4\\Payline4.psd",
        "..\\Gfx\\SlotGames\\PaylinesLong\\Payline20\\Payline20.psd",
        "..\\Gfx\\SlotGames\\Cursor.psd",
        "..\\gfx\\SlotGames\\VivudIzi\\BaseGame\\BaseSymbols\\FirePotAnim\\Firepot.19.psd",
        "..\\gfx\\SlotGames\\VivudIzi\\BaseGame\\BaseSymbols\\FreeSpinsAnim\\FreeSpins.39.psd",
        "..\\Gfx\\SlotGames\\VivudIzi\\BaseGame\\BaseSymbols\\2XWildOverlayAnim\\2XWildOverlay.11.psd",
        "..\\Gfx\\SlotGames\\VivudIzi\\BaseGame\\BaseSymbols\\2XWildOverlayAnim\\2XWildOverlay.39.psd",
        "..\\gfx\\SlotGames\\VivudIzi\\BaseGame\\Logo4.psd",
        "..\\Gfx\\SlotGames\\VivudIzi\\FreeMode\\TransitionDoor.psd",
        "..\\Gfx\\SlotGames\\VivudIzi\\FreeMode\\MultiplierLogoBox.psd",
        "..\\Gfx\\SlotGames\\VivudIzi\\FreeMode\\FreeSymbols\\FreePottery.psd",
        "..\\gfx\\SlotGames\\VivudIzi\\BaseGame\\BaseSymbols\\FreeSpins.psd",
        "..\\Gfx\\SlotGames\\VivudIzi\\FreeMode\\FreeSymbols\\2XWildOverlayAnim\\2XWildOverlay.39.psd",
        "..\\Gfx\\SlotGames\\VivudIzi\\FreeMode\\FreeSymbols\\StatueAnim\\FreeStatue.19.psd",
        "..\\Gfx\\SlotGames\\VivudIzi\\AwardScreenDoorAnim\\AwardScreen.02.psd",
        "..\\Gfx\\SlotGames\\VivudIzi\\AwardScreenDoorAnim\\ClickToContinue.psd",
        "..\\Gfx\\SlotGames\\VivudIzi\\AwardDustAnim\\AwardDust.29.psd",
    };
    for (const char* path : expected)
        EXPECT_TRUE(pictures.count(path)) << path;
    // No fourth pay-table page, no payline past the machine's twenty, no frame past an animation's end.
    for (const char* path : {"..\\Gfx\\SlotGames\\VivudIzi\\Payglass\\Payglass4.psd",
                             "..\\Gfx\\SlotGames\\PaylinesLong\\Payline21\\Payline21.psd",
                             "..\\gfx\\SlotGames\\VivudIzi\\BaseGame\\BaseSymbols\\SunAnim\\Sun.20.psd",
                             "..\\gfx\\SlotGames\\VivudIzi\\BaseGame\\Logo5.psd"})
        EXPECT_FALSE(pictures.count(path)) << path;
    machine.UnloadGraphics();
    // Calling unload twice must not free anything a second time.
    machine.UnloadGraphics(); // a second unload finds nothing to free
}

TEST_F(Assets, SoundsOfTheMachine) {
    TestVivudIzi machine(nullptr, 0);
    machine.LoadSounds();
    // Sound failures come titled "Sound Error" with the text "Error: '<path>' : ...", so the path
    // is read between those markers.
    const std::set<std::string> sounds = Reported(platform, "Sound Error", "Error: '", "' : ");
    for (const char* name :
         {"ASReelStop.mp3", "ASLeverPull.mp3", "ASStoryboard.mp3", "ASBonus.mp3", "ASWild.mp3",
          "ASBonusTrig1.mp3", "ASBonusTrig3.mp3", "ASSpinMusicAccelerate.mp3", "ASSpinMusicFinalSpeed.mp3",
          "ASCounterLoop.wav", "ASStinger.wav", "ASDoorTransition.mp3", "ASDoorOpen.mp3", "ASDoorClose.mp3",
          "ASCongratulationsLoop.wav"})
        EXPECT_TRUE(sounds.count(std::string("..\\Sounds\\SlotGames\\VivudIzi\\") + name)) << name;
    machine.UnloadSounds();
}

} // namespace
