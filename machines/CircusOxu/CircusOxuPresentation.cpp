// The pictures of "Circus OXU" and its own drawing of the reel screen: the staged loading, the still and
// animated symbols, the act triggers and the pseudo-line texts, the chasing frame lights, the two-part
// logo and the frame drawn while an act runs.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "engine/NumberedPictures.h"
#include "machines/CircusOxu/CircusOxu.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace CircusOxu;
using namespace dashboard;

namespace {

// Loads and draws the reel screen's own pictures. LoadGraphics runs a table of load rows by
// progress value, in which folder rows set the folder for the rows after them, and UnloadGraphics
// frees both what the table made and what the act steps made. The reel drawing keeps clowns still,
// animates winning symbols, and draws pseudo-line win boxes and captions. The frame lights chase
// while the reels spin and alternate otherwise. The logo switches between a looping animation and
// a run of panels, sharing its hold fields between the two. DrawBonusGame and DrawOverlay layer
// the screen while an act runs, choosing by activeFeature and by spinState ranges.
constexpr uint32_t LogoHoldMs = 250;
// Compared with logoRepeats, which counts drawn frames on the last logo picture, not full loops.
constexpr int32_t LogoRepeatsBeforePanels = 10;
// A win box sits this far up and left of its cell.
constexpr int32_t WinBoxShiftX = 3;
constexpr int32_t WinBoxShiftY = 11;

// Loads one picture of the current graphics folder, making its surface first.
void LoadPicture(Owned<ZandorSurface>& picture, const char* name, bool hasAlpha) {
    // Makes the surface on first use, so loading again reuses the same object.
    MakeIfEmpty(picture)->LoadFromFolder(name, hasAlpha);
}

// Loads numbered pictures of the current graphics folder: pattern filled with first + i.
template <std::size_t N>
void LoadNumbered(Owned<ZandorSurface> (&pictures)[N], const char* pattern, int first, bool hasAlpha) {
    LoadNumberedPictures(pictures, pattern, first, hasAlpha);
}

// Patterns with the picture set first and the frame second.
template <std::size_t Sets, std::size_t Frames>
void LoadSets(Owned<ZandorSurface> (&pictures)[Sets][Frames], const char* pattern) {
    // The set is numbered from 1 and the frame from 0: set 0, frame 3 of "Elephant%d.%02d.psd"
    // gives Elephant1.03.psd.
    char name[128];
    for (std::size_t set = 0; set < Sets; ++set)
        for (std::size_t frame = 0; frame < Frames; ++frame) {
            std::snprintf(name, sizeof name, pattern, static_cast<int>(set) + 1, static_cast<int>(frame));
            LoadPicture(pictures[set][frame], name, true);
        }
}

// Recurses through nested arrays. Elements with reset() are released, and anything else is treated
// as an inner array.
template <typename T> void ResetAll(T& pictures) {
    for (auto& picture : pictures) {
        if constexpr (requires { picture.reset(); })
            picture.reset();
        else
            ResetAll(picture);
    }
}

std::string WithCommas(int64_t value) {
    char text[kFormatBufferSize];
    return FormatWithCommas(text, value);
}

} // namespace

bool CircusOxuSlotGameClass::CanAnimateCircusSymbol(int32_t symbol) {
    return symbol != Clown;
}

// Linear search for the first animation of the symbol; null when the symbol has none, and callers
// then draw nothing.
FrameAnimation* CircusOxuSlotGameClass::AnimationOf(int32_t symbol) {
    for (int i = 0; i < AnimationCount; ++i)
        if (SymbolAnimations[i].symbol == symbol) return &symbolAnimations[i];
    return nullptr;
}

// ----- Loading -----

