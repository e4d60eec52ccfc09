#include "soak/MoneySession.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/ScreenFactory.h"
#include "casino/BDKClient.h"
#include "casino/CasinoGameClass.h"
#include "casino/GameManager.h"
#include "casino/LocalPreferences.h"
#include "casino/MachineStatisticsRecord.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelSlotGameClass.h"
#include "engine/PendingWin.h"
#include "engine/ShownWinRule.h"
#include "media/HitTestRecorder.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Input.h"

namespace {

// Far more than any session bets, topped up whenever it runs low, so that the player never runs dry.
constexpr int64_t TopUpCents = 10'000'000'000;
constexpr int64_t LowBalanceCents = 1'000'000'000;
// A spin (with its features) that has not settled after this many frames has hung.
constexpr uint64_t StuckFrames = 400000;
// The longest rest between a player's clicks in a bonus game.
constexpr uint32_t RestMs = 5000;
constexpr uint8_t Escape = 27;
constexpr uint8_t Enter = '\r';
constexpr uint8_t Backspace = 8;
// The developer keys are the digits 1 to 7.
constexpr int32_t MostOutcomes = 7;
// Forced spins at the start of each free-spin round of a forced session.
constexpr int32_t ForcedSpinsARound = 2;

// What the player has bet and won, in cents, counted from the machine's state changes as a player
// watching the reels would see them.
struct Ledger {
    int64_t betCents = 0;
    int64_t winCents = 0;
    int32_t spins = 0;
    int32_t previousState = SpinState::Idle;
    uint8_t inFreeSpins = 0;

    void Follow(const FiveReelSlotGameClass& machine) {
        previousState = machine.spinState;
        inFreeSpins = machine.freeSpinsRunning;
    }

