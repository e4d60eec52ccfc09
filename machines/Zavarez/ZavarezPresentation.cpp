// What the machine loads and frees: the haunted-house bonus's pictures and fonts first, then the reel
// screen and the animations, one step a frame over 32 frames; and its sounds.
#include <cstdio>
#include <span>
#include <string>
#include <utility>

#include "machines/Zavarez/Zavarez.h"

using namespace Zavarez;

namespace {
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

Owned<ZandorSample> NewSoundStream(const std::string& path) {
    Owned<ZandorSample> sample(new ZandorSample);
    sample->OpenStream(path);
    return sample;
}

// Replaces whatever `picture` held with a new surface and loads `name` from the graphics folder
// set last. `alpha` defaults to true; the full-screen backgrounds pass false.
void LoadPicture(Owned<ZandorSurface>& picture, const std::string& name, bool alpha = true) {
    picture.reset(new ZandorSurface);
    picture->LoadFromFolder(name, alpha);
}

// Pictures numbered from `first` by a printf pattern, from the graphics folder set last.
template <std::size_t Count>
void LoadNumbered(Owned<ZandorSurface> (&pictures)[Count], const char* pattern, int first,
                  int count = Count) {
    // Names longer than 127 characters are cut short by snprintf rather than overrunning the
    // buffer.
    char name[128];
    // The loop stops at the array's size even if `count` is larger, so the default `count` fills
    // the whole array. For example, "Window%dLight.psd" from 1 loads Window1Light.psd up to
    // WindowNLight.psd for an array of N.
    for (int i = 0; i < count && i < static_cast<int>(Count); ++i) {
        // Two-digit patterns starting at 0 give names such as Bats.00.psd, Bats.01.psd; patterns
        // starting at 1 give Deer1.psd, Deer2.psd.
        std::snprintf(name, sizeof name, pattern, first + i);
        LoadPicture(pictures[i], name);
    }
}

// Both halves of one set of the visitor's frames.
void LoadVisitorSet(ZavarezSlotGameClass::HouseBonusPictures& p, int32_t set) {
    // Each half has its own printf pattern in VisitorSets, numbered from frame 0. The set's
    // `frames` count bounds both halves alike.
    char name[128];
    for (int32_t half = 0; half < 2; ++half)
        for (int32_t frame = 0; frame < VisitorSets[set].frames; ++frame) {
            std::snprintf(name, sizeof name, VisitorSets[set].halves[half], frame);
            LoadPicture(p.visitorFrames[set][half][frame], name);
        }
}

void LoadAnimation(FrameAnimation& animation, const AnimationFile& file) {
    // Animation frames come from the Symbols subfolder of AnimationFolder, not from the folder a
    // Folder row sets. Frame timing, alpha and play order come from the file's table entry.
    const std::string pattern = std::string(AnimationFolder) + "Symbols\\" + file.pattern;
    animation.LoadFrames(pattern.c_str(), 0, file.alpha, file.frameMs, file.sequenceLength, file.sequence,
                         false);
}
} // namespace

