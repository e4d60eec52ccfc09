// The haunted-house bonus's rules: the mansion's windows, the room's items, each pick's scare, the
// visitor's reaction, the scare meter and the value each pick adds, and the award at the end.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "engine/PendingWin.h"
#include "machines/Zavarez/Zavarez.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace Zavarez;

namespace {
// Step lengths in milliseconds, compared with differences of timeGetTime() readings; unsigned
// subtraction keeps each difference right across the counter's wraparound.
constexpr uint32_t IntroShownMs = 8500;
constexpr uint32_t WindowNumbersMs = 3000;
constexpr uint32_t PicksUsedMs = 2000;
constexpr uint32_t ReactionDelayMs = 1000;
constexpr uint32_t RevealHoldMs = 3000;

// Each call makes a fresh sample and opens the stream; assigning the result replaces whatever the
// member held before.
Owned<ZandorSample> NewSoundStream(const std::string& path) {
    Owned<ZandorSample> sample(new ZandorSample);
    sample->OpenStream(path);
    return sample;
}
} // namespace

// ----- The bonus slots, shared with the ghost's visit -----

void ZavarezSlotGameClass::UpdateBonusGame() {
    // The bonus slots are shared with the ghost's visit, which takes them over entirely while the
    // in-game bonus is set.
    if (inGameBonusTriggered) {
        UpdateHaunting();
        return;
    }
    const uint32_t now = timeGetTime();
    // The ambience and the visitor step on every frame in any state; the switch below only decides
    // when to move on.
    UpdateFlyingGhost();
    UpdateSpider();
    UpdateLampFlicker();
    UpdatePortraitEyes();
    UpdateSteam();
    UpdateRatHole();
    UpdateVisitor();
    if (revealActive) UpdatePickReveal();
    UpdatePrompt(now);

    // States not listed here (ChooseWindow, RoomDirections, ChooseItem, AwardShown) wait for a
    // click in HandleBonusGameClick.
    switch (spinState) {
    case MansionIntro:
        if (introShowing) {
            if (now - leverStepTime > IntroShownMs) {
                introShowing = 0;
                introFadeStart = leverStepTime = now;
            }
        } else if ((now - introFadeStart) / 4 >= 255) {
            spinState = ChooseWindow;
        }
        break;
    case WindowChosen:
        if (now - leverStepTime > WindowNumbersMs) {
            spinState = RoomFadeIn;
            introFadeStart = now;
        }
        break;
    case RoomFadeIn: {
        // One step per 7 ms: the wind stops at 100, after 700 ms, and the room is full at 255
        // after 1785 ms; the cap lets the equality test below be met.
        const uint32_t blend = std::min<uint32_t>(255, (now - introFadeStart) / 7);
        // The wind makes way for the room's own sound once the room shows through.
        if (blend >= 100 && windAmbience && windAmbience->IsPlaying()) {
            windAmbience->Stop();
            if (bonusRoom == Basement) PlayLoopedIfAudible(fireLoop, EffectsVolumePercent());
        }
        if (blend == 255) spinState = RoomDirections;
        break;
    }
    case ItemScare:
        // The scare ends only when the reaction is done and the meter has fallen back to zero; the
        // chosen item stops animating then.
        if (reactionDone && !scareMeter.meterRising && static_cast<int32_t>(scareMeter.meterValue) <= 0) {
            if (BonusItem* item = ChosenItem()) item->animating = 0;
            if (picksLeft > 0) {
                spinState = ChooseItem;
            } else {
                spinState = PicksUsed;
                leverStepTime = now;
            }
        } else {
            UpdateScareMeter();
            UpdateItemScare();
        }
        break;
    case PicksUsed:
        if (now - leverStepTime > PicksUsedMs) spinState = AwardShown;
        break;
    default:
        break;
    }
}

