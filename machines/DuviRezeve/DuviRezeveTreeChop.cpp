// Tree Chop: a timed game on a forest three screens wide; Paul fells the trees the player picks, and
// each felled tree adds its prize to the award.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/DuviRezeve/DuviRezeve.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace DuviRezeve;

namespace {

// Paul's chopping frames advance at this period times framePeriodFactor; butterfly wings flap and
// gold trees re-pick their sparkle frame at the same period.
constexpr uint32_t ChopFrameMs = 67;
// Each fall frame of a felled tree lasts this long; the fall runs 16 steps (frames 0 to 15), about
// 1.3 s.
constexpr uint32_t CrownFrameMs = 83;
// Minimum gap between two scroll steps, so each step moves by at least 20 ms worth of pixels.
constexpr uint32_t ScrollTickMs = 20;
// That is 200 pixels a second, so the 800-pixel move to the next screen takes about 4 s.
constexpr float ScrollPixelsPerTenthSecond = 20.0f;
constexpr int32_t ScreenWidth = 800;
constexpr int32_t TreesPerScreen = 4;
// After this frame a stroke is counted and Paul restarts at StrokeRestartFrame, so frames 0 to 4
// show only at the start of a chop.
constexpr int32_t LastChopFrame = 13;
constexpr int32_t StrokeRestartFrame = 5;
constexpr int32_t CrownLastFrame = 14;
// Screen index 2 holds trees 8 to 11, the ones SetUpTrees marks gold.
constexpr int32_t GoldTreeScreen = 2;
// The gold trees' ambience starts once scrolling from screen 1 to screen 2 (800 to 1600) reaches
// this point.
constexpr int32_t GoldAmbienceScroll = 1400;

// Gives 3 to 7 s in ms; for example, a random value of 12 gives (2 + 3) * 1000 = 5000.
uint32_t NextWait(uint32_t random) {
    return (random % 5 + 3) * 1000;
}

// Draws a fresh 3 to 5 s wait before a butterfly's next flight.
uint32_t ButterflyWait() {
    return (RandomUInt32() % 3 + 3) * 1000;
}

// Reopens a sample on "<prefix><n>.mp3" of the bonus sound folder and plays it once.
void PlayNumbered(Owned<ZandorSample>& sample, const char* prefix, uint32_t number, int32_t volume) {
    // With no sample object, nothing is played.
    if (!sample) return;
    char name[48];
    // For example, prefix "PBAxeGrunt" and number 3 give "PBAxeGrunt3.mp3".
    std::snprintf(name, sizeof name, "%s%u.mp3", prefix, number);
    sample->OpenStream(std::string(SoundFolder) + "PBBonus\\" + name);
    PlayOnceIfAudible(sample, volume);
}

} // namespace

void DuviRezeveSlotGameClass::SetTreePositions() {
    // TreeAt and the drawing code read this member copy, not the constant table.
    std::copy(std::begin(TreePositions), std::end(TreePositions), treePositions);
}

// Puts every tree back to standing, not falling, with its type from TreeTypes and both timers at
// now.
void DuviRezeveSlotGameClass::SetUpTrees() {
    const uint32_t now = timeGetTime();
    for (int32_t index = 0; index < TreeCount; ++index) {
        Tree& tree = trees[index];
        tree.felled = 0;
        tree.falling = 0;
        tree.fallFrame = 0;
        tree.sparkleFrame = 0;
        tree.fallTime = tree.sparkleTime = now;
        // Trees 8 to 11 (the third screen) are gold, which sets their prize range and pictures.
        tree.gold = index >= 2 * TreesPerScreen ? 1 : 0;
        tree.type = TreeTypes[index];
    }
}

bool DuviRezeveSlotGameClass::AreScreenTreesFelled() const {
    // Checks the four trees of the current screen; for example, screen 1 checks trees 4 to 7.
    const int32_t first = std::clamp(treeScreen, 0, GoldTreeScreen) * TreesPerScreen;
    for (int32_t index = first; index < first + TreesPerScreen; ++index)
        if (!trees[index].felled) return false;
    return true;
}

// Grounds every butterfly and gives each its own 3 to 5 s wait before its first flight.
void DuviRezeveSlotGameClass::SetUpButterflies() {
    const uint32_t now = timeGetTime();
    for (Butterfly& butterfly : butterflies) {
        butterfly.active = 0;
        butterfly.waitStart = now;
        butterfly.wait = ButterflyWait();
    }
}

