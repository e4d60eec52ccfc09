// The fight bonus: a coin toss, then the player's rooster and a bad rooster trade moves until one has
// no health left; every hit the player's rooster lands adds its prize to the total, paid whoever wins.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "engine/PendingWin.h"
#include "machines/PolloLoco/PolloLoco.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"
#include "platform/Input.h"

using namespace PolloLoco;
using namespace dashboard;

namespace {

// Loads the file into whatever surface MakeIfEmpty gives back for this slot. Alpha stays on unless
// a caller passes false, as the crowd backdrop and the life bar do.
void LoadPicture(Owned<ZandorSurface>& picture, const std::string& path, bool alpha = true) {
    MakeIfEmpty(picture)->Load(path, alpha);
}

// Only prefixes BonusRoundFolder, so the name must already carry any subfolder and its backslash
// separators.
std::string BonusPath(const char* name) {
    return std::string(BonusRoundFolder) + name;
}

// Numbered frames of a series, from 00.
template <size_t N>
void LoadSeries(Owned<ZandorSurface> (&frames)[N], const std::string& pattern, int32_t count) {
    // Formatted names longer than 199 characters are cut short by snprintf rather than
    // overflowing.
    char name[200];
    // Stops at whichever is smaller, count or the array's size N, so a count larger than the array
    // never writes past its end.
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(N); ++i) {
        // The pattern is the format string, and its "%02d" takes the index, so frame 7 of
        // "CoinFlip.%02d.psd" becomes "CoinFlip.07.psd".
        std::snprintf(name, sizeof name, pattern.c_str(), i);
        LoadPicture(frames[i], name);
    }
}

// Gives every caller one null-tolerant draw: a null picture is skipped, 255 or more draws plain,
// and anything lower is blended with negative values raised to 0.
void DrawAt(ZandorSurface* picture, Point at, int alpha = 255) {
    if (!picture) return;
    if (alpha >= 255)
        picture->Draw(at.x, at.y);
    else
        picture->DrawBlended(at.x, at.y, std::max(alpha, 0));
}

// Turns elapsed time into a fade-in alpha capped at 255; with divisor 3, 300 ms gives 100 and full
// opacity comes at 765 ms.
int AlphaOver(uint32_t ms, uint32_t divisor) {
    return static_cast<int>(std::min<uint32_t>(255, ms / divisor));
}

} // namespace

// The drawing and hit-test code reads entries 0 to 3 as start-banner spots, entries from 4 as the
// player's move buttons and entries from 9 as the opponent's.
void PolloLocoSlotGameClass::InitFightScreenPoints() {
    std::copy(std::begin(ScreenPoints), std::end(ScreenPoints), std::begin(screenPoints));
}

// ----- Start, clicks and the end -----

void PolloLocoSlotGameClass::StartBonusGame() {
    // Every bout starts from the coin choice with a zero total and freshly initialised roosters,
    // cloud, crowd objects, flashes and credit numbers, so nothing from an earlier bout carries
    // over.
    const uint32_t now = timeGetTime();
    spinState = ChooseCoin;
    featureTotal = 0;
    hoveredButton = -1;
    coinChoice = -1;
    coinFrame = 0;
    coinFrameTime = now;
    blink = 0;
    blinkTime = now;
    goodMove = -1;
    badMove = -1;
    activeCreditNumbers = 0;
    InitThrownObjects();
    InitCameraFlashes();
    InitGoodRooster();
    InitBadRooster();
    InitFightCloud();
    // RollHitsPerMove then SetMovePrizes is the order used here and again before every move is
    // chosen.
    RollHitsPerMove();
    SetMovePrizes();
    InitCreditNumbers();
    turn = 0;
    firstRound = 1;
    announceShown = 0;
    announceIndex = -1;
    PlayAnnouncerLine(15);
    reminderTime = now;
    // leverStepTime marks when the current state began; UpdateBout and DrawBout measure all their
    // timings from it.
    leverStepTime = now;
    // The music and the crowd ambience start together and are stopped together in EndFightBonus.
    if (bonusMusic) bonusMusic->Play(MusicVolumePercent());
    if (crowdAmbience) crowdAmbience->Play(MusicVolumePercent());
}

// Tests each move button's MoveButtonWidth by MoveButtonHeight rectangle in order and returns the
// first one hit, or -1 when the point is on none.
int32_t PolloLocoSlotGameClass::MoveButtonAt(int32_t x, int32_t y) const {
    for (int32_t move = 0; move < MoveCount; ++move) {
        const Point at = screenPoints[4 + move];
        if (PointInRect(x, y, at.x, at.y, MoveButtonWidth, MoveButtonHeight)) return move;
    }
    return -1;
}