    void Observe(const FiveReelSlotGameClass& machine) {
        const int32_t state = machine.spinState;
        const int64_t denomination = machine.denomination;
        if (state != previousState) {
            if (state == SpinState::LeverPull && !machine.freeSpinsRunning) {
                ++spins;
                betCents += int64_t{machine.totalBet} * denomination;
            }
            // A spin's (or a round's) whole win is known as its presentation starts.
            if (state == SpinState::ShowWins && !machine.freeSpinsRunning &&
                previousState != SpinState::WinCollected)
                winCents += machine.lastWin * denomination;
            previousState = state;
        } else if (inFreeSpins && !machine.freeSpinsRunning && state == SpinState::ShowWins) {
            // The engine's free-spin round closes inside the win display of its last spin: the round's
            // total and the triggering spin's win are shown then, without a change of state.
            winCents += machine.lastWin * denomination;
        }
        inFreeSpins = machine.freeSpinsRunning;
    }
};

std::string Cents(int64_t cents) {
    return std::to_string(cents) + " cents";
}

// The player's statistics record of this machine against everything played on it so far.
std::string CheckRecord(int gameId, uint8_t mode, const Ledger& ledger) {
    // Only the machine's record is read: the file holds every machine's.
    const int fd = OpenGameFileForReading(StatisticsFileName(*CurrentProfile));
    if (fd < 0) return "no statistics file was written";
    MachineStatisticsRecord record;
    const ssize_t got =
        pread(fd, &record, sizeof record,
              static_cast<off_t>(gameId) * static_cast<off_t>(MachineStatisticsRecord::FileSize));
    close(fd);
    if (got != static_cast<ssize_t>(sizeof record))
        return "the statistics file holds no record of the machine";
    const SlotStatisticsBlock& played = record.Block(mode);
    const auto spins = static_cast<uint32_t>(ledger.spins);
    if (played.words[StatisticsWord::PaidSpins] != spins)
        return "the record counts " + std::to_string(played.words[StatisticsWord::PaidSpins]) +
               " paid spins, the player played " + std::to_string(spins);
    if (played.words[StatisticsWord::WinningSpins] + played.words[StatisticsWord::LosingSpins] != spins)
        return "the record's winning and losing spins do not add up to the paid spins";
    if (played.Get64(StatisticsWord::MoneyBet) != ledger.betCents)
        return "the record's money bet is " + Cents(played.Get64(StatisticsWord::MoneyBet)) +
               ", the player bet " + Cents(ledger.betCents);
    if (played.Get64(StatisticsWord::NetWinnings) != ledger.winCents - ledger.betCents)
        return "the record's net winnings are " + Cents(played.Get64(StatisticsWord::NetWinnings)) +
               ", the player's are " + Cents(ledger.winCents - ledger.betCents);
    if (record.Block(mode ? 0 : 1).words[StatisticsWord::PaidSpins] != 0)
        return "spins were recorded in the other balance mode";
    return {};
}

// The hit areas the screen has looked for the pointer in since the player last chose where to click,
// noted while a bonus game is played; null otherwise. Repeats are kept once, and a few dozen are plenty.
std::vector<HitRect>* lookedAt = nullptr;
constexpr size_t MostHitAreas = 64;

// Where the last area looked for was found, plus one: a screen looks for the same areas in the same
// order frame after frame, so the next is nearly always there and the list is not gone through.
size_t nextLookedAt = 0;

void NoteHitArea(int left, int top, int width, int height) {
    if (!lookedAt || lookedAt->size() >= MostHitAreas || width < 0 || height < 0) return;
    const auto same = [&](const HitRect& area) {
        return area.x == left && area.y == top && area.width == width && area.height == height;
    };
    std::vector<HitRect>& areas = *lookedAt;
    if (nextLookedAt < areas.size() && same(areas[nextLookedAt])) {
        ++nextLookedAt;
        return;
    }
    for (size_t i = 0; i < areas.size(); ++i)
        if (same(areas[i])) {
            nextLookedAt = i + 1;
            return;
        }
    areas.push_back(HitRect{left, top, width, height});
    nextLookedAt = areas.size();
}

// Looking goes on for one session at a time, and stops whatever way the session ends.
struct LookingForHitAreas {
    explicit LookingForHitAreas(std::vector<HitRect>& areas) {
        lookedAt = &areas;
        SetHitTestRecorder(NoteHitArea);
    }
    ~LookingForHitAreas() {
        SetHitTestRecorder(nullptr);
        lookedAt = nullptr;
    }
    LookingForHitAreas(const LookingForHitAreas&) = delete;
    LookingForHitAreas& operator=(const LookingForHitAreas&) = delete;
};

void Click(GameManager& manager, int x, int y) {
    GetInputRecord().mouseX = x;
    GetInputRecord().mouseY = y;
    manager.OnMouseMove(x, y);
    manager.OnLeftButtonDown(x, y);
    manager.OnLeftButtonUp(x, y);
}

void ClickIn(GameManager& manager, const HitRect& area) {
    Click(manager, area.x + area.width / 2, area.y + area.height / 2);
}

void Type(GameManager& manager, const std::string& text) {
    for (char c : text)
        manager.OnChar(static_cast<uint8_t>(c));
}

class Session {
  public:
    Session(GameManager& manager, const MoneySessionPlan& plan)
        : manager(manager), plan(plan), player(plan.seed),
          balance(plan.balanceMode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance) {}