// Opens the bonus on its directions screen; the clock is set here but only starts with the first
// tree pick.
void DuviRezeveSlotGameClass::StartTreeChop() {
    const uint32_t now = timeGetTime();
    spinState = TreeDirections;
    treeClock.Set(0, 1, 0);
    treeScroll = 0.0f;
    treeScreen = 0;
    scrollTime = now;
    SetUpTrees();
    chopping = 0;
    paulFrame = 0;
    selectedTree = 0;
    strokesMade = 0;
    chopProgress = 0;
    // This stroke count is replaced when a tree is picked, so it only matters before the first
    // pick.
    strokesNeeded = static_cast<int32_t>(RandomUInt32() % 7 + 6);
    blinkRunning = 0;
    blinkTime = now;
    blinkWait = NextWait(RandomUInt32());
    SetUpButterflies();
    PlayLoopedIfAudible(bonusMusic[1], MusicVolumePercent());
    PlayLoopedIfAudible(forestAmbienceSample, EffectsVolumePercent());
}

// Each idle butterfly waits out its delay and then launches; each flying one flaps, moves, and
// goes idle again once it leaves the -60 to 860 band.
void DuviRezeveSlotGameClass::UpdateButterflies() {
    const uint32_t now = timeGetTime();
    for (Butterfly& butterfly : butterflies) {
        if (!butterfly.active) {
            if (now - butterfly.waitStart <= butterfly.wait) continue;
            butterfly.active = 1;
            // Base height is 100 to 549; the period is 50 to 500 ms per radian; the swing is 6% of
            // the period, so 3 to 30 pixels.
            butterfly.baseY = static_cast<float>(RandomUInt32() % 450 + 100);
            butterfly.period = static_cast<int32_t>(RandomUInt32() % 451 + 50);
            butterfly.amplitude = static_cast<float>(butterfly.period) * 0.06f;
            butterfly.yOffset = 0;
            butterfly.speed = static_cast<int32_t>(RandomUInt32() % 20 + 3);
            butterfly.moveTime = now;
            butterfly.phaseTime = static_cast<float>(now);
            butterfly.direction = static_cast<int32_t>(RandomUInt32() & 1);
            // Direction 1 enters at the left edge and flies right; direction 0 enters at the right
            // edge and flies left.
            butterfly.x = butterfly.direction == 1 ? -60.0f : 860.0f;
            butterfly.wing = 0;
            butterfly.wingTime = now;
            continue;
        }
        if (now - butterfly.wingTime > ChopFrameMs) {
            butterfly.wing ^= 1;
            butterfly.wingTime = now;
        }
        const int32_t x = static_cast<int32_t>(butterfly.x);
        if (x > 860 || x < -60) {
            butterfly.active = 0;
            butterfly.waitStart = now;
            butterfly.wait = ButterflyWait();
            continue;
        }
        // Moved by the elapsed time in floating point: whole tenths of a second would leave it still at
        // normal frame rates.
        const float step =
            static_cast<float>(now - butterfly.moveTime) / 100.0f * static_cast<float>(butterfly.speed);
        // For example, 16 ms at speed 10 moves it 1.6 pixels.
        butterfly.x += butterfly.direction == 1 ? step : -step;
        const float phase =
            (static_cast<float>(now) - butterfly.phaseTime) / static_cast<float>(butterfly.period);
        // A period of 300 gives a full up-and-down cycle of about 1885 ms.
        butterfly.yOffset = static_cast<int32_t>(butterfly.amplitude * std::sin(phase));
        butterfly.moveTime = now;
    }
}

