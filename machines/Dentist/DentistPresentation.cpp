// What the machine loads and frees: its pictures step by step over 21 frames, the tooth bonus's
// pictures and fonts, and its sounds.
#include <cstdio>
#include <string>
#include <utility>

#include "machines/Dentist/Dentist.h"

using namespace Dentist;

namespace {
// Builds a sound's full path by appending the file name to the machine's sound folder, so
// "DDWild.mp3" becomes SoundFolder followed by "DDWild.mp3".
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Makes a new sample and opens the path as a stream on it; the caller's Owned takes the sample and
// drops whatever it held before.
Owned<ZandorSample> NewSoundStream(const std::string& path) {
    Owned<ZandorSample> sample(new ZandorSample);
    sample->OpenStream(path);
    return sample;
}

// A bonus picture from the graphics folder set last.
void LoadBonusPicture(Owned<ZandorSurface>& picture, const char* name, bool alpha = true) {
    // Drops any picture already held, then loads by bare name from whichever folder the plan set
    // last, so each caller must run after the Plan::Folder(BonusFolder) row; names such as
    // "Patient\\Face.psd" are relative to that folder.
    picture.reset(new ZandorSurface);
    picture->LoadFromFolder(name, alpha);
}
} // namespace

namespace {
using Machine = DentistSlotGameClass;
// Symbol ids start at 1, so symbol - 1 picks the row of SymbolAnimationFiles; the Bill (1) loads
// entry 0, and each row loads one animation.
constexpr LoadArt SymbolAnimation(int32_t symbol) {
    return Plan::Animations(AnimationsFolder, SymbolAnimationFiles, symbol - 1, 1);
}
// The animation sets: the symbols', the cavity creature, the wild wording.
constexpr uint8_t CavitySet = 1;
// The set numbers index the span list that LoadGraphics hands to RunLoadPlan: 0 is the symbols', 1
// is the cavity creature's and 2 is the wild wording's.
constexpr uint8_t WordingSet = 2;
// Each row pairs a progress value with a step, and rows run in table order, so a Folder row must
// come before the rows that load by bare name. The 21 distinct values from 0 to 99 are the load's
// frames. LoadHolesStep at 65 must come before the teeth steps because it makes the surfaces they
// fill. LoadTeethStep works out its tooth groups from the 70 to 90 values, so those values must
// not change alone.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::NewWinBoxes()},
    {5, Plan::AllocateLogo(1)},
    {5, Plan::AllocateAnimations(SymbolAnimationFiles)},
    {5, Plan::AllocateAnimations(CavityCreatureFile, CavitySet)},
    {5, Plan::AllocateAnimations(WildWordingFile, WordingSet)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlateBDK.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::Folder(SlotGamesGfxFolder)},
    {10, Plan::LineBetOverlays("FifteenLineBetOverlayL.psd", "FifteenLineBetOverlayR.psd")},
    {15, Plan::Folder(SymbolsFolder)},
    {15, Plan::Symbols(SymbolFiles, true)},
    {20, Plan::Paylines()},
    {25, SymbolAnimation(Machine::Bill)},
    {25, SymbolAnimation(Machine::Teeth)},
    {25, SymbolAnimation(Machine::Toothpaste)},
    {30, SymbolAnimation(Machine::Dentist)},
    {30, SymbolAnimation(Machine::Drill)},
    {30, SymbolAnimation(Machine::Floss)},
    {35, SymbolAnimation(Machine::Mouthwash)},
    {35, SymbolAnimation(Machine::Numbolin)},
    {40, SymbolAnimation(Machine::Patient)},
    {40, SymbolAnimation(Machine::Cavity)},
    {40, SymbolAnimation(Machine::Bonus)},
    {45, SymbolAnimation(Machine::Scatter)},
    {45, SymbolAnimation(Machine::Wild)},
    {45, Plan::Animations(AnimationsFolder, CavityCreatureFile, 0, 1, CavitySet)},
    {45, Plan::Animations(AnimationsFolder, WildWordingFile, 0, 1, WordingSet)},
    {45, Plan::Logo(LogoPattern, 1, false, 12000)},
    {50, &Machine::LoadBonusFontsStep},
    {50, Plan::Folder(BonusFolder)},
    {50, &Machine::LoadToolsStep},
    {55, &Machine::LoadPatientStep},
    {60, &Machine::LoadFaceStep},
    {65, &Machine::LoadHolesStep},
    {70, &Machine::LoadTeethStep},
    {75, &Machine::LoadTeethStep},
    {80, &Machine::LoadTeethStep},
    {85, &Machine::LoadTeethStep},
    {90, &Machine::LoadTeethStep},
    {95, &Machine::LoadFillingsStep},
    {99, Plan::Nothing()},
};
} // namespace

