// The five bidders of both bonus rooms and the auctioneer's voice: blinks, arms raised, paddles spun
// and lowered again, the moment a bid lands, and the voice lines by type.
#include <algorithm>
#include <cstdio>
#include <string>

#include "machines/GoingOnce/GoingOnce.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace GoingOnce;

namespace {

// Animates the five bidders of both bonus rooms and picks the auctioneer's voice lines.
// ResetBidders seeds each bidder's clocks. StartBid puts one bidder into an arm state.
// UpdateBidders is called repeatedly and moves each bidder's blink and arm state on by elapsed
// milliseconds, calling LandBid when the arm reaches its pose and PlayAuctioneerVoice for chatter.
// When a bidder finishes lowering, it becomes soldBidder and bidTimer and bidWait are set again.
// DrawBidder reads the same records, so its state and frame tests must match the ones
// UpdateBidders uses. ArmStepMs is the least gap between two arm frames.
constexpr uint32_t ArmStepMs = 67;
// The least time a bidder stays in Hold before moving to WaitForVoice.
constexpr uint32_t HoldMs = 100;
// After the fourth paddle spin the paddle stays up this long before the bid lands.
constexpr uint32_t PaddleShowMs = 250;
// Every blink lasts this long before the bidder waits for the next one.
constexpr int32_t BlinkMs = 250;

} // namespace

// Clears every record and starts each bidder's first blink wait at 2000 to 5000 ms, since % 3001
// gives 0 to 3000; the random waits keep the five bidders from blinking together.
void GoingOnceSlotGameClass::ResetBidders() {
    const uint32_t now = timeGetTime();
    for (BidderRecord& bidder : bidders) {
        bidder = BidderRecord{};
        bidder.animTime = now;
        bidder.blinkTime = now;
        bidder.blinkWait = static_cast<int32_t>(RandomUInt32() % 3001 + 2000);
    }
}

// A missing voice sample counts as silent, so WaitForVoice can never stall on it.
bool GoingOnceSlotGameClass::VoiceSilent() const {
    return !voiceSample || !voiceSample->IsPlaying();
}

// Draws again until the bidder differs from highBidder, giving 0 to 4; if highBidder is outside 0
// to 4, the first draw is returned.
int32_t GoingOnceSlotGameClass::DrawOtherBidder() {
    int32_t bidder = 0;
    do {
        bidder = static_cast<int32_t>(RandomUInt32() % 5);
    } while (bidder == highBidder);
    return bidder;
}

// An out-of-range bidder is ignored and highBidder is left alone; the bidder's frame is not reset,
// so the new state starts from the frame it already has.
void GoingOnceSlotGameClass::StartBid(int32_t bidder, int32_t bid, int32_t animState) {
    if (bidder < 0 || bidder >= 5) return;
    highBidder = bidder;
    bidders[bidder].bid = bid;
    bidders[bidder].animState = animState;
    bidders[bidder].animTime = timeGetTime();
}

// In the auctioneer bonus the bid becomes the standing price. Otherwise it fills the pick slot for
// currentPick, clamped to 0 to 2, and the total is summed again, e.g. picks 3, 0 and 5 give 8.
void GoingOnceSlotGameClass::LandBid(int32_t bidder) {
    if (bonusKind == AuctioneerBonus) {
        standingPrice = bidders[bidder].bid;
        return;
    }
    pickPrices[std::clamp(currentPick, 0, 2)] = bidders[bidder].bid;
    bonusTotal = pickPrices[0] + pickPrices[1] + pickPrices[2];
}