    MoneySessionResult Play() {
        LookingForHitAreas looking(hitAreas);
        DeveloperKeys keys(plan.forced);
        SeedRandom(plan.seed);
        Preferences.startInDreamWorld = plan.balanceMode != 0;
        startCents = balance;
        TopUp();
        if (!SitDown()) return result;
        // A machine that forces nothing has no forced session.
        const auto forcedKinds = static_cast<int32_t>(Outcomes(false).size());
        spinsWanted = plan.forced ? plan.spins * forcedKinds : plan.spins;
        uint64_t framesUnsettled = 0;
        while (true) {
            ledger.Observe(*machine);
            if (plan.forced) NoteForcedFeature();
            const int32_t state = machine->spinState;
            // Settled: every win so far is on the meter.
            const bool settled =
                !machine->freeSpinsRunning &&
                (state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0));
            if (!LeavingKeepsWhatWasShown(settled)) return result;
            if (settled) {
                framesUnsettled = 0;
                if (!MoneyHolds()) return result;
                // A money box left open by the last choice is answered first: Esc would only close it.
                if (ledger.spins >= spinsWanted && state == SpinState::Idle && !machine->moneyEntryOpen)
                    break;
            } else if (++framesUnsettled > StuckFrames) {
                return Fail("no spin settled in " + std::to_string(StuckFrames) + " frames (state " +
                            std::to_string(state) + ")");
            }
            if (state >= SpinState::BonusGame || machine->IsInBonusState()) {
                lookedAt = &hitAreas;
                PlayBonus();
            } else {
                clickDue = false;
                lookedAt = nullptr; // the dashboard's buttons are pressed by keys and known places
                hitAreas.clear();
                if (state == SpinState::Idle && !machine->freeSpinsRunning) {
                    if (!(plan.forced ? ForceAtRest() : ChooseAtRest())) return result;
                } else if (ledger.spins >= spinsWanted) {
                    // Enough spins: what is left of the last one is played out by clicks on the reels,
                    // which start nothing new.
                    Click(manager, 400, 150);
                } else if (player() % 16 == 0) {
                    // The win counts on its own a while, or a click on the reels collects it.
                    if (player() % 2) Click(manager, 400, 150);
                } else if (plan.forced && !machine->freeSpinsRunning) {
                    // Only the keys start a forced session's spins.
                    Click(manager, 400, 150);
                } else {
                    manager.OnChar(plan.forced ? KeyInFreeSpins() : ' ');
                }
            }
            Frame();
        }
        if (plan.forced && !EveryOutcomeStartedAFeature()) return result;
        Leave();
        return result;
    }

  private:
    void Frame() {
        AdvanceManualTime(plan.frameMs);
        UpdateSampleFades();
        manager.UpdateFrame();
        ++result.frames;
    }

    MoneySessionResult& Fail(const std::string& what) {
        result.failure = what;
        result.failedSpin = ledger.spins;
        result.spins = ledger.spins;
        return result;
    }

    int64_t ExpectedCents() const { return startCents - ledger.betCents + ledger.winCents; }

    bool MoneyHolds() {
        const int64_t held = balance + int64_t{machine->creditMeter} * machine->denomination;
        if (held != ExpectedCents()) {
            Fail("balance + meter x denomination is " + Cents(held) + ", start - bets + wins is " +
                 Cents(ExpectedCents()));
            return false;
        }
        result.spins = ledger.spins;
        return true;
    }

    // What leaving now would leave the player with, in cents: the balance, the meter and the win still
    // to come. From the spin's start until it settles this never shrinks (a win once shown is not taken
    // back by leaving; a hand pay only moves it from the meter to the balance) and never passes what the
    // spin ends up paying; and a bonus game or in-game bonus pays at its end only what leaving a frame
    // before would have paid (what it gathered counts as soon as it is shown). Where a feature puts a
    // shown win at stake again, the check rests from its start to the spin's end; where it shows its
    // last value only as it pays it, its end may pay more; where a free-spin round's close scores the
    // base window anew, that frame is not compared. The machine answers which (ShownWinRuleNow).
    bool LeavingKeepsWhatWasShown(bool settled) {
        const int64_t held =
            balance + (int64_t{machine->creditMeter} + PendingWinOwed(*machine)) * machine->denomination;
        // A feature's own states come after the engine's; a running flag left over into a free spin of
        // the round the feature started is not the feature.
        const bool feature = (machine->bonusGameRunning || machine->inGameBonusRunning) &&
                             machine->spinState >= SpinState::BonusGame;
        // The machine says which of its features leave the shown win to another word; the ends of a
        // feature and of a round are judged by what it said a frame before, while they were under way.
        const ShownWinRule rule = machine->ShownWinRuleNow();
        const bool atStake = rule == ShownWinRule::AtStake;
        const bool roundClosesAnew = freeSpinsBefore && !machine->freeSpinsRunning &&
                                     ruleBefore == ShownWinRule::RoundCloseScoresBaseAnew;
        const bool compared = heldBefore && !atStake && !roundClosesAnew;
        std::string broken;
        if (compared && held < *heldBefore)
            broken = "leaving would leave " + Cents(held) + ", a frame before " + Cents(*heldBefore);
        else if (compared && featureBefore && !feature && held != *heldBefore &&
                 ruleBefore != ShownWinRule::LastValueShownAsPaid)
            broken = "the feature's end paid " + Cents(held - *heldBefore) +
                     " that leaving a frame before would not have";
        if (!broken.empty()) {
            Fail(broken + " (state " + std::to_string(machine->spinState) +
                 (machine->freeSpinsRunning ? ", free spins" : "") + ")");
            return false;
        }
        heldBefore = settled || atStake ? std::nullopt : std::optional<int64_t>(held);
        featureBefore = feature;
        freeSpinsBefore = machine->freeSpinsRunning;
        ruleBefore = rule;
        return true;
    }

