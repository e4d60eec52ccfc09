#pragma once
#include <cstdint>
#include <string>
#include <vector>

class FontClass;
class ZandorSample;

// The file naming the player's music folder, and the folder used when there is no such file.
inline constexpr const char* kJukeboxFolderFile = "..\\Rollbk06MP3Directory.txt";
inline constexpr const char* kJukeboxDefaultFolder = "..\\Rollbook2006MP3s";
// The folder scan stops at this many tracks, or when it has run this long.
constexpr int kJukeboxMaxTracks = 5000;
constexpr uint32_t kJukeboxScanLimitMs = 5000;

// The jukebox: the player's MP3 files found under one folder, in a shuffled or listed order, with one
// track opened as a stream. It is never drawn and never offered input; it plays only when a machine
// calls Play, and the machines pause and resume it around their bonus games.
class MP3PlayerClass {
  public:
    // The font is the game manager's small font; it is kept but never drawn with.
    explicit MP3PlayerClass(FontClass* font);
    ~MP3PlayerClass();
    MP3PlayerClass(const MP3PlayerClass&) = delete;
    MP3PlayerClass& operator=(const MP3PlayerClass&) = delete;

    // Reads the folder file up to its first NUL byte (the default folder without one), takes the folder.
    void LoadGraphics();
    // Writes the folder file back, lists the folder's tracks, shuffles them and opens the first one
    // without playing it.
    void SetFolder(const std::string& path);

    bool IsPlaying() const;
    void Play();
    // Nothing while the statistics screen is open.
    void Pause();
    // A machine's bonus game begins / ends.
    void Suspend();
    void EndSuspend();
    void SetVisible(bool shown) { buttonShown = shown ? 1 : 0; }

    // Frees the track list.
    void UnloadGraphics();
    // Stops the stream and deletes it.
    void Shutdown();

    const std::string& Folder() const { return folder; }
    const std::vector<std::string>& Tracks() const { return tracks; }
    const std::vector<int32_t>& Order() const { return order; }
    int32_t Current() const { return current; }
    int32_t LastOpened() const { return lastOpened; }
    bool IsSuspended() const { return suspended != 0; }
    bool IsPaused() const { return paused != 0; }
    bool IsStopped() const { return stopped != 0; }
    bool IsShuffled() const { return shuffle != 0; }
    bool IsRepeating() const { return repeat != 0; }
    bool IsButtonShown() const { return buttonShown != 0; }
    FontClass* Font() const { return font; }
    ZandorSample* Stream() const { return stream; }

  private:
    // SetFolder; the folder file is written only when asked.
    void TakeFolder(const std::string& path, bool writeFile);
    void ClearTrackList();
    void ScanFolder(const std::string& path);
    void Shuffle();
    // The index into tracks of the order position: the order when shuffling, else the list itself.
    int32_t TrackAt(int32_t position) const;

    FontClass* font;
    ZandorSample* stream;
    std::string folder;
    uint8_t suspended = 0;
    uint8_t paused = 0;
    uint8_t stopped = 1;
    uint8_t shuffle = 0;
    uint8_t shufflePreference = 0;
    uint8_t repeat = 0;
    uint8_t buttonShown = 1;
    std::vector<std::string> tracks;
    std::vector<int32_t> order;
    int32_t current = 0;
    int32_t lastOpened = -1;
    uint32_t scanStartTime = 0;
};

// Trims what an edited folder file tends to end with: line ends, spaces, tabs and backslashes. The first
// character always stays.
std::string TrimJukeboxFolderText(std::string text);

// The one jukebox, made at start-up and deleted at shutdown by the game manager.
extern MP3PlayerClass* TheJukebox;
