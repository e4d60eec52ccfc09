#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {
// The system's calls end a path at a NUL byte, so a name holding one would stand for a shorter one:
// ".." followed by NUL and a name would be ".." itself.
bool HoldsNul(const std::string& gamePath) {
    return gamePath.find('\0') != std::string::npos;
}

std::vector<std::string> SplitComponents(const std::string& path) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : path) {
        if (c == '/' || c == '\\') {
            if (!current.empty()) parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) parts.push_back(current);
    return parts;
}

std::string Join(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

bool Exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CaseLess(const std::string& a, const std::string& b) {
    int c = strcasecmp(a.c_str(), b.c_str());
    return c != 0 ? c < 0 : a < b;
}

// The entry of folder whose name equals name without regard to case; the first in sorted order when
// several do, so the answer never depends on the file system's order.
std::string FindEntryIgnoringCase(const std::string& folder, const std::string& name) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return {};
    std::string best;
    while (dirent* entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, name.c_str()) != 0) continue;
        if (best.empty() || CaseLess(entry->d_name, best)) best = entry->d_name;
    }
    closedir(dir);
    return best;
}

std::string ResolveComponents(const std::vector<std::string>& parts) {
    std::string current;
    for (const std::string& part : parts) {
        std::string candidate = Join(current, part);
        if (part != "." && part != ".." && !Exists(candidate)) {
            std::string found = FindEntryIgnoringCase(current, part);
            if (found.empty()) return {};
            candidate = Join(current, found);
        }
        current = candidate;
    }
    return current;
}

bool MatchFrom(const char* p, const char* n) {
    for (; *p; ++p, ++n) {
        if (*p == '*') {
            while (*p == '*')
                ++p;
            if (!*p) return true;
            for (; *n; ++n)
                if (MatchFrom(p, n)) return true;
            return false;
        }
        if (!*n) return false;
        if (*p != '?' &&
            std::tolower(static_cast<unsigned char>(*p)) != std::tolower(static_cast<unsigned char>(*n)))
            return false;
    }
    return *n == 0;
}

