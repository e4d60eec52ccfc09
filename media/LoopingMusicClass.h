#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "media/ZandorSample.h"

// One music file played endlessly without the gap a library loop leaves: the file is opened twice,
// and once the current copy passes the relay point (ms, set per track shortly before the end) the
// other copy starts from the beginning and takes over while the old one plays out underneath.
class LoopingMusicClass {
  public:
    LoopingMusicClass();
    ~LoopingMusicClass();
    LoopingMusicClass(const LoopingMusicClass&) = delete;
    LoopingMusicClass& operator=(const LoopingMusicClass&) = delete;

    void Load(const std::string& path);
    void SetRelayPoint(uint32_t ms);
    void Play(int volume);
    void Pause();
    void Stop();
    // The relay; the owner calls it once per frame.
    void Update();
    bool IsPlaying() const;
    void SetVolume(int percent);

    // The copies, for owners that fade the music themselves; null before Load.
    ZandorSample* CopyA() const { return copyA.get(); }
    ZandorSample* CopyB() const { return copyB.get(); }
    ZandorSample* CurrentCopy() const { return aIsCurrent ? copyA.get() : copyB.get(); }
    bool IsACurrent() const { return aIsCurrent; }
    uint32_t RelayPoint() const { return relayPoint; }

  private:
    // Starts `next` when `current` has played past the relay point.
    void Relay(ZandorSample& current, uint32_t currentStart, ZandorSample& next, uint32_t& nextStart,
               uint32_t now);

    std::unique_ptr<ZandorSample> copyA;
    std::unique_ptr<ZandorSample> copyB;
    uint32_t relayPoint = 0;
    bool aIsCurrent = true;
    uint32_t startOfA = 0;
    uint32_t startOfB = 0;
};