namespace {
using Machine = CircusOxuSlotGameClass;
// Rows run in order. The first number is the progress value handed to a step. Member rows load one
// picture of the current folder, with the last flag as its alpha.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, &Machine::AllocateCircusAnimationsStep},
    {5, Plan::AllocateLogo(LogoFrames)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlate\\ReelPlateBDK.psd")},
    {10, &Machine::reelPlateOverlay, "ReelPlate\\ReelPlateOverlay.psd", true},
    {10, &Machine::lightPicture, "ReelPlate\\LightBlink.psd", true},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("ReelPlate\\LineBetOverlayLeft.psd", "ReelPlate\\LineBetOverlayRight.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, &Machine::CircusSymbolsStep},
    {25, Plan::Paylines()},
    {30, &Machine::CircusAnimationsStep},
    {35, &Machine::CircusAnimationsStep},
    {40, &Machine::CircusAnimationsStep},
    {45, &Machine::CircusAnimationsStep},
    {50, Plan::Logo(LogoAnimationPattern, 0, false, LogoFrameMs)},
    {50, &Machine::LogoPanelsStep},
    {55, &Machine::LoadRewardFontsStep},
    {55, Plan::Folder(BobboFolder)},
    {55, &Machine::blackPicture, "Black.psd", false},
    {55, &Machine::bobboSpotlight, "Spotlight.psd", true},
    {55, &Machine::LoadBobboStep},
    {55, &Machine::bobboWildPicture, "BobboWild.psd", true},
    {55, &Machine::tightropePicture, "Tightrope.psd", false},
    {60, Plan::Folder(ElephantFolder)},
    {60, &Machine::LoadIdleElephantsStep},
    {65, &Machine::LoadWalkingElephantsStep},
    {70, &Machine::clickToContinuePicture, "ClickToContinue.psd", true},
    {70, &Machine::congratsBox, "CongratsBox.psd", true},
    {70, &Machine::elephantBox, "ElephantBox.psd", true},
    {70, &Machine::pickElephantBlink, "PickElephantBlink.psd", true},
    {70, &Machine::plusOnePick, "PlusOnePick.psd", true},
    {70, &Machine::plusOnePickGrey, "PlusOnePickGrey.psd", true},
    {70, &Machine::elephantSpotlight, "Spotlight.psd", true},
    {75, Plan::Folder(CannonFolder)},
    {75, &Machine::LoadCannonsStep},
    {80, &Machine::LoadFusesStep},
    {85, &Machine::LoadCannonballStep},
    {90, &Machine::LoadFlightStep},
    {90, &Machine::selectAReelPicture, "SelectAReel.psd", true},
    {95, Plan::Folder(IvanFolder)},
    {95, &Machine::LoadIvanStep},
};
} // namespace

// No win boxes from before; the logo panels and the symbols' animations get their empty frames.
void CircusOxuSlotGameClass::AllocateCircusAnimationsStep(int32_t) {
    for (Owned<ZandorSurface>& frame : winBoxFrames)
        frame.reset();
    logoPanels.AllocateFrames(LogoPanelCount);
    for (int i = 0; i < AnimationCount; ++i)
        symbolAnimations[i].AllocateFrames(SymbolAnimations[i].frames);
}

// Each symbol's still with its own alpha.
void CircusOxuSlotGameClass::CircusSymbolsStep(int32_t) {
    // Relies on the SlotPictures row at 5 having made each surface, since the pointer is used
    // unchecked.
    for (int32_t symbol = 0; symbol < SymbolCount; ++symbol)
        symbolPictures[symbol]->LoadFromFolder(SymbolStills[symbol].file, SymbolStills[symbol].alpha);
}

// The animations of steps 30 to 45: each step's first index and count.
void CircusOxuSlotGameClass::CircusAnimationsStep(int32_t progress) {
    // Progress 30, 35, 40 and 45 pick entries 0 to 3; for example, 40 gives (40 - 30) / 5 = 2.
    const auto& [first, count] = AnimationLoadSteps[(progress - 30) / 5];
    for (int i = first; i < first + count; ++i) {
        const std::string pattern = std::string(AnimationsFolder) + SymbolAnimations[i].pattern;
        symbolAnimations[i].LoadFrames(pattern.c_str(), 0, SymbolAnimations[i].alpha, AnimationFrameMs, 0,
                                       nullptr, false);
    }
}

void CircusOxuSlotGameClass::LogoPanelsStep(int32_t) {
    // Panel pictures are numbered from 2.
    logoPanels.LoadFrames(LogoPanelPattern, 2, false, LogoPanelMs, 0, nullptr, false);
}

// The base game's plan up to 55, the acts' after.
void CircusOxuSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void CircusOxuSlotGameClass::LoadRewardFontsStep(int32_t) {
    const std::string folder = ElephantFolder;
    // Made once and reused. The small font writes the box texts, the big font the chosen award and
    // the grey font the other awards.
    MakeIfEmpty(rewardFonts[0])->Init(29, 47, folder + "SmallElephantFont.psd", 10, SmallFontWidths, 10, '0');
    MakeIfEmpty(rewardFonts[1])->Init(43, 60, folder + "BigElephantFont.psd", 10, BigFontWidths, 10, '0');
    MakeIfEmpty(rewardFonts[2])->Init(43, 60, folder + "BigElephantFontGREY.psd", 10, BigFontWidths, 10, '0');
}

void CircusOxuSlotGameClass::LoadBobboStep(int32_t) {
    LoadNumbered(bobboFrames, "Bobbo\\Bobbo.%02d.psd", 0, true);
}

void CircusOxuSlotGameClass::LoadIdleElephantsStep(int32_t) {
    LoadSets(idleElephants, "IdleElephants\\Elephant%d.%02d.psd");
}

void CircusOxuSlotGameClass::LoadWalkingElephantsStep(int32_t) {
    LoadSets(walkingElephants, "WalkingElephants\\Elephant%d.%02d.psd");
}

void CircusOxuSlotGameClass::LoadCannonsStep(int32_t) {
    LoadNumbered(muzzleFlashFrames, "CanonFire\\CanonFire.%02d.psd", 0, true);
    for (int direction = 0; direction < CannonDirections; ++direction)
        LoadNumbered(cannonPictures[direction], CannonPatterns[direction], 0, true);
}

void CircusOxuSlotGameClass::LoadFusesStep(int32_t) {
    LoadNumbered(fuseIdleFrames, "FuseIdle\\FuseIdle.%02d.psd", 0, true);
    LoadNumbered(fuseLitFrames, "FuseLit\\FuseLit.%02d.psd", 0, true);
}

void CircusOxuSlotGameClass::LoadCannonballStep(int32_t) {
    LoadNumbered(humanCannonballFrames, "HumanCannonball\\HumanCannonball.%02d.psd", 0, true);
    LoadNumbered(reelSelectFrames, "ReelSelect\\ReelSelect.%02d.psd", 0, true);
}

void CircusOxuSlotGameClass::LoadFlightStep(int32_t) {
    LoadNumbered(flyingPictures, "BlurReel%d.psd", 1, true);
    LoadNumbered(smashPictures, "ReelSmash%d.psd", 1, true);
}

void CircusOxuSlotGameClass::LoadIvanStep(int32_t) {
    LoadNumbered(ivanFrames, "Ivan.%02d.psd", 0, true);
}

// What the acts' own steps made; the plan's rows free the rest.
void CircusOxuSlotGameClass::FreeCircusFeatureGraphics() {
    ResetAll(rewardFonts);
    ResetAll(bobboFrames);
    ResetAll(idleElephants);
    ResetAll(walkingElephants);
    ResetAll(muzzleFlashFrames);
    ResetAll(cannonPictures);
    ResetAll(fuseIdleFrames);
    ResetAll(fuseLitFrames);
    ResetAll(humanCannonballFrames);
    ResetAll(reelSelectFrames);
    ResetAll(flyingPictures);
    ResetAll(smashPictures);
    ResetAll(ivanFrames);
}

// Planned pictures first, then the act pictures, then the logo panels, which
// AllocateCircusAnimationsStep allocated outside the table.
void CircusOxuSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    FreeCircusFeatureGraphics();
    logoPanels.Free();
}

