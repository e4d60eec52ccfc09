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
constexpr uint32_t LightsMs = 750;
constexpr uint32_t ElfBlinkStepMs = 67;
constexpr int32_t ElfBlinkTop = 20;
constexpr int32_t ElfBlinkBottom = -10;

std::string Numbered(const char* pattern, int number) {
    char name[160];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

std::string PaidText(const char* caption, int32_t amount) {
    char text[kFormatBufferSize];
    return std::string(caption) + FormatWithCommas(text, amount);
}

} // namespace

void VeRiRazovSlotGameClass::LoadGraphics() {
    switch (loadProgress) {
    case 0:
        LoadStandardSlotGraphics();
        loadProgress = 5;
        break;
    case 5:
        CreateMachineSlotPictures(SymbolCount);
        for (Owned<ZandorSurface>& frame : winBoxFrames)
            frame.reset();
        logoAnimation.AllocateFrames(1);
        for (int32_t i = 0; i < AnimationCount; ++i)
            symbolAnimations[i].AllocateFrames(AnimationFiles[i].frames);
        loadProgress = 10;
        break;
    case 10:
        SetGraphicsFolder(GfxFolder);
        reelPlatePicture->LoadFromFolder("ReelPlateBDK.psd", false);
        for (int32_t page = 0; page < payTablePageCount; ++page)
            payTablePages[page]->LoadFromFolder(Numbered("Payglass\\Payglass%d.psd", page + 1), false);
        lineBetOverlayLeft->LoadFromFolder("LineBetOverlayL.psd", true);
        lineBetOverlayRight->LoadFromFolder("LineBetOverlayR.psd", true);
        loadProgress = 20;
        break;
    case 20:
        SetGraphicsFolder(SymbolsFolder);
        for (int32_t symbol = 0; symbol < SymbolCount; ++symbol)
            symbolPictures[symbol]->LoadFromFolder(SymbolFiles[symbol], false);
        loadProgress = 25;
        break;
    case 25:
        // The lit lines and the payline pictures come from the long art; the win display keeps the
        // engine's own.
        LoadPaylineAndCursorPictures(true);
        loadProgress = 30;
        break;
    case 30:
    case 35: {
        const int32_t first = loadProgress == 30 ? 0 : AnimationCount / 2;
        for (int32_t i = first; i < first + AnimationCount / 2; ++i) {
            const AnimationFile& file = AnimationFiles[i];
            const std::string pattern = std::string(AnimationsFolder) + file.pattern;
            symbolAnimations[i].LoadFrames(pattern.c_str(), 0, false, file.frameMs, file.sequenceLength,
                                           file.sequence, false);
        }
        loadProgress += 5;
        break;
    }
    case 40:
        for (Owned<ZandorSurface>& picture : lightsPictures)
            MakeIfEmpty(picture);
        for (Owned<ZandorSurface>& picture : multiplierPictures)
            MakeIfEmpty(picture);
        MakeIfEmpty(elfCardPicture);
        for (Owned<ZandorSurface>& picture : chorusFrames)
            MakeIfEmpty(picture);
        for (Owned<ZandorSurface>& picture : elfFrames)
            MakeIfEmpty(picture);
        for (auto& pair : snowButtonPictures)
            for (Owned<ZandorSurface>& picture : pair)
                MakeIfEmpty(picture);
        loadProgress = 42;
        break;
    case 42:
        SetGraphicsFolder(ChorusFolder);
        for (int32_t frame = 0; frame < ChorusFrameCount; ++frame)
            chorusFrames[frame]->LoadFromFolder(Numbered(ChorusFramePattern, frame), true);
        loadProgress = 43;
        break;
    case 43:
        SetGraphicsFolder(ChorusFolder);
        elfCardPicture->LoadFromFolder("ElfCard.psd", true);
        for (int32_t i = 0; i < 3; ++i)
            multiplierPictures[i]->LoadFromFolder(MultiplierFiles[i], true);
        SetGraphicsFolder(LowerGfxFolder);
        lightsPictures[0]->LoadFromFolder("Lights.1.psd", true);
        lightsPictures[1]->LoadFromFolder("Lights.2.psd", true);
        for (int32_t on = 0; on < 2; ++on)
            for (int32_t over = 0; over < 2; ++over)
                snowButtonPictures[on][over]->LoadFromFolder(SnowButtonFiles[on][over], true);
        loadProgress = 45;
        break;
    case 45:
        SetGraphicsFolder(AnimationsFolder);
        for (int32_t frame = 0; frame < ElfFrameCount; ++frame)
            elfFrames[frame]->LoadFromFolder(Numbered(ElfFramePattern, frame), false);
        logoAnimation.LoadFrames(LogoPattern, 1, false, LogoFrameMs, 0, nullptr, false);
        loadProgress = 50;
        break;
    default:
        // Steps 50 to 95: the pictures of the pick bonuses.
        LoadBonusGraphics();
        break;
    }
}

