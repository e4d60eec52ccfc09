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

void LoadPicture(Owned<ZandorSurface>& picture, const std::string& name, bool alpha = true) {
    picture.reset(new ZandorSurface);
    picture->LoadFromFolder(name, alpha);
}

// Pictures numbered from `first` by a printf pattern, from the graphics folder set last.
template <std::size_t Count>
void LoadNumbered(Owned<ZandorSurface> (&pictures)[Count], const char* pattern, int first,
                  int count = Count) {
    char name[128];
    for (int i = 0; i < count && i < static_cast<int>(Count); ++i) {
        std::snprintf(name, sizeof name, pattern, first + i);
        LoadPicture(pictures[i], name);
    }
}

void LoadAnimation(FrameAnimation& animation, const AnimationFile& file) {
    const std::string pattern = std::string(AnimationFolder) + "Symbols\\" + file.pattern;
    animation.LoadFrames(pattern.c_str(), 0, file.alpha, file.frameMs, file.sequenceLength, file.sequence,
                         false);
}
} // namespace

void ZavarezSlotGameClass::LoadGraphics() {
    if (loadProgress >= 5 && loadProgress <= 43) {
        LoadBonusGraphicsStep();
        loadProgress = loadProgress == 5 ? 7 : loadProgress + 2;
        return;
    }
    char name[96];
    switch (loadProgress) {
    case 0:
        LoadStandardSlotGraphics();
        loadProgress = 5;
        break;
    case 45:
        CreateMachineSlotPictures(SymbolCount);
        for (Owned<ZandorSurface>& frame : winBoxFrames)
            frame.reset(new ZandorSurface);
        logoAnimation.AllocateFrames(LogoFrames);
        loadProgress = 50;
        break;
    case 50:
        for (int32_t animation = 0; animation < AnimationCount; ++animation)
            animations[animation].AllocateFrames(AnimationFiles[animation].frames);
        SetGraphicsFolder(GfxFolder);
        reelPlatePicture->LoadFromFolder("ReelPlateBDK.psd", false);
        LoadPicture(reelPlateOverlay, "ReelPlateOverlay.psd");
        for (int32_t page = 0; page < payTablePageCount; ++page) {
            std::snprintf(name, sizeof name, "Payglass\\Payglass%d.psd", page + 1);
            payTablePages[page]->LoadFromFolder(name, false);
        }
        lineBetOverlayLeft->LoadFromFolder("LineBetOverlayL.psd", true);
        lineBetOverlayRight->LoadFromFolder("LineBetOverlayR.psd", true);
        loadProgress = 55;
        break;
    case 55:
        SetGraphicsFolder(SymbolsFolder);
        for (int32_t symbol = 0; symbol < SymbolCount; ++symbol)
            symbolPictures[symbol]->LoadFromFolder(SymbolFiles[symbol], false);
        loadProgress = 60;
        break;
    case 60:
        LoadPaylineAndCursorPictures();
        loadProgress = 65;
        break;
    case 65:
        LoadAnimation(animations[CandleStickAnimation], AnimationFiles[CandleStickAnimation]);
        animations[CandleStickAnimation].SetSequenceTable(2, 7, &CandleStickTable[0][0]);
        LoadAnimation(animations[DudeAnimation], AnimationFiles[DudeAnimation]);
        loadProgress = 70;
        break;
    case 70:
    case 75:
    case 80:
    case 85:
    case 90: {
        static constexpr std::pair<int, int> Steps[] = {{GargoyleAnimation, PaintingAnimation},
                                                        {RatAnimation, SpiderAnimation},
                                                        {InGameBonusAnimation, HouseBonusAnimation},
                                                        {ChestBatsAnimation, WildHeaterAnimation},
                                                        {ReelBatsAnimation, ReelGhostAnimation}};
        const auto [first, last] = Steps[(loadProgress - 70) / 5];
        for (int animation = first; animation <= last; ++animation)
            LoadAnimation(animations[animation], AnimationFiles[animation]);
        loadProgress += 5;
        break;
    }
    case 95:
        SetGraphicsFolder(SymbolsFolder);
        LoadNumbered(wildWordPictures, WildWordPattern, 0);
        logoAnimation.LoadFrames(LogoPattern, 0, false, 100, 0, nullptr, false);
        loadProgress = 100;
        break;
    default:
        break;
    }
}