namespace {
using Machine = ZavarezSlotGameClass;
// Each row pairs a progress value with an action. Before each bonus step, the row at the same
// value sets that step's folder again, because LoadPicture names are relative to the folder set
// last. Some steps read the value they are given: 33 and 35 both run LoadLastScaresStep, which
// picks a scare level from it. The rows at 70 to 90 pick their animations by (progress - 70) / 5,
// so their values must stay on those multiples of five.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    // 5 to 43: the haunted-house bonus's pictures and fonts, two progress points a frame.
    {5, &Machine::InitBonusFontsStep},
    {7, Plan::Folder(MansionFolder)},
    {7, &Machine::LoadMansionStep},
    {9, Plan::Folder(UpstairsFolder)},
    {9, &Machine::LoadAtticStep},
    {11, Plan::Folder(UpstairsFolder)},
    {11, &Machine::LoadAtticFramesStep},
    {13, Plan::Folder(MainRoomFolder)},
    {13, &Machine::LoadMainRoomStep},
    {15, Plan::Folder(MainRoomFolder)},
    {15, &Machine::LoadCandleFlameStep},
    {17, Plan::Folder(MainRoomFolder)},
    {17, &Machine::LoadClockAndPianoStep},
    {19, Plan::Folder(BasementFolder)},
    {19, &Machine::LoadBasementStep},
    {21, Plan::Folder(BasementFolder)},
    {21, &Machine::LoadKnivesStep},
    {23, Plan::Folder(BasementFolder)},
    {23, &Machine::LoadBoxHandAndMirrorLadyStep},
    {25, Plan::Folder(BasementFolder)},
    {25, &Machine::LoadRatholeStep},
    {27, Plan::Folder(ScaredDudeFolder)},
    {27, &Machine::LoadArrivalVisitorStep},
    {29, Plan::Folder(ScaredDudeFolder)},
    {29, &Machine::LoadIdleVisitorStep},
    {31, Plan::Folder(ScaredDudeFolder)},
    {31, &Machine::LoadFirstScaresStep},
    {33, Plan::Folder(ScaredDudeFolder)},
    {33, &Machine::LoadLastScaresStep},
    {35, Plan::Folder(ScaredDudeFolder)},
    {35, &Machine::LoadLastScaresStep},
    {37, Plan::Folder(ScaresFolder)},
    {37, &Machine::LoadAwardPicturesStep},
    {39, Plan::Folder(ScaresFolder)},
    {39, &Machine::LoadRoomPicturesStep},
    {41, Plan::Folder(ScaresFolder)},
    {41, &Machine::LoadScareMeterStep},
    {43, Plan::Folder(ScaresFolder)},
    {43, &Machine::LoadMultipliersStep},
    {45, Plan::SlotPictures(SymbolCount)},
    {45, Plan::NewWinBoxes()},
    {45, Plan::AllocateLogo(LogoFrames)},
    {50, &Machine::AllocateAnimationsStep},
    {50, Plan::Folder(GfxFolder)},
    {50, Plan::ReelPlate("ReelPlateBDK.psd")},
    {50, &Machine::reelPlateOverlay, "ReelPlateOverlay.psd", true},
    {50, Plan::PayTablePages()},
    {50, Plan::LineBetOverlays("LineBetOverlayL.psd", "LineBetOverlayR.psd")},
    {55, Plan::Folder(SymbolsFolder)},
    {55, Plan::Symbols(SymbolFiles, false)},
    {60, Plan::Paylines()},
    {65, &Machine::LoadCandleStickAndDudeStep},
    {70, &Machine::LoadAnimationsStep},
    {75, &Machine::LoadAnimationsStep},
    {80, &Machine::LoadAnimationsStep},
    {85, &Machine::LoadAnimationsStep},
    {90, &Machine::LoadAnimationsStep},
    {95, Plan::Folder(SymbolsFolder)},
    {95, &Machine::LoadWildWordStep},
    {95, Plan::Logo(LogoPattern, 0, false, 100)},
};
} // namespace

void ZavarezSlotGameClass::LoadGraphics() {
    // The whole schedule, including its per-frame pacing, is handled by RunLoadPlan.
    RunLoadPlan(LoadSteps);
}

// Runs at 50, before the steps at 65 to 90 fill the frames. Each animation gets the frame count
// from its AnimationFiles entry.
void ZavarezSlotGameClass::AllocateAnimationsStep(int32_t) {
    for (int32_t animation = 0; animation < AnimationCount; ++animation)
        animations[animation].AllocateFrames(AnimationFiles[animation].frames);
}

void ZavarezSlotGameClass::LoadCandleStickAndDudeStep(int32_t) {
    LoadAnimation(animations[CandleStickAnimation], AnimationFiles[CandleStickAnimation]);
    // The sequence table is set after LoadAnimation, which itself passes the file's own sequence.
    animations[CandleStickAnimation].SetSequenceTable(2, 7, &CandleStickTable[0][0]);
    LoadAnimation(animations[DudeAnimation], AnimationFiles[DudeAnimation]);
}

// The animations of one step, first to last, from 70.
void ZavarezSlotGameClass::LoadAnimationsStep(int32_t progress) {
    static constexpr std::pair<int, int> Steps[] = {{GargoyleAnimation, PaintingAnimation},
                                                    {RatAnimation, SpiderAnimation},
                                                    {InGameBonusAnimation, HouseBonusAnimation},
                                                    {ChestBatsAnimation, WildHeaterAnimation},
                                                    {ReelBatsAnimation, ReelGhostAnimation}};
    // Example: progress 80 gives (80 - 70) / 5 = 2, which loads InGameBonusAnimation through
    // HouseBonusAnimation inclusive. Each pair relies on the animation ids between first and last
    // being the ones meant. Only progress values 70 to 94 index inside Steps.
    const auto [first, last] = Steps[(progress - 70) / 5];
    for (int animation = first; animation <= last; ++animation)
        LoadAnimation(animations[animation], AnimationFiles[animation]);
}

