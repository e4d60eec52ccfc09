/*
 * Test doubles for the game manager's screens and challenge tracker, all writing to one shared log
 * of strings. RecordingScreen logs each overridden call as "<name>.<call>" and answers queries
 * from public fields the test sets, and two hooks let a test act from inside a mouse press or an
 * update. RecordingTracker logs as "tracker.<call>" and takes or refuses input by one flag.
 * FakeBuilders owns the log and hands the manager factories that create these doubles, so a test
 * compares the log with the exact order of calls it expects.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "casino/CasinoGameClass.h"
#include "casino/ChallengeTracker.h"
#include "casino/GameManager.h"
#include "casino/ListBoxClass.h"

// A screen that writes every call the game manager makes into a shared log, as "<name>.<call>".
class RecordingScreen : public CasinoGameClass {
  public:
    // A loaded screen starts at progress 100; an unloaded one starts at 0 and needs two
    // LoadGraphics calls, 0 to 50 to 100.
    RecordingScreen(std::vector<std::string>& log, std::string name, bool loaded = true)
        : CasinoGameClass(nullptr, 0), log(log), name(std::move(name)) {
        loadProgress = loaded ? 100 : 0;
    }
    // Logging the destruction shows when the manager deletes a screen; the log must still exist at
    // that point.
    ~RecordingScreen() override { Record("delete"); }

    void Record(const std::string& call) { log.push_back(name + "." + call); }

    void SetRenderer(void* renderer) override {
        Record(renderer ? "SetRenderer(screen)" : "SetRenderer(null)");
    }
    uint8_t GetAmbienceKind() override {
        Record("GetAmbienceKind");
        return ambienceKind;
    }
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override {
        // The " empty" suffix appears only when a list is given and is empty; a null list adds
        // nothing.
        Record(std::string("FillStatisticsPanel") + (record ? "(record)" : "(null)") +
               (list && list->IsEmpty() ? " empty" : ""));
    }
    void Update(int) override {
        Record("Update");
        // The hook runs after the call is logged, so anything it triggers appears after "Update".
        if (onUpdate) onUpdate();
    }
    void Draw(int) override { Record("Draw"); }
    void DrawOverlay() override { Record("DrawOverlay"); }
    void LoadGraphics() override {
        Record("LoadGraphics");
        // Progress rises by 50 and is capped at 100, for example 60 becomes 100 rather than 110.
        loadProgress = loadProgress + 50 > 100 ? 100 : loadProgress + 50;
    }
    void LoadSounds() override { Record("LoadSounds"); }
    void UnloadSounds() override { Record("UnloadSounds"); }
    void UnloadGraphics() override { Record("UnloadGraphics"); }
    bool HandleMouseDown(int, int, uint8_t*, uint8_t*) override {
        Record("HandleMouseDown");
        // The hook runs after logging and before the press is reported as handled.
        if (onMouseDown) onMouseDown();
        return true;
    }
    bool HandleRightMouseDown(int, int, uint8_t*, uint8_t*) override {
        Record("HandleRightMouseDown");
        return true;
    }
    bool HandleMouseMove(int, int) override {
        Record("HandleMouseMove");
        return true;
    }
    void HandleMouseHeld(int, int) override { Record("HandleMouseHeld"); }
    bool HandleMouseUp(int, int) override {
        Record("HandleMouseUp");
        return true;
    }
    bool HandleMouseWheel(int, int, int delta) override {
        Record("HandleMouseWheel(" + std::to_string(delta) + ")");
        return true;
    }
    bool HandleChar(uint8_t character, int, int, uint8_t*, uint8_t*) override {
        Record(std::string("HandleChar(") + static_cast<char>(character) + ")");
        return true;
    }
    bool HandleKeyDown(int key, int, int) override {
        Record("HandleKeyDown(" + std::to_string(key) + ")");
        return true;
    }
    bool HandleKeyUp(int key, int, int) override {
        Record("HandleKeyUp(" + std::to_string(key) + ")");
        return true;
    }
    // Not logged, so session resets never appear in the log.
    void ResetSessionStatistics() override {}
    bool HandleInfoPanelClick(int, int, int*) override {
        Record("HandleInfoPanelClick");
        // Unlike the other handlers, the answer is set by the test; it defaults to false.
        return infoPanelClickTaken;
    }
    bool ShowsInfoPanel() override { return showsInfoPanel; }
    bool UsesStandardCursor() override { return standardCursor; }
    bool HasOwnCursor() override { return ownCursor; }
    void DrawCursor() override { Record("DrawCursor"); }
    const char* GetTitle() override { return name.c_str(); }
    bool IsInBonusState() override { return bonusState; }

    // Held by reference, so the log must outlive every screen that records into it.
    std::vector<std::string>& log;
    std::string name;
    uint8_t ambienceKind = 0;
    bool showsInfoPanel = false;
    bool infoPanelClickTaken = false;
    // These three defaults match the base answers checked in CasinoGameClassTest.
    bool standardCursor = true;
    bool ownCursor = false;
    bool bonusState = false;
    std::function<void()> onMouseDown;
    std::function<void()> onUpdate;
};

// A tracker whose answers the test sets, writing what it is offered into the same log.
class RecordingTracker : public ChallengeTracker {
  public:
    explicit RecordingTracker(std::vector<std::string>& log) : log(log) {}

    void Draw() override { log.push_back("tracker.Draw"); }
    bool HandleMouseDown(int, int, uint8_t*, uint8_t*) override { return Offer("HandleMouseDown"); }
    bool HandleRightMouseDown(int, int, uint8_t*, uint8_t*) override { return Offer("HandleRightMouseDown"); }
    bool HandleMouseEvent(int, int) override { return Offer("HandleMouseEvent"); }
    bool HandleChar(uint8_t, int, int, uint8_t*, uint8_t*) override { return Offer("HandleChar"); }
    bool HandleKeyEvent(int, int, int) override { return Offer("HandleKeyEvent"); }
    void ReportEvent(ChallengeEventKind kind, int64_t amount) override {
        log.push_back("tracker.ReportEvent(" + std::to_string(static_cast<int>(kind)) + "," +
                      std::to_string(amount) + ")");
    }
    void CheckProgress() override { log.push_back("tracker.CheckProgress"); }

    // Logs every offer, whatever the answer, then answers with takes.
    bool Offer(const std::string& call) {
        log.push_back("tracker." + call);
        return takes;
    }

    std::vector<std::string>& log;
    // False by default, so offered input passes on unless a test sets it.
    bool takes = false;
};

// Builders that make recording screens named "screen<id>" for the ids given, and a recording tracker.
struct FakeBuilders {
    std::vector<std::string> log;
    std::vector<int> knownIds;
    // Records every id asked for, including ids that build no screen.
    std::vector<int> requested;
    // If set, it is applied to each new screen before the screen is returned.
    std::function<void(RecordingScreen&)> configure;

    GameBuilders Make() {
        // The factories capture this, so the FakeBuilders object must stay alive and at the same
        // address while the manager uses them.
        return GameBuilders{[this](int id, BDKClient*) -> CasinoGameClass* {
                                requested.push_back(id);
                                for (int known : knownIds) {
                                    if (known != id) continue;
                                    log.push_back("create " + std::to_string(id));
                                    auto* screen = new RecordingScreen(log, "screen" + std::to_string(id));
                                    if (configure) configure(*screen);
                                    return screen;
                                }
                                // An unknown id is recorded in requested but logs no "create" and
                                // builds no screen.
                                return nullptr;
                            },
                            [this]() -> ChallengeTracker* { return new RecordingTracker(log); }, nullptr};
    }
};