    void TopUp() {
        if (balance >= LowBalanceCents) return;
        balance += TopUpCents;
        startCents += TopUpCents;
    }

    // Only the machine is built: leaving it ends on no screen at all.
    bool SitDown() {
        const int id = plan.gameId;
        manager.builders.createScreen = [id](int screenId, BDKClient* client) {
            return screenId == id ? CreateScreen(screenId, client) : nullptr;
        };
        manager.SwitchScreen(id);
        manager.builders.createScreen = [](int, BDKClient*) -> CasinoGameClass* { return nullptr; };
        machine = dynamic_cast<FiveReelSlotGameClass*>(manager.CurrentScreen());
        if (!machine) {
            Fail("the machine was not built");
            return false;
        }
        for (int frame = 0; frame < 200 && !machine->IsLoaded(); ++frame)
            manager.UpdateFrame();
        if (!machine->IsLoaded()) {
            Fail("the machine did not load");
            return false;
        }
        if (machine->balanceMode != plan.balanceMode) {
            Fail("the machine opened in the other balance mode");
            return false;
        }
        ++result.visits;
        ledger.Follow(*machine);
        clickDue = false;
        return true;
    }

    // Esc cashes out, frees the machine and writes the visit into the statistics file.
    bool Leave() {
        manager.OnChar(Escape);
        manager.UpdateFrame();
        machine = nullptr;
        if (manager.CurrentScreen()) {
            Fail("Esc did not leave the machine");
            return false;
        }
        if (balance != ExpectedCents()) {
            Fail("after leaving the balance is " + Cents(balance) + ", start - bets + wins is " +
                 Cents(ExpectedCents()));
            return false;
        }
        const std::string record = CheckRecord(plan.gameId, plan.balanceMode, ledger);
        if (!record.empty()) {
            Fail(record);
            return false;
        }
        return true;
    }

    // A bonus game or feature of the machine's own is played by a click now and then, anywhere on the
    // screen or, half the time, inside one of the areas the screen has looked for the pointer in, as a
    // player looks before clicking: a target of a few pixels is found at once, not after thousands of
    // clicks. The pointer moves there a frame before the click, as a player's would, so that what answers
    // to the pointer's rest has seen it. The button is let go at once, for the machines that pick on the
    // release. Now and then the player sits back for a few seconds: a game that waits for a pause in
    // the clicking gets one.
    void PlayBonus() {
        InputRecord& input = GetInputRecord();
        if (restFrames > 0) {
            --restFrames;
        } else if (clickDue) {
            manager.OnLeftButtonDown(input.mouseX, input.mouseY);
            manager.OnLeftButtonUp(input.mouseX, input.mouseY);
            clickDue = false;
            if (player() % 8 == 0) restFrames = static_cast<int>(player() % RestMs / plan.frameMs);
        } else if (player() % 10 == 0) {
            if (!hitAreas.empty() && player() % 2) {
                const HitRect area = hitAreas[player() % hitAreas.size()];
                input.mouseX = PointIn(area.x, area.width, 800);
                input.mouseY = PointIn(area.y, area.height, 600);
            } else {
                input.mouseX = static_cast<int>(player() % 800);
                input.mouseY = static_cast<int>(player() % 600);
            }
            hitAreas.clear(); // from here on, what the screen looks for at the new place
            manager.OnMouseMove(input.mouseX, input.mouseY);
            clickDue = true;
        }
    }