void ZavarezSlotGameClass::LoadWildWordStep(int32_t) {
    // Runs at 95 after the Folder(SymbolsFolder) row, so the wild-word frames come from the
    // symbols folder, numbered from 0.
    LoadNumbered(wildWordPictures, WildWordPattern, 0);
}

// The font sheets are named with GfxFolder in full, so this step does not depend on any Folder
// row. Both haunted fonts share one width table and cell size and differ only in their sheet.
void ZavarezSlotGameClass::InitBonusFontsStep(int32_t) {
    HouseBonusPictures& p = bonusPictures;
    p.hauntedFont.reset(new FontClass);
    p.hauntedFont->Init(53, 70, std::string(GfxFolder) + "HauntedFont53x70.psd", 10, HauntedFontWidths, 10,
                        '0');
    p.hauntedFontGrey.reset(new FontClass);
    p.hauntedFontGrey->Init(53, 70, std::string(GfxFolder) + "HauntedFontGrey53x70.psd", 10,
                            HauntedFontWidths, 10, '0');
    p.zavarezFont.reset(new FontClass);
    p.zavarezFont->Init(35, 35, std::string(GfxFolder) + "ZavarezFont35x35.psd", 16, ZavarezFontWidths.data(),
                        96, ' ');
}

void ZavarezSlotGameClass::LoadMansionStep(int32_t) {
    HouseBonusPictures& p = bonusPictures;
    LoadPicture(p.mansionPicture, "Mansion.psd", false);
    LoadPicture(p.mansionDirections, "Directions.psd");
    // Window lights are numbered from 1 and stored from index 0.
    LoadNumbered(p.windowLights, "Window%dLight.psd", 1);
}

void ZavarezSlotGameClass::LoadAtticStep(int32_t) {
    HouseBonusPictures& p = bonusPictures;
    LoadPicture(p.atticBackground, "AtticBackground.psd", false);
    LoadPicture(p.maskEyes, "MaskEyes.psd");
    LoadPicture(p.professorHead, "ProfessorHead.psd");
    LoadPicture(p.tablePicture, "Table.psd");
    LoadPicture(p.paintingHeadGone, "PaintingHeadGone.psd", false);
    // Bat frames are numbered from 00 with two digits; deer frames are numbered from 1.
    LoadNumbered(p.batFrames, "Bats\\Bats.%02d.psd", 0);
    LoadNumbered(p.deerFrames, "DeerAnim\\Deer%d.psd", 1);
}

void ZavarezSlotGameClass::LoadAtticFramesStep(int32_t) {
    HouseBonusPictures& p = bonusPictures;
    LoadNumbered(p.chestFrames, "ChestAnim\\Chest%d.psd", 1);
    LoadNumbered(p.rockerFrames, "RockerAnim\\Rocker%d.psd", 1);
    LoadNumbered(p.skullFrames, "Skull\\Skull.%02d.psd", 0);
}

void ZavarezSlotGameClass::LoadMainRoomStep(int32_t) {
    HouseBonusPictures& p = bonusPictures;
    LoadPicture(p.mainBackground, "MainBackground.psd", false);
    LoadPicture(p.chairPicture, "Chair.psd");
    LoadPicture(p.glowingLady, "GlowingLady.psd");
    LoadPicture(p.lampPicture, "Lamp.psd");
    LoadPicture(p.mantleTop, "MantleTop.psd");
    LoadPicture(p.mantleBooks, "MantleBooks.psd");
    LoadPicture(p.pianoLamp, "PianoLamp.psd");
    LoadPicture(p.portraitEyes, "PortraitEyes.psd", false);
    LoadPicture(p.urnPicture, "Urn.psd");
}

void ZavarezSlotGameClass::LoadCandleFlameStep(int32_t) {
    HouseBonusPictures& p = bonusPictures;
    LoadNumbered(p.candleFlameFrames, "CandleFireAnim\\Candle.%02d.psd", 0);
}

void ZavarezSlotGameClass::LoadClockAndPianoStep(int32_t) {
    HouseBonusPictures& p = bonusPictures;
    LoadNumbered(p.clockFrames, "ClockAnim\\Clock%d.psd", 1);
    LoadNumbered(p.pianoFrames, "PianoAnim\\Piano%d.psd", 1);
}