// Only a regular file is opened for reading: a FIFO would make the open wait for a writer for ever, and
// a device or folder is never a game file. The look comes before the open; the open itself does not wait,
// in case the entry is swapped between the two, and what it opened is looked at again.
int OpenRegularFile(const std::string& path, int access) {
    struct stat info {};
    if (path.empty() || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    int fd = open(path.c_str(), access | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return -1;
    const int flags = fcntl(fd, F_GETFL);
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0 ||
        fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

MissingFileRecorder& MissingFiles() {
    static MissingFileRecorder recorder;
    return recorder;
}
} // namespace

std::string NormalisePath(const std::string& gamePath) {
    std::string out;
    if (HoldsNul(gamePath)) return out;
    for (const std::string& part : SplitComponents(gamePath))
        out = Join(out, part);
    return out;
}

std::string ResolvePath(const std::string& gamePath) {
    std::string normal = NormalisePath(gamePath);
    std::string found;
    if (!normal.empty()) found = Exists(normal) ? normal : ResolveComponents(SplitComponents(normal));
    if (found.empty() && MissingFiles()) MissingFiles()(gamePath);
    return found;
}

void SetMissingFileRecorder(MissingFileRecorder recorder) {
    MissingFiles() = std::move(recorder);
}

std::string ResolvePathForCreate(const std::string& gamePath) {
    if (HoldsNul(gamePath)) return {};
    std::vector<std::string> parts = SplitComponents(gamePath);
    if (parts.empty()) return {};
    std::string leaf = parts.back();
    parts.pop_back();
    if (leaf == "." || leaf == "..") return {};
    std::string folder;
    if (!parts.empty()) {
        folder = ResolveComponents(parts);
        if (folder.empty() || !IsFolder(folder)) return {};
    }
    if (!Exists(Join(folder, leaf))) {
        std::string found = FindEntryIgnoringCase(folder, leaf);
        if (!found.empty()) leaf = found;
    }
    return Join(folder, leaf);
}

FILE* OpenGameFile(const std::string& gamePath, const char* mode) {
    bool creates = std::strchr(mode, 'w') || std::strchr(mode, 'a');
    if (creates) {
        std::string path = ResolvePathForCreate(gamePath);
        return path.empty() ? nullptr : std::fopen(path.c_str(), mode);
    }
    int fd = OpenRegularFile(ResolvePath(gamePath), std::strchr(mode, '+') ? O_RDWR : O_RDONLY);
    if (fd < 0) return nullptr;
    FILE* file = fdopen(fd, mode);
    if (!file) close(fd);
    return file;
}

int OpenGameFileForReading(const std::string& gamePath) {
    return OpenRegularFile(ResolvePath(gamePath), O_RDONLY);
}

bool GameFileExists(const std::string& gamePath) {
    return !ResolvePath(gamePath).empty();
}

bool ReadGameFile(const std::string& gamePath, std::vector<uint8_t>& out) {
    out.clear();
    FILE* f = OpenGameFile(gamePath, "rb");
    if (!f) return false;
    // Sized once: growing while reading copies a picture's file several times over into fresh memory.
    struct stat info;
    if (fstat(fileno(f), &info) == 0 && info.st_size > 0) out.reserve(static_cast<size_t>(info.st_size));
    uint8_t buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        out.insert(out.end(), buffer, buffer + n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok) out.clear();
    return ok;
}

bool StampGameFile(const std::string& gamePath, GameFileStamp& stamp) {
    const std::string path = ResolvePath(gamePath);
    struct stat info;
    if (path.empty() || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    stamp.device = static_cast<uint64_t>(info.st_dev);
    stamp.inode = static_cast<uint64_t>(info.st_ino);
    stamp.size = static_cast<int64_t>(info.st_size);
    stamp.modifiedNs = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return true;
}

namespace {
// What mkstemp makes of "<leaf>.tmpXXXXXX": a save killed part way leaves one of these behind.
bool IsLeftoverTemporary(const std::string& entry, const std::string& leaf) {
    constexpr size_t Marker = 4, Unique = 6;
    if (entry.size() != leaf.size() + Marker + Unique) return false;
    // Any case: the game may have named the file differently when the save was cut short.
    if (strncasecmp(entry.c_str(), leaf.c_str(), leaf.size()) != 0) return false;
    if (entry.compare(leaf.size(), Marker, ".tmp") != 0) return false;
    return std::all_of(entry.end() - Unique, entry.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Only this process saves these files, so a temporary file already there belongs to no save in progress.
void RemoveLeftoverTemporaries(const std::string& folder, const std::string& leaf) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> leftovers;
    while (dirent* entry = readdir(dir))
        if (IsLeftoverTemporary(entry->d_name, leaf)) leftovers.push_back(entry->d_name);
    closedir(dir);
    for (const std::string& name : leftovers)
        unlink(Join(folder, name).c_str());
}

// The rename is only durable once the folder itself is on disk; file systems that cannot sync a folder
// say so with EINVAL, and there the rename is as safe as they make it.
bool SyncFolder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    bool ok = fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    close(fd);
    return ok;
}

// Puts the finished temporary file in the target's place; OnlyWhereNoFileIs never replaces anything,
// not even a dangling link.
bool MoveIntoPlace(const char* temp, const std::string& target, AtomicWrite mode) {
    if (mode == AtomicWrite::Replace) return std::rename(temp, target.c_str()) == 0;
    if (renameat2(AT_FDCWD, temp, AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
    // A file system without the no-replace rename: a hard link is made only where no entry is.
    if (link(temp, target.c_str()) != 0) return false;
    unlink(temp);
    return true;
}
} // namespace

bool WriteGameFileAtomic(const std::string& gamePath, const void* data, size_t size, AtomicWrite mode) {
    std::string target = ResolvePathForCreate(gamePath);
    if (target.empty() || IsFolder(target)) return false;
    size_t slash = target.rfind('/');
    std::string folder = slash == std::string::npos ? "." : target.substr(0, slash);
    std::string leaf = slash == std::string::npos ? target : target.substr(slash + 1);
    RemoveLeftoverTemporaries(folder, leaf);
    std::string temp = target + ".tmpXXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0) return false;
    fchmod(fd, 0644);
    const auto* bytes = static_cast<const uint8_t*>(data);
    size_t written = 0;
    bool ok = true;
    while (written < size) {
        ssize_t n = write(fd, bytes + written, size - written);
        if (n <= 0) {
            ok = false;
            break;
        }
        written += static_cast<size_t>(n);
    }
    if (ok && fsync(fd) != 0) ok = false;
    if (close(fd) != 0) ok = false;
    if (ok && !MoveIntoPlace(name.data(), target, mode)) ok = false;
    if (!ok) {
        unlink(name.data());
        return false;
    }
    return SyncFolder(folder);
}

bool DeleteGameFile(const std::string& gamePath) {
    std::string path = ResolvePath(gamePath);
    if (path.empty() || IsFolder(path)) return false;
    return unlink(path.c_str()) == 0;
}

bool CreateGameFolder(const std::string& gamePath) {
    std::string existing = ResolvePath(gamePath);
    if (!existing.empty()) return IsFolder(existing);
    std::string path = ResolvePathForCreate(gamePath);
    if (path.empty()) return false;
    return mkdir(path.c_str(), 0755) == 0 || IsFolder(path);
}

std::vector<std::string> ListGameFolder(const std::string& pattern, ListKind kind) {
    std::vector<std::string> names;
    if (HoldsNul(pattern)) return names;
    std::vector<std::string> parts = SplitComponents(pattern);
    if (parts.empty()) return names;
    std::string wildcard = parts.back();
    parts.pop_back();
    std::string folder;
    if (!parts.empty()) {
        folder = ResolveComponents(parts);
        if (folder.empty()) return names;
    }
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return names;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == ".." || !MatchWildcard(wildcard, name)) continue;
        std::string full = Join(folder, name);
        struct stat st {};
        if (kind == ListKind::Folders) {
            // lstat: a symlinked folder is not followed.
            if (lstat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) names.push_back(name);
        } else {
            if (stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(name);
        }
    }
    closedir(dir);
    std::sort(names.begin(), names.end(), CaseLess);
    return names;
}

bool MatchWildcard(const std::string& pattern, const std::string& name) {
    return MatchFrom(pattern.c_str(), name.c_str());
}