// ----- The reels at rest and the wins on them -----

void CircusOxuSlotGameClass::DrawReel(int32_t reel) {
    AnimatedCellsRule rule;
    // The member pointer is cast to the base class type so the engine's rule can call it.
    rule.mayAnimate = static_cast<bool (FiveReelSlotGameClass::*)(int32_t)>(
        &CircusOxuSlotGameClass::CanAnimateCircusSymbol);
    DrawReelWithoutAnimatedWinCells(reel, rule);
}

void CircusOxuSlotGameClass::DrawBobboWildCells() {
    if (!bobboWildPicture) return;
    // The last reel is skipped, so Bobbo wilds show only on the reels before it.
    for (int32_t reel = 0; reel < ReelCount - 1; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (bobboWildCells[reel][row]) {
                const Point cell = cellPositions[reel * RowCount + row];
                bobboWildPicture->Draw(cell.x, cell.y);
            }
}

void CircusOxuSlotGameClass::DrawWinningSymbols() {
    // Each animation is advanced once per draw before any cell uses it, so cells with the same
    // symbol stay in step.
    for (int i = 0; i < AnimationCount; ++i) {
        const SymbolAnimationFile& file = SymbolAnimations[i];
        if (file.playback == Playback::PingPong)
            symbolAnimations[i].UpdatePingPong(file.holdEndMs, file.holdStartMs);
        else
            symbolAnimations[i].UpdateHoldLast(file.holdEndMs);
    }
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            // Strongman scatters are left out here; the other winning cells animate.
            if (!winCells[reel][row] || symbol == StrongmanScatter) continue;
            if (FrameAnimation* animation = AnimationOf(symbol)) {
                const Point cell = cellPositions[reel * RowCount + row];
                animation->DrawCurrentFrame(cell.x, cell.y);
            }
        }
    DrawBobboWildCells();
}

