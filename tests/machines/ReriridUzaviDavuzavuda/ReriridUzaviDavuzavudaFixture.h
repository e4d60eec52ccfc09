/*
 * A test version of the Balloon Blitz machine and the fixture its tests share. TestBalloonBlitz
 * re-exports the engine fields the tests read and set. It replays queued reel stops before falling
 * back to the machine's own choice, and offers helpers to set the bet, lay the reel window out
 * from stop targets and clear a spin's results. BalloonBlitzTest builds on the engine fixture: it
 * opens the null audio device and sound system, turns the spin-time output off for the test's
 * life, writes sound files into the machine's folder, and advances the clock one frame at a time.
 */
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "machines/ReriridUzaviDavuzavuda/ReriridUzaviDavuzavuda.h"
#include "media/ZandorSample.h"
#include "platform/AudioDevice.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/SoundFixtures.h"

// The machine with the engine's fields the tests read and drive, and scripted stops.
class TestBalloonBlitz : public ReriridUzaviDavuzavudaSlotGameClass {
  public:
    using ReriridUzaviDavuzavudaSlotGameClass::ReriridUzaviDavuzavudaSlotGameClass;

    using ReriridUzaviDavuzavudaSlotGameClass::anticipationSamples;
    using ReriridUzaviDavuzavudaSlotGameClass::balanceMode;
    using ReriridUzaviDavuzavudaSlotGameClass::betPerLine;
    using ReriridUzaviDavuzavudaSlotGameClass::bonusGameRunning;
    using ReriridUzaviDavuzavudaSlotGameClass::bonusLineIndex;
    using ReriridUzaviDavuzavudaSlotGameClass::bonusSymbol;
    using ReriridUzaviDavuzavudaSlotGameClass::bonusTriggered;
    using ReriridUzaviDavuzavudaSlotGameClass::creditMeter;
    using ReriridUzaviDavuzavudaSlotGameClass::CurrentSessionBlock;
    using ReriridUzaviDavuzavudaSlotGameClass::denomination;
    using ReriridUzaviDavuzavudaSlotGameClass::extraSample;
    using ReriridUzaviDavuzavudaSlotGameClass::featureTriggerCount;
    using ReriridUzaviDavuzavudaSlotGameClass::forceFeature;
    using ReriridUzaviDavuzavudaSlotGameClass::jingleSample;
    using ReriridUzaviDavuzavudaSlotGameClass::lastJingleKind;
    using ReriridUzaviDavuzavudaSlotGameClass::lastWin;
    using ReriridUzaviDavuzavudaSlotGameClass::leverStepTime;
    using ReriridUzaviDavuzavudaSlotGameClass::lineCount;
    using ReriridUzaviDavuzavudaSlotGameClass::lineRunLength;
    using ReriridUzaviDavuzavudaSlotGameClass::linesPlayed;
    using ReriridUzaviDavuzavudaSlotGameClass::lineSymbol;
    using ReriridUzaviDavuzavudaSlotGameClass::lineWins;
    using ReriridUzaviDavuzavudaSlotGameClass::payTablePageCount;
    using ReriridUzaviDavuzavudaSlotGameClass::reelStrips;
    using ReriridUzaviDavuzavudaSlotGameClass::reelWindow;
    using ReriridUzaviDavuzavudaSlotGameClass::scatterLineIndex;
    using ReriridUzaviDavuzavudaSlotGameClass::scatterPaid;
    using ReriridUzaviDavuzavudaSlotGameClass::scatterSymbol;
    using ReriridUzaviDavuzavudaSlotGameClass::sessionStats;
    using ReriridUzaviDavuzavudaSlotGameClass::spinState;
    using ReriridUzaviDavuzavudaSlotGameClass::spinWin;
    using ReriridUzaviDavuzavudaSlotGameClass::stopTargets;
    using ReriridUzaviDavuzavudaSlotGameClass::totalBet;
    using ReriridUzaviDavuzavudaSlotGameClass::wildInWin;
    using ReriridUzaviDavuzavudaSlotGameClass::wildSymbol;
    using ReriridUzaviDavuzavudaSlotGameClass::winCells;
    using ReriridUzaviDavuzavudaSlotGameClass::winSample;
    using ReriridUzaviDavuzavudaSlotGameClass::winSoundChosen;