void GoingOnceSlotGameClass::UpdateBidders() {
    const uint32_t now = timeGetTime();
    for (int32_t i = 0; i < 5; ++i) {
        BidderRecord& b = bidders[i];
        // Unsigned subtraction keeps the elapsed time right across a wrap of the millisecond
        // clock; blinkTime marks the start of either the wait or the blink.
        if (!b.blinking && now - b.blinkTime > static_cast<uint32_t>(b.blinkWait)) {
            b.blinking = 1;
            // Kind 1 makes DrawBidder swap the whole body for the second pose; kind 0 lays the
            // blink picture over the body.
            b.blinkKind = static_cast<int32_t>(RandomUInt32() & 1);
            b.blinkLength = BlinkMs;
            b.blinkTime = now;
        } else if (b.blinking && now - b.blinkTime > static_cast<uint32_t>(b.blinkLength)) {
            b.blinking = 0;
            // Each later wait is 2500 to 6500 ms.
            b.blinkWait = static_cast<int32_t>(RandomUInt32() % 4001 + 2500);
            b.blinkTime = now;
        }

        // States that move frames reset animTime only when they step, so each step needs more than
        // 67 ms since the last one.
        const bool step = now - b.animTime > ArmStepMs;
        switch (b.animState) {
        case Raise:
            if (!step) break;
            // At frame 3 the auctioneer answers with a chance of 43 in 100, since values 0 to 42
            // pass.
            if (b.frame == 3 && RandomUInt32() % 100 <= 42) {
                lastVoice = BidReceived;
                PlayAuctioneerVoice(BidReceived);
            }
            // The arm runs to frame 12; reaching 13 puts it back at 3 in Hold and lands the bid.
            if (++b.frame >= 13) {
                b.frame = 3;
                b.animState = Hold;
                LandBid(i);
            }
            b.animTime = now;
            break;
        case PaddleSpin:
            // Each spin runs frames 3, 4 and 5; four spins finish the paddle.
            if (b.spinCount < 4) {
                if (!step) break;
                // The looped spin sound starts only once, at frame 3 of the first spin.
                if (b.spinCount == 0 && b.frame == 3)
                    PlayLoopedIfAudible(paddleSpinSample, EffectsVolumePercent());
                if (++b.frame > 5) {
                    ++b.spinCount;
                    b.frame = 3;
                    // The fourth spin stops the loop and may trigger a bid line with the same 43
                    // in 100 chance.
                    if (b.spinCount == 4) {
                        if (paddleSpinSample) paddleSpinSample->Stop();
                        if (RandomUInt32() % 100 <= 42) {
                            lastVoice = BidReceived;
                            PlayAuctioneerVoice(BidReceived);
                        }
                    }
                }
                b.animTime = now;
            } else if (now - b.animTime > PaddleShowMs) {
                b.frame = 3;
                b.animState = Hold;
                LandBid(i);
                b.animTime = now;
            }
            break;
        case Hold:
            if (now - b.animTime >= HoldMs) {
                b.animState = WaitForVoice;
                b.animTime = now;
            }
            break;
        case WaitForVoice:
            // Scaling by 1.5 makes the gate about 67 ms, and lowering also waits for the voice
            // line to end.
            if (static_cast<uint32_t>((now - b.animTime) * 1.5) >= 100 && VoiceSilent()) {
                b.animState = Lower;
                b.animTime = now;
            }
            break;
        case PaddleRaise:
            if (!step) break;
            // This raise runs to frame 12 and lands no bid; in the seller bonus it sets
            // paddleValue from the bid instead.
            if (++b.frame > 12) {
                if (bonusKind == SellerBonus) paddleValue = b.bid;
                b.frame = 3;
                b.animState = Lower;
            }
            b.animTime = now;
            break;
        case Lower:
            if (!step) break;
            b.animTime = now;
            // Lower counts the frame down on each step and goes idle once it drops below 0, e.g.
            // from 3 it takes four steps: 2, 1, 0 and -1.
            if (--b.frame >= 0) break;
            b.animState = Idle;
            b.frame = 0;
            soldBidder = i;
            if (bonusKind == AuctioneerBonus) {
                bidTimer = now;
                // The next bid waits 500 to 2500 ms in steps of 500.
                bidWait = static_cast<int32_t>((RandomUInt32() % 5 + 1) * 500);
                const int32_t item = std::clamp(currentItem, 0, ItemSlots - 1);
                // Idle talk comes only while the current item still has bids to make, with a
                // chance of 36 in 100.
                if (bidsMade < itemBidCounts[item] && RandomUInt32() % 100 <= 35) {
                    lastVoice = IdleTalk;
                    PlayAuctioneerVoice(IdleTalk);
                }
            } else {
                // In the seller multiplier spin, a paddle that misses the target brings idle talk
                // 76 times in 100.
                if (spinState == SellerMultiplier && paddleValue != multiplierTarget &&
                    RandomUInt32() % 100 <= 75) {
                    lastVoice = IdleTalk;
                    PlayAuctioneerVoice(IdleTalk);
                }
                bidTimer = now;
                // The seller's next bid waits 350 to 1350 ms in steps of 250.
                bidWait = static_cast<int32_t>(RandomUInt32() % 5 * 250 + 350);
            }
            break;
        default:
            break;
        }
    }
}

