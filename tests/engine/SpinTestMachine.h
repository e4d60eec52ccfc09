#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "tests/engine/TestMachine.h"

// The tests' machine with the spin road in view: the reel and feature fields the spin tests read, a log
// of the contract operations the spin calls, and stops and features the tests choose.
class SpinMachine : public TestMachine {
  public:
    using TestMachine::TestMachine;

    using FiveReelSlotGameClass::CollectWin;
    using FiveReelSlotGameClass::CountUpStep;
    using FiveReelSlotGameClass::PayLine;

    // The spin's part of one frame, as Draw runs it: the update, then the free-spin pause.
    void Frame() {
        UpdateSpin();
        UpdateFreeSpinPause();
    }
    // Frames every `stepMs` until `done` holds; false when it never did within the frame limit.
    bool RunUntil(const std::function<bool()>& done, uint32_t stepMs = 1, int maxFrames = 200000) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return true;
            AdvanceManualTime(stepMs);
            Frame();
        }
        return done();
    }
    bool RunUntilState(int32_t state, uint32_t stepMs = 1) {
        return RunUntil([this, state] { return spinState == state; }, stepMs);
    }

    // Stops the next spins show; unset, the engine draws them.
    std::optional<std::array<int32_t, ReelCount>> forcedStops;
    void ChooseReelStops() override {
        FiveReelSlotGameClass::ChooseReelStops();
        if (forcedStops)
            for (int32_t reel = 0; reel < ReelCount; ++reel)
                stopTargets[reel] = (*forcedStops)[reel];
    }

    // The machine's features: what its bonus update does each frame.
    std::function<void()> bonusUpdate = [] {};
    bool countUpLoop = false;

    std::vector<std::string> events;
    void Note(const std::string& event) { events.push_back(event); }
    int Count(const std::string& event) const {
        int n = 0;
        for (const std::string& e : events)
            n += e == event;
        return n;
    }

    void StartBonusGame() override { Note("StartBonusGame"); }
    void StartInGameBonus() override { Note("StartInGameBonus"); }
    void UpdateBonusGame() override {
        Note("UpdateBonusGame");
        bonusUpdate();
    }
    void PlayJingle(int32_t kind, int32_t) override { Note("PlayJingle " + std::to_string(kind)); }
    void PlayWinSound() override { Note("PlayWinSound"); }
    void OnSpinStart() override { Note("OnSpinStart"); }
    void OnNothingToCountUp() override { Note("OnNothingToCountUp"); }
    void OnFreeSpinsExhausted() override { Note("OnFreeSpinsExhausted"); }
    void OnFreeSpinsEnded() override { Note("OnFreeSpinsEnded"); }
    void RecordSpinStatistics() override { Note("RecordSpinStatistics"); }
    void RecordFreeSpinStatistics() override {
        recordedRoundTotal = lineWins[freeSpinLineIndex];
        Note("RecordFreeSpinStatistics");
    }
    int32_t recordedRoundTotal = -1;
    void StartFreeSpinMusic() override { Note("StartFreeSpinMusic"); }
    void StopFreeSpinMusic() override { Note("StopFreeSpinMusic"); }
    void PlayFeatureTriggerSound() override { Note("PlayFeatureTriggerSound"); }
    bool UsesCountUpLoopSound() override { return countUpLoop; }
    void StartCountUpLoopSound() override { Note("StartCountUpLoopSound"); }
    void StopCountUpLoopSound() override { Note("StopCountUpLoopSound"); }
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override {
        Note("Stopped " + std::to_string(reel) + ":" + std::to_string(symbols[0]) + "," +
             std::to_string(symbols[1]) + "," + std::to_string(symbols[2]));
    }
};