    // A place from start over size pixels (edges included, as the hit tests count them), on the screen.
    int PointIn(int start, int size, int screenSize) {
        const int64_t at =
            int64_t{start} + static_cast<int64_t>(player() % (static_cast<uint32_t>(size) + 1));
        return static_cast<int>(std::clamp<int64_t>(at, 0, screenSize - 1));
    }

    // The developer keys answer for the session's length only, whatever the marker file says.
    struct DeveloperKeys {
        explicit DeveloperKeys(bool on) : before(BonusCheatEnabled) {
            if (on) BonusCheatEnabled = 1;
        }
        ~DeveloperKeys() { BonusCheatEnabled = before; }
        DeveloperKeys(const DeveloperKeys&) = delete;
        DeveloperKeys& operator=(const DeveloperKeys&) = delete;
        uint8_t before;
    };

    // The outcomes the machine forces in a free-spin round, or between spins.
    std::vector<int32_t> Outcomes(bool inFreeSpins) const {
        const ForcedOutcomes outcomes = machine->DeveloperOutcomes();
        std::vector<int32_t> chosen;
        for (int32_t outcome = 0; outcome < MostOutcomes; ++outcome)
            if (ForcedOutcomes::Has(inFreeSpins ? outcomes.inFreeSpins : outcomes.betweenSpins, outcome))
                chosen.push_back(outcome);
        return chosen;
    }

    // A forced spin between spins: money in when the meter is short of the spin at the bet of five a
    // line that the key plays, all lines played (a forced pattern may lie on any line), else the next
    // outcome's key and B.
    bool ForceAtRest() {
        TopUp();
        if (machine->moneyEntryOpen) {
            InsertMoney();
            return true;
        }
        if (!linesAtMost) {
            // Every line played: the lines key counts up to the most and then goes back to one.
            const int32_t before = machine->lineCount;
            manager.OnChar('l');
            if (machine->lineCount < before) mostLines = before;
            linesAtMost = machine->lineCount == before || machine->lineCount == mostLines ||
                          ++linePresses > 4 * MaxPaylines;
            return true;
        }
        if (int64_t{machine->creditMeter} < int64_t{machine->lineCount} * 5) {
            ClickIn(manager, machine->dashboardLayout.insertMoneyButtonArea);
            return true;
        }
        const std::vector<int32_t> outcomes = Outcomes(false);
        if (outcomes.empty()) return true;
        watchedOutcome = outcomes[static_cast<size_t>(forcedTurn++) % outcomes.size()];
        watchedInRound = false;
        manager.OnChar(static_cast<uint8_t>('1' + watchedOutcome));
        manager.OnChar('B');
        return true;
    }

    // In a free-spin round, the first spins after a round starts are forced by the digit of the round's
    // own outcomes, in turn; the rest go on by the space bar.
    uint8_t KeyInFreeSpins() {
        const std::vector<int32_t> outcomes = Outcomes(true);
        if (!machine->freeSpinsRunning || outcomes.empty() || forcedInRound >= ForcedSpinsARound) return ' ';
        ++forcedInRound;
        watchedOutcome = outcomes[static_cast<size_t>(roundTurn++) % outcomes.size()];
        watchedInRound = true;
        return static_cast<uint8_t>('1' + watchedOutcome);
    }

    // Whether the outcome last forced has started a feature: a trigger, a bonus game or in-game bonus
    // under way, a free-spin round (another one, in a round), or a state of the machine's features.
    void NoteForcedFeature() {
        if (!machine->freeSpinsRunning) forcedInRound = 0;
        if (watchedOutcome < 0) return;
        const FiveReelSlotGameClass& m = *machine;
        const bool started = m.bonusTriggered || m.inGameBonusTriggered || m.bonusGameRunning ||
                             m.inGameBonusRunning || m.freeSpinsTriggered ||
                             m.spinState >= SpinState::FeaturePending ||
                             (!watchedInRound && m.freeSpinsRunning);
        if (!started) return;
        startedFeature[watchedInRound][static_cast<size_t>(watchedOutcome)] = true;
        watchedOutcome = -1;
    }