void ZavarezSlotGameClass::LoadBasementStep(int32_t) {
    HouseBonusPictures& p = bonusPictures;
    LoadPicture(p.basementBackground, "BasementBackground.psd", false);
    LoadPicture(p.chairsPicture, "Chairs.psd");
    LoadPicture(p.glowingEyes, "GlowingEyes.psd");
    LoadNumbered(p.heaterFrames, "Heater%d.psd", 1);
    LoadPicture(p.helpMe, "HelpMe.psd");
}

void ZavarezSlotGameClass::LoadKnivesStep(int32_t) {
    HouseBonusPictures& p = bonusPictures;
    LoadNumbered(p.knifePictures, "Knife%d.psd", 1);
    LoadPicture(p.lightBulbFlash, "LightBulbFlash.psd");
    LoadPicture(p.steamPicture, "Steam.psd");
}

void ZavarezSlotGameClass::LoadBoxHandAndMirrorLadyStep(int32_t) {
    HouseBonusPictures& p = bonusPictures;
    LoadNumbered(p.boxHandFrames, "BoxHand\\BoxHand.%02d.psd", 0);
    LoadNumbered(p.mirrorLadyFrames, "MirrorLady\\MirrorLady.%02d.psd", 0);
}

void ZavarezSlotGameClass::LoadRatholeStep(int32_t) {
    HouseBonusPictures& p = bonusPictures;
    LoadNumbered(p.ratholeFrames, "Rathole\\Rathole.%02d.psd", 0);
}

void ZavarezSlotGameClass::LoadArrivalVisitorStep(int32_t) {
    HouseBonusPictures& p = bonusPictures;
    // Only the arrival set is loaded here; the idle and first scare sets follow together at 29.
    LoadVisitorSet(p, ArrivalSet);
}

void ZavarezSlotGameClass::LoadIdleVisitorStep(int32_t) {
    HouseBonusPictures& p = bonusPictures;
    LoadVisitorSet(p, IdleSet);
    LoadVisitorSet(p, FirstScareSet);
}

void ZavarezSlotGameClass::LoadFirstScaresStep(int32_t) {
    HouseBonusPictures& p = bonusPictures;
    // Levels +1 and +2 load at 31; levels +3 and +4 load at 33 and 35.
    for (int32_t set : {FirstScareSet + 1, FirstScareSet + 2})
        LoadVisitorSet(p, set);
}

// The halves stand as the table gives them: level 3 at 33, level 4 at 35.
void ZavarezSlotGameClass::LoadLastScaresStep(int32_t progress) {
    // Any progress other than 33 loads level +4.
    LoadVisitorSet(bonusPictures, FirstScareSet + (progress == 33 ? 3 : 4));
}

void ZavarezSlotGameClass::LoadAwardPicturesStep(int32_t) {
    HouseBonusPictures& p = bonusPictures;
    LoadPicture(p.awardScreen, "AwardScreen.psd");
    LoadPicture(p.bonusAmountPanel, "BonusAmount.psd");
    LoadPicture(p.clickItemPrompt, "ClickItemToScare.psd");
    LoadPicture(p.clickItemPromptBlink, "ClickItemToScareBlink.psd");
    LoadPicture(p.clickToContinue, "ClickToContinue.psd");
}

void ZavarezSlotGameClass::LoadRoomPicturesStep(int32_t) {
    HouseBonusPictures& p = bonusPictures;
    LoadPicture(p.ghostFlyingLeft, "ConfederateGhost.psd");
    LoadPicture(p.ghostFlyingRight, "ConfederateGhostFlyRight.psd");
    // Also named Directions.psd, but this one is read from ScaresFolder; mansionDirections was
    // read from MansionFolder.
    LoadPicture(p.roomDirections, "Directions.psd");
    LoadPicture(p.itemLabels, "Items.psd");
    LoadPicture(p.picksLeftLabel, "PicksLeft.psd");
    LoadPicture(p.redBar, "RedBar.psd");
}

void ZavarezSlotGameClass::LoadScareMeterStep(int32_t) {
    HouseBonusPictures& p = bonusPictures;
    LoadPicture(p.scareMeterFrame, "ScareMeter.psd");
    LoadPicture(p.scareMeterAmount, "ScareMeterAmount.psd");
    LoadPicture(p.skullPicture, "Skull.psd");
    LoadPicture(p.spiderPicture, "Spider.psd");
}

void ZavarezSlotGameClass::LoadMultipliersStep(int32_t) {
    HouseBonusPictures& p = bonusPictures;
    // Index 0 holds the 2X picture, index 1 the 3x and index 2 the 4x.
    LoadPicture(p.multiplierPictures[0], "2X.psd");
    LoadPicture(p.multiplierPictures[1], "3x.psd");
    LoadPicture(p.multiplierPictures[2], "4x.psd");
}