// Builds a file name by voice type and plays it once from VoiceFolder; voiceTime marks the start.
// The callers in this file set lastVoice themselves.
void GoingOnceSlotGameClass::PlayAuctioneerVoice(int32_t type) {
    char name[64] = "";
    switch (type) {
    case BidReceived: {
        int32_t n = 0;
        // Draws again until the number differs from the last bid line, so the same line never
        // plays twice in a row; file numbers run 1 to 6.
        do {
            n = static_cast<int32_t>(RandomUInt32() % 6);
        } while (n == lastBidLine);
        lastBidLine = n;
        std::snprintf(name, sizeof name, "GOBidRecieved%d.mp3", n + 1);
        break;
    }
    case IdleTalk: {
        int32_t n = 0;
        // Same rule for idle lines, with file numbers 1 to 10.
        do {
            n = static_cast<int32_t>(RandomUInt32() % 10);
        } while (n == lastIdleLine);
        lastIdleLine = n;
        std::snprintf(name, sizeof name, "GOIdle%d.mp3", n + 1);
        break;
    }
    case PickThreeItems:
        // Picks file 1 or 2 at random.
        std::snprintf(name, sizeof name, "GOPickThreeItems%u.mp3", (RandomUInt32() & 1) + 1);
        break;
    case ItemName:
        std::snprintf(name, sizeof name, "%s",
                      ItemVoiceFiles[std::clamp(itemIds[std::clamp(currentItem, 0, ItemSlots - 1)], 0, 9)]);
        break;
    case SoldToBidder:
        // The name table index is clamped to the five bidders, and the suffix is 1 or 2.
        std::snprintf(name, sizeof name, "GOSold%s%u.mp3", SoldToNames[std::clamp(soldBidder, 0, 4)],
                      (RandomUInt32() & 1) + 1);
        break;
    default:
        // Other types index VoiceFiles directly; an out-of-range type or a null entry returns
        // without playing.
        if (type < 0 || type >= static_cast<int32_t>(std::size(VoiceFiles)) || !VoiceFiles[type]) return;
        std::snprintf(name, sizeof name, "%s", VoiceFiles[type]);
        break;
    }
    // Without a voice sample nothing plays and voiceTime is left unchanged.
    if (!voiceSample) return;
    voiceSample->OpenStream(std::string(VoiceFolder) + name);
    PlayOnceIfAudible(voiceSample, EffectsVolumePercent());
    voiceTime = timeGetTime();
}

void GoingOnceSlotGameClass::DrawBidder(int32_t i, const BidderLayout (&layout)[5], bool multiplierPhase) {
    const BidderRecord& b = bidders[i];
    const BidderLayout& at = layout[i];
    // A blink of kind 1 replaces the whole body with the second pose; otherwise the blink picture
    // is drawn at the bidder's offset over the body.
    if (b.blinking && b.blinkKind == 1) {
        if (bidderSecondPoses[i]) bidderSecondPoses[i]->Draw(at.body.x, at.body.y);
    } else {
        if (bidderBodies[i]) bidderBodies[i]->Draw(at.body.x, at.body.y);
        if (b.blinking && bidderBlinks[i])
            bidderBlinks[i]->Draw(at.body.x + BlinkOffsets[i].x, at.body.y + BlinkOffsets[i].y);
    }
    // The multiplier phase shows the arm only for the paddle raise and the lowering; the bidding
    // phase shows it through every bid state.
    const bool armShown = multiplierPhase
                              ? (b.animState == PaddleRaise || b.animState == Lower)
                              : (b.animState == Raise || b.animState == PaddleSpin || b.animState == Hold ||
                                 b.animState == WaitForVoice || b.animState == Lower);
    if (!armShown) return;
    // Arm positions stop at frame 3, so later frames reuse position 3; only PaddleSpin picks
    // pictures 4 and 5, the spinning paddle.
    const int32_t a = std::clamp(b.frame, 0, 3);
    const int32_t picture = b.animState == PaddleSpin ? std::clamp(b.frame, 0, 5) : a;
    if (bidderArms[i][picture]) bidderArms[i][picture]->Draw(at.arms[a].x, at.arms[a].y);
    // The bid shows only once the arm is up at frame 3 and any spin has finished.
    if (b.frame < 3 || (b.animState == PaddleSpin && b.spinCount < 4)) return;
    if (multiplierPhase) {
        // The paddle picture is indexed by bid clamped to 0 to 9; outside the multiplier phase the
        // bid is drawn as a number.
        DrawCentred(paddles[std::clamp(b.bid, 0, 9)], at.bid);
        return;
    }
    DrawNumber(smallFont, b.bid, at.bid, kFontCenter | kFontCenterVertical);
}
