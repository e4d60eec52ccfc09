// The count-up loop every machine with one shares: whatever its period, the loop plays on to the end of
// the period it was in when the count-up stopped, the stinger sounds there and the loop fades out.
#include "media/ZandorSample.h"
#include "platform/AudioDevice.h"
#include "tests/engine/TestMachine.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SoundFixtures.h"

namespace {

// The engine frees the loop and stinger samples the machine opened.
using LoopMachine = TestMachine;

class MachineSounds : public EngineTest {
  protected:
    MachineSounds() {
        AudioDevice::Open(AudioDeviceKind::Null);
        ZandorSample::InitSoundSystem();
    }
    ~MachineSounds() override { ShutdownSoundSystem(); }
    void Frame(uint32_t ms) {
        platform.Advance(ms);
        UpdateSampleFades();
    }
};

TEST_F(MachineSounds, StingerFallsOnTheNextWholePeriodOfTheMachinesLoop) {
    root.WriteFile("Sounds/loop.wav", SoundFixtures::SteadyWav(5.0));
    root.WriteFile("Sounds/stinger.wav", SoundFixtures::SteadyWav(1.0));
    LoopMachine machine;
    machine.countUpLoopSample.reset(new ZandorSample);
    machine.countUpLoopSample->OpenStream("..\\Sounds\\loop.wav");
    machine.countUpStingerSample.reset(new ZandorSample);
    machine.countUpStingerSample->OpenStream("..\\Sounds\\stinger.wav");
    machine.countUpLoopPeriodMs = 337.0;
    machine.countUpLoopFadeMs = 100.0;

    machine.StartCountUpLoop();
    Frame(437); // 100 ms into the second period
    machine.StopCountUpLoop();
    Frame(236);
    machine.UpdateCountUpLoop();
    EXPECT_FALSE(machine.countUpStingerSample->IsPlaying());
    Frame(1); // 674 ms: two whole periods
    machine.UpdateCountUpLoop();
    EXPECT_TRUE(machine.countUpStingerSample->IsPlaying());
    Frame(101);
    machine.UpdateCountUpLoop();
    EXPECT_FALSE(machine.countUpLoopSample->IsPlaying());
}

} // namespace
