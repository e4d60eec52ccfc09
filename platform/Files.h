#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// Game paths are written as the game writes them ("..\Gfx\Vantaro\x.psd", "../Sounds/y.wav"), relative
// to the working folder, resolved one component at a time ignoring case when they do not exist as written
// (the data was made on a case-insensitive file system). A path holding a NUL byte names nothing.

// Backslashes become slashes and empty components go, so a path can never become absolute.
std::string NormalisePath(const std::string& gamePath);
// The path on disk of an existing file or folder, or "" when it resolves nowhere.
std::string ResolvePath(const std::string& gamePath);
// While set, every game path that resolves nowhere is handed to the recorder as the game wrote it, so
// a test can tell which files the game looked for and did not find; nullptr stops it.
using MissingFileRecorder = std::function<void(const std::string& gamePath)>;
void SetMissingFileRecorder(MissingFileRecorder recorder);
// For a file about to be written: the folder must exist; the name is the existing one (any case) or
// as written. "" when the folder resolves nowhere.
std::string ResolvePathForCreate(const std::string& gamePath);

// fopen of a game path: modes that write or append create through ResolvePathForCreate; the others open
// only a regular file (never a FIFO, device or folder), as every read of a game file does.
FILE* OpenGameFile(const std::string& gamePath, const char* mode);
// The same for a reader that wants the descriptor: read-only, -1 when no regular file is there.
int OpenGameFileForReading(const std::string& gamePath);
bool GameFileExists(const std::string& gamePath);
bool ReadGameFile(const std::string& gamePath, std::vector<uint8_t>& out);
// Tells one version of a file from another: the file itself, its size and when it was last written.
struct GameFileStamp {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;
    bool operator==(const GameFileStamp&) const = default;
};
// False when the path resolves to no regular file.
bool StampGameFile(const std::string& gamePath, GameFileStamp& stamp);
// Writes a whole file at once: a temporary file beside the target, synced and renamed over it, so the
// old file stays whole when anything fails, the process is killed or the power goes. The bytes written
// are exactly the ones given. A temporary file left by a save cut short goes at the next save of that
// file. OnlyWhereNoFileIs fails, writing nothing, when any entry of the target's name exists.
enum class AtomicWrite { Replace, OnlyWhereNoFileIs };
bool WriteGameFileAtomic(const std::string& gamePath, const void* data, size_t size,
                         AtomicWrite mode = AtomicWrite::Replace);
// The same, with the bytes made by fill in the temporary file it is given (open for writing, empty);
// false from fill abandons the save. For a file mostly kept or mostly zero, which then need not pass
// through memory: see CopyFileInto and WriteFileAt.
bool WriteGameFileAtomic(const std::string& gamePath, const std::function<bool(int fd)>& fill,
                         AtomicWrite mode = AtomicWrite::Replace);
// The first size bytes of the file open as from, written at the start of the file open as to.
bool CopyFileInto(int from, int to, uint64_t size);
// Bytes written at an offset of an open file, which grows with zeros to reach it.
bool WriteFileAt(int fd, const void* data, size_t size, uint64_t offset);
bool DeleteGameFile(const std::string& gamePath);
// Makes a folder (its parent must exist); true when it exists afterwards.
bool CreateGameFolder(const std::string& gamePath);

enum class ListKind { Files, Folders };
// Names in a folder matching the wildcard of the pattern's last component ("..\SavedData\Vantaro\*.sav"),
// matched without regard to case and sorted the same way; "." and ".." are never listed, and a
// symlinked folder is not followed.
std::vector<std::string> ListGameFolder(const std::string& pattern, ListKind kind);
// '*' and '?' wildcards, without regard to case.
bool MatchWildcard(const std::string& pattern, const std::string& name);