// The act symbol's animation on the marked cells of the act's trigger reels.
void CircusOxuSlotGameClass::DrawActTriggerCells(int32_t act) {
    // Only acts from Bobbo to Elephant have trigger entries; negative reel entries are skipped.
    if (act < Bobbo || act > Elephant) return;
    const ActTrigger& trigger = ActTriggers[act];
    FrameAnimation* animation = AnimationOf(trigger.symbol);
    if (!animation) return;
    animation->UpdateHoldLast(0);
    for (int32_t reel : trigger.reels) {
        if (reel < 0) continue;
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == trigger.symbol) {
                const Point cell = cellPositions[reel * RowCount + row];
                animation->DrawCurrentFrame(cell.x, cell.y);
            }
    }
}

void CircusOxuSlotGameClass::DrawInGameBonusTrigger() {
    DrawActTriggerCells(activeFeature);
    DrawBobboWildCells();
}

void CircusOxuSlotGameClass::LoadTintedWinBoxPictures(const char* pattern, RgbColour colour) {
    LoadWinBoxPictures(pattern);
    Tint(infoFontA, colour);
    shownLineChanged = 0;
}

// Boxes round the cells showing `symbol`: only the marked cells of the running act's trigger reels when
// triggerOnly, else every marked cell of the window.
void CircusOxuSlotGameClass::DrawPseudoLineBoxes(int32_t symbol, bool triggerOnly, bool winCellsOnly) {
    // The engine asks for the box pictures anew whenever the shown win changes.
    if (shownLineChanged) LoadTintedWinBoxPictures("BonusBoxAnim\\BonusBox%d.psd", RgbColour{255, 255, 255});
    // Only box steps 0 to 4 have pictures; any other step draws no boxes.
    if (winAnimStep < 0 || winAnimStep > 4 || !winBoxFrames[winAnimStep]) return;
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        // The reel filter applies only while a valid act runs; otherwise every reel is searched.
        if (triggerOnly && activeFeature >= Bobbo && activeFeature <= Elephant) {
            const auto& reels = ActTriggers[activeFeature].reels;
            if (std::find(std::begin(reels), std::end(reels), reel) == std::end(reels)) continue;
        }
        for (int32_t row = 0; row < RowCount; ++row)
            if ((winCells[reel][row] || !winCellsOnly) && reelWindow[reel][row] == symbol) {
                const Point cell = cellPositions[reel * RowCount + row];
                winBoxFrames[winAnimStep]->Draw(cell.x - WinBoxShiftX, cell.y - WinBoxShiftY);
            }
    }
}