bool PolloLocoSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    // The in-reel fights take no click.
    if (inGameBonusTriggered) return false;
    const uint32_t now = timeGetTime();
    // In the three waiting states any click, even one that misses every button, cuts the announcer
    // short.
    if ((spinState == ChooseCoin || spinState == ChooseMove || spinState == BoutOver) && AnnouncerSpeaking())
        announcerSample->Stop();
    switch (spinState) {
    case ChooseCoin: {
        // Tails is choice 0 and heads is choice 1; a click outside both leaves the state
        // unchanged.
        if (PointInRect(x, y, TailsCoinArea))
            coinChoice = 0;
        else if (PointInRect(x, y, HeadsCoinArea))
            coinChoice = 1;
        else
            break;
        spinState = CoinSpins;
        // The toss takes the random value's low bit, so 0 and 1 are equally likely whatever the
        // player picked.
        tossResult = static_cast<int32_t>(RandomUInt32() & 1);
        // Restarting the state clock makes the coin's CoinSpinMs spin and its rise-and-fall
        // drawing count from this click.
        leverStepTime = now;
        coinFrameTime = now;
        PlayOnceIfAudible(flipCoinSample, EffectsVolumePercent());
        break;
    }
    case ChooseMove: {
        const int32_t move = MoveButtonAt(x, y);
        if (move < 0) break;
        spinState = PlayerMoveAnnounced;
        // Hits and prizes are rolled again just before the player's move is fixed, so every move
        // of the bout gets fresh values.
        RollHitsPerMove();
        SetMovePrizes();
        goodMove = move;
        PlayAnnouncerLine(MoveAnnouncerLines[move]);
        leverStepTime = now;
        break;
    }
    // Once the bout is over, a click anywhere on the screen pays the total and ends the feature.
    case BoutOver:
        EndFightBonus();
        break;
    default:
        break;
    }
    // Always false, whatever the click did.
    return false;
}

// Leaving mid-feature pays what was shown. The in-reel fights keep the spin's own win and add to it
// the prize of every fight whose result stands on the reels (a fight still in its dust cloud has none
// yet). The bout pays its total with every hit's credits from the moment they appear.
int64_t PolloLocoSlotGameClass::UnpaidFeatureWinnings() const {
    if (inGameBonusTriggered) {
        // During in-reel fights the base is the spin's win already on show.
        int64_t shown = SpinWinOnShow(*this);
        if (spinState < TriggerPlays || spinState > RoosterLeaves) return shown;
        // The cell now in its dust cloud, reel times RowCount plus row, is left out even if an
        // earlier flag is set for it; outside DustCloud no cell is left out.
        const int32_t fighting = spinState == DustCloud ? fightReel * RowCount + fightRow : -1;
        for (int32_t cell = 0; cell < CellCount; ++cell)
            if (fightDone[cell] && cell != fighting) shown += CellPrize(cell);
        return shown;
    }
    // Outside the bout states nothing of the bout is owed.
    if (spinState < ChooseCoin || spinState > BoutOver) return 0;
    int64_t shown = featureTotal;
    // Credit numbers that are appearing (1) or flying (2) are added on top of featureTotal; idle
    // and fading ones are not.
    for (const CreditNumber& number : creditNumbers)
        if (number.state == 1 || number.state == 2) shown += number.amount;
    return shown;
}