// The base game's plan up to 50, the tooth bonus's from 50 to 95, then a last step at 99.
void DentistSlotGameClass::LoadGraphics() {
    // The span order must match the set numbers in LoadSteps: the symbols' animations at 0, then
    // single-element spans over cavityCreature (1) and wildWording (2).
    RunLoadPlan(LoadSteps, {symbolAnimations, std::span<FrameAnimation>(&cavityCreature, 1),
                            std::span<FrameAnimation>(&wildWording, 1)});
}

// Both fonts take full paths under GfxFolder, so they do not depend on the folder a plan row sets.
// Each holds ten glyphs from '0', with widths from the tables.
void DentistSlotGameClass::LoadBonusFontsStep(int32_t) {
    ToothBonusPictures& p = bonusPictures;
    p.amountFont.reset(new FontClass);
    p.amountFont->Init(35, 44, std::string(GfxFolder) + "DentistAmountFont35x44.psd", 10, AmountFontWidths,
                       10, '0');
    p.mouthFont.reset(new FontClass);
    p.mouthFont->Init(47, 69, std::string(GfxFolder) + "DentistMouthFont47x69.psd", 10, MouthFontWidths, 10,
                      '0');
}

void DentistSlotGameClass::LoadToolsStep(int32_t) {
    ToothBonusPictures& p = bonusPictures;
    // The background alone loads without alpha; every other bonus picture keeps the default alpha.
    LoadBonusPicture(p.background, "Background.psd", false);
    LoadBonusPicture(p.amountBox, "AmountBox.psd");
    for (int32_t tool = 0; tool < ToolCount; ++tool)
        LoadBonusPicture(p.toolHighlights[tool], ToolHighlightFiles[tool]);
    LoadBonusPicture(p.clickToContinue, "ClickToContinue.psd");
    LoadBonusPicture(p.selectToolBlink, "SelectToolBlink.psd");
    LoadBonusPicture(p.suctionHand, "SuctionHand.psd");
}

void DentistSlotGameClass::LoadPatientStep(int32_t) {
    ToothBonusPictures& p = bonusPictures;
    char name[128];
    LoadBonusPicture(p.teethToWorkOn, "TeethToWorkOn.psd");
    LoadBonusPicture(p.toothDirections, "ToothDirections.psd");
    LoadBonusPicture(p.toothsLeft, "ToothsLeft.psd");
    for (int32_t hand = 0; hand < 6; ++hand)
        LoadBonusPicture(p.hands[hand], HandFiles[hand]);
    // Multiplier n goes to index n - 1 in both arrays; for n = 3 the names are
    // "Multipliers\\3X.psd" and "Multipliers\\3XGrey.psd", stored at index 2.
    for (int32_t multiplier = 1; multiplier <= 4; ++multiplier) {
        std::snprintf(name, sizeof name, "Multipliers\\%dX.psd", multiplier);
        LoadBonusPicture(p.multipliers[multiplier - 1], name);
        std::snprintf(name, sizeof name, "Multipliers\\%dXGrey.psd", multiplier);
        LoadBonusPicture(p.greyMultipliers[multiplier - 1], name);
    }
    // Pairs each member's address with its file so that one call loads all eight eye and eyebrow
    // pictures.
    for (auto& [picture, file] : {std::pair{&p.leftEyeball, "Patient\\LeftEyeball.psd"},
                                  std::pair{&p.bigLeftEyeball, "Patient\\BigLeftEyeball.psd"},
                                  std::pair{&p.rightEyeball, "Patient\\RightEyeball.psd"},
                                  std::pair{&p.bigRightEyeball, "Patient\\BigRightEyeball.psd"},
                                  std::pair{&p.leftEyebrow, "Patient\\LeftEyebrow.psd"},
                                  std::pair{&p.bigLeftEyebrow, "Patient\\BigLeftEyebrow.psd"},
                                  std::pair{&p.rightEyebrow, "Patient\\RightEyebrow.psd"},
                                  std::pair{&p.bigRightEyebrow, "Patient\\BigRightEyebrow.psd"}})
        LoadBonusPicture(*picture, file);
}