void CircusOxuSlotGameClass::DrawInGameBonusWin() {
    // Before ShowWins, only the act's trigger boxes show, plus the "activated" text while the act
    // is pending.
    if (spinState != SpinState::ShowWins) {
        if (activeFeature >= Bobbo && activeFeature <= Elephant)
            DrawPseudoLineBoxes(ActTriggers[activeFeature].symbol, true, true);
        if (spinState == SpinState::FeaturePending && activeFeature >= Bobbo && activeFeature <= Elephant)
            DrawInBox(infoFontA, messageBox, ActivatedTexts[activeFeature], CentreBoth);
        return;
    }
    DrawPseudoLineBoxes(inGameBonusSymbol, false, true);
    const std::string text = "IN GAME BONUS PAID: " + WithCommas(lineWins[inGameBonusLineIndex]);
    DrawInBox(infoFontA, messageBox, text.c_str(), CentreVertically);
    if (lastWin > 0) DrawTotalPaid();
}

void CircusOxuSlotGameClass::DrawBonusGameWin() {
    if (spinState != SpinState::ShowWins) return;
    // Every Ivan on view, also one a later act's spin has left unmarked.
    DrawPseudoLineBoxes(StrongmanBonus, false, false);
    const std::string text = "IVAN SCATTER PAID: " + WithCommas(lineWins[bonusLineIndex]);
    DrawInBox(infoFontA, messageBox, text.c_str(), CentreVertically);
    if (lastWin >= 1) DrawTotalPaid();
}

// ----- The frame, its lights and the logo -----

void CircusOxuSlotGameClass::DrawFrameLights() {
    const uint32_t now = timeGetTime();
    auto lamp = [this](int column, int row) {
        const Point at = lightPoints[column * LightRows + row];
        lightPicture->Draw(at.x, at.y);
    };
    if (spinState == SpinState::ReelsSpinning) {
        // The chase steps down one row every LightChaseMs and wraps to row 0.
        if (now - lightStepTime > LightChaseMs) {
            lightStep = lightStep >= LightRows - 1 ? 0 : lightStep + 1;
            lightStepTime = now;
        }
        if (!lightPicture) return;
        // The columns over the stopped reels go dark, left to right.
        const int32_t stopped = reelMotion.nextReelToStop;
        for (int column = 0; column < LightColumns; ++column) {
            // Only the first four columns go dark. With nextReelToStop at 2, columns 0 and 1 are
            // off.
            if (column < 4 && stopped > column) continue;
            lamp(column, std::clamp(lightStep, 0, LightRows - 1));
        }
        return;
    }
    // The chase may have left a step above 1, so it restarts at 0 before alternating.
    if (lightStep > 1) {
        lightStep = 0;
        lightStepTime = now;
    }
    if (now - lightStepTime > LightAlternateMs) {
        lightStep = lightStep == 0 ? 1 : 0;
        lightStepTime = now;
    }
    if (!lightPicture) return;
    // Step 0 lights rows 0, 2, 4 and so on; step 1 lights the odd rows.
    for (int column = 0; column < LightColumns; ++column)
        for (int row = lightStep; row < LightRows; row += 2)
            lamp(column, row);
}

void CircusOxuSlotGameClass::DrawReelFrame() {
    if (reelPlateOverlay) reelPlateOverlay->Draw(ReelPlateOverlayPoint.x, ReelPlateOverlayPoint.y);
    DrawFrameLights();
}

