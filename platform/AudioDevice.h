#pragma once
#include <string>

#include "platform/Mixer.h"

enum class AudioDeviceKind {
    System, // the machine's sound output through SDL; the null device when there is none
    Null    // no output: sounds move on with timeGetTime(), for headless runs and tests
};

// The game's one sound output: 44100 Hz, 16-bit stereo, fed by our mixer from SDL's audio thread.
class AudioDevice {
  public:
    // Opens the output (closing any open one) and says which kind it got.
    static AudioDeviceKind Open(AudioDeviceKind kind);
    // Closes the output; every stream and voice goes with it.
    static void Close();
    static bool IsOpen();
    static AudioDeviceKind Kind();
    // The mixer behind the open output; null when none is open.
    static Mixer* GetMixer();

    // Opens a game path as a stream of the mixer. 0 on failure, with the reason in LastError().
    static AudioStreamId OpenStream(const std::string& gamePath);
    // The reason the last open failed.
    static const std::string& LastError();

    // Main thread, every frame: keeps the streams' buffers filled and passes on the ends of voices.
    static void Update();
};