void ZavarezSlotGameClass::UnloadBonusGraphics() {
    // Assigning a default-constructed HouseBonusPictures replaces every bonus picture and font at
    // once.
    bonusPictures = HouseBonusPictures{};
}

void ZavarezSlotGameClass::UnloadGraphics() {
    // The planned graphics are freed first, then the bonus set. Animation frames and wild-word
    // pictures are freed last.
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
    for (FrameAnimation& animation : animations)
        animation.Free();
    for (Owned<ZandorSurface>& picture : wildWordPictures)
        picture.reset();
}

void ZavarezSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    // These samples are not created here. Each is opened as a stream only if
    // LoadStandardSlotSounds left it non-null.
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "HHReelStop1.mp3"},   {leverSample, "HHLeverPull.mp3"},
        {spinMusicSample, "HHStoryboard.mp3"}, {featureTriggerSample, "HHHouseBonus.mp3"},
        {extraSample, "HHWild.mp3"},
    };
    for (const auto& [sample, file] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(file));
    // Every numbered file name below is formatted into this 64-byte buffer.
    char name[64];
    // Files are numbered from 1 and stored from index 0, so HHReelGhost3.mp3 lands in
    // reelGhostSamples[2].
    for (int n = 1; n <= 3; ++n) {
        std::snprintf(name, sizeof name, "HHHouseBonusTrig%d.mp3", n);
        houseBonusTrigSamples[n - 1] = NewSoundStream(SoundPath(name));
        std::snprintf(name, sizeof name, "HHReelGhost%d.mp3", n);
        reelGhostSamples[n - 1] = NewSoundStream(SoundPath(name));
    }
    for (int n = 1; n <= 2; ++n) {
        std::snprintf(name, sizeof name, "HHInGameBonusTrig%d.mp3", n);
        inGameBonusTrigSamples[n - 1] = NewSoundStream(SoundPath(name));
    }
    spinMusic = NewSoundStream(SoundPath("HHSpinMusic.mp3"));

    // Bonus sounds come from BonusSoundFolder; the fire, steam, light bulb and rat sounds come
    // from its Cellar subfolder.
    const std::string bonus(BonusSoundFolder);
    bonusMusic = NewSoundStream(bonus + "HHBonusMusic.mp3");
    windAmbience = NewSoundStream(bonus + "WindAmb.mp3");
    wolfHowl = NewSoundStream(bonus + "WolfHowl.mp3");
    fireLoop = NewSoundStream(bonus + "Cellar\\FireAmbLoop.wav");
    for (int n = 1; n <= 5; ++n) {
        std::snprintf(name, sizeof name, "HHBonusPick%d.mp3", n);
        pickSounds[n - 1] = NewSoundStream(bonus + name);
    }
    for (int n = 1; n <= 6; ++n) {
        std::snprintf(name, sizeof name, "DudeWhistle%d.mp3", n);
        // Whistles come from VisitorSoundFolder, not the bonus folder.
        whistleSounds[n - 1] = NewSoundStream(std::string(VisitorSoundFolder) + name);
    }
    // These three samples are created with no stream opened here.
    visitorVoice.reset(new ZandorSample);
    reactionSound.reset(new ZandorSample);
    itemSound.reset(new ZandorSample);
    steamSound = NewSoundStream(bonus + "Cellar\\Steam.mp3");
    lightBulbSound = NewSoundStream(bonus + "Cellar\\LightBulb.mp3");
    ratSound = NewSoundStream(bonus + "Cellar\\Rat.mp3");
}

void ZavarezSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    using Samples = std::span<Owned<ZandorSample>>;
    // Each span covers a whole array, so every owned numbered sample is released.
    for (Samples group : {Samples(houseBonusTrigSamples), Samples(inGameBonusTrigSamples),
                          Samples(reelGhostSamples), Samples(pickSounds), Samples(whistleSounds)})
        for (Owned<ZandorSample>& sample : group)
            sample.reset();
    // The single owned samples are released here. The engine samples opened in LoadSounds are not
    // among them.
    for (Owned<ZandorSample>* sample :
         {&spinMusic, &bonusMusic, &windAmbience, &wolfHowl, &fireLoop, &visitorVoice, &reactionSound,
          &itemSound, &steamSound, &lightBulbSound, &ratSound})
        sample->reset();
}