bool ZavarezSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    if (inGameBonusTriggered) {
        // During the in-game bonus only the ghost's visit takes clicks; in any other state the
        // click is reported unhandled.
        if (spinState != GhostVisit) return false;
        // A click hurries the ghost: every cell still to visit, and the one it is at, turn wild now.
        const uint32_t now = timeGetTime();
        // The ghost's current cell is hauntReel * RowCount + hauntRow; each cell turned here
        // starts its wild word's frames now.
        const int32_t visited = hauntReel * RowCount + hauntRow;
        for (int32_t cell = 0; cell < ReelCount * RowCount; ++cell)
            if (hauntedPending[cell] || cell == visited) {
                hauntedWild[cell] = 1;
                wildWordTick[cell] = now;
            }
        EndHaunting();
        return true;
    }
    const uint32_t now = timeGetTime();
    switch (spinState) {
    // A click during the intro skips both its display and its fade.
    case MansionIntro:
        spinState = ChooseWindow;
        return true;
    case ChooseWindow: {
        const int32_t window = WindowAt(x, y);
        // A click outside every window is ignored; a hit sets the room behind that window and the
        // picks it holds, 2 to 5.
        if (window < 0) return false;
        spinState = WindowChosen;
        PlayOnceIfAudible(pickSounds[RandomUInt32() % 5], EffectsVolumePercent());
        chosenWindow = window;
        picksLeft = windowPicks[window];
        bonusRoom = MansionWindows[window].room;
        leverStepTime = now;
        return true;
    }
    case RoomDirections:
        spinState = ChooseItem;
        return true;
    case ChooseItem: {
        const int32_t item = ItemAt(x, y);
        if (item < 0) return false;
        PickItem(item);
        return true;
    }
    case AwardShown:
        EndHouseBonus();
        return true;
    // WindowChosen, RoomFadeIn, ItemScare and PicksUsed ignore clicks, so a second pick cannot
    // land while a scare runs.
    default:
        return false;
    }
}

// ----- Start and end -----

void ZavarezSlotGameClass::StartBonusGame() {
    // Free-spin music pauses here and is started again in EndHouseBonus.
    if (freeSpinsRunning && spinMusic) spinMusic->Pause();
    const uint32_t now = timeGetTime();
    bonusAward = 0;
    spinState = MansionIntro;
    bonusRoom = chosenItem = chosenWindow = -1;
    picksLeft = 0;
    introShowing = 1;
    introFadeStart = leverStepTime = now;
    for (int32_t& picks : windowPicks)
        picks = static_cast<int32_t>(RandomUInt32() & 3) + 2;
    InitBonusRooms();

    visitorArriving = 1;
    reactionDone = 1;
    reacting = 0;
    facingRight = 0;
    scareLevel = 0;
    reactionLength = 3500;
    reactionStart = now;
    visitorFrame = 0;
    visitorForward = 1;
    visitorTick = now;

    // The meter returns to its defaults, held and rising, until a pick sets its target.
    scareMeter = ScareMeter{};
    scareMeter.meterStart = now;

    LightGlowingEyes(now);
    InitFlyingGhost();
    InitSpider();
    InitLampFlicker();
    InitPortraitEyes();
    InitSteam();
    InitRatHole();
    // A reveal left from an earlier bonus is cleared, so its pickValue is neither shown nor paid.
    EndPickReveal();
    lastHoverTime = promptBlinkTick = now;
    promptBlink = 0;

    PlayLoopedIfAudible(bonusMusic, MusicVolumePercent());
    PlayLoopedIfAudible(windAmbience, MusicVolumePercent());
    PlayOnceIfAudible(wolfHowl, EffectsVolumePercent());
}

