// The jukebox folder file as the game reads it at start-up, and the folder scan it drives over a small
// tree of tracks.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "casino/MP3PlayerClass.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "platform/Files.h"

namespace {
// A short silent 16-bit mono WAV: the decoder goes by the content, not by the ".mp3" name.
std::vector<uint8_t> SilentWav() {
    const uint32_t frames = 64;
    std::vector<uint8_t> bytes;
    auto text = [&](const char* s) { bytes.insert(bytes.end(), s, s + 4); };
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        bytes.push_back(static_cast<uint8_t>(v));
        bytes.push_back(static_cast<uint8_t>(v >> 8));
    };
    text("RIFF");
    u32(36 + frames * 2);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(22050);
    u32(44100);
    u16(2);
    u16(16);
    text("data");
    u32(frames * 2);
    bytes.resize(bytes.size() + frames * 2, 0);
    return bytes;
}

void MakeTree() {
    std::vector<uint8_t> wav = SilentWav();
    for (const char* path :
         {"Rollbook2006MP3s/Song.mp3", "Music/A.MP3", "Music/Album/b.mp3", "Music/Album/Deep/c.mp3"})
        FuzzWriteInput(path, wav.data(), wav.size());
    const char notMusic[] = "not music";
    FuzzWriteInput("Music/broken.mp3", reinterpret_cast<const uint8_t*>(notMusic), sizeof notMusic - 1);
    FuzzWriteInput("Music/Empty/notes.txt", reinterpret_cast<const uint8_t*>(notMusic), sizeof notMusic - 1);
}

// The scan's time budget never runs out under the manual clock, so it is kept inside the game root: one
// ".." leads from the working folder to the root, a second one would lead out of it.
bool StaysInsideTheRoot(const uint8_t* data, size_t size) {
    int ups = 0;
    for (size_t i = 0; i + 1 < size; ++i)
        if (data[i] == '.' && data[i + 1] == '.') ++ups;
    return ups <= 1;
}
} // namespace

VANTARO_FUZZ_TARGET(Jukebox) {
    static const bool made = (MakeTree(), true);
    (void)made;
    if (!StaysInsideTheRoot(data, size)) return 0;
    FuzzWriteInput("Rollbk06MP3Directory.txt", data, size);
    {
        MP3PlayerClass jukebox(nullptr);
        jukebox.LoadGraphics();
        // The folder taken is the one written back, and it names a folder the system can reach.
        std::vector<uint8_t> written;
        if (jukebox.Folder().find('\0') != std::string::npos || !ReadGameFile(kJukeboxFolderFile, written) ||
            std::string(written.begin(), written.end()) != jukebox.Folder())
            std::abort();
        jukebox.Play();
        jukebox.Suspend();
        jukebox.UnloadGraphics();
    }
    FuzzTakeMessageBoxCount();
    return 0;
}