void DentistSlotGameClass::LoadFaceStep(int32_t) {
    ToothBonusPictures& p = bonusPictures;
    for (auto& [picture, file] :
         {std::pair{&p.leftPupil, "Patient\\LeftPupil.psd"},
          std::pair{&p.rightPupil, "Patient\\RightPupil.psd"}, std::pair{&p.blink, "Patient\\Blink.psd"},
          std::pair{&p.face, "Patient\\Face.psd"}, std::pair{&p.insideMouth, "Patient\\InsideMouth.psd"},
          std::pair{&p.mouth, "Patient\\Mouth.psd"}})
        LoadBonusPicture(*picture, file);
}

void DentistSlotGameClass::LoadHolesStep(int32_t) {
    ToothBonusPictures& p = bonusPictures;
    LoadBonusPicture(p.upperHoles, "Patient\\UpperHoles.psd");
    LoadBonusPicture(p.lowerHoles, "Patient\\LowerHoles.psd");
    // Only makes an empty surface for every tooth slot here; LoadTeethStep then loads into them
    // through ->, so it needs this step to have run first.
    for (Owned<ZandorSurface>& tooth : p.teeth)
        tooth.reset(new ZandorSurface);
}

void DentistSlotGameClass::LoadTeethStep(int32_t progress) {
    ToothBonusPictures& p = bonusPictures;
    char name[128];
    // Two groups at 70, one at each step after.
    const int32_t first = progress == 70 ? 0 : (progress - 70) / 5 + 1;
    const int32_t last = progress == 70 ? 1 : first;
    for (int32_t group = first; group <= last; ++group) {
        const ToothGroupFiles& files = ToothGroups[group];
        for (int32_t picture = 0; picture < ToothPicturesPerGroup; ++picture) {
            // Pictures 0 to 4 come from the group's own names and 5 to 9 from the common names.
            // For example, group 2 picture 7 loads "Teeth\\Tooth6\\PullToothBandaid.psd" into
            // teeth[2 * 10 + 7] = teeth[27].
            const char* file = picture < 5 ? files.own[picture] : CommonToothFiles[picture - 5];
            std::snprintf(name, sizeof name, "%s%s", files.folder, file);
            p.teeth[group * ToothPicturesPerGroup + picture]->LoadFromFolder(name, true);
        }
    }
}

void DentistSlotGameClass::LoadFillingsStep(int32_t) {
    ToothBonusPictures& p = bonusPictures;
    LoadBonusPicture(p.fillingShine, "Teeth\\FillingShine.psd");
    LoadBonusPicture(p.shines[0], "Teeth\\Shine1.psd");
    LoadBonusPicture(p.shines[1], "Teeth\\Shine2.psd");
    LoadBonusPicture(p.drillHole, "Teeth\\DrillHole.psd");
    // The fillings array holds bronze at 0, plain at 1 and gold at 2.
    LoadBonusPicture(p.fillings[0], "Teeth\\DrillHoleFillBronze.psd");
    LoadBonusPicture(p.fillings[1], "Teeth\\DrillHoleFill.psd");
    LoadBonusPicture(p.fillings[2], "Teeth\\DrillHoleFillGold.psd");
}

