// "Ve Ri Razov"'s pictures: the staged loading and unloading, the win animations and the Elf's blink,
// the lights round the reels and the feature boxes with their texts.
#include <cstdio>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/VeRiRazov/VeRiRazov.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace VeRiRazov;
using namespace dashboard;

namespace {

constexpr uint32_t LogoFrameMs = 12000;
// The two lights pictures swap every 750 ms.
constexpr uint32_t LightsMs = 750;
constexpr uint32_t ElfBlinkStepMs = 67;
// Frames below zero show frame 0, so the blink holds still for the last ten falling steps.
constexpr int32_t ElfBlinkTop = 20;
constexpr int32_t ElfBlinkBottom = -10;

std::string Numbered(const char* pattern, int number) {
    // Names longer than 159 characters are cut short by snprintf.
    char name[160];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

std::string PaidText(const char* caption, int32_t amount) {
    char text[kFormatBufferSize];
    return std::string(caption) + FormatWithCommas(text, amount);
}

} // namespace

namespace {
using Machine = VeRiRazovSlotGameClass;
constexpr const char* ReindeerInstructionFiles[] = {"ReindeerWordingBox.psd", "Pick4Deer.psd",
                                                    "Pick5Deer.psd"};
constexpr const char* GiftInstructionFiles[] = {"GiftWording.psd", "Pick4Gifts.psd", "Pick5Gifts.psd"};
// CreateFeaturePicturesStep, at 40, makes the lights, multiplier, chorus, elf and snow button
// pictures that the later steps load into through ->, so it has to come before them.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::ForgetWinBoxes()},
    {5, Plan::AllocateLogo(1)},
    {5, Plan::AllocateAnimations(AnimationFiles)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlateBDK.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("LineBetOverlayL.psd", "LineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    // The lit lines and the payline pictures come from the long art; the win display keeps the engine's
    // own.
    {25, Plan::Paylines(true)},
    {30, Plan::Animations(AnimationsFolder, AnimationFiles, 0, AnimationCount / 2)},
    {35, Plan::Animations(AnimationsFolder, AnimationFiles, AnimationCount / 2, AnimationCount / 2)},
    {40, &Machine::CreateFeaturePicturesStep},
    {42, Plan::Folder(ChorusFolder)},
    {42, &Machine::LoadChorusFramesStep},
    {43, Plan::Folder(ChorusFolder)},
    {43, &Machine::elfCardPicture, "ElfCard.psd", true},
    {43, &Machine::LoadMultiplierCardsStep},
    {43, Plan::Folder(LowerGfxFolder)},
    {43, &Machine::LoadLightsAndSnowButtonStep},
    {45, Plan::Folder(AnimationsFolder)},
    {45, &Machine::LoadElfFramesStep},
    {45, Plan::Logo(LogoPattern, 1, false, LogoFrameMs)},
    // The pick bonuses.
    {50, &Machine::MakeBonusPicturesStep},
    {55, Plan::Folder(ReindeerBonusFolder)},
    LoadRow<Machine>::Each<&Machine::reindeerInstructionPictures>(55, ReindeerInstructionFiles, true),
    {55, &Machine::reindeerSelectPicture, "ReindeerSelect.psd", false},
    {55, &Machine::LoadReindeerFramesStep},
    {60, Plan::Folder(ReindeerBonusFolder)},
    {60, &Machine::LoadGlimmerFramesStep},
    {65, Plan::Folder(ReindeerBonusFolder)},
    LoadRow<Machine>::Each<&Machine::reindeerNamePictures>(65, ReindeerNameFiles, true),
    {70, Plan::Folder(GiftBonusFolder)},
    {70, &Machine::LoadGiftBoxesStep},
    {75, Plan::Folder(GiftBonusFolder)},
    LoadRow<Machine>::Each<&Machine::giftContentPictures>(75, GiftContentFiles, false),
    LoadRow<Machine>::Each<&Machine::giftInstructionPictures>(75, GiftInstructionFiles, true),
    {80, Plan::Folder(HouseBonusFolder)},
    {80, &Machine::naughtyBlinkPicture, "NaughtyBlink.psd", true},
    {80, &Machine::niceBlinkPicture, "NiceBlink.psd", true},
    {80, &Machine::LoadCheckFramesStep},
    {85, Plan::Folder(HouseBonusFolder)},
    {85, &Machine::LoadHousesStep},
    {85, &Machine::chooseOnePicture, "ChooseOne.psd", true},
    {85, &Machine::houseInstructionPicture, "HouseWordingBox.psd", true},
    {90, Plan::Folder(SnowTransitionFolder)},
    {90, &Machine::LoadSnowReelFramesStep},
    {95, Plan::Folder(NumbersFolder)},
    {95, &Machine::LoadDigitsStep},
    {95, &Machine::twoXPlusOnePickPicture, "TwoXPlusOnePick.psd", true},
    {95, &Machine::onePickPicture, "1Pick.psd", true},
    {95, &Machine::twoXSmallPicture, "2XSmall.psd", true},
};
} // namespace

void VeRiRazovSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

// MakeIfEmpty makes only missing pictures, so pictures already there are kept.
void VeRiRazovSlotGameClass::CreateFeaturePicturesStep(int32_t) {
    for (Owned<ZandorSurface>& picture : lightsPictures)
        MakeIfEmpty(picture);
    for (Owned<ZandorSurface>& picture : multiplierPictures)
        MakeIfEmpty(picture);
    for (Owned<ZandorSurface>& picture : chorusFrames)
        MakeIfEmpty(picture);
    for (Owned<ZandorSurface>& picture : elfFrames)
        MakeIfEmpty(picture);
    for (auto& pair : snowButtonPictures)
        for (Owned<ZandorSurface>& picture : pair)
            MakeIfEmpty(picture);
}

void VeRiRazovSlotGameClass::LoadChorusFramesStep(int32_t) {
    for (int32_t frame = 0; frame < ChorusFrameCount; ++frame)
        chorusFrames[frame]->LoadFromFolder(Numbered(ChorusFramePattern, frame), true);
}

void VeRiRazovSlotGameClass::LoadMultiplierCardsStep(int32_t) {
    // Pictures 0..2 are the cards for multipliers 2..4, as DrawChorusLine picks them.
    for (int32_t i = 0; i < 3; ++i)
        multiplierPictures[i]->LoadFromFolder(MultiplierFiles[i], true);
}

void VeRiRazovSlotGameClass::LoadLightsAndSnowButtonStep(int32_t) {
    lightsPictures[0]->LoadFromFolder("Lights.1.psd", true);
    lightsPictures[1]->LoadFromFolder("Lights.2.psd", true);
    for (int32_t on = 0; on < 2; ++on)
        for (int32_t over = 0; over < 2; ++over)
            snowButtonPictures[on][over]->LoadFromFolder(SnowButtonFiles[on][over], true);
}

void VeRiRazovSlotGameClass::LoadElfFramesStep(int32_t) {
    for (int32_t frame = 0; frame < ElfFrameCount; ++frame)
        elfFrames[frame]->LoadFromFolder(Numbered(ElfFramePattern, frame), false);
}

void VeRiRazovSlotGameClass::UnloadGraphics() {
    // After the planned and bonus pictures, the feature pictures made in CreateFeaturePicturesStep
    // are released, so the next load makes them again.
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
    for (Owned<ZandorSurface>& picture : lightsPictures)
        picture.reset();
    for (Owned<ZandorSurface>& picture : multiplierPictures)
        picture.reset();
    for (Owned<ZandorSurface>& picture : chorusFrames)
        picture.reset();
    for (Owned<ZandorSurface>& picture : elfFrames)
        picture.reset();
    for (auto& pair : snowButtonPictures)
        for (Owned<ZandorSurface>& picture : pair)
            picture.reset();
    StopSnow();
}

// ----- Win animations -----

FrameAnimation* VeRiRazovSlotGameClass::AnimationOf(int32_t symbol) {
    return AnimationShowing(AnimationFiles, symbolAnimations, symbol);
}

void VeRiRazovSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(symbolAnimations);
    // The blink restarts at frame 0, rising, along with the symbol animations.
    elfBlinkRising = 1;
    elfBlinkFrame = 0;
    elfBlinkTime = timeGetTime();
}

// The blink rises to 20, falls past 0 to -10 (holding the first frame) and starts again.
void VeRiRazovSlotGameClass::StepElfBlink(uint32_t now) {
    // One step per more than 67 ms. A cycle is 20 steps up and 31 down to below -10, about 51 * 68
    // = 3468 ms.
    if (now - elfBlinkTime <= ElfBlinkStepMs) return;
    if (elfBlinkRising) {
        if (++elfBlinkFrame > ElfBlinkTop) {
            elfBlinkFrame = ElfBlinkTop;
            elfBlinkRising = 0;
        }
    } else if (--elfBlinkFrame < ElfBlinkBottom) {
        elfBlinkFrame = 0;
        elfBlinkRising = 1;
    }
    elfBlinkTime = now;
}

void VeRiRazovSlotGameClass::DrawWinningSymbols() {
    for (FrameAnimation& animation : symbolAnimations)
        animation.Update();
    // The Elf blinks only while its bonus's win is on show.
    if (lineWins[inGameBonusLineIndex] > 0) StepElfBlink(timeGetTime());
    DrawWinCellAnimations([this](int32_t symbol) { return AnimationOf(symbol); });
    // Negative blink frames show frame 0.
    ZandorSurface* elf = elfFrames[elfBlinkFrame < 0 ? 0 : elfBlinkFrame].get();
    if (!elf) return;
    // Only reel 0 is checked. cellPositions[row] is that reel's cell, so the blink is drawn over
    // each winning Elf there.
    for (int32_t row = 0; row < RowCount; ++row)
        if (winCells[0][row] && reelWindow[0][row] == Elf)
            elf->Draw(cellPositions[row].x, cellPositions[row].y);
}

void VeRiRazovSlotGameClass::DrawBonusTrigger() {
    DrawBonusSymbolAnimation(symbolAnimations[HouseAnimation], House);
}

void VeRiRazovSlotGameClass::DrawLights() {
    const uint32_t now = timeGetTime();
    // The lights swap only when something draws them, as each Elf bonus phase does.
    if (now - lightsTime > LightsMs) {
        lightsFrame = 1 - lightsFrame;
        lightsTime = now;
    }
    if (ZandorSurface* lights = lightsPictures[lightsFrame].get())
        lights->Draw(lightsPositions[lightsFrame].x, lightsPositions[lightsFrame].y);
}

// ----- Feature wins -----

void VeRiRazovSlotGameClass::DrawFeatureBoxes(int32_t firstSymbol) {
    // Win boxes go on every symbol from firstSymbol up to Reindeer, so this relies on the order of
    // the symbol values.
    RenewBonusWinBoxes();
    for (int32_t symbol = firstSymbol; symbol <= Reindeer; ++symbol)
        DrawWinBoxesOnSymbol(symbol);
    if (spinState == SpinState::FeaturePending)
        DrawInBox(infoFontA, messageBox, "BONUS GAME ACTIVATED", CentreBoth);
}

void VeRiRazovSlotGameClass::DrawInGameBonusWin() {
    DrawFeatureBoxes(Elf);
    if (spinState != SpinState::ShowWins) return;
    const std::string text = PaidText("ELF BONUS PAID: ", lineWins[inGameBonusLineIndex]);
    DrawInBox(infoFontA, messageBox, text.c_str(), CentreVertically);
    // The total paid is left out while free spins run.
    if (!freeSpinsRunning) DrawTotalPaid();
}

void VeRiRazovSlotGameClass::DrawBonusGameWin() {
    DrawFeatureBoxes(House);
    if (spinState != SpinState::ShowWins) return;
    constexpr const char* Captions[3] = {"REINDEER BONUS PAID: ", "GIFT BONUS PAID: ", "HOUSE BONUS PAID: "};
    // A bonusKind outside the three bonuses gets an empty caption, so only the amount shows.
    const char* caption = bonusKind >= ReindeerBonus && bonusKind <= HouseBonus ? Captions[bonusKind] : "";
    const std::string text = PaidText(caption, lineWins[bonusLineIndex]);
    DrawInBox(infoFontA, messageBox, text.c_str(), CentreVertically);
    if (!freeSpinsRunning) DrawTotalPaid();
}
