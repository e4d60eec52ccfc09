#include "platform/AudioDevice.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <memory>

#include "platform/AudioDecoder.h"
#include "platform/DebugLog.h"

namespace {

struct State {
    std::unique_ptr<Mixer> mixer;
    SDL_AudioDeviceID device = 0;
    AudioDeviceKind kind = AudioDeviceKind::Null;
    std::string lastError;
};

State state;

void FillOutput(void* user, Uint8* stream, int length) {
    static_cast<Mixer*>(user)->Mix(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(length) / 4);
}

// What the system's sound library (ALSA) calls with each failure it meets.
using SoundLibraryErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                          const char* format, ...);

void SoundLibraryErrorToDebugLog(const char* file, int line, const char* function, int, const char* format,
                                 ...) {
    if (!DebugLogEnabled() || !format) return;
    char message[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    char text[768];
    std::snprintf(text, sizeof text, "ALSA lib %s:%d:(%s) %s\n", file ? file : "?", line,
                  function ? function : "?", message);
    DebugLog(text);
}

// The sound library SDL opens writes its own failures to standard error, eight lines at every start on a
// machine without a sound card. Its handler is set before SDL opens it, so they go to the debug log. The
// library stays loaded for the life of the process: SDL's own open finds it, handler and all.
void QuietSoundLibrary() {
    static bool done = false;
    if (done) return;
    done = true;
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return; // no ALSA here, so nothing of it to quieten
    using SetHandler = int (*)(SoundLibraryErrorHandler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler")))
        set(SoundLibraryErrorToDebugLog);
}

// SDL's output at our format; false (with the reason noted) when the machine has none.
bool OpenSystemOutput(Mixer* mixer) {
    QuietSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        state.lastError = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = Mixer::kOutputRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = FillOutput;
    want.userdata = mixer;
    SDL_AudioSpec have{};
    state.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (state.device == 0) {
        state.lastError = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(state.device, 0);
    return true;
}

} // namespace

AudioDeviceKind AudioDevice::Open(AudioDeviceKind kind) {
    Close();
    state.mixer = std::make_unique<Mixer>();
    state.lastError.clear();
    // Without a sound output the game still runs, silently, with sounds timed by the clock.
    if (kind == AudioDeviceKind::System && OpenSystemOutput(state.mixer.get())) {
        state.kind = AudioDeviceKind::System;
    } else {
        state.kind = AudioDeviceKind::Null;
        state.mixer->FollowClock();
    }
    return state.kind;
}

void AudioDevice::Close() {
    if (state.device != 0) {
        SDL_CloseAudioDevice(state.device); // the audio thread has stopped once this returns
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        state.device = 0;
    }
    state.mixer.reset();
}

bool AudioDevice::IsOpen() {
    return state.mixer != nullptr;
}

AudioDeviceKind AudioDevice::Kind() {
    return state.kind;
}

Mixer* AudioDevice::GetMixer() {
    return state.mixer.get();
}

AudioStreamId AudioDevice::OpenStream(const std::string& gamePath) {
    if (!state.mixer) {
        state.lastError = "The sound output is not open.";
        return 0;
    }
    std::unique_ptr<PcmSource> source = OpenSoundFile(gamePath, &state.lastError);
    if (!source) return 0;
    AudioStreamId stream = state.mixer->AddStream(std::move(source));
    if (stream == 0) state.lastError = "Unsupported sound format.";
    return stream;
}

const std::string& AudioDevice::LastError() {
    return state.lastError;
}

void AudioDevice::Update() {
    if (!state.mixer) return;
    state.mixer->RefillStreams();
    state.mixer->DeliverVoiceEnds();
}