    bool EveryOutcomeStartedAFeature() {
        for (const bool inRound : {false, true})
            for (const int32_t outcome : Outcomes(inRound))
                if (!startedFeature[inRound][static_cast<size_t>(outcome)]) {
                    Fail("the developer key " + std::string(1, static_cast<char>('1' + outcome)) +
                         (inRound ? " in a free-spin round" : "") + " never started a feature");
                    return false;
                }
        return true;
    }

    // Dollars a player might type: one to ninety thousand, small amounts the likeliest.
    std::string Amount() {
        int64_t dollars = 1 + static_cast<int64_t>(player() % 9);
        for (uint32_t zeros = player() % 5; zeros > 0; --zeros)
            dollars *= 10;
        return std::to_string(dollars);
    }

    void InsertMoney() {
        Type(manager, Amount() + static_cast<char>(Enter));
        // Too little for one credit, or the meter is full: the box stays open until it is emptied.
        if (machine->moneyEntryOpen) Type(manager, std::string(8, static_cast<char>(Backspace)) + '\r');
    }

    // Between spins: money in, bets and lines changed, a new denomination, a visit ended and another
    // begun, or the next spin.
    bool ChooseAtRest() {
        TopUp();
        if (machine->moneyEntryOpen) {
            InsertMoney();
            return true;
        }
        const uint32_t choice = player() % 200;
        const bool shortOfCredits = machine->creditMeter < machine->totalBet;
        if (choice < 2) return Leave() && SitDown();
        if (choice < 8 || (shortOfCredits && choice % 2)) {
            ClickIn(manager, machine->dashboardLayout.insertMoneyButtonArea);
        } else if (choice < 14 || shortOfCredits) {
            manager.OnChar(player() % 2 ? 'n' : 'l');
        } else if (choice < 16) {
            // A new denomination: the meter goes back to the balance and the money box opens.
            if (player() % 2)
                ClickIn(manager, machine->dashboardLayout.denominationArea);
            else
                manager.OnRightButtonDown(machine->dashboardLayout.denominationArea.x + 1,
                                          machine->dashboardLayout.denominationArea.y + 1);
        } else if (choice < 26) {
            manager.OnChar('m');
        } else {
            manager.OnChar(' ');
        }
        return true;
    }

    GameManager& manager;
    const MoneySessionPlan plan;
    std::minstd_rand player;
    int64_t& balance;
    int64_t startCents = 0;
    FiveReelSlotGameClass* machine = nullptr;
    Ledger ledger;
    MoneySessionResult result;
    bool clickDue = false;
    int restFrames = 0;
    std::optional<int64_t> heldBefore; // what leaving would have left a frame before, while a spin runs
    bool featureBefore = false;
    bool freeSpinsBefore = false;
    ShownWinRule ruleBefore = ShownWinRule::Kept;
    std::vector<HitRect> hitAreas;
    // Forced play: the spins to play, the outcome forced last (until it starts a feature), whose turn
    // comes next at rest and in a round, the forced spins of the round under way, and what each
    // outcome has started.
    int32_t spinsWanted = 0;
    bool linesAtMost = false;
    int32_t mostLines = 0;
    int32_t linePresses = 0;
    int32_t watchedOutcome = -1;
    bool watchedInRound = false;
    int32_t forcedTurn = 0;
    int32_t roundTurn = 0;
    int32_t forcedInRound = 0;
    std::array<std::array<bool, MostOutcomes>, 2> startedFeature{};
};

} // namespace

MoneySessionResult PlayMoneySession(GameManager& manager, const MoneySessionPlan& plan) {
    return Session(manager, plan).Play();
}