void DentistSlotGameClass::UnloadToothBonusGraphics() {
    // Assigning a default-built ToothBonusPictures resets every bonus picture and both fonts in
    // one step.
    bonusPictures = ToothBonusPictures{};
}

void DentistSlotGameClass::UnloadGraphics() {
    // Frees the planned art first, then the tooth bonus's pictures, which sit outside the plan's
    // spans.
    UnloadPlannedGraphics();
    UnloadToothBonusGraphics();
}

void DentistSlotGameClass::LoadSounds() {
    // The standard sounds load first. The five engine samples that follow are opened in place
    // rather than made here, and a null one is skipped.
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "DDReelStop.mp3"},    {leverSample, "DDLeverPull.mp3"},
        {spinMusicSample, "DDStoryboard.mp3"}, {featureTriggerSample, "DDBonus.mp3"},
        {extraSample, "DDWild.mp3"},
    };
    for (const auto& [sample, file] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(file));
    char name[64];
    // Fills bonusAnticipation[0..2] from pattern numbers 1 to 3.
    for (int32_t n = 1; n <= 3; ++n) {
        std::snprintf(name, sizeof name, BonusAnticipationPattern, n);
        bonusAnticipation[n - 1] = NewSoundStream(SoundPath(name));
    }
    // Interleaves the A and B variants: n = 1 fills indices 0 (A) and 1 (B), and n = 2 fills 2 and
    // 3.
    for (int32_t n = 1; n <= 2; ++n) {
        std::snprintf(name, sizeof name, CavityAnticipationPatternA, n);
        cavityAnticipation[(n - 1) * 2] = NewSoundStream(SoundPath(name));
        std::snprintf(name, sizeof name, CavityAnticipationPatternB, n);
        cavityAnticipation[(n - 1) * 2 + 1] = NewSoundStream(SoundPath(name));
    }
    // The bonus music and the suction loop come from the tooth bonus subfolder; every other stream
    // uses SoundPath.
    bonusMusic = NewSoundStream(std::string(ToothBonusSoundFolder) + "DDBonusMusic.mp3");
    // The speakers get bare samples with no stream opened here.
    for (Owned<ZandorSample>& speaker : speakers)
        speaker.reset(new ZandorSample);
    for (int32_t n = 1; n <= PagingCount; ++n) {
        std::snprintf(name, sizeof name, PagingPattern, n);
        pagingSamples[n - 1] = NewSoundStream(SoundPath(name));
    }
    freeSpinMusic = NewSoundStream(SoundPath("DDSpinMusic.mp3"));
    for (int32_t n = 1; n <= LaughCount; ++n) {
        std::snprintf(name, sizeof name, LaughPattern, n);
        laughs[n - 1] = NewSoundStream(SoundPath(name));
    }
    chompLoop = NewSoundStream(SoundPath("DDChompLoop.wav"));
    suctionLoop = NewSoundStream(std::string(ToothBonusSoundFolder) + "DDSuction.mp3");
}

void DentistSlotGameClass::UnloadSounds() {
    // Releases the standard sounds, then each sample that LoadSounds made through NewSoundStream
    // or reset.
    UnloadStandardSlotSounds();
    for (Owned<ZandorSample>& sample : bonusAnticipation)
        sample.reset();
    for (Owned<ZandorSample>& sample : cavityAnticipation)
        sample.reset();
    for (Owned<ZandorSample>& sample : speakers)
        sample.reset();
    for (Owned<ZandorSample>& sample : pagingSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : laughs)
        sample.reset();
    bonusMusic.reset();
    freeSpinMusic.reset();
    chompLoop.reset();
    suctionLoop.reset();
}
