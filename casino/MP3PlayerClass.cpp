#include "casino/MP3PlayerClass.h"

#include <cstdio>
#include <cstring>

#include "casino/GameManager.h"
#include "casino/LocalPreferences.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "platform/Clock.h"
#include "platform/Files.h"

MP3PlayerClass* TheJukebox = nullptr;

namespace {
// The folder file holds one path; more than this is never read.
constexpr size_t kFolderTextLimit = 1022;

bool StatisticsScreenOpen() {
    return TheGameManager && TheGameManager->statisticsOpen;
}
} // namespace

std::string TrimJukeboxFolderText(std::string text) {
    // '\r' too: the file is text, and a line end written on Windows is "\r\n".
    while (text.size() > 1) {
        char last = text.back();
        if (last != '\n' && last != '\r' && last != ' ' && last != '\t' && last != '\\') break;
        text.pop_back();
    }
    return text;
}

MP3PlayerClass::MP3PlayerClass(FontClass* font) : font(font), stream(new ZandorSample) {
    shuffle = Preferences.jukeboxShuffle;
    shufflePreference = Preferences.jukeboxShuffle;
    repeat = Preferences.jukeboxRepeat;
}

MP3PlayerClass::~MP3PlayerClass() {
    Shutdown();
}

void MP3PlayerClass::LoadGraphics() {
    std::string text = kJukeboxDefaultFolder;
    bool fileHoldsText = false;
    if (FILE* file = OpenGameFile(kJukeboxFolderFile, "rb")) {
        char buffer[kFolderTextLimit];
        size_t got = std::fread(buffer, 1, sizeof buffer, file);
        const bool whole = std::fgetc(file) == EOF;
        std::fclose(file);
        // The text ends at its first NUL byte, as the last-player file's does: ".." and a NUL would
        // otherwise be a folder that holds itself, rescanned until the time runs out, and written back.
        text = TrimJukeboxFolderText(std::string(buffer, strnlen(buffer, got)));
        fileHoldsText = whole && std::string(buffer, got) == text;
    }
    // A file that holds just this folder already is not made again: a safe write waits for the disk,
    // at every start.
    TakeFolder(text, !fileHoldsText);
}

void MP3PlayerClass::SetFolder(const std::string& path) {
    TakeFolder(path, true);
}

void MP3PlayerClass::TakeFolder(const std::string& path, bool writeFile) {
    folder = path;
    ClearTrackList();
    tracks.reserve(10);
    // Written every time it would differ, so the player finds the file to edit; a file that cannot be
    // made is no loss.
    if (writeFile) WriteGameFileAtomic(kJukeboxFolderFile, folder.data(), folder.size());
    scanStartTime = timeGetTime();
    ScanFolder(folder);
    Shuffle();
    if (tracks.empty() || !stream) return;
    current = 0;
    int32_t track = TrackAt(current);
    stream->OpenStream(tracks[static_cast<size_t>(track)]);
    lastOpened = track;
}

void MP3PlayerClass::ScanFolder(const std::string& path) {
    if (timeGetTime() - scanStartTime > kJukeboxScanLimitMs) return;
    for (const std::string& name : ListGameFolder(path + "\\*.mp3", ListKind::Files)) {
        if (tracks.size() >= static_cast<size_t>(kJukeboxMaxTracks)) break;
        tracks.push_back(path + "\\" + name);
    }
    if (tracks.size() >= static_cast<size_t>(kJukeboxMaxTracks)) return;
    // Every sub-folder, whatever its name: "*" here is what "*.*" means to the Windows listing.
    for (const std::string& name : ListGameFolder(path + "\\*", ListKind::Folders))
        ScanFolder(path + "\\" + name);
}

void MP3PlayerClass::Shuffle() {
    order.assign(tracks.size(), 0);
    if (tracks.size() <= 1) return;
    std::vector<int32_t> remaining(tracks.size());
    for (size_t i = 0; i < remaining.size(); ++i)
        remaining[i] = static_cast<int32_t>(i);
    for (size_t filled = 0; filled < order.size(); ++filled) {
        size_t pick = RandomUInt32() % remaining.size();
        // Never begin with the track heard last; with two tracks or more another one is always there.
        while (filled == 0 && remaining[pick] == lastOpened)
            pick = RandomUInt32() % remaining.size();
        order[filled] = remaining[pick];
        remaining[pick] = remaining.back();
        remaining.pop_back();
    }
}

int32_t MP3PlayerClass::TrackAt(int32_t position) const {
    return shuffle ? order[static_cast<size_t>(position)] : position;
}

bool MP3PlayerClass::IsPlaying() const {
    return !paused && !stopped && !tracks.empty() && stream && stream->IsPlaying();
}

void MP3PlayerClass::Play() {
    if (tracks.empty()) return;
    suspended = 0;
    paused = 0;
    stopped = 0;
    if (stream) stream->PlayOnce(Preferences.musicVolume * 100 / 255);
}

void MP3PlayerClass::Pause() {
    if (StatisticsScreenOpen()) return;
    paused = 1;
    if (stream) stream->Pause();
}

void MP3PlayerClass::Suspend() {
    suspended = 1;
    if (IsPlaying()) Pause();
}

void MP3PlayerClass::EndSuspend() {
    suspended = 0;
}

void MP3PlayerClass::UnloadGraphics() {
    ClearTrackList();
}

void MP3PlayerClass::ClearTrackList() {
    tracks.clear();
    tracks.shrink_to_fit();
    order.clear();
    order.shrink_to_fit();
    current = 0;
}

void MP3PlayerClass::Shutdown() {
    if (!stream) return;
    stream->Stop();
    delete stream;
    stream = nullptr;
}
