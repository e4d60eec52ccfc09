#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureChallengeTracker.h"
#include "adventure/AdventureGameManager.h"
#include "casino/BDKClient.h"
#include "casino/GameManager.h"
#include "casino/LocalPreferences.h"
#include "casino/MachineTable.h"
#include "casino/PlayerProfile.h"
#include "casino/ScreenIds.h"
#include "media/ZandorSample.h"
#include "platform/AudioDevice.h"
#include "tests/casino/FakeScreens.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TestPlatform.h"

// The tracker with its pictures and text lines recorded instead of drawn.
class DrawRecordingTracker : public AdventureChallengeTracker {
  public:
    struct Drawn {
        std::string what; // the picture's file stem, or the text of a line
        int x;
        int y;
        uint32_t rgb; // lines only
        bool operator==(const Drawn&) const = default;
    };

    void DrawPicture(ZandorSurface* picture, int x, int y) override {
        drawn.push_back({NameOf(picture), x, y, 0});
    }
    void DrawLine(const char* text, int y, uint8_t red, uint8_t green, uint8_t blue) override {
        drawn.push_back({text, 152, y, static_cast<uint32_t>(red << 16 | green << 8 | blue)});
    }

    std::string NameOf(const ZandorSurface* picture) const {
        const std::pair<const ZandorSurface*, const char*> names[] = {
            {progressButton, "AdventureProgressBTN"},
            {progressButtonActive, "AdventureProgressBTN_Active"},
            {textOverlay, "AdventureProgressTextOverlay"},
            {congratsPopup, "CongratsPopup"},
            {continueHover, "Continue_MO"},
            {failedPopup, "FailedPopup"},
            {retryHover, "Retry_MO"},
            {returnToMapHover, "ReturnToMap_MO"},
            {cashoutPopup, "CashoutPopup"},
            {yesHover, "Yes_MO"},
            {noHover, "No_MO"},
            {rewardPicture, "reward"}};
        for (const auto& [known, name] : names)
            if (picture && picture == known) return name;
        return picture ? "?" : "null";
    }

    std::vector<Drawn> drawn;
};

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kRed = 0xFF0000;

// A game manager over a stand-in machine screen, the tracker, a saved player and the two challenge
// sounds, on the manual clock.
class TrackerTest : public ::testing::Test {
  protected:
    TrackerTest() {
        root.WriteFile("Sounds/Vantaro/WinChallenge.mp3", SoundFixtures::SteadyWav(4.0));
        root.WriteFile("Sounds/Vantaro/FailChallenge.mp3", SoundFixtures::SteadyWav(4.0));
        AudioDevice::Open(AudioDeviceKind::Null);
        ZandorSample::InitSoundSystem();
        *CurrentProfile = PlayerProfile();
        SetProfileText(CurrentProfile->fileStem, "Ada7");
        Preferences.SetDefaults();
        manager = std::make_unique<GameManager>(GameBuilders{});
        tracker = new DrawRecordingTracker;
        manager->challengeTracker = tracker;
        screen = new RecordingScreen(log, "machine");
        manager->currentScreen = screen;
    }
    ~TrackerTest() override {
        manager.reset();
        ShutdownSoundSystem();
        *CurrentProfile = PlayerProfile();
        Preferences.SetDefaults();
        for (int i = 0; i < kMachineTableRows; ++i)
            GameUnlocked[i] = 1;
    }

    // The challenge of the table, as the adventure screen starts it.
    void Start(int index) {
        AdventureGameManager map(TheBDKClient, 0);
        map.StartChallenge(index);
    }
    void StartSteps(const std::vector<ChallengeStep>& steps, int index = 0) {
        manager->ClearChallenges();
        manager->SetChallengeIndex(index);
        for (const ChallengeStep& step : steps)
            manager->AddChallengeStep(step);
        manager->StartChallengeGame();
    }
    // One spin at maximum bet as the engine reports it: the clock starts at its first spin, the runs
    // of its paying lines come first, then the spin, its win or loss, and the check.
    void Spin(int64_t win, const std::vector<int64_t>& runs = {}) {
        manager->StartChallengeTimer();
        for (int64_t run : runs)
            manager->ReportChallengeEvent(ChallengeEventKind::SymbolsMatched, run);
        manager->ReportChallengeEvent(ChallengeEventKind::SpinPlayed, 1);
        if (win > 0) {
            manager->ReportChallengeEvent(ChallengeEventKind::WinningSpin, 1);
            manager->ReportChallengeEvent(ChallengeEventKind::CreditsWon, win);
        } else {
            manager->ReportChallengeEvent(ChallengeEventKind::LosingSpin, 1);
        }
        manager->CheckChallengeProgress();
    }
    // A frame's drawing of the tracker, as the game manager calls it once the screen is loaded.
    std::vector<DrawRecordingTracker::Drawn> Frame() {
        tracker->drawn.clear();
        tracker->Draw();
        return tracker->drawn;
    }
    bool Click(int x, int y) {
        uint8_t a = 0, b = 0;
        return tracker->HandleMouseDown(x, y, &a, &b);
    }
    static void MoveMouse(int x, int y) {
        ScriptedInput::Move(x, y);
        ScriptedInput::PumpAll();
    }
    const ChallengeStep& Step() const { return tracker->steps[tracker->currentStep]; }
    // The profile as its file holds it.
    PlayerProfile Saved() const {
        PlayerProfile saved;
        saved.Load("Ada7.sav");
        return saved;
    }

    HeadlessPlatform platform;
    TempGameRoot root;
    std::vector<std::string> log;
    std::unique_ptr<GameManager> manager;
    DrawRecordingTracker* tracker = nullptr;
    RecordingScreen* screen = nullptr;
};
