#include "media/LoopingMusicClass.h"

#include "platform/Clock.h"

namespace {
// A copy is never relayed in its first second, so it cannot be relayed on the frame it starts.
constexpr uint32_t kSettleMs = 1000;
} // namespace

LoopingMusicClass::LoopingMusicClass() = default;

LoopingMusicClass::~LoopingMusicClass() = default;

void LoopingMusicClass::Load(const std::string& path) {
    copyA = std::make_unique<ZandorSample>();
    copyA->OpenStream(path);
    copyB = std::make_unique<ZandorSample>();
    copyB->OpenStream(path);
}

void LoopingMusicClass::SetRelayPoint(uint32_t ms) {
    relayPoint = ms;
}

void LoopingMusicClass::Play(int volume) {
    if (!copyA || !copyB) return;
    uint32_t now = timeGetTime();
    if (copyA->IsPlaying() || copyB->IsPlaying()) {
        // PlayOnce restarts the copy, or resumes it when it was paused.
        CurrentCopy()->PlayOnce(volume);
        (aIsCurrent ? startOfA : startOfB) = now;
        return;
    }
    aIsCurrent = true;
    copyA->PlayOnce(volume);
    startOfA = now;
}

void LoopingMusicClass::Pause() {
    if (copyA && copyA->IsPlaying()) copyA->Pause();
    if (copyB && copyB->IsPlaying()) copyB->Pause();
}

void LoopingMusicClass::Stop() {
    if (copyA) copyA->Stop();
    if (copyB) copyB->Stop();
    aIsCurrent = true;
}

void LoopingMusicClass::Relay(ZandorSample& current, uint32_t currentStart, ZandorSample& next,
                              uint32_t& nextStart, uint32_t now) {
    if (now - currentStart <= kSettleMs || !current.IsPlaying()) return;
    if (current.IsFadingIn() || current.IsFadingOut()) return; // the owner is fading it: no relay
    if (static_cast<uint32_t>(current.GetPositionMs()) <= relayPoint) return;
    next.PlayOnce(current.GetVolume());
    nextStart = now;
    aIsCurrent = !aIsCurrent;
}

void LoopingMusicClass::Update() {
    if (!copyA || !copyB) return;
    uint32_t now = timeGetTime();
    // At most one relay per call.
    if (aIsCurrent)
        Relay(*copyA, startOfA, *copyB, startOfB, now);
    else
        Relay(*copyB, startOfB, *copyA, startOfA, now);
}

bool LoopingMusicClass::IsPlaying() const {
    return (copyA && copyA->IsPlaying()) || (copyB && copyB->IsPlaying());
}

void LoopingMusicClass::SetVolume(int percent) {
    if (copyA && copyA->IsPlaying())
        copyA->SetVolume(percent);
    else if (copyB && copyB->IsPlaying())
        copyB->SetVolume(percent);
}