void ZavarezSlotGameClass::LoadBonusGraphicsStep() {
    HouseBonusPictures& p = bonusPictures;
    const std::string bonus(BonusFolder);
    char name[128];
    auto visitorSets = [&](int32_t set, int32_t half) {
        for (int32_t frame = 0; frame < VisitorSets[set].frames; ++frame) {
            std::snprintf(name, sizeof name, VisitorSets[set].halves[half], frame);
            LoadPicture(p.visitorFrames[set][half][frame], name);
        }
    };
    switch (loadProgress) {
    case 5:
        p.hauntedFont.reset(new FontClass);
        p.hauntedFont->Init(53, 70, std::string(GfxFolder) + "HauntedFont53x70.psd", 10, HauntedFontWidths,
                            10, '0');
        p.hauntedFontGrey.reset(new FontClass);
        p.hauntedFontGrey->Init(53, 70, std::string(GfxFolder) + "HauntedFontGrey53x70.psd", 10,
                                HauntedFontWidths, 10, '0');
        p.zavarezFont.reset(new FontClass);
        p.zavarezFont->Init(35, 35, std::string(GfxFolder) + "ZavarezFont35x35.psd", 16,
                            ZavarezFontWidths.data(), 96, ' ');
        break;
    case 7:
        SetGraphicsFolder(bonus + "BeginningBonusRound\\");
        LoadPicture(p.mansionPicture, "Mansion.psd", false);
        LoadPicture(p.mansionDirections, "Directions.psd");
        LoadNumbered(p.windowLights, "Window%dLight.psd", 1);
        break;
    case 9:
        SetGraphicsFolder(bonus + "Upstairs\\");
        LoadPicture(p.atticBackground, "AtticBackground.psd", false);
        LoadPicture(p.maskEyes, "MaskEyes.psd");
        LoadPicture(p.professorHead, "ProfessorHead.psd");
        LoadPicture(p.tablePicture, "Table.psd");
        LoadPicture(p.paintingHeadGone, "PaintingHeadGone.psd", false);
        LoadNumbered(p.batFrames, "Bats\\Bats.%02d.psd", 0);
        LoadNumbered(p.deerFrames, "DeerAnim\\Deer%d.psd", 1);
        break;
    case 11:
        SetGraphicsFolder(bonus + "Upstairs\\");
        LoadNumbered(p.chestFrames, "ChestAnim\\Chest%d.psd", 1);
        LoadNumbered(p.rockerFrames, "RockerAnim\\Rocker%d.psd", 1);
        LoadNumbered(p.skullFrames, "Skull\\Skull.%02d.psd", 0);
        break;
    case 13:
        SetGraphicsFolder(bonus + "MainRoom\\");
        LoadPicture(p.mainBackground, "MainBackground.psd", false);
        LoadPicture(p.chairPicture, "Chair.psd");
        LoadPicture(p.glowingLady, "GlowingLady.psd");
        LoadPicture(p.lampPicture, "Lamp.psd");
        LoadPicture(p.mantleTop, "MantleTop.psd");
        LoadPicture(p.mantleBooks, "MantleBooks.psd");
        LoadPicture(p.pianoLamp, "PianoLamp.psd");
        LoadPicture(p.portraitEyes, "PortraitEyes.psd", false);
        LoadPicture(p.urnPicture, "Urn.psd");
        break;
    case 15:
        SetGraphicsFolder(bonus + "MainRoom\\");
        LoadNumbered(p.candleFlameFrames, "CandleFireAnim\\Candle.%02d.psd", 0);
        break;
    case 17:
        SetGraphicsFolder(bonus + "MainRoom\\");
        LoadNumbered(p.clockFrames, "ClockAnim\\Clock%d.psd", 1);
        LoadNumbered(p.pianoFrames, "PianoAnim\\Piano%d.psd", 1);
        break;
    case 19:
        SetGraphicsFolder(bonus + "Basement\\");
        LoadPicture(p.basementBackground, "BasementBackground.psd", false);
        LoadPicture(p.chairsPicture, "Chairs.psd");
        LoadPicture(p.glowingEyes, "GlowingEyes.psd");
        LoadNumbered(p.heaterFrames, "Heater%d.psd", 1);
        LoadPicture(p.helpMe, "HelpMe.psd");
        break;
    case 21:
        SetGraphicsFolder(bonus + "Basement\\");
        LoadNumbered(p.knifePictures, "Knife%d.psd", 1);
        LoadPicture(p.lightBulbFlash, "LightBulbFlash.psd");
        LoadPicture(p.steamPicture, "Steam.psd");
        break;
    case 23:
        SetGraphicsFolder(bonus + "Basement\\");
        LoadNumbered(p.boxHandFrames, "BoxHand\\BoxHand.%02d.psd", 0);
        LoadNumbered(p.mirrorLadyFrames, "MirrorLady\\MirrorLady.%02d.psd", 0);
        break;
    case 25:
        SetGraphicsFolder(bonus + "Basement\\");
        LoadNumbered(p.ratholeFrames, "Rathole\\Rathole.%02d.psd", 0);
        break;
    case 27:
        SetGraphicsFolder(bonus + "ScaredDude\\");
        visitorSets(ArrivalSet, 0);
        visitorSets(ArrivalSet, 1);
        break;
    case 29:
        SetGraphicsFolder(bonus + "ScaredDude\\");
        visitorSets(IdleSet, 0);
        visitorSets(IdleSet, 1);
        visitorSets(FirstScareSet, 0);
        visitorSets(FirstScareSet, 1);
        break;
    case 31:
        SetGraphicsFolder(bonus + "ScaredDude\\");
        for (int32_t set : {FirstScareSet + 1, FirstScareSet + 2}) {
            visitorSets(set, 0);
            visitorSets(set, 1);
        }
        break;
    case 33:
    case 35: {
        SetGraphicsFolder(bonus + "ScaredDude\\");
        // The halves stand as the table gives them: level 3 at 33, level 4 at 35.
        const int32_t set = FirstScareSet + (loadProgress == 33 ? 3 : 4);
        visitorSets(set, 0);
        visitorSets(set, 1);
        break;
    }
    case 37:
        SetGraphicsFolder(bonus + "BonusRoundScares\\");
        LoadPicture(p.awardScreen, "AwardScreen.psd");
        LoadPicture(p.bonusAmountPanel, "BonusAmount.psd");
        LoadPicture(p.clickItemPrompt, "ClickItemToScare.psd");
        LoadPicture(p.clickItemPromptBlink, "ClickItemToScareBlink.psd");
        LoadPicture(p.clickToContinue, "ClickToContinue.psd");
        break;
    case 39:
        SetGraphicsFolder(bonus + "BonusRoundScares\\");
        LoadPicture(p.ghostFlyingLeft, "ConfederateGhost.psd");
        LoadPicture(p.ghostFlyingRight, "ConfederateGhostFlyRight.psd");
        LoadPicture(p.roomDirections, "Directions.psd");
        LoadPicture(p.itemLabels, "Items.psd");
        LoadPicture(p.picksLeftLabel, "PicksLeft.psd");
        LoadPicture(p.redBar, "RedBar.psd");
        break;
    case 41:
        SetGraphicsFolder(bonus + "BonusRoundScares\\");
        LoadPicture(p.scareMeterFrame, "ScareMeter.psd");
        LoadPicture(p.scareMeterAmount, "ScareMeterAmount.psd");
        LoadPicture(p.skullPicture, "Skull.psd");
        LoadPicture(p.spiderPicture, "Spider.psd");
        break;
    case 43:
        SetGraphicsFolder(bonus + "BonusRoundScares\\");
        LoadPicture(p.multiplierPictures[0], "2X.psd");
        LoadPicture(p.multiplierPictures[1], "3x.psd");
        LoadPicture(p.multiplierPictures[2], "4x.psd");
        break;
    default:
        break;
    }
}