// Runs once a frame; timer expiry overrides any state except BonusDone, even in the middle of a
// chop.
void DuviRezeveSlotGameClass::UpdateTreeChop() {
    const uint32_t now = timeGetTime();
    UpdateButterflies();

    if (!treeClock.IsExpired() && treeClock.IsRunning() && spinState != BonusDone) {
        treeClock.Update();
        if (treeClock.IsExpired()) spinState = TreeTimeUp;
    }

    // Paul blinks now and then while he waits.
    if (!chopping && !blinkRunning && now - blinkTime > blinkWait) {
        // A blink reuses chopProgress as its step counter, so it can only start while Paul is not
        // chopping.
        paulFrame = 0;
        chopProgress = 0;
        blinkRunning = 1;
        blinkWait = 100;
        blinkTime = now;
    }
    if (blinkRunning && now - blinkTime > blinkWait) {
        // Steps run every 100 ms through frames 0, 2, 2, 0; after the fourth step a new 3 to 7 s
        // wait is drawn.
        paulFrame = BlinkFrames[std::clamp(chopProgress, 0, 3)];
        blinkTime = now;
        if (++chopProgress >= 4) {
            chopProgress = 0;
            paulFrame = 0;
            blinkRunning = 0;
            blinkWait = NextWait(RandomUInt32());
        }
    }

    for (Tree& tree : trees) {
        // Only gold trees sparkle: standing ones pick from 6 frames, stumps from 5.
        if (!tree.gold || now - tree.sparkleTime <= ChopFrameMs) continue;
        tree.sparkleFrame = static_cast<int32_t>(tree.felled ? RandomUInt32() % 5 : RandomUInt32() % 6);
        tree.sparkleTime = now;
    }

    // The selected tree is clamped so that the falling and chopping code always indexes a real
    // tree.
    Tree& tree = trees[std::clamp(selectedTree, 0, TreeCount - 1)];
    switch (spinState) {
    case TreeChopping: {
        // A grunt is played on half of the passes through frame 7; frame 11 is where the axe
        // lands, with a gold hit sound on the gold screen.
        if (now - paulFrameTime > static_cast<uint32_t>(framePeriodFactor) * ChopFrameMs) {
            if (paulFrame == 7 && (RandomUInt32() & 1) == 0)
                PlayNumbered(gruntSample, "PBAxeGrunt", RandomUInt32() % 7 + 1, EffectsVolumePercent());
            if (paulFrame == 11) {
                if (treeScreen == GoldTreeScreen)
                    PlayNumbered(chopSample, "PBGoldTreeHit", RandomUInt32() % 5 + 1, EffectsVolumePercent());
                else
                    PlayNumbered(chopSample, "PBAxeChop", RandomUInt32() % 3 + 1, EffectsVolumePercent());
            }
            if (++paulFrame > LastChopFrame) {
                ++strokesMade;
                paulFrame = StrokeRestartFrame;
            }
            paulFrameTime = now;
        }
        // The tree falls on the update after its last stroke.
        if (chopProgress == 5) {
            // Trees 8 to 11 pay 5 to 10 times the total bet, the others 1 to 5 times.
            spinState = TreeFalling;
            PlayNumbered(timberSample, "PBTimber", RandomUInt32() % 7 + 1, EffectsVolumePercent());
            PlayNumbered(treeFallSample, "PBTreeFall", RandomUInt32() % 3 + 1, EffectsVolumePercent());
            paulFrame = 0;
            chopping = 0;
            const int32_t prize = selectedTree >= 2 * TreesPerScreen
                                      ? static_cast<int32_t>(RandomUInt32() % 6 + 5)
                                      : static_cast<int32_t>(RandomUInt32() % 5 + 1);
            bonusAward += prize * totalBet;
            tree.felled = 1;
            tree.falling = 1;
            tree.fallFrame = 0;
            tree.fallTime = now;
        }
        const double progress =
            strokesNeeded > 0 ? static_cast<double>(strokesMade) / strokesNeeded * 5.0 : 5.0;
        // Progress is strokes made out of strokes needed, scaled to 0 to 5; for example, 3 of 8
        // gives 1.875, which becomes 1.
        chopProgress = std::clamp(static_cast<int32_t>(progress), 0, 5);
        break;
    }
    case TreeFalling:
        // Fall frames advance every 83 ms; past frame 15 the tree stops falling and the game picks
        // the next state.
        if (now - tree.fallTime <= CrownFrameMs) break;
        if (++tree.fallFrame > 15) {
            tree.falling = 0;
            if (AreScreenTreesFelled()) {
                // The clock is paused while the forest scrolls, so scrolling costs the player no
                // time.
                treeClock.Pause();
                if (treeScreen == GoldTreeScreen) {
                    spinState = BonusDone;
                } else {
                    spinState = TreeScrolling;
                    scrollTime = now;
                }
            } else {
                spinState = TreeChoose;
            }
        }
        tree.fallTime = now;
        break;
    case TreeScrolling: {
        const int32_t scroll = static_cast<int32_t>(treeScroll);
        if (treeScreen == 1 && scroll >= GoldAmbienceScroll && goldTreesAmbienceSample &&
            !goldTreesAmbienceSample->IsPlaying())
            PlayLoopedIfAudible(goldTreesAmbienceSample, EffectsVolumePercent());
        // On arrival, the scroll snaps to the exact screen edge and the first tree of the new
        // screen becomes the selection.
        if (scroll >= (treeScreen + 1) * ScreenWidth) {
            treeClock.Start();
            ++treeScreen;
            spinState = TreeChoose;
            treeScroll = static_cast<float>(treeScreen * ScreenWidth);
            selectedTree = treeScreen * TreesPerScreen;
        } else if (now - scrollTime >= ScrollTickMs) {
            // In floating point: whole tenths of a second would leave the forest still.
            treeScroll += static_cast<float>(now - scrollTime) / 100.0f * ScrollPixelsPerTenthSecond;
            scrollTime = now;
        }
        break;
    }
    default:
        break;
    }
}