void CircusOxuSlotGameClass::DrawLogo() {
    const uint32_t now = timeGetTime();
    const Point at = dashboardLayout.logoPosition;
    // The animation runs until logoRepeats passes LogoRepeatsBeforePanels, holds LogoHoldMs, then
    // hands over to the panels from their first frame.
    if (logoAnimated) {
        if (!logoHolding) {
            logoAnimation.Update();
            // Counted per drawn frame on the last picture, as the animation was always timed.
            if (logoAnimation.GetPosition() == LogoFrames - 1) ++logoRepeats;
            if (logoRepeats > LogoRepeatsBeforePanels) {
                logoHolding = 1;
                logoHoldStart = now;
            }
        } else if (now - logoHoldStart > LogoHoldMs) {
            logoAnimated = 0;
            logoHolding = 0;
            logoPanels.Restart();
        }
        logoAnimation.DrawCurrentFrame(at.x, at.y);
        return;
    }
    // The panels advance to the last one, hold LogoPanelMs, then restart the animation with its
    // repeat count cleared.
    if (!logoHolding) {
        logoPanels.Update();
        if (logoPanels.GetPosition() == LogoPanelCount - 1) {
            logoHolding = 1;
            logoHoldStart = now;
        }
    } else if (now - logoHoldStart > LogoPanelMs) {
        logoRepeats = 0;
        logoAnimated = 1;
        logoHolding = 0;
        logoAnimation.Restart();
    }
    logoPanels.DrawCurrentFrame(at.x, at.y);
}

void CircusOxuSlotGameClass::OnLogoClicked() {
    // Clicks work only on the panels and not during a hold; reaching the last panel starts the
    // hold, as the timed path does.
    if (logoAnimated || logoHolding) return;
    logoPanels.Step();
    if (logoPanels.GetPosition() == LogoPanelCount - 1) {
        logoHolding = 1;
        logoHoldStart = timeGetTime();
    }
}

// ----- The screen while an act runs -----

void CircusOxuSlotGameClass::DrawBonusGame() {
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawMeters();
    DrawLogo();
    const bool cannonSpin = activeFeature == CannonAct && spinState == CannonReelSpin;
    const bool ivanSpin = activeFeature == Ivan && spinState == IvanReelSpin;
    // At most one reel is drawn spinning: the cannon's or Ivan's, depending on the act.
    const int32_t spunReel = cannonSpin ? cannonReel : ivanSpin ? ivanReel : -1;
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        if (reel == spunReel)
            DrawSingleReelSpin(reel);
        else
            DrawReel(reel);
    }
    // Relies on the Ivan states running from IvanDrop to IvanFadeOut in enum order.
    const bool ivanRuns = activeFeature == Ivan && spinState >= IvanDrop && spinState <= IvanFadeOut;
    if (activeFeature == CannonAct && smashShown) DrawCannonSmash();
    // The scatter marks lie under the frame, while Ivan himself is drawn over the frame and the
    // line bet overlays.
    if (ivanRuns) DrawIvanScatterMarks();
    DrawReelFrame();
    DrawLineBetOverlays();
    if (ivanRuns) DrawIvanOverlay();
    DrawNamePlate();
    if (!soundOn) DrawPartUnder(pressedPicture, soundButtonArea);
}

void CircusOxuSlotGameClass::DrawOverlay() {
    // At most one act overlay is drawn, each chosen by its own contiguous range of states.
    if (activeFeature == Bobbo && spinState >= BobboFadeIn && spinState <= BobboFadeOut)
        DrawBobboOverlay();
    else if (activeFeature == Elephant && spinState >= ElephantFadeIn && spinState <= ElephantFadeOut)
        DrawElephantScreen();
    else if (activeFeature == CannonAct && spinState >= CannonIn && spinState <= CannonReelSpin)
        DrawCannonOverlay();
}