void VeRiRazovSlotGameClass::UnloadGraphics() {
    UnloadStandardSlotGraphics();
    UnloadBonusGraphics();
    logoAnimation.Free();
    for (FrameAnimation& animation : symbolAnimations)
        animation.Free();
    for (Owned<ZandorSurface>& picture : lightsPictures)
        picture.reset();
    for (Owned<ZandorSurface>& picture : multiplierPictures)
        picture.reset();
    elfCardPicture.reset();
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
    for (int32_t i = 0; i < AnimationCount; ++i)
        if (AnimationFiles[i].symbol == symbol) return &symbolAnimations[i];
    return nullptr;
}

void VeRiRazovSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(symbolAnimations);
    elfBlinkRising = 1;
    elfBlinkFrame = 0;
    elfBlinkTime = timeGetTime();
}

// The blink rises to 20, falls past 0 to -10 (holding the first frame) and starts again.
void VeRiRazovSlotGameClass::StepElfBlink(uint32_t now) {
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
    ZandorSurface* elf = elfFrames[elfBlinkFrame < 0 ? 0 : elfBlinkFrame].get();
    if (!elf) return;
    for (int32_t row = 0; row < RowCount; ++row)
        if (winCells[0][row] && reelWindow[0][row] == Elf)
            elf->Draw(cellPositions[row].x, cellPositions[row].y);
}

void VeRiRazovSlotGameClass::DrawBonusTrigger() {
    DrawBonusSymbolAnimation(symbolAnimations[HouseAnimation], House);
}

void VeRiRazovSlotGameClass::DrawLights() {
    const uint32_t now = timeGetTime();
    if (now - lightsTime > LightsMs) {
        lightsFrame = 1 - lightsFrame;
        lightsTime = now;
    }
    if (ZandorSurface* lights = lightsPictures[lightsFrame].get())
        lights->Draw(lightsPositions[lightsFrame].x, lightsPositions[lightsFrame].y);
}

// ----- Feature wins -----

void VeRiRazovSlotGameClass::DrawFeatureBoxes(int32_t firstSymbol) {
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
    if (!freeSpinsRunning) DrawTotalPaid();
}

void VeRiRazovSlotGameClass::DrawBonusGameWin() {
    DrawFeatureBoxes(House);
    if (spinState != SpinState::ShowWins) return;
    constexpr const char* Captions[3] = {"REINDEER BONUS PAID: ", "GIFT BONUS PAID: ", "HOUSE BONUS PAID: "};
    const char* caption = bonusKind >= ReindeerBonus && bonusKind <= HouseBonus ? Captions[bonusKind] : "";
    const std::string text = PaidText(caption, lineWins[bonusLineIndex]);
    DrawInBox(infoFontA, messageBox, text.c_str(), CentreVertically);
    if (!freeSpinsRunning) DrawTotalPaid();
}