void ZavarezSlotGameClass::EndHouseBonus() {
    for (ZandorSample* sample : {bonusMusic.get(), fireLoop.get(), visitorVoice.get()})
        if (sample) sample->Stop();
    if (freeSpinsRunning) PlayLoopedIfAudible(spinMusic, MusicVolumePercent());
    // The award goes into the house bonus's lineWins slot and into either the free spins' total or
    // the spin's win, and into lastWin in both cases.
    lineWins[bonusLineIndex] = bonusAward;
    if (freeSpinsRunning)
        freeSpinWin += bonusAward;
    else
        spinWin += bonusAward;
    lastWin += bonusAward;
    // A bonus won in Spooky Spins pays into the round and is no bonus round of its own.
    if (!freeSpinsRunning) RecordBonusStatistics();
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

// The house bonus's award so far, and the pick on show times its multiplier from the moment its reveal
// shows it (the award takes it as the reveal fades). The end moves the award into the spin's win.
int64_t ZavarezSlotGameClass::UnpaidFeatureWinnings() const {
    // The haunting keeps the free spin's win and pays it again with the haunted cells wild.
    if (Haunting()) return SpinWinOnShow(*this);
    // ChooseWindow (10) lies below the other house states (12 to 19), and GhostVisit (11) between
    // them is left out. Example: an award of 500 with a reveal of pickValue 150 at x2 on show
    // reports 800.
    const bool inHouse = spinState == ChooseWindow || (spinState >= MansionIntro && spinState <= AwardShown);
    if (!bonusGameRunning || !inHouse) return 0;
    return int64_t{bonusAward} + (revealActive ? int64_t{revealMultiplier} * pickValue : 0);
}

void ZavarezSlotGameClass::InitBonusRooms() {
    const uint32_t now = timeGetTime();
    for (int32_t room = 0; room < RoomCount; ++room)
        for (int32_t index = 0; index < ItemsPerRoom; ++index) {
            BonusItem& item = bonusItems[room][index];
            const ItemLayout& layout = RoomItems[room][index];
            // Every slot of every room is reset from its layout, including slots past the room's
            // RoomItemCount, which ItemAt never tests.
            item = BonusItem{};
            item.kind = layout.kind;
            item.hotSpot = layout.hotSpot;
            item.home = layout.home;
            item.tick = item.fadeStart = now;
        }
    RollItemMultipliers();
    PutOutFlames();
}

void ZavarezSlotGameClass::RollItemMultipliers() {
    // 90, 6, 3 and 1 in 100 for x1 to x4.
    for (auto& room : bonusItems)
        for (BonusItem& item : room) {
            // v runs from 0 to 99: 0–89 gives x1, 90–95 x2, 96–98 x3 and 99 x4, so v = 97 gives
            // x3. Every item in every room is rolled again.
            const uint32_t v = RandomUInt32() % 100;
            item.multiplier = v < 90 ? 1 : v < 96 ? 2 : v < 99 ? 3 : 4;
        }
}

void ZavarezSlotGameClass::PutOutFlames() {
    for (CandleFlame& flame : candleFlames)
        flame.lit = 0;
}

void ZavarezSlotGameClass::LightGlowingEyes(uint32_t now) {
    for (int32_t eye = 0; eye < EyeCount; ++eye) {
        eyeOn[eye] = 1;
        // Each eye gets a period from 5 to 10.
        eyePeriod[eye] = static_cast<int32_t>(RandomUInt32() % 6 + 5);
        eyeTick[eye] = now;
    }
}

// ----- Picks -----

int32_t ZavarezSlotGameClass::WindowAt(int32_t x, int32_t y) const {
    // The first window whose hot spot holds the point wins; -1 when none does.
    for (int32_t window = 0; window < WindowCount; ++window)
        if (PointInRect(x, y, windowHotSpots[window])) return window;
    return -1;
}

int32_t ZavarezSlotGameClass::ItemAt(int32_t x, int32_t y) const {
    // With no room chosen no item can be hit; only the room's first RoomItemCount items are
    // tested.
    if (bonusRoom < 0 || bonusRoom >= RoomCount) return -1;
    for (int32_t item = 0; item < RoomItemCount[bonusRoom]; ++item)
        if (PointInRect(x, y, bonusItems[bonusRoom][item].hotSpot)) return item;
    return -1;
}

ZavarezSlotGameClass::BonusItem* ZavarezSlotGameClass::ChosenItem() {
    // Null before the first pick (chosenItem -1) or with no room chosen, so callers check the
    // result.
    if (bonusRoom < 0 || bonusRoom >= RoomCount || chosenItem < 0 || chosenItem >= ItemsPerRoom)
        return nullptr;
    return &bonusItems[bonusRoom][chosenItem];
}

// Called only with an index that ItemAt returned, so bonusRoom is valid here. Each call spends one
// pick and restarts the reaction cycle that UpdateVisitor drives.
void ZavarezSlotGameClass::PickItem(int32_t index) {
    const uint32_t now = timeGetTime();
    spinState = ItemScare;
    --picksLeft;
    leverStepTime = now;
    chosenItem = index;
    BonusItem& item = bonusItems[bonusRoom][index];
    item.animating = 1;
    item.toggle = 1;
    item.frame = 0;
    item.posX = static_cast<float>(item.home.x);
    item.posY = static_cast<float>(item.home.y);
    item.tick = item.fadeStart = now;
    item.holding = 0;
    item.fadingIn = 1;
    item.fadePeriod = 5;
    // An item at x 400 or more turns the visitor to the right.
    facingRight = item.posX >= 400.0f ? 1 : 0;
    // The first pick ends the visitor's arrival and opens the idle voice, which loops between
    // reactions.
    if (visitorArriving) {
        visitorArriving = 0;
        visitorVoice = NewSoundStream(std::string(VisitorSoundFolder) + "DudeIdle.mp3");
    }
    reactionDone = 0;
    reacting = 0;
    visitorFrame = 0;
    visitorForward = 1;
    visitorTick = now;
    // scareLevel 0 to 4 selects the reaction animation, the reaction sound and the pick value's
    // base.
    scareLevel = static_cast<int32_t>(RandomUInt32() % 5);
    reactionLength = 3500;
    reactionStart = now;
    if (item.kind == Candles) PutOutFlames();
    if (item.kind == GlowingEyes) LightGlowingEyes(now);
    PlayItemSound();

    ScareMeter& meter = scareMeter;
    meter.meterValue = meter.meterFrom = 0.0f;
    meter.meterHold = 1;
    meter.meterRising = 1;
    meter.meterWobble = 0;
    meter.meterDuration = 500;
    const float barWidth = bonusPictures.redBar ? static_cast<float>(bonusPictures.redBar->Width()) : 0.0f;
    // The meter aims at (scareLevel + 1) fifths of the red bar: level 2 on a bar 200 wide gives
    // 120. Without the bar the target is 0. The meter stays held until the reaction starts.
    meter.meterTarget = meter.meterTo = static_cast<float>(scareLevel + 1) / 5.0f * barWidth;
    meter.meterStart = now;
}

void ZavarezSlotGameClass::UpdateVisitor() {
    const uint32_t now = timeGetTime();
    if (spinState == ItemScare) {
        // The reaction starts ReactionDelayMs after the pick, and only once per pick, since
        // reacting is set inside.
        if (!reactionDone && !reacting && now - leverStepTime > ReactionDelayMs) {
            // A pick clicked as soon as the scare ends can react while the last pick's value still
            // fades out: that value is paid now, before the new one takes its place.
            if (revealActive) {
                bonusAward += revealMultiplier * pickValue;
                EndPickReveal();
            }
            // The value is computed, then all multipliers are rolled again, and the chosen item's
            // multiplier is read after that roll.
            ComputePickValue();
            RollItemMultipliers();
            // The pick shows and pays the multiplier its item has now, whatever is picked next.
            const BonusItem* item = ChosenItem();
            revealMultiplier = item ? item->multiplier : 1;
            revealActive = 1;
            revealStart = now;
            // Releasing the hold lets UpdateScareMeter start the rise from this moment.
            scareMeter.meterHold = 0;
            scareMeter.meterStart = now;
            reacting = 1;
            reactionDone = 0;
            reactionLength = 3500;
            reactionStart = now;
            visitorFrame = 0;
            visitorTick = now;
            PlayVisitorReaction();
        }
        // The reaction ends after reactionLength ms: reactionDone lets the meter fall, and the
        // idle voice loops again.
        if (reacting && static_cast<int32_t>(now - reactionStart) > reactionLength) {
            reacting = 0;
            reactionDone = 1;
            visitorFrame = 0;
            visitorForward = 1;
            visitorTick = now;
            PlayLoopedIfAudible(visitorVoice, EffectsVolumePercent());
        }
    }

    const uint32_t since = now - visitorTick;
    // Moves one frame once more than everyMs has passed since the last frame, wrapping from last
    // to 0: step(100, 14) cycles 0 to 14, one frame per 100 ms.
    auto step = [&](uint32_t everyMs, int32_t last) {
        if (since <= everyMs) return;
        visitorFrame = visitorFrame >= last ? 0 : visitorFrame + 1;
        visitorTick = now;
    };
    if (reacting) {
        switch (scareLevel) {
        case 0:
            // Up to 4 and back down to -2: the picture shows 0, 1, 2, 2, 2, 0, 0, 0.
            if (since <= 200) break;
            if (visitorForward) {
                if (++visitorFrame > 4) {
                    visitorFrame = 0;
                    visitorForward = 0;
                }
            } else if (--visitorFrame < -2) {
                visitorFrame = 0;
                visitorForward = 1;
            }
            visitorTick = now;
            break;
        case 1:
            step(100, 14);
            break;
        case 2:
            step(100, 1);
            break;
        case 3:
            step(67, 20);
            break;
        default:
            step(67, 21);
            break;
        }
    } else if (visitorArriving) {
        // While arriving, the frames loop from 0 to 20 every 200 ms, and once the room fades in
        // every third frame plays a random whistle.
        if (since > 200) {
            if (spinState >= RoomFadeIn && visitorFrame % 3 == 0)
                PlayOnceIfAudible(whistleSounds[RandomUInt32() % 6], EffectsVolumePercent());
            visitorFrame = visitorFrame >= 20 ? 0 : visitorFrame + 1;
            visitorTick = now;
        }
    } else if (visitorForward) {
        if (since > 200) {
            if (++visitorFrame > 5) {
                visitorFrame = 0;
                visitorForward = 0;
            }
            visitorTick = now;
        }
    } else if (since > 3500) {
        visitorForward = 1;
    }
}

void ZavarezSlotGameClass::ComputePickValue() {
    const int32_t level = std::clamp(scareLevel, 0, 4);
    // The value is totalBet times the level's base plus 0 to 2: with totalBet 10 and a roll of 2
    // it is 10 × (PickValueBase[level] + 2).
    pickValue = totalBet * (static_cast<int32_t>(RandomUInt32() % 3) + PickValueBase[level]);
}

void ZavarezSlotGameClass::UpdatePickReveal() {
    const uint32_t now = timeGetTime();
    const uint32_t elapsed = now - revealStart;
    // e is the fade step, one per 6 ms, full at 255 after 1530 ms. The reveal fades in and holds
    // until 3000 ms have passed, then the clock restarts for the fade out; once that reaches 255
    // the pick is added to the award.
    const uint32_t e = std::min<uint32_t>(255, elapsed / 6);
    if (revealHolding) {
        if (e == 255 && elapsed > RevealHoldMs) {
            revealHolding = 0;
            revealStart = now;
        }
    } else if (e == 255) {
        bonusAward += revealMultiplier * pickValue;
        EndPickReveal();
    }
}

void ZavarezSlotGameClass::EndPickReveal() {
    // Holding is set again for the next reveal, and pickValue is zeroed so UnpaidFeatureWinnings
    // adds nothing for it.
    revealActive = 0;
    revealHolding = 1;
    revealStart = timeGetTime();
    pickValue = 0;
}

void ZavarezSlotGameClass::UpdateScareMeter() {
    ScareMeter& m = scareMeter;
    const uint32_t now = timeGetTime();
    // While held, the start time keeps moving, so the rise later runs its full 500 ms from the
    // release.
    if (m.meterHold) {
        m.meterStart = now;
        return;
    }
    auto newSwing = [&] {
        // A wobble swing lasts 200 to 600 ms.
        m.meterDuration = static_cast<int32_t>(RandomUInt32() % 5 + 2) * 100;
        m.meterStart = now;
    };
    // Once the reaction is done, a wobbling meter falls from where it is to 0 over 750 ms.
    if (reactionDone && m.meterWobble) {
        m.meterRising = 0;
        m.meterFrom = m.meterValue;
        m.meterTo = 0.0f;
        m.meterWobble = 0;
        m.meterDuration = 750;
        m.meterStart = now;
        return;
    }
    const int32_t value = static_cast<int32_t>(m.meterValue);
    const int32_t to = static_cast<int32_t>(m.meterTo);
    // After the rise the meter wobbles between the target and a quarter below it: a target of 120
    // swings from 120 to 90 and back. The int casts drop fractions, so 119.6 still counts as short
    // of 120.
    if (m.meterRising && value >= to) {
        m.meterRising = 0;
        m.meterWobble = 1;
        m.meterValue = m.meterFrom = m.meterTo;
        m.meterTo -= 0.25f * m.meterTarget;
        newSwing();
    } else if (!m.meterRising && value <= to) {
        if (m.meterWobble) {
            m.meterRising = 1;
            m.meterValue = m.meterFrom = m.meterTo;
            m.meterTo += 0.25f * m.meterTarget;
            newSwing();
        } else {
            // At the end of the fall the value is pinned at 0, which UpdateBonusGame waits for
            // before it ends the scare.
            m.meterValue = 0.0f;
        }
    } else if (m.meterDuration > 0) {
        m.meterValue = m.meterFrom + static_cast<float>(now - m.meterStart) * (m.meterTo - m.meterFrom) /
                                         static_cast<float>(m.meterDuration);
    }
}

// ----- Sounds -----

void ZavarezSlotGameClass::PlayVisitorReaction() {
    // The idle voice stops for the reaction and loops again when the reaction ends.
    if (visitorVoice) visitorVoice->Stop();
    const int32_t level = std::clamp(scareLevel, 0, 4);
    // Level 2 chooses among sounds 1 to 4 and the other levels among 1 to 5; the number fills that
    // level's pattern.
    const int number =
        level == 2 ? static_cast<int>(RandomUInt32() & 3) + 1 : static_cast<int>(RandomUInt32() % 5) + 1;
    char name[48];
    std::snprintf(name, sizeof name, ReactionSoundPatterns[level], number);
    reactionSound = NewSoundStream(std::string(VisitorSoundFolder) + name);
    PlayOnceIfAudible(reactionSound, EffectsVolumePercent());
}

void ZavarezSlotGameClass::PlayItemSound() {
    // itemSound is replaced on every call, even when no item or file is found, so no earlier
    // item's stream stays in it.
    itemSound.reset(new ZandorSample);
    const BonusItem* item = ChosenItem();
    if (!item) return;
    if (const char* file = ItemSoundFile(bonusRoom, item->kind))
        itemSound->OpenStream(std::string(BonusSoundFolder) + file);
    // The candles sound with each flame they light instead.
    if (item->kind != Candles) PlayOnceIfAudible(itemSound, EffectsVolumePercent());
}