void PolloLocoSlotGameClass::EndFightBonus() {
    // The total goes to the line that carried the Bonus symbols (the one the trigger rule kept).
    const int32_t played = std::clamp(linesPlayed, 0, MaxPaylines);
    // Only the first played line whose symbol is Bonus gets the total; the break stops a second
    // Bonus line from being credited as well.
    for (int32_t line = 0; line < played; ++line) {
        if (lineSymbol[line] == Bonus) {
            lineWins[line] = featureTotal;
            break;
        }
    }
    // The total is added both to the running win and to lastWin before the statistics are
    // recorded.
    AddToWin(featureTotal);
    lastWin += featureTotal;
    RecordBonusStatistics();
    if (bonusMusic) bonusMusic->Stop();
    if (crowdAmbience) crowdAmbience->Stop();
    // EndBonusGame comes first, then bonusTriggered is cleared, and EndSpin closes the spin last.
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

// ----- Every frame -----

void PolloLocoSlotGameClass::PlayDustLoop() {
    // A single point used at every place the cloud starts or keeps rolling.
    if (dustLoopSample) PlayLoopedIfAudible(dustLoopSample, EffectsVolumePercent());
}

// Fades the loop only while it is actually playing, and stops it once the fade ends.
void PolloLocoSlotGameClass::FadeOutDustLoop(uint32_t ms) {
    if (dustLoopSample && dustLoopSample->IsPlaying())
        dustLoopSample->FadeOut(ms, EffectsVolumePercent(), kFadeOutStop);
}

// Leaves a fade already under way alone, so calling this on several frames does not restart the
// 500 ms fade.
void PolloLocoSlotGameClass::FadeOutCrowdReaction() {
    if (crowdReactionSample && crowdReactionSample->IsPlaying() && !crowdReactionSample->IsFadingOut())
        crowdReactionSample->FadeOut(500, EffectsVolumePercent(), kFadeOutStop);
}

// In the first round the roosters must walk into the ring before the cloud can roll. Later rounds
// go straight to CloudRolls with the state clock restarted.
void PolloLocoSlotGameClass::AfterMoveAnnounced(uint32_t now) {
    if (firstRound) {
        // spinState is set without touching leverStepTime, because EnterTheRing waits on the
        // roosters' states rather than on time.
        spinState = EnterTheRing;
        EnterRing();
    } else {
        spinState = CloudRolls;
        leverStepTime = now;
        PlayDustLoop();
    }
    // The crowd reaction starts as each move is announced; FadeOutCrowdReaction ends it once the
    // move is over.
    PlayOnceIfAudible(crowdReactionSample, EffectsVolumePercent());
}

// Runs when the cloud reaches the middle of the ring. The cloud fades out, an announcement banner
// is chosen, and the side whose turn it is starts its chosen move.
void PolloLocoSlotGameClass::StartMove(uint32_t now) {
    FadeOutDustLoop(500);
    firstRound = 0;
    fightCloud.state = 4;
    fightCloud.start = now;
    // Draws again until the index differs from the banner shown last, so the same one of the nine
    // never appears twice running.
    int32_t index = static_cast<int32_t>(RandomUInt32() % 9);
    while (index == announceIndex)
        index = static_cast<int32_t>(RandomUInt32() % 9);
    announceIndex = index;
    announceShown = 1;
    PlayAnnouncerLine(AnnounceLines[index]);
    crowdLevel = 1;
    PlayOnceIfAudible(crowdSwellSamples[0], EffectsVolumePercent());
    // turn 0 is the player's turn and 1 is the opponent's; attacker, defender and move all follow
    // from it.
    const bool player = turn == 0;
    spinState = player ? PlayerAttacks : OpponentAttacks;
    Fighter& attacker = player ? goodRooster : badRooster;
    Fighter& defender = player ? badRooster : goodRooster;
    const int32_t move = player ? goodMove : badMove;
    attacker.state = 3;
    attacker.hits = 0;
    attacker.whirlTurns = 0;
    attacker.frame = 0;
    attacker.frameTime = now;
    // FlyingChicken is a series of flight legs, and the defender starts reeling in the dazed
    // sub-state 6 until the strikes land.
    if (move == FlyingChicken) {
        StartFlightLeg(player, player ? GoodFirstLeg : BadFirstLeg);
        defender.state = 4;
        defender.subState = 6;
        defender.frame = 0;
        defender.frameTime = now;
    }
    if (move == RoosterWhirl && whirlLoopSample) PlayLoopedIfAudible(whirlLoopSample, EffectsVolumePercent());
    // Credit numbers are restarted from slot 0 only for the player's moves, because only the
    // player's hits earn credits.
    if (player) nextCreditNumber = 0;
}

// The actors are updated before the state switch, which then reads their states to move the bout
// on. Every transition that goes through enter resets the state clock.
void PolloLocoSlotGameClass::UpdateBout(uint32_t now) {
    mouseX = GetInputRecord().mouseX;
    mouseY = GetInputRecord().mouseY;
    if (bonusMusic) bonusMusic->Update();
    if (crowdAmbience) crowdAmbience->Update();
    UpdateThrownObjects();
    UpdateCameraFlashes();
    UpdateGoodRooster();
    UpdateBadRooster();
    UpdateFightCloud();
    UpdateCreditNumbers();
    // Unsigned subtraction still gives the right elapsed time when the millisecond clock wraps.
    const uint32_t inState = now - leverStepTime;
    auto enter = [&](int32_t state) {
        spinState = state;
        leverStepTime = now;
    };
    auto stepBlink = [&] {
        if (now - blinkTime > BlinkMs) {
            blink = blink ? 0 : 1;
            blinkTime = now;
        }
    };
    switch (spinState) {
    case ChooseCoin: {
        const int32_t hovered = PointInRect(mouseX, mouseY, TailsCoinArea)   ? 0
                                : PointInRect(mouseX, mouseY, HeadsCoinArea) ? 1
                                                                             : -1;
        // The hover sound plays only when the pointer moves onto a coin it was not over, not when
        // it stays on one or leaves it.
        if (hovered != hoveredButton && hovered >= 0)
            PlayOnceIfAudible(mouseOverSample, EffectsVolumePercent());
        hoveredButton = hovered;
        break;
    }
    case CoinSpins:
        // The coin turns one frame each CoinStepMs. It keeps spinning until CoinSpinMs has passed,
        // then lands.
        if (now - coinFrameTime <= CoinStepMs) break;
        coinFrameTime = now;
        if (inState >= CoinSpinMs) {
            // Heads (1) lands on frame 0 and tails on frame 4, and the matching announcer line (20
            // for heads, 21 for tails) names the result.
            coinFrame = tossResult == 1 ? 0 : 4;
            PlayAnnouncerLine(tossResult == 1 ? 20 : 21);
            enter(TossAnnounced);
        } else {
            coinFrame = (coinFrame + 1) % 8;
        }
        break;
    case TossAnnounced:
        if (AnnouncerSpeaking()) break;
        if (lastAnnouncerLine == 20 || lastAnnouncerLine == 21)
            PlayAnnouncerLine(tossResult == coinChoice ? 22 : 23);
        else if (inState > TossAnnounceMs)
            enter(BoxesFadeIn);
        break;
    case BoxesFadeIn:
        if (inState <= BoxesFadeMs) break;
        // Whoever wins the toss moves first: the player goes to ChooseMove, the opponent to
        // OpponentThinks.
        if (tossResult == coinChoice) {
            PlayAnnouncerLine(11);
            turn = 0;
            hoveredButton = -1;
            reminderTime = now;
            enter(ChooseMove);
        } else {
            turn = 1;
            thinkTime = now;
            enter(OpponentThinks);
        }
        // Setting blink makes the first prompt frame show the blink picture.
        blink = 1;
        blinkTime = now;
        break;
    case ChooseMove: {
        const int32_t hovered = MoveButtonAt(mouseX, mouseY);
        if (hovered != hoveredButton && hovered >= 0)
            PlayOnceIfAudible(mouseOverSample, EffectsVolumePercent());
        hoveredButton = hovered;
        // The prompt is heard again after a long silence.
        if (AnnouncerSpeaking()) {
            reminderTime = now;
        } else if (now - reminderTime > ReminderMs) {
            PlayAnnouncerLine(11);
            reminderTime = now;
        }
        stepBlink();
        break;
    }
    case PlayerMoveAnnounced:
        if (inState > AnnounceMoveMs) {
            // In the first round the opponent's box shows no move, because badMove is cleared
            // before the roosters enter.
            if (firstRound) badMove = -1;
            AfterMoveAnnounced(now);
        }
        break;
    case OpponentThinks:
        // Every ThinkStepMs the highlight jumps to a different move at random, only as a show of
        // thinking.
        if (now - thinkTime > ThinkStepMs) {
            thinkTime = now;
            int32_t next = static_cast<int32_t>(RandomUInt32() % MoveCount);
            while (next == highlightedBadMove)
                next = static_cast<int32_t>(RandomUInt32() % MoveCount);
            highlightedBadMove = next;
        }
        if (inState > ThinkMs) {
            RollHitsPerMove();
            SetMovePrizes();
            // The real move is drawn separately and evenly among all moves, whatever the highlight
            // showed last.
            badMove = static_cast<int32_t>(RandomUInt32() % MoveCount);
            goodMove = -1;
            PlayAnnouncerLine(MoveAnnouncerLines[badMove]);
            enter(OpponentMoveAnnounced);
        }
        break;
    case OpponentMoveAnnounced:
        if (inState > AnnounceMoveMs) AfterMoveAnnounced(now);
        break;
    case EnterTheRing:
        // Waits until neither rooster is still entering the ring (state 1) before the cloud starts
        // rolling.
        if (goodRooster.state != 1 && badRooster.state != 1) {
            enter(CloudRolls);
            StartFightCloud();
            dustFrame = 0;
            PlayDustLoop();
        }
        break;
    case CloudRolls:
        // The first round holds the cloud for at least FirstRoundCloudMs. After that a move starts
        // on any frame where the cloud is between x 180 and 220 inclusive.
        if (firstRound && inState < FirstRoundCloudMs) break;
        if (fightCloud.x >= 180 && fightCloud.x <= 220) StartMove(now);
        break;
    case PlayerAttacks:
        // Runs once the player's rooster is hidden again (state 2) and the cloud has gone.
        // Starting a new cloud makes the state non-zero, so the block does not repeat on later
        // frames.
        if (goodRooster.state == 2 && fightCloud.state == 0) {
            // A knock-out waits for the last hit's credits to land, so that every hit is paid.
            if (badRooster.health <= 0) {
                if (activeCreditNumbers == 0) {
                    FadeOutCrowdReaction();
                    enter(KnockOut);
                    crowdLevel = 4;
                    PlayOnceIfAudible(crowdSwellSamples[2], EffectsVolumePercent());
                    StartFightCloud();
                    PlayDustLoop();
                }
            } else {
                FadeOutCrowdReaction();
                StartFightCloud();
                PlayDustLoop();
            }
        }
        // Hands the turn to the opponent only when every credit number has landed and the bad
        // rooster still has health. The spinState check skips the frame that just entered
        // KnockOut.
        if (spinState == PlayerAttacks && activeCreditNumbers == 0 && goodRooster.state == 2 &&
            badRooster.health > 0) {
            announceShown = 0;
            goodMove = -1;
            turn = 1;
            highlightedBadMove = static_cast<int32_t>(RandomUInt32() % MoveCount);
            crowdLevel = 0;
            thinkTime = now;
            enter(OpponentThinks);
        }
        break;
    case OpponentAttacks:
        if (goodRooster.health <= 20 && announceIndex != WatchYourHealthIndex) {
            if (!AnnouncerSpeaking()) PlayAnnouncerLine(14);
            announceIndex = WatchYourHealthIndex;
        }
        // Nothing more happens until the bad rooster has finished its move and is hidden (state
        // 2).
        if (badRooster.state != 2) break;
        FadeOutCrowdReaction();
        announceShown = 0;
        if (goodRooster.health > 0) {
            badMove = -1;
            PlayAnnouncerLine(11);
            turn = 0;
            crowdLevel = 0;
            hoveredButton = -1;
            reminderTime = now;
            enter(ChooseMove);
        } else {
            enter(KnockOut);
            // Keeps crowd level 4 if it was already set, and otherwise sets 3.
            if (crowdLevel != 4) crowdLevel = 3;
        }
        StartFightCloud();
        PlayDustLoop();
        blink = 1;
        break;
    case KnockOut:
        // After KnockOutPauseMs the winner is whoever still has health: a good rooster above 0
        // takes the winner state 5, otherwise the bad rooster does and the good one stays hidden.
        if (inState <= KnockOutPauseMs) break;
        announceShown = 0;
        FadeOutDustLoop(500);
        fightCloud.state = 4;
        fightCloud.start = now;
        PlayOnceIfAudible(birdsSample, EffectsVolumePercent());
        if (goodRooster.health > 0) {
            goodRooster.state = 5;
            goodRooster.frame = 0;
            goodRooster.frameTime = now;
            PlayAnnouncerLine(17);
        } else {
            badRooster.state = 5;
            badRooster.frame = 0;
            badRooster.frameTime = now;
            // Clearing pingPongDown makes the bad rooster's winner frames start forwards.
            badRooster.pingPongDown = 0;
            goodRooster.state = 2;
            goodRooster.frame = 0;
            goodRooster.frameTime = now;
            PlayAnnouncerLine(6);
        }
        enter(BoutOver);
        break;
    case BoutOver:
        stepBlink();
        break;
    default:
        break;
    }
}

// ----- Drawing -----

void PolloLocoSlotGameClass::DrawMoveBoxes() {
    // The player's box is on the right at x 496 and the opponent's on the left at x 4; the life
    // bars and heads are drawn last, on top.
    const bool playerTurn = turn == 0;
    DrawAt(goodMovesBoxPicture, {496, 513});
    if (spinState == ChooseMove) {
        // The two prompt pictures alternate with blink and sit at slightly different offsets.
        if (blink)
            DrawAt(selectMoveBlinkPicture, {520, 465});
        else
            DrawAt(selectMovePicture, {528, 471});
    }
    const bool showsChosen = spinState == PlayerMoveAnnounced || spinState == CloudRolls ||
                             spinState == PlayerAttacks || (spinState == EnterTheRing && playerTurn);
    for (int32_t move = 0; move < MoveCount; ++move) {
        const Point at = screenPoints[4 + move];
        // A player's button is lit when hovered during the choice, or when it is the chosen move
        // while that move is announced, rolling or being performed.
        const bool lit = (spinState == ChooseMove && move == MoveButtonAt(mouseX, mouseY)) ||
                         (showsChosen && playerTurn && move == goodMove);
        DrawAt(movePictures[move][lit ? 1 : 0], at);
        // While the player's move plays out, every other button shows its prize in the grey font
        // at 0.65 scale, centred on the button.
        if (!lit && playerTurn && showsChosen && fightFontGrey) {
            char text[16];
            std::snprintf(text, sizeof text, "%d", movePrizes[move]);
            fightFontGrey->DrawTextScaled(at.x + MoveButtonWidth / 2, at.y + MoveButtonHeight / 2, text,
                                          CentreBoth, 0.65f);
        }
    }
    DrawAt(badMovesBoxPicture, {4, 513});
    const bool opponentShows = spinState == OpponentThinks || spinState == OpponentMoveAnnounced ||
                               spinState == CloudRolls || spinState == OpponentAttacks ||
                               (spinState == EnterTheRing && !playerTurn);
    // While the opponent thinks, its box follows the flickering highlight rather than the move
    // that will be played.
    const int32_t badShown = spinState == OpponentThinks ? highlightedBadMove : badMove;
    for (int32_t move = 0; move < MoveCount; ++move)
        DrawAt(movePictures[move][opponentShows && !playerTurn && move == badShown ? 2 : 0],
               screenPoints[9 + move]);
    DrawAt(lifeBoxPicture, {0, 0});
    if (lifeBarPicture) {
        const int32_t width = lifeBarPicture->Width();
        const int32_t bars[2][2] = {{goodRooster.health, 21}, {badRooster.health, 59}};
        for (const auto& [health, y] : bars) {
            // The bar is cut to health percent of its width; a 200-pixel bar at health 45 shows 90
            // pixels, and health 0 or below shows none.
            const int32_t shown = std::clamp(width * health / 100, 0, width);
            Rect part;
            MakeRectXYWH(&part, 0, 0, shown, lifeBarPicture->Height());
            if (shown > 0) lifeBarPicture->DrawPart(18, y, &part);
        }
    }
    DrawAt(goodHeadPicture, {2, 1});
    DrawAt(badHeadPicture, {0, 42});
}

void PolloLocoSlotGameClass::DrawBout(uint32_t now) {
    // Every fade here is timed from the start of the current state, not from when the picture
    // first appeared.
    const uint32_t inState = now - leverStepTime;
    // Drawing order: crowd, total, banner, thrown objects and flashes, then the ring on top of
    // them.
    DrawAt(crowdPicture, {0, 0});
    char text[kFormatBufferSize];
    FormatNumber(text, featureTotal, false);
    if (fightFont) fightFont->DrawText(CreditTarget.x, CreditTarget.y, text, CentreBoth);
    if (announceShown) {
        ZandorSurface* picture = announceIndex == WatchYourHealthIndex ? watchHealthPicture.get()
                                 : announceIndex >= 0 && announceIndex < 9
                                     ? announcePictures[announceIndex].get()
                                     : nullptr;
        DrawAt(picture, {271, 5}, AlphaOver(inState, 3));
    }
    DrawThrownObjects();
    DrawCameraFlashes();
    DrawAt(ringPicture, {0, 0});
    auto drawBanner = [&](int alpha) {
        const bool won = tossResult == coinChoice;
        // The index follows startBanners: tails won 0, tails lost 1, heads won 2, heads lost 3;
        // the same index picks the banner's screen point.
        const int32_t index = tossResult == 0 ? (won ? 0 : 1) : (won ? 2 : 3);
        DrawAt(startBanners[index], screenPoints[index], alpha);
    };
    // The move boxes and life bars fade in over about 1020 ms (alpha is inState/4), while the
    // landed coin and the start banner fade out by the same amount.
    if (spinState == BoxesFadeIn) {
        const int alpha = AlphaOver(inState, 4);
        DrawAt(goodMovesBoxPicture, {496, 513}, alpha);
        for (int32_t move = 0; move < MoveCount; ++move)
            DrawAt(movePictures[move][0], screenPoints[4 + move], alpha);
        DrawAt(badMovesBoxPicture, {4, 513}, alpha);
        for (int32_t move = 0; move < MoveCount; ++move)
            DrawAt(movePictures[move][0], screenPoints[9 + move], alpha);
        DrawAt(lifeBoxPicture, {0, 0}, alpha);
        DrawAt(lifeBarPicture, {18, 21}, alpha);
        DrawAt(goodHeadPicture, {2, 1}, alpha);
        DrawAt(lifeBarPicture, {18, 59}, alpha);
        DrawAt(badHeadPicture, {0, 42}, alpha);
        DrawAt(coinFrames[std::clamp(coinFrame, 0, 7)], {325, 421}, 255 - alpha);
        drawBanner(255 - alpha);
    } else if (spinState >= ChooseMove) {
        DrawMoveBoxes();
    }
    // During the player's FlyingChicken the good rooster is drawn last so that it flies over the
    // bad one.
    const bool playerFlies = spinState == PlayerAttacks && goodMove == FlyingChicken;
    if (playerFlies) {
        DrawBadRooster();
        DrawGoodRooster();
    } else {
        DrawGoodRooster();
        DrawBadRooster();
    }
    DrawFightCloud();
    DrawCreditNumbers();
    switch (spinState) {
    case ChooseCoin:
        DrawAt(coinInstructionsPicture, {198, 312});
        DrawAt(coinFrames[std::clamp(coinFrame, 0, 7)], {325, 421});
        DrawAt(orPicture, {376, 556});
        DrawAt(hoveredButton == 0 ? tailsBlinkPicture : tailsPicture, {454, 516});
        DrawAt(hoveredButton == 1 ? headsBlinkPicture : headsPicture, {288, 520});
        break;
    case CoinSpins: {
        // The coin rises 150 pixels over 600 ms and falls back over the next 600; at 300 ms and at
        // 900 ms it is 75 up, and from 1200 ms on the clamp keeps it at rest.
        const int32_t rise = inState < 600 ? static_cast<int32_t>(inState * 150 / 600)
                                           : 150 - static_cast<int32_t>((inState - 600) * 150 / 600);
        DrawAt(coinFrames[std::clamp(coinFrame, 0, 7)], {325, 421 - std::clamp(rise, 0, 150)});
        break;
    }
    case TossAnnounced:
        DrawAt(coinFrames[std::clamp(coinFrame, 0, 7)], {325, 421});
        drawBanner(255);
        break;
    case BoutOver:
        // Congratulations appear only when the good rooster is in its winner state 5, otherwise
        // the sorry banner.
        if (goodRooster.state == 5)
            DrawAt(congratsPicture, {116, 410}, AlphaOver(inState, 5));
        else
            DrawAt(sorryPicture, {129, 419}, AlphaOver(inState, 5));
        DrawAt(blink ? cluckBlinkPicture : cluckPicture, {304, 515});
        break;
    default:
        break;
    }
}

// ----- Pictures -----

void PolloLocoSlotGameClass::LoadInGameStep(int32_t) {
    const std::string folder = InGameFolder;
    MakeIfEmpty(inGameFont)->Init(39, 76, folder + "InGameFont.psd", 10, InGameFontWidths, 10, '0');
    LoadPicture(flyingRoosterPicture, folder + "InGameChicken.psd");
    // Dust frames for the in-reel fights; the bout loads its own set in LoadPopcornStep.
    LoadSeries(inReelDustFrames, folder + "FightDust\\FightDust.%02d.psd", FightFrames);
}

void PolloLocoSlotGameClass::LoadFightResultsStep(int32_t) {
    const std::string folder = InGameFolder;
    // The first index picks bad rooster symbol 2 or 3 and the second picks lose (0) or win (1), as
    // fightResultFrames is read.
    LoadSeries(fightResultFrames[0][0], folder + "BadCockOne\\BadCockOneInGameLose.%02d.psd", FightFrames);
    LoadSeries(fightResultFrames[0][1], folder + "BadCockOne\\BadCockOneInGameWin.%02d.psd", FightFrames);
    LoadSeries(fightResultFrames[1][0], folder + "BadCockTwo\\BadCockTwoInGameLose.%02d.psd", FightFrames);
    LoadSeries(fightResultFrames[1][1], folder + "BadCockTwo\\BadCockTwoInGameWin.%02d.psd", FightFrames);
}

void PolloLocoSlotGameClass::LoadFightFontsStep(int32_t) {
    // The plain and grey bonus fonts share FightFontWidths and differ only in their picture.
    MakeIfEmpty(fightFont)->Init(39, 50, BonusPath("BonusRoundFont.psd"), 10, FightFontWidths, 10, '0');
    MakeIfEmpty(fightFontGrey)
        ->Init(39, 50, BonusPath("BonusRoundFontGrey.psd"), 10, FightFontWidths, 10, '0');
}

void PolloLocoSlotGameClass::LoadRingStep(int32_t) {
    LoadPicture(ringPicture, BonusPath("Ring.psd"));
    // The crowd backdrop is loaded without alpha.
    LoadPicture(crowdPicture, BonusPath("Crowd.psd"), false);
    LoadSeries(cameraFlashFrames, BonusPath("CameraFlash\\CameraFlash.%02d.psd"), 4);
}

void PolloLocoSlotGameClass::LoadPopcornStep(int32_t) {
    LoadSeries(popcornFrames[0], BonusPath("Popcorn\\LeftToRight\\PopcornLeftToRight.%02d.psd"), 9);
    LoadSeries(popcornFrames[1], BonusPath("Popcorn\\RightToLeft\\PopcornRightToLeft.%02d.psd"), 9);
    LoadSeries(bonusDustFrames, BonusPath("BonusDust\\BonusDust.%02d.psd"), FightFrames);
}

void PolloLocoSlotGameClass::LoadCoinTossStep(int32_t) {
    LoadPicture(coinInstructionsPicture, BonusPath("CoinStuff\\CoinInstructions.psd"));
    LoadPicture(tailsPicture, BonusPath("CoinStuff\\Tails.psd"));
    LoadPicture(tailsBlinkPicture, BonusPath("CoinStuff\\TailsBlink.psd"));
    LoadPicture(headsPicture, BonusPath("CoinStuff\\Heads.psd"));
    LoadPicture(headsBlinkPicture, BonusPath("CoinStuff\\HeadsBlink.psd"));
    LoadSeries(coinFrames, BonusPath("CoinStuff\\CoinFlip.%02d.psd"), 8);
    LoadPicture(orPicture, BonusPath("CoinStuff\\OR.psd"));
    LoadPicture(startBanners[0], BonusPath("CoinStuff\\TailsStart.psd"));
    LoadPicture(startBanners[1], BonusPath("CoinStuff\\TailsOpponentStart.psd"));
    LoadPicture(startBanners[2], BonusPath("CoinStuff\\HeadsStart.psd"));
    LoadPicture(startBanners[3], BonusPath("CoinStuff\\HeadsOpponentStart.psd"));
}

void PolloLocoSlotGameClass::LoadMovesStep(int32_t) {
    char name[200];
    LoadPicture(goodMovesBoxPicture, BonusPath("Moves\\GoodMovesBox.psd"));
    LoadPicture(goodMovesBoxBlinkPicture, BonusPath("Moves\\GoodMovesBoxBlink.psd"));
    LoadPicture(badMovesBoxPicture, BonusPath("Moves\\BadMovesBox.psd"));
    LoadPicture(badMovesBoxBlinkPicture, BonusPath("Moves\\BadMovesBoxBlink.psd"));
    for (int32_t move = 0; move < MoveCount; ++move) {
        // The variant order gives movePictures' second index: 0 plain, 1 lit for the player, 2 lit
        // for the opponent.
        static constexpr const char* Variants[3] = {"", "GoodMO", "BadMO"};
        for (int32_t variant = 0; variant < 3; ++variant) {
            std::snprintf(name, sizeof name, "Moves\\%s%s.psd", MoveNames[move], Variants[variant]);
            LoadPicture(movePictures[move][variant], BonusPath(name));
        }
    }
}

void PolloLocoSlotGameClass::LoadLifeBarsStep(int32_t) {
    LoadPicture(goodHeadPicture, BonusPath("GoodChickenHead.psd"));
    LoadPicture(badHeadPicture, BonusPath("BadChickenHead.psd"));
    LoadPicture(lifeBoxPicture, BonusPath("LifeBox.psd"));
    LoadPicture(lifeBarPicture, BonusPath("LifeBar.psd"), false);
    LoadPicture(congratsPicture, BonusPath("Congrats.psd"));
}

void PolloLocoSlotGameClass::LoadAnnouncesStep(int32_t) {
    char name[200];
    LoadPicture(selectMovePicture, BonusPath("SelectAMove.psd"));
    LoadPicture(selectMoveBlinkPicture, BonusPath("SelectAMoveBlink.psd"));
    LoadPicture(sorryPicture, BonusPath("Sorry.psd"));
    LoadPicture(watchHealthPicture, BonusPath("WatchYourHealth.psd"));
    for (int32_t i = 0; i < 9; ++i) {
        // The files are numbered from 1 while the array starts at 0, so announcePictures[0] comes
        // from Announce1.
        std::snprintf(name, sizeof name, "Announces\\Announce%d.psd", i + 1);
        LoadPicture(announcePictures[i], BonusPath(name));
    }
}

void PolloLocoSlotGameClass::LoadGoodChokerStep(int32_t) {
    LoadSeries(goodMoveFrames[ChickenChoker],
               BonusPath("GoodChicken\\ChickenChoker\\GoodChickenChoker.%02d.psd"), 14);
    // The good rooster's FacePunch has 13 frames, one fewer than its other moves' 14 slots.
    LoadSeries(goodMoveFrames[FacePunch], BonusPath("GoodChicken\\FacePunch\\GoodChickenFacePunch.%02d.psd"),
               13);
}

void PolloLocoSlotGameClass::LoadGoodPeckStep(int32_t) {
    LoadSeries(goodHitFrames, BonusPath("GoodChicken\\FlyingChickenHit\\FlyingChickenHit.%02d.psd"), 15);
    LoadSeries(goodMoveFrames[HeadPeck], BonusPath("GoodChicken\\HeadPeck\\GoodHeadPeck.%02d.psd"), 14);
}

void PolloLocoSlotGameClass::LoadGoodWhirlStep(int32_t) {
    LoadSeries(goodIdleFrames, BonusPath("GoodChicken\\Idle\\GoodCockBonusIdle.%02d.psd"), 9);
    LoadSeries(goodMoveFrames[RoosterWhirl],
               BonusPath("GoodChicken\\RoosterWhirl\\GoodRoosterWhirl.%02d.psd"), 8);
}

void PolloLocoSlotGameClass::LoadGoodWinStep(int32_t) {
    LoadSeries(goodWinFrames, BonusPath("GoodChicken\\GoodChickenWin.%02d.psd"), 14);
    LoadPicture(goodBlurPicture, BonusPath("GoodChicken\\GoodCockBlur.psd"));
}

void PolloLocoSlotGameClass::LoadGoodLegsStep(int32_t) {
    char name[200];
    // Legs 0 and 1 load the same picture.
    static constexpr const char* Legs[6] = {"GoodToRopesLeft", "GoodToRopesLeft",  "GoodInRopesLeft",
                                            "GoodHitLeft",     "GoodInRopesRight", "GoodHitRight"};
    for (int32_t leg = 0; leg < 6; ++leg) {
        std::snprintf(name, sizeof name, "GoodChicken\\%s.psd", Legs[leg]);
        LoadPicture(goodLegPictures[leg], BonusPath(name));
    }
}

void PolloLocoSlotGameClass::LoadBadChokerStep(int32_t) {
    LoadSeries(badMoveFrames[ChickenChoker],
               BonusPath("BadChicken\\ChickenChoker\\BadChickenChoker.%02d.psd"), 14);
    LoadSeries(badMoveFrames[FacePunch], BonusPath("BadChicken\\FacePunch\\BadChickenHeadPunch.%02d.psd"),
               14);
}

void PolloLocoSlotGameClass::LoadBadPeckStep(int32_t) {
    LoadSeries(badHitFrames, BonusPath("BadChicken\\FlyingChickenHit\\FlyingChickenHit.%02d.psd"), 15);
    LoadSeries(badMoveFrames[HeadPeck], BonusPath("BadChicken\\HeadPeck\\BadHeadPeck.%02d.psd"), 15);
}

void PolloLocoSlotGameClass::LoadBadWhirlStep(int32_t) {
    LoadSeries(badIdleFrames, BonusPath("BadChicken\\ChickenIdle\\BadCockBonusIdle.%02d.psd"), 8);
    LoadSeries(badMoveFrames[RoosterWhirl], BonusPath("BadChicken\\RoosterWhirl\\BadRoosterWhirl.%02d.psd"),
               8);
}

void PolloLocoSlotGameClass::LoadBadWinStep(int32_t) {
    LoadSeries(badWinFrames, BonusPath("BadChicken\\BadChickenWin.%02d.psd"), 15);
    LoadPicture(badBlurPicture, BonusPath("BadChicken\\BadCockBlur.psd"));
}

void PolloLocoSlotGameClass::LoadBadLegsStep(int32_t) {
    char name[200];
    // Legs 0 and 1 load the same picture, as on the good side.
    static constexpr const char* Legs[6] = {"BadToRopesRight", "BadToRopesRight",  "BadOffRopesLEft",
                                            "BadHitLEft",      "BadOffRopesRight", "BadHitRight"};
    for (int32_t leg = 0; leg < 6; ++leg) {
        std::snprintf(name, sizeof name, "BadChicken\\%s.psd", Legs[leg]);
        LoadPicture(badLegPictures[leg], BonusPath(name));
    }
    LoadPicture(cluckPicture, BonusPath("CluckToContinue.psd"));
    LoadPicture(cluckBlinkPicture, BonusPath("CluckToContinueBlink.psd"));
    for (int32_t bottle = 0; bottle < 3; ++bottle) {
        // The doubled percent survives this snprintf, so bottle 0 gives
        // "ThrownObjects\Bottle1.%02d.psd" for LoadSeries to fill.
        std::snprintf(name, sizeof name, "ThrownObjects\\Bottle%d.%%02d.psd", bottle + 1);
        LoadSeries(bottleFrames[bottle], BonusPath(name), 6);
    }
    LoadSeries(cornFrames, BonusPath("ThrownObjects\\Corn.%02d.psd"), 5);
    LoadSeries(badWinFloorFrames, BonusPath("BadChicken\\BadChickenWinOnFloor.%02d.psd"), 12);
}

void PolloLocoSlotGameClass::UnloadFightScreenGraphics() {
    // A generic lambda that resets every slot of any array of owned pictures, whatever its length.
    auto release = [](auto& pictures) {
        for (auto& picture : pictures)
            picture.reset();
    };
    // Releases the fonts and pictures of both the in-reel fights and the bout; sounds are not
    // touched here.
    inGameFont.reset();
    fightFont.reset();
    fightFontGrey.reset();
    flyingRoosterPicture.reset();
    for (auto& kind : fightResultFrames)
        for (auto& series : kind)
            release(series);
    release(inReelDustFrames);
    ringPicture.reset();
    crowdPicture.reset();
    release(cameraFlashFrames);
    for (auto& series : popcornFrames)
        release(series);
    release(bonusDustFrames);
    coinInstructionsPicture.reset();
    tailsPicture.reset();
    tailsBlinkPicture.reset();
    headsPicture.reset();
    headsBlinkPicture.reset();
    release(coinFrames);
    orPicture.reset();
    release(startBanners);
    goodMovesBoxPicture.reset();
    goodMovesBoxBlinkPicture.reset();
    badMovesBoxPicture.reset();
    badMovesBoxBlinkPicture.reset();
    for (auto& variants : movePictures)
        release(variants);
    goodHeadPicture.reset();
    badHeadPicture.reset();
    lifeBoxPicture.reset();
    lifeBarPicture.reset();
    congratsPicture.reset();
    selectMovePicture.reset();
    selectMoveBlinkPicture.reset();
    sorryPicture.reset();
    watchHealthPicture.reset();
    release(announcePictures);
    cluckPicture.reset();
    cluckBlinkPicture.reset();
    for (auto& series : bottleFrames)
        release(series);
    release(cornFrames);
    for (auto& series : goodMoveFrames)
        release(series);
    for (auto& series : badMoveFrames)
        release(series);
    release(goodHitFrames);
    release(badHitFrames);
    release(goodIdleFrames);
    release(badIdleFrames);
    release(goodWinFrames);
    release(badWinFrames);
    release(badWinFloorFrames);
    goodBlurPicture.reset();
    badBlurPicture.reset();
    release(goodLegPictures);
    release(badLegPictures);
}
