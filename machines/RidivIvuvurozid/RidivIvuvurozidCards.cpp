// The bonus game's choice screen, its board of fifteen cards and their pictures, Memory Match and the
// payout both card games share.
#include <algorithm>
#include <cstdio>
#include <string>

#include "machines/RidivIvuvurozid/RidivIvuvurozid.h"
#include "media/FontClass.h"
#include "media/LoopingMusicClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorMovie.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace RidivIvuvurozid;

namespace {

// Where the selector, the Memory Match welcome box and the complete box are drawn.
constexpr Point SelectorAt{190, 193};
// After a game button is chosen, the choice screen stays up until more than this many ms have
// passed since leverStepTime.
constexpr uint32_t ChoiceDelayMs = 500;
// Each flip frame lasts 33 ms, so a whole flip of FlipEnd frames takes 35 × 33 = 1155 ms.
constexpr uint32_t FlipFrameMs = 33;
// Each dissolve frame lasts 20 ms, so a dissolve ends once 78 × 20 = 1560 ms have passed.
constexpr uint32_t DissolveFrameMs = 20;
// The flip runs past FaceFrame. Frames 25 to 35 keep showing the face, which holds it on screen
// before the flip is judged.
constexpr int32_t FlipEnd = 35;
// A card turned back shows frames 24 − frame, so the cards go face down once frame passes 24.
constexpr int32_t TurnBackEnd = 24;
constexpr int32_t DissolveEnd = 78;
// The last flip frame, the one that shows the whole face.
constexpr int32_t FaceFrame = 24;
constexpr int32_t CountdownMinutes = 1;

// The bonus font: cells of 34 x 42, twelve glyphs a row from '0'; ':' and ';' follow the digits.
constexpr int32_t FontWidths[12] = {28, 27, 30, 30, 29, 28, 29, 28, 29, 29, 16, 32};

// Fills a printf pattern with one number, for example ("Round%dIcon.psd", 2) gives
// "Round2Icon.psd". Names longer than 159 characters are cut short by snprintf.
std::string Numbered(const char* pattern, int number) {
    char name[160];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

// Makes the surface if it is still empty, then loads the named picture into it.
void LoadPicture(Owned<ZandorSurface>& picture, const std::string& name) {
    MakeIfEmpty(picture)->LoadFromFolder(name, true);
}

// Fades in one alpha step per divisor ms and stops at 255. A divisor of 4 reaches full alpha after
// 1020 ms, and a divisor of 3 after 765 ms.
int32_t FadeAlpha(uint32_t elapsed, uint32_t divisor) {
    return static_cast<int32_t>(std::min<uint32_t>(elapsed / divisor, 255));
}

} // namespace

// ----- The board -----

void RidivIvuvurozidSlotGameClass::InitCardLayout() {
    // Fills the cards column by column, three to a column. Card 7 is column 2, row 1, so it sits
    // at (282, 215) with its hit box at (330, 247).
    for (int32_t card = 0; card < CardCount; ++card) {
        const int32_t column = card / 3;
        const int32_t row = card % 3;
        Card& c = cards[card];
        c.position = Point{2 + 140 * column, 37 + 178 * row};
        c.hitBox = HitRect{c.position.x + 48, c.position.y + 32, 131, 169};
    }
}

// A result of zero means the board is cleared, and Memory Match ends on that.
int32_t RidivIvuvurozidSlotGameClass::CountCardsLeft() const {
    return static_cast<int32_t>(
        std::count_if(std::begin(cards), std::end(cards), [](const Card& c) { return !c.removed; }));
}

// Decides whether turns still charge the meter and whether the meter is paid at the end.
bool RidivIvuvurozidSlotGameClass::IsBonusCardOnBoard() const {
    return std::any_of(std::begin(cards), std::end(cards),
                       [](const Card& c) { return !c.removed && c.value == 0; });
}

// Hit boxes are 131 wide on a 140 step and 169 tall on a 178 step, so they never overlap and at
// most one card can match. Removed cards and face-up cards are skipped.
int32_t RidivIvuvurozidSlotGameClass::FaceDownCardAt(int32_t x, int32_t y) const {
    for (int32_t card = 0; card < CardCount; ++card)
        if (!cards[card].removed && cards[card].faceDown && PointInRect(x, y, cards[card].hitBox))
            return card;
    return -1;
}

void RidivIvuvurozidSlotGameClass::PlayBonusSample(ZandorSample* sample) {
    PlayOnceIfAudible(sample, EffectsVolumePercent());
}

// The hover sound plays only when the pointer moves onto a different face-down card, not when it
// leaves one or stays on one.
void RidivIvuvurozidSlotGameClass::UpdateCardHover() {
    const Point mouse = GetMousePosition();
    // Here now is a card index, not a time.
    const int32_t now = FaceDownCardAt(mouse.x, mouse.y);
    if (now != -1 && now != hover && sounds) PlayBonusSample(sounds->mouseOver.get());
    hover = now;
}

// ----- Start, choice and payout -----

void RidivIvuvurozidSlotGameClass::StartBonusGame() {
    // ChoosePick together with chosenGame Choosing is the choice screen. The same state later
    // means a pick in either card game.
    spinState = ChoosePick;
    chosenGame = Choosing;
    buttonChosen = -1;
    award = 0;
    hover = -1;
    if (sounds && sounds->bonusMusic) sounds->bonusMusic->Play(MusicVolumePercent());
}

// Any chosenGame other than PickAPair starts Memory Match.
void RidivIvuvurozidSlotGameClass::StartChosenGame() {
    if (chosenGame == PickAPair)
        StartPickAPair();
    else
        StartMemoryMatch();
}

void RidivIvuvurozidSlotGameClass::UpdateChoice(uint32_t now) {
    if (spinState == GameChosen) {
        // The game starts on the first update more than 500 ms after leverStepTime. buttonChosen 1
        // picks Pick A Pair, and any other value picks Memory Match.
        if (now - leverStepTime > ChoiceDelayMs) {
            chosenGame = buttonChosen == 1 ? PickAPair : MemoryMatch;
            StartChosenGame();
        }
        return;
    }
    const Point mouse = GetMousePosition();
    int32_t over = -1;
    // The loop stops at the first button under the pointer. The hover sound uses the same rule as
    // on the card board.
    for (int32_t button = 0; button < 2 && over < 0; ++button)
        if (PointInRect(mouse.x, mouse.y, ChoiceButtons[button])) over = button;
    if (over != -1 && over != hover && sounds) PlayBonusSample(sounds->mouseOver.get());
    hover = over;
}

void RidivIvuvurozidSlotGameClass::DrawChoice() {
    if (!bonusPictures) return;
    BonusPictures& p = *bonusPictures;
    // The looping background movie fills the whole 800 × 600 screen. The hover picture is drawn at
    // the corner of its button.
    if (p.background) p.background->Draw(0, 0, 800, 600);
    if (p.selector) p.selector->Draw(SelectorAt.x, SelectorAt.y);
    if (hover == 0 && p.memoryMatchHover) p.memoryMatchHover->Draw(ChoiceButtons[0].x, ChoiceButtons[0].y);
    if (hover == 1 && p.pickAPairHover) p.pickAPairHover->Draw(ChoiceButtons[1].x, ChoiceButtons[1].y);
}

void RidivIvuvurozidSlotGameClass::PayBonusAward() {
    // The award is paid through the bonus line slot, the win and lastWin, and only then are the
    // statistics recorded. After that the bonus and the spin end, with bonusTriggered cleared in
    // between.
    lineWins[bonusLineIndex] = award;
    AddToWin(award);
    lastWin += award;
    RecordBonusStatistics();
    if (sounds && sounds->bonusMusic) sounds->bonusMusic->Stop();
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

// What leaving now still owes beside the engine's fields. While the dice roll, the spin's line wins
// stand as they are; the scatter's pay waits for the roll to show its multiplier. In the card games
// only what is settled counts: Pick A Pair's running total and a matched prize once its product shows,
// Memory Match's meter once the bonus card is found (the time bonus still shrinks until the end), and
// the award from the complete screen until the click pays it.
int64_t RidivIvuvurozidSlotGameClass::UnpaidFeatureWinnings() const {
    if (inGameBonusTriggered) {
        // During the dice roll this is spinWin less the scatter's line win, floored at 0. For
        // example, spinWin 500 with a scatter pay of 200 gives 300.
        const int32_t scatterPay =
            scatterLineIndex >= 0 && scatterLineIndex < LineWinSlots ? lineWins[scatterLineIndex] : 0;
        return std::max<int64_t>(int64_t{spinWin} - scatterPay, 0);
    }
    // Nothing is owed outside the bonus states, during the dice roll, or on the choice screen.
    if (!bonusGameRunning || spinState < ChoosePick || spinState > Complete || spinState == DiceRoll ||
        chosenGame == Choosing)
        return 0;
    if (spinState == Complete) return award;
    if (chosenGame == PickAPair) {
        // For example, timeBonus 300 with prizeTable[prizeIndex] 20 and multiplier 7 gives 300 +
        // 140 = 440, while the product shows in PrizeMatched.
        const int64_t matched = spinState == PrizeMatched && prizeIndex >= 0 && prizeIndex < FaceCount
                                    ? int64_t{prizeTable[prizeIndex]} * multiplier
                                    : 0;
        return int64_t{timeBonus} + matched;
    }
    // Memory Match's time bonus is never counted here, only the meter.
    return spinState == BonusCardFound || !IsBonusCardOnBoard() ? memoryMeter : 0;
}

void RidivIvuvurozidSlotGameClass::DrawComplete(uint32_t now) {
    if (!bonusPictures) return;
    // The complete box and its number fade in together over 1020 ms from leverStepTime.
    const int32_t alpha = FadeAlpha(now - leverStepTime, 4);
    if (bonusPictures->complete) bonusPictures->complete->DrawBlended(SelectorAt.x, SelectorAt.y, alpha);
    DrawNumber(400, 309, std::to_string(award).c_str(), alpha);
}

void RidivIvuvurozidSlotGameClass::DrawNumber(int32_t x, int32_t y, const char* text, int alpha) {
    // Text is centred on (x, y) both ways. Nothing is drawn until the font has been loaded.
    if (bonusPictures && bonusPictures->font)
        bonusPictures->font->DrawText(x, y, text, kFontCenter | kFontCenterVertical, alpha);
}

// ----- Card pictures -----

ZandorSurface* RidivIvuvurozidSlotGameClass::WindUpPicture(int32_t f) const {
    // Each picture getter returns null when a frame is out of range or the pictures are not
    // loaded, and every caller draws nothing in that case.
    if (!bonusPictures || f < 0 || f >= WindUpFrames) return nullptr;
    return bonusPictures->windUp[f].get();
}

ZandorSurface* RidivIvuvurozidSlotGameClass::FlipPicture(int32_t face, int32_t f) const {
    if (!bonusPictures || face < 0 || face >= FaceCount || f < FirstFlipFrame ||
        f >= FirstFlipFrame + FlipFrames)
        return nullptr;
    // Frame numbers count from FirstFlipFrame, so frame minus FirstFlipFrame gives the slot in the
    // face's zero-based array.
    return bonusPictures->flips[face][f - FirstFlipFrame].get();
}

ZandorSurface* RidivIvuvurozidSlotGameClass::DissolveStartPicture(int32_t face, int32_t f) const {
    if (!bonusPictures || face < 0 || face >= FaceCount || f < 0 || f >= DissolveStartFrames) return nullptr;
    return bonusPictures->dissolveStarts[face][f].get();
}

ZandorSurface* RidivIvuvurozidSlotGameClass::DissolveEndPicture(int32_t f) const {
    if (!bonusPictures || f < FirstDissolveEndFrame || f >= FirstDissolveEndFrame + DissolveEndFrames)
        return nullptr;
    // The dissolve end is shared by every face and is numbered from FirstDissolveEndFrame, just as
    // the flips are.
    return bonusPictures->dissolveEnd[f - FirstDissolveEndFrame].get();
}

ZandorSurface* RidivIvuvurozidSlotGameClass::BackDissolvePicture(int32_t f) const {
    if (!bonusPictures || f < 0 || f >= DissolveStartFrames) return nullptr;
    return bonusPictures->backDissolve[f].get();
}

// ----- Memory Match -----

void RidivIvuvurozidSlotGameClass::StartMemoryMatch() {
    // The countdown is set to one minute here but starts only when the welcome is clicked.
    const uint32_t now = timeGetTime();
    spinState = Welcome;
    award = 0;
    firstCard = secondCard = -1;
    hover = -1;
    frame = 0;
    frameStart = now;
    for (Card& card : cards) {
        card.faceDown = 1;
        card.removed = 0;
    }
    countdown.Set(0, CountdownMinutes, 0);
    // For example, totalBet 20 gives a meter of 160, which allows eight charges. The time bonus is
    // then computed from the full minute.
    memoryMeter = 8 * totalBet;
    ComputeTimeBonus();
    // The bonus card and seven pairs, shuffled by 100 swaps.
    cards[0].value = 0;
    for (int32_t card = 1; card < CardCount; ++card)
        cards[card].value = (card + 1) / 2;
    for (int32_t swap = 0; swap < 100; ++swap) {
        // Each swap picks two random positions by modulo. Equal positions leave the values as they
        // are.
        const uint32_t a = RandomUInt32() % CardCount;
        const uint32_t b = RandomUInt32() % CardCount;
        std::swap(cards[a].value, cards[b].value);
    }
    dissolveSoundPlayed = 0;
    // Starts the welcome fade, which ClickMemoryMatch waits on.
    leverStepTime = now;
}

void RidivIvuvurozidSlotGameClass::ComputeTimeBonus() {
    const uint32_t remaining = countdown.RemainingMs();
    // The result is truncated. With 60000 ms left and totalBet 20: 61000 / 700 × 20 ≈ 1742.86,
    // giving 1742. At 0 ms left: 1000 / 700 × 20 ≈ 28.57, giving 28.
    timeBonus = static_cast<int32_t>(static_cast<double>(remaining % 3600000 + 1000) / 700.0 * totalBet);
}

void RidivIvuvurozidSlotGameClass::ChargeMeter() {
    // Each charge takes one totalBet, but only while the bonus card is still on the board and the
    // meter is above 0.
    if (IsBonusCardOnBoard() && memoryMeter > 0) memoryMeter -= totalBet;
}

void RidivIvuvurozidSlotGameClass::CompleteMemoryMatch() {
    spinState = Complete;
    // The meter is paid only once the bonus card is gone. For example, timeBonus 800 with a meter
    // of 100 gives 900, or 800 if the bonus card is still on the board.
    award = timeBonus + (IsBonusCardOnBoard() ? 0 : memoryMeter);
    leverStepTime = timeGetTime();
}

void RidivIvuvurozidSlotGameClass::UpdateMemoryMatch(uint32_t now) {
    // While the clock runs, the time bonus is recomputed on every update. Expiry is acted on only
    // in ChoosePick, so an animation in progress is not cut short.
    if (countdown.IsRunning()) {
        countdown.Update();
        ComputeTimeBonus();
        if (countdown.IsExpired() && spinState == ChoosePick) {
            CompleteMemoryMatch();
            return;
        }
    }
    switch (spinState) {
    case ChoosePick:
        UpdateCardHover();
        break;
    case Flip: {
        // The flip sound plays on the first update in which the frame moves past 0. At frame 35
        // the turn is judged.
        const int32_t f = std::min<int32_t>(static_cast<int32_t>((now - frameStart) / FlipFrameMs), FlipEnd);
        if (frame == 0 && f > 0 && sounds) PlayBonusSample(sounds->cardFlip.get());
        frame = f;
        if (f == FlipEnd) EndMemoryFlip(now);
        break;
    }
    case NoMatch: {
        // The frame starts at 1 and passes 24 after 24 × 33 = 792 ms. At that point both turned
        // cards go face down again and picking resumes.
        const int32_t f = std::min<int32_t>(static_cast<int32_t>((now - frameStart) / FlipFrameMs), 25) + 1;
        // EndMemoryFlip left the frame at 0, so the sound plays on the first update of the turn
        // back.
        if (frame == 0 && sounds) PlayBonusSample(sounds->cardFlip.get());
        frame = f;
        if (f > TurnBackEnd) {
            for (int32_t card : {firstCard, secondCard})
                if (card >= 0) cards[card].faceDown = 1;
            firstCard = secondCard = -1;
            spinState = ChoosePick;
        }
        break;
    }
    case Match:
    case BonusCardFound: {
        const int32_t f =
            std::min<int32_t>(static_cast<int32_t>((now - frameStart) / DissolveFrameMs), 79) + 1;
        if (!dissolveSoundPlayed && sounds) {
            PlayBonusSample(sounds->cardDissolve.get());
            dissolveSoundPlayed = 1;
        }
        frame = f;
        if (f <= DissolveEnd) break;
        dissolveSoundPlayed = 0;
        if (spinState == Match) {
            cards[firstCard].removed = 1;
            cards[secondCard].removed = 1;
            firstCard = secondCard = -1;
        } else {
            // The bonus card leaves alone; a first card turned before it stays up, waiting for its pair.
            int32_t& bonusCard = secondCard >= 0 && cards[secondCard].value == 0 ? secondCard : firstCard;
            if (bonusCard >= 0) cards[bonusCard].removed = 1;
            bonusCard = -1;
        }
        if (CountCardsLeft() == 0) {
            // The time bonus stays as it was when the board was cleared.
            countdown.Pause();
            // Clearing the board ends the game at once, whatever time is left.
            CompleteMemoryMatch();
        } else {
            spinState = ChoosePick;
        }
        break;
    }
    default:
        break;
    }
}

void RidivIvuvurozidSlotGameClass::EndMemoryFlip(uint32_t now) {
    // The card just turned is the second if one is set, otherwise the first.
    const int32_t turned = secondCard >= 0 ? secondCard : firstCard;
    // Turning the bonus card costs nothing. Each other card turned is charged, so a pair attempt
    // costs two charges while the bonus card is still on the board.
    if (cards[turned].value == 0) {
        spinState = BonusCardFound;
        if (sounds) PlayBonusSample(sounds->bonusCard.get());
    } else if (secondCard < 0) {
        spinState = ChoosePick;
        ChargeMeter();
    } else {
        ChargeMeter();
        const bool pair = cards[firstCard].value == cards[secondCard].value;
        spinState = pair ? Match : NoMatch;
        if (sounds) PlayBonusSample(pair ? sounds->right.get() : sounds->wrong.get());
    }
    // Resets the frame clock for the animation of the new state and clears the hover.
    hover = -1;
    frame = 0;
    frameStart = now;
}

void RidivIvuvurozidSlotGameClass::ClickMemoryMatch(int32_t x, int32_t y, uint32_t now) {
    if (spinState == Welcome) {
        // The welcome can be clicked only after its fade is done, (now − leverStepTime) / 3 ≥ 255,
        // about 765 ms.
        if ((now - leverStepTime) / 3 < 255) return;
        spinState = ChoosePick;
        countdown.Start();
        return;
    }
    if (spinState != ChoosePick) return;
    const int32_t card = FaceDownCardAt(x, y);
    if (card < 0) return;
    // The card is marked face up at once, so FaceDownCardAt can never pick it again while it is
    // turned.
    cards[card].faceDown = 0;
    if (firstCard < 0)
        firstCard = card;
    else
        secondCard = card;
    frame = 0;
    frameStart = now;
    spinState = Flip;
}

void RidivIvuvurozidSlotGameClass::DrawMemoryCard(int32_t card) {
    const Card& c = cards[card];
    const int32_t face = c.value;
    const bool turned = card == firstCard || card == secondCard;
    // The card being flipped is the one turned last, the same rule EndMemoryFlip uses.
    const int32_t flipping = secondCard >= 0 ? secondCard : firstCard;
    ZandorSurface* picture = nullptr;
    if (spinState == Flip && card == flipping) {
        // Frames below FirstFlipFrame show the wind-up. Frames from FaceFrame through 35 hold the
        // face.
        picture =
            frame < FirstFlipFrame ? WindUpPicture(frame) : FlipPicture(face, std::min(frame, FaceFrame));
    } else if (spinState == NoMatch && turned) {
        // e runs backwards: frame 1 gives 23, which walks down the flip frames, then the wind-up
        // frames down to 0.
        const int32_t e = FaceFrame - frame;
        picture = e >= FirstFlipFrame ? FlipPicture(face, e) : WindUpPicture(std::max(e, 0));
    } else if ((spinState == Match && turned) || (spinState == BonusCardFound && turned && face == 0)) {
        if (frame < DissolveStartFrames)
            picture = DissolveStartPicture(face, frame);
        else if (frame <= DissolveEnd)
            picture = DissolveEndPicture(frame);
    } else if (turned) {
        picture = FlipPicture(face, FaceFrame);
    } else {
        // A face-down card shows the first wind-up frame, the card back.
        picture = WindUpPicture(0);
    }
    if (picture) picture->Draw(c.position.x, c.position.y);
}

void RidivIvuvurozidSlotGameClass::DrawMemoryMatch(uint32_t now) {
    if (!bonusPictures) return;
    BonusPictures& p = *bonusPictures;
    if (p.background) p.background->Draw(0, 0, 800, 600);
    // The three numbers at y 41 are the time bonus, the clock and the meter.
    if (p.meterOverlay) p.meterOverlay->Draw(124, 0);
    // The clock shows whole seconds: its text is made once a second, not every frame.
    const char* clock = countdownText.For(countdown.RemainingMs() / 1000, [](char* text, int64_t seconds) {
        FormatClock(text, static_cast<uint32_t>(seconds) * 1000);
    });
    DrawNumber(213, 41, std::to_string(timeBonus).c_str());
    DrawNumber(398, 41, clock);
    DrawNumber(579, 41, std::to_string(memoryMeter).c_str());
    if (spinState == Welcome) {
        // The backs and the welcome box fade in at one step per 3 ms, the same rate that gates the
        // welcome click.
        const int32_t alpha = FadeAlpha(now - leverStepTime, 3);
        for (const Card& c : cards)
            if (ZandorSurface* back = WindUpPicture(0)) back->DrawBlended(c.position.x, c.position.y, alpha);
        if (p.memoryWelcome) p.memoryWelcome->DrawBlended(SelectorAt.x, SelectorAt.y, alpha);
        return;
    }
    for (int32_t card = 0; card < CardCount; ++card)
        if (!cards[card].removed) DrawMemoryCard(card);
    // The hover picture is drawn only while a pick is awaited. The complete box is drawn over the
    // board.
    if (spinState == ChoosePick && hover >= 0 && p.cardHover)
        p.cardHover->Draw(cards[hover].position.x, cards[hover].position.y);
    if (spinState == Complete) DrawComplete(now);
}

// ----- Pictures -----

void RidivIvuvurozidSlotGameClass::LoadBonusFontStep(int32_t) {
    // This step replaces the whole picture set, so it must run before the other load steps, or
    // their pictures would be thrown away. The font has 34 × 42 cells holding 12 glyphs, starting
    // at '0'.
    Owned<BonusPictures> made(new BonusPictures);
    made->font.reset(new FontClass);
    made->font->Init(34, 42, std::string(BonusFolder) + "BonusFont34x42.psd", 12, FontWidths, 12, '0');
    bonusPictures = std::move(made);
}

RidivIvuvurozidSlotGameClass::BonusPictures& RidivIvuvurozidSlotGameClass::MadeBonusPictures() {
    // Makes an empty set when it is missing, so each load step only fills its own part.
    if (!bonusPictures) bonusPictures.reset(new BonusPictures);
    return *bonusPictures;
}

void RidivIvuvurozidSlotGameClass::LoadWelcomeStep(int32_t) {
    BonusPictures& p = MadeBonusPictures();
    MakeIfEmpty(p.background)->Open(std::string(BonusFolder) + "BonusBackgroundLoop800.avi");
    LoadPicture(p.memoryWelcome, "MemoryWelcome.psd");
}

void RidivIvuvurozidSlotGameClass::LoadCompleteStep(int32_t) {
    BonusPictures& p = MadeBonusPictures();
    LoadPicture(p.complete, "BonusComplete.psd");
    LoadPicture(p.meterOverlay, "MemoryMeterOverlay.psd");
    LoadPicture(p.cardHover, "BRCardAnimations\\CardMo.psd");
}

void RidivIvuvurozidSlotGameClass::LoadWindUpStep(int32_t) {
    BonusPictures& p = MadeBonusPictures();
    for (int32_t f = 0; f < WindUpFrames; ++f)
        LoadPicture(p.windUp[f], Numbered("BRCardAnimations\\FlipWindUp\\WindUp_%02d.psd", f));
}

// The faces' flips over the steps 70 to 80.
void RidivIvuvurozidSlotGameClass::LoadFlipsStep(int32_t progress) {
    // progress must be 70, 75 or 80. (progress − 70) / 5 picks faces 0 to 2, 3 to 5, or 6 and 7.
    constexpr int32_t FirstFaces[4] = {0, 3, 6, 8};
    const int32_t step = (progress - 70) / 5;
    BonusPictures& p = MadeBonusPictures();
    for (int32_t face = FirstFaces[step]; face < FirstFaces[step + 1]; ++face)
        for (int32_t f = 0; f < FlipFrames; ++f)
            LoadPicture(p.flips[face][f], std::string("BRCardAnimations\\Flips\\") + FaceWords[face] +
                                              Numbered("_%02d.psd", FirstFlipFrame + f));
}

// The faces' dissolve starts over the steps 85 and 90.
void RidivIvuvurozidSlotGameClass::LoadDissolveStartsStep(int32_t progress) {
    // Step 85 loads faces 0 to 3, and any other step loads faces 4 to 7.
    const int32_t firstFace = progress == 85 ? 0 : 4;
    BonusPictures& p = MadeBonusPictures();
    for (int32_t face = firstFace; face < firstFace + 4; ++face)
        for (int32_t f = 0; f < DissolveStartFrames; ++f)
            LoadPicture(p.dissolveStarts[face][f], std::string("BRCardAnimations\\DissolveStarts\\") +
                                                       FaceWords[face] + Numbered("_%02d.psd", f));
}

void RidivIvuvurozidSlotGameClass::LoadRoundsStep(int32_t) {
    BonusPictures& p = MadeBonusPictures();
    // File names carry the absolute frame number, starting at FirstDissolveEndFrame. Round
    // pictures are numbered from 1.
    for (int32_t f = 0; f < DissolveEndFrames; ++f)
        LoadPicture(p.dissolveEnd[f], Numbered("BRCardAnimations\\DissolveEnd\\DissolveEnd_%02d.psd",
                                               FirstDissolveEndFrame + f));
    for (int32_t f = 0; f < DissolveStartFrames; ++f)
        LoadPicture(p.backDissolve[f],
                    Numbered("BRCardAnimations\\BackDisolveStart\\BackDissolve_%02d.psd", f));
    for (int32_t r = 0; r < PickRounds; ++r) {
        LoadPicture(p.roundIcons[r], Numbered("Round%dIcon.psd", r + 1));
        LoadPicture(p.roundStarts[r], Numbered("Round%dStart.psd", r + 1));
    }
    LoadPicture(p.welcome, "Welcome.psd");
    LoadPicture(p.totalAwardBox, "TotalAwardBox.psd");
    LoadPicture(p.selector, "Selector.psd");
    LoadPicture(p.memoryMatchHover, "MemoryMatchMo.psd");
    LoadPicture(p.pickAPairHover, "PickAPairMo.psd");
}

void RidivIvuvurozidSlotGameClass::UnloadBonusGraphics() {
    // Drops the font and every bonus picture together. The draw methods check bonusPictures and
    // draw nothing once it is gone.
    bonusPictures.reset();
}