// Hit-tests only standing trees, in screen coordinates (tree x minus scroll), against a tall strip
// that starts 45 pixels right of and 25 below the tree's top; returns the first match or -1.
int32_t DuviRezeveSlotGameClass::TreeAt(int32_t x, int32_t y) const {
    const int32_t scroll = static_cast<int32_t>(treeScroll);
    for (int32_t index = 0; index < TreeCount; ++index) {
        const Point at = treePositions[index];
        if (!trees[index].felled && PointInRect(x, y, at.x - scroll + 45, at.y + 25, 125, 998)) return index;
    }
    return -1;
}

// Returns true when the click was used; in TreeChoose, a click that misses every standing tree
// does nothing.
bool DuviRezeveSlotGameClass::HandleTreeChopClick(int32_t x, int32_t y) {
    switch (spinState) {
    case TreeDirections:
        spinState = TreeChoose;
        return true;
    case TreeChoose: {
        const int32_t index = TreeAt(x, y);
        if (index < 0) return false;
        // Only the first pick starts the clock; later picks find it running, or it has been
        // restarted by the scroll.
        if (!treeClock.IsRunning()) treeClock.Start();
        spinState = TreeChopping;
        selectedTree = index;
        RandomUInt32(); // a draw the stroke count never used
        // Each tree needs 1 to 20 strokes, so a chop lasts anywhere from one stroke to many.
        strokesNeeded = static_cast<int32_t>(RandomUInt32() % 20 + 1);
        framePeriodFactor = 1;
        strokesMade = 0;
        blinkRunning = 0;
        chopping = 1;
        chopProgress = 0;
        paulFrame = 0;
        paulFrameTime = timeGetTime();
        return true;
    }
    case TreeTimeUp:
    case BonusDone:
        // Any click after time runs out or the last gold tree falls ends the bonus round.
        EndBonusGameRound();
        return true;
    default:
        return false;
    }
}

// ----- Drawing -----

void DuviRezeveSlotGameClass::DrawTree(int32_t index, bool withCrown) {
    // Felled trees show a stump, and gold stumps sparkle; a standing tree shows its select picture
    // while hovered in TreeChoose; the crown is drawn on top while the tree falls.
    const Tree& tree = trees[index];
    const int32_t type = std::clamp(tree.type, 0, TreeTypeCount - 1);
    const int32_t x = treePositions[index].x - static_cast<int32_t>(treeScroll);
    const int32_t y = treePositions[index].y;
    ZandorSurface* picture = nullptr;
    if (tree.felled) {
        picture = tree.gold
                      ? goldStumpPictures[type][std::clamp(tree.sparkleFrame, 0, GoldStumpFrames - 1)].get()
                      : stumpPictures[type].get();
    } else {
        const Point mouse = GetMousePosition();
        const bool hover = spinState == TreeChoose && TreeAt(mouse.x, mouse.y) == index;
        if (tree.gold)
            picture =
                hover ? goldTreeSelectPictures[type].get()
                      : goldTreePictures[type][std::clamp(tree.sparkleFrame, 0, GoldTreeFrames - 1)].get();
        else
            picture = hover ? treeSelectPictures[type].get() : treePictures[type].get();
    }
    if (picture) picture->Draw(x, y);
    // The crown has frames 0 to 14, so fall frame 15 draws only the stump.
    if (withCrown && tree.falling && tree.fallFrame >= 0 && tree.fallFrame <= CrownLastFrame) {
        ZandorSurface* crown = tree.gold ? goldCrownPictures[type][tree.fallFrame].get()
                                         : crownPictures[type][tree.fallFrame].get();
        if (crown) crown->Draw(x, y);
    }
}

