#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

// The settings that belong to the computer rather than to a player: one 112-byte block, kept in
// "..\VantaroLocalPref.bin" exactly as it is held here. Bytes without a name are reserved: zero in a new
// block and written back as they were read.
struct LocalPreferences {
    static constexpr size_t FileSize = 112;

    // Zero everywhere, then the defaults of the named fields.
    void SetDefaults();

    uint8_t reserved00[0x45];
    uint8_t windowed; // 1: an 800 x 600 window instead of full screen
    uint8_t reserved46[2];
    uint8_t effectsVolume; // 0 to 255
    uint8_t musicVolume;   // 0 to 255
    uint8_t reserved4a[14];
    int32_t largeInfoFont; // non-zero: the info panel uses the 16 x 16 font
    uint8_t reserved5c;    // cleared after every load
    uint8_t reserved5d[7];
    uint8_t jukeboxRepeat;
    uint8_t jukeboxShuffle;
    uint8_t reserved66;
    uint8_t jukeboxShown;
    uint8_t reserved68[2];
    uint8_t startInDreamWorld;   // the balance mode machines start in: 1 DreamWorld, 0 RealWorld
    uint8_t machineSoundDefault; // the initial state of a machine's sound switch
    uint8_t reserved6c[2];
    uint8_t ambienceVolume; // 0 to 255
    uint8_t reserved6f;
};

// The block is the file's bytes; these pin down that the two agree.
static_assert(std::endian::native == std::endian::little);
static_assert(std::is_trivially_copyable_v<LocalPreferences>);
static_assert(sizeof(LocalPreferences) == LocalPreferences::FileSize);
static_assert(offsetof(LocalPreferences, windowed) == 0x45);
static_assert(offsetof(LocalPreferences, effectsVolume) == 0x48);
static_assert(offsetof(LocalPreferences, musicVolume) == 0x49);
static_assert(offsetof(LocalPreferences, largeInfoFont) == 0x58);
static_assert(offsetof(LocalPreferences, reserved5c) == 0x5c);
static_assert(offsetof(LocalPreferences, jukeboxRepeat) == 0x64);
static_assert(offsetof(LocalPreferences, jukeboxShuffle) == 0x65);
static_assert(offsetof(LocalPreferences, jukeboxShown) == 0x67);
static_assert(offsetof(LocalPreferences, startInDreamWorld) == 0x6a);
static_assert(offsetof(LocalPreferences, machineSoundDefault) == 0x6b);
static_assert(offsetof(LocalPreferences, ambienceVolume) == 0x6e);

// The run's preferences, read at start-up and written back at shutdown.
extern LocalPreferences Preferences;
// 1 when the machines accept the developer feature keys.
extern uint8_t BonusCheatEnabled;

// Start-up: defaults, then the preferences file over them, then the two marker files.
void LoadPreferences();
// Shutdown: the whole block to the preferences file; false when it could not be written, and the old
// file is then left whole.
bool SavePreferences();