    // Stops the next spins take, front first; the machine's own choice once they are used up.
    std::vector<std::array<int32_t, ReelCount>> scriptedStops;

    // Each call uses up one queued entry, so N queued entries script exactly the next N spins.
    // With the queue empty it defers to the machine's own stop choice.
    void ChooseReelStops() override {
        if (scriptedStops.empty()) {
            ReriridUzaviDavuzavudaSlotGameClass::ChooseReelStops();
            return;
        }
        // Only the stop targets are written here; the reel window changes only as the spin runs,
        // or through ShowStops.
        std::copy(scriptedStops.front().begin(), scriptedStops.front().end(), stopTargets);
        scriptedStops.erase(scriptedStops.begin());
    }

    // The total bet is derived here rather than read back from the machine, so SetBet(25, 4) gives
    // 100, which the bonus tests' prize numbers depend on.
    void SetBet(int32_t lines, int32_t bet) {
        linesPlayed = lines;
        betPerLine = bet;
        totalBet = lines * bet;
    }
    // The window the reels show at rest on these stop targets: each bottom row on its target.
    void ShowStops(const std::array<int32_t, ReelCount>& stops) {
        // Row r reads the strip at stop − 2 + r, wrapped around. On a 64-stop strip, stop 0 reads
        // 62, 63 and 0 from top to bottom, so the bottom row sits on the target. Adding
        // StripLength before the modulo keeps stops 0 and 1 from going negative.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                reelWindow[reel][row] = reelStrips[reel][(stops[reel] - 2 + row + StripLength) % StripLength];
    }
    // Everything a spin's evaluation leaves behind, cleared as the engine does before a spin.
    void ClearWins() {
        // Without this reset, spinWin and the other results would add up across cases that share
        // one machine.
        spinWin = 0;
        scatterPaid = 0;
        bonusTriggered = 0;
        featureTriggerCount = 0;
        wildInWin = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        for (auto& reel : winCells)
            std::fill(std::begin(reel), std::end(reel), 0);
    }
};

// The engine's test platform with the null sound output, so samples play and end on the clock.
class BalloonBlitzTest : public EngineTest {
  protected:
    // The null device must be open before the sound system starts so that samples can load and run
    // on the test clock. The spin-time output is swapped for null, and the old one is kept so the
    // destructor can restore it.
    BalloonBlitzTest() {
        AudioDevice::Open(AudioDeviceKind::Null);
        ZandorSample::InitSoundSystem();
        previousSpinTimeOutput = FiveReelSlotGameClass::SetSpinTimeOutput(nullptr);
    }
    // Teardown runs in the reverse of construction order: the spin-time output is restored first,
    // then the sound system is shut down.
    ~BalloonBlitzTest() override {
        FiveReelSlotGameClass::SetSpinTimeOutput(previousSpinTimeOutput);
        ShutdownSoundSystem();
    }

    // A sound file of the machine's folder, long enough to play through a test.
    void WriteMachineSoundFile(const std::string& name, double seconds = 4.0) {
        // Sounds are looked up under the machine's own folder, so a name such as
        // "Bonus/BBCollect.mp3" ends up in its Bonus subfolder.
        root.WriteFile("Sounds/SlotGames/ReriridUzaviDavuzavuda/" + name, SoundFixtures::SteadyWav(seconds));
    }
    // The platform clock moves first and the sample fades are updated after it, so any sample that
    // is fading or ending sees the new time.
    void Frame(uint32_t ms) {
        platform.Advance(ms);
        UpdateSampleFades();
    }

    // Holds whatever output was set before the test, so the destructor can put it back.
    FiveReelSlotGameClass::SpinTimeOutput previousSpinTimeOutput = nullptr;
};