void DuviRezeveSlotGameClass::DrawButterflies() {
    for (const Butterfly& butterfly : butterflies) {
        if (!butterfly.active) continue;
        ZandorSurface* picture =
            butterflyPictures[butterfly.direction == 1 ? 1 : 0][butterfly.wing & 1].get();
        if (picture)
            picture->Draw(static_cast<int32_t>(butterfly.x),
                          static_cast<int32_t>(butterfly.baseY) + butterfly.yOffset);
    }
}

void DuviRezeveSlotGameClass::DrawTreeChop() {
    const int32_t scroll = static_cast<int32_t>(treeScroll);
    if (forestPicture) {
        // Copies the 800 by 600 window of the forest that starts at the current scroll.
        const Rect view{scroll, 0, scroll + 800, 600};
        forestPicture->DrawPart(0, 0, &view);
    }
    // The tree before a selected odd tree stands in front of Paul, so it is drawn after him.
    int32_t heldBack = -1;
    if (selectedTree == 1 || selectedTree == 3 || selectedTree == 5 || selectedTree == 9 ||
        selectedTree == 11)
        heldBack = selectedTree - 1;
    for (int32_t index = 0; index < TreeCount; ++index)
        if (index != heldBack) DrawTree(index, true);
    const int32_t selected = std::clamp(selectedTree, 0, TreeCount - 1);
    const int32_t sx = treePositions[selected].x - scroll;
    const int32_t ty = treePositions[selected].y;
    // The chip picture shows only after the first stroke, offset by tree type.
    if (chopping && strokesMade > 0 && chopProgress < 6)
        if (ZandorSurface* chop = chopPictures[std::clamp(chopProgress, 0, 5)].get())
            chop->Draw(trees[selected].type == 0 ? sx + 76 : sx + 68, ty + 788);
    // Paul is placed relative to the selected tree, so he moves with the forest and with each
    // pick.
    if (ZandorSurface* paul = paulChoppingPictures[std::clamp(paulFrame, 0, PaulChoppingFrames - 1)].get())
        paul->Draw(sx - 300, ty + 605);
    if (heldBack >= 0) DrawTree(heldBack, false);
    switch (spinState) {
    case TreeDirections:
        if (treeDirectionsPicture) treeDirectionsPicture->Draw(197, 177);
        break;
    case TreeChoose:
        if (chooseATreePicture) chooseATreePicture->Draw(132, 54);
        break;
    case TreeTimeUp:
        if (timesUpPicture) timesUpPicture->Draw(240, 24);
        break;
    case BonusDone:
        // The message sits at forest x 1709, so once the scroll has reached 1600 it is drawn at
        // screen x 109.
        if (treeCongratulationsPicture) treeCongratulationsPicture->Draw(1709 - scroll, 129);
        break;
    default:
        break;
    }
    DrawButterflies();
    char text[kFormatBufferSize];
    // The check is made once, so the award and the clock are both drawn or both skipped.
    const bool textShows = dashboard::Shows(cashierFont);
    if (amountBoxPicture) amountBoxPicture->Draw(635, 0);
    if (cashierFont) cashierFont->SetColor(0, 0, 0);
    if (textShows) {
        std::snprintf(text, sizeof text, "%d", bonusAward);
        cashierFont->DrawTextInBox(652, 13, 780, 50, text, kFontCenter | kFontCenterVertical);
    }
    if (timerBoxPicture) timerBoxPicture->Draw(-1, 0);
    if (textShows) {
        FormatClock(text, treeClock.RemainingMs());
        cashierFont->DrawTextInBox(16, 13, 144, 50, text, kFontCenter | kFontCenterVertical);
    }
}