void ZavarezSlotGameClass::UnloadBonusGraphics() {
    bonusPictures = HouseBonusPictures{};
}

void ZavarezSlotGameClass::UnloadGraphics() {
    UnloadStandardSlotGraphics();
    UnloadBonusGraphics();
    reelPlateOverlay.reset();
    logoAnimation.Free();
    for (FrameAnimation& animation : animations)
        animation.Free();
    for (Owned<ZandorSurface>& picture : wildWordPictures)
        picture.reset();
}

void ZavarezSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "HHReelStop1.mp3"},   {leverSample, "HHLeverPull.mp3"},
        {spinMusicSample, "HHStoryboard.mp3"}, {featureTriggerSample, "HHHouseBonus.mp3"},
        {extraSample, "HHWild.mp3"},
    };
    for (const auto& [sample, file] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(file));
    char name[64];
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
        whistleSounds[n - 1] = NewSoundStream(std::string(VisitorSoundFolder) + name);
    }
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
    for (Samples group : {Samples(houseBonusTrigSamples), Samples(inGameBonusTrigSamples),
                          Samples(reelGhostSamples), Samples(pickSounds), Samples(whistleSounds)})
        for (Owned<ZandorSample>& sample : group)
            sample.reset();
    for (Owned<ZandorSample>* sample :
         {&spinMusic, &bonusMusic, &windAmbience, &wolfHowl, &fireLoop, &visitorVoice, &reactionSound,
          &itemSound, &steamSound, &lightBulbSound, &ratSound})
        sample->reset();
}
