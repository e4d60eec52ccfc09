#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <string_view>
#include <utility>

namespace {
// The system's calls end a path at a NUL byte, so a name holding one would stand for a shorter one:
// ".." followed by NUL and a name would be ".." itself.
bool HoldsNul(const std::string& gamePath) {
    return gamePath.find('\0') != std::string::npos;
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

int64_t Nanoseconds(const timespec& t) {
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// A path's parts, written out once with '/' between them for the look-up's walk, which looks at several
// prefixes of every path it is given: prefix i (the first i parts) is the first ends[i] characters.
class PathParts {
  public:
    // Either slash divides; empty parts are dropped.
    explicit PathParts(const std::string& path) {
        // In one pass, each character written once: a part's '/' goes in as the next part begins.
        text.resize(path.size());
        ends.reserve(8);
        ends.push_back(0);
        char* const out = text.data();
        size_t length = 0;
        bool inPart = false;
        for (const char c : path) {
            if (c == '/' || c == '\\') {
                if (inPart) ends.push_back(length);
                inPart = false;
                continue;
            }
            if (!inPart && length > 0) out[length++] = '/';
            out[length++] = c;
            inPart = true;
        }
        if (inPart) ends.push_back(length);
        text.resize(length);
    }

    size_t Count() const { return ends.size() - 1; }
    std::string_view Prefix(size_t i) const { return std::string_view(text).substr(0, ends[i]); }
    std::string_view Part(size_t i) const {
        const size_t from = i == 0 ? 0 : ends[i] + 1;
        return std::string_view(text).substr(from, ends[i + 1] - from);
    }
    void DropLast() {
        ends.pop_back();
        text.resize(ends.back());
    }

    // The system's call wants the prefix ended by a NUL: one stands in for the character after it.
    bool Stat(size_t i, struct stat& info) {
        const char after = text[ends[i]];
        text[ends[i]] = '\0';
        const bool found = stat(text.c_str(), &info) == 0;
        text[ends[i]] = after;
        return found;
    }

  private:
    std::string text;
    std::vector<size_t> ends;
};

// What tells one state of a folder from another: any entry made, removed or renamed in it moves its
// change time, and a folder put in its place is another inode.
struct FolderStamp {
    dev_t device = 0;
    ino_t inode = 0;
    int64_t modifiedNs = 0;
    int64_t changedNs = 0;
    bool operator==(const FolderStamp&) const = default;
};

FolderStamp StampOf(const struct stat& info) {
    return {info.st_dev, info.st_ino, Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim)};
}

// A game looks again and again for files its data does not have (a sound picked at random every spin,
// a picture of a machine not installed), and each such look has to read the folder through. The names
// of the folders read that way are kept, sorted as the look-up wants them, and used again while the folder's
// stamp is the one it had when they were read, so an entry made, removed or renamed meanwhile is still seen.
class FolderListings {
  public:
    struct Match {
        std::string first;  // the first entry in sorted order whose name equals the one sought in any case
        bool exact = false; // an entry has the name exactly as sought
    };

    // The entries of the folder matching name without regard to case; none when the folder cannot be
    // read. info is the folder's stat, taken before this.
    Match Find(const std::string& folder, const struct stat& info, const std::string& name) {
        if (!S_ISDIR(info.st_mode)) return {};
        const FolderStamp stamp = StampOf(info);
        std::lock_guard<std::mutex> lock(mutex);
        auto kept = listings.find(folder);
        if (kept != listings.end() && kept->second.stamp == stamp) {
            kept->second.lastUse = ++uses;
            return FindIn(kept->second.names, name);
        }
        if (kept != listings.end()) Forget(kept);
        std::vector<std::string> names;
        int64_t readFromNs = 0;
        if (!Read(folder, names, readFromNs)) return {};
        Match match = FindIn(names, name);
        // A folder changed too recently for its stamp to show the next change is read again next time.
        if (names.size() <= MostNames && Settled(stamp, readFromNs)) Keep(folder, stamp, std::move(names));
        return match;
    }

    // Whether names of the folder are kept, to be looked at (with its stamp) before anything in it.
    bool Holds(std::string_view folder) {
        std::lock_guard<std::mutex> lock(mutex);
        return listings.find(folder) != listings.end();
    }

    // The number of parts of the longest prefix of the path, from `from` parts down, whose folder's names
    // are kept; 0 when none is.
    size_t DeepestHeld(const PathParts& parts, size_t from) {
        std::lock_guard<std::mutex> lock(mutex);
        while (from > 0 && listings.find(parts.Prefix(from)) == listings.end())
            --from;
        return from;
    }

  private:
    struct Listing {
        FolderStamp stamp;
        std::vector<std::string> names;
        uint64_t lastUse = 0;
    };
    // Shorter names first: the walk looks for several prefixes of one path each time, and most of the
    // comparisons are then settled by the lengths alone.
    struct ShorterFirst {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        }
    };
    using Kept = std::map<std::string, Listing, ShorterFirst>::iterator;

    // Enough for every folder of the game's data several times over, and about a megabyte at most.
    static constexpr size_t MostFolders = 256;
    static constexpr size_t MostNames = 16384;

    static Match FindIn(const std::vector<std::string>& names, const std::string& name) {
        // Names equal without regard to case lie together, the first in sorted order first.
        auto at = std::lower_bound(
            names.begin(), names.end(), name,
            [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; });
        if (at == names.end() || strcasecmp(at->c_str(), name.c_str()) != 0) return {};
        return {*at, *at == name || std::binary_search(at, names.end(), name, CaseLess)};
    }

    static bool Read(const std::string& folder, std::vector<std::string>& names, int64_t& readFromNs) {
        // Taken before reading, from the clock the file system stamps with: whatever changes the folder
        // from here on is stamped no earlier.
        timespec now{};
        clock_gettime(CLOCK_REALTIME_COARSE, &now);
        readFromNs = Nanoseconds(now);
        DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
        if (!dir) return false;
        while (dirent* entry = readdir(dir))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names.emplace_back(entry->d_name);
        closedir(dir);
        std::sort(names.begin(), names.end(), CaseLess);
        return true;
    }

    // True when any change after the reading began is sure to stamp the folder differently: its stamps
    // are older than the clock then, by more than the file system's precision. File systems that keep
    // only whole seconds (two for FAT, hundredths for some) show it in stamps without sub-millisecond digits.
    static bool Settled(const FolderStamp& stamp, int64_t readFromNs) {
        constexpr int64_t Millisecond = 1000000;
        const bool fine = stamp.modifiedNs % Millisecond != 0 || stamp.changedNs % Millisecond != 0;
        const int64_t precision = fine ? Millisecond : 2000 * Millisecond;
        return std::max(stamp.modifiedNs, stamp.changedNs) + precision <= readFromNs;
    }

    void Keep(const std::string& folder, const FolderStamp& stamp, std::vector<std::string> names) {
        while (!listings.empty() &&
               (listings.size() >= MostFolders || keptNames + names.size() > MostNames)) {
            Kept oldest = listings.begin();
            for (Kept it = listings.begin(); it != listings.end(); ++it)
                if (it->second.lastUse < oldest->second.lastUse) oldest = it;
            Forget(oldest);
        }
        keptNames += names.size();
        listings.emplace(folder, Listing{stamp, std::move(names), ++uses});
    }

    void Forget(Kept it) {
        keptNames -= it->second.names.size();
        listings.erase(it);
    }

    std::mutex mutex;
    // Ordered rather than hashed: growing a hash table makes a library call bound on first use, which
    // every process forked before it pays for again.
    std::map<std::string, Listing, ShorterFirst> listings;
    size_t keptNames = 0;
    uint64_t uses = 0;
};

FolderListings& Listings() {
    static FolderListings listings;
    return listings;
}

bool StatPath(const std::string& path, struct stat& info) {
    return stat(path.empty() ? "." : path.c_str(), &info) == 0;
}

struct Resolved {
    std::string path; // "" when the parts resolve nowhere
    struct stat info {};
    bool infoKnown = false; // info is the stat of path
};

// Each part as written where that exists, else the folder's entry of that name in any case, the first
// in sorted order. Every shorter path leading to one that exists exists too, and the walk takes each of
// those as written, so it starts from the deepest folder on the way whose names are kept when that is
// there as written, else from the longest path there as written, looked for from the whole path down; in
// a folder whose names are kept, the look at the folder's stamp replaces the look for the entry. A
// file missing from a folder seen before costs one look at the folder.
Resolved ResolveComponents(PathParts& parts) {
    const size_t count = parts.Count();
    if (count == 0) return {};
    Resolved out;
    size_t start = Listings().DeepestHeld(parts, count - 1);
    // Whether the part after the start is known not to be there as written.
    bool nextMissing = false;
    if (start == 0 || !parts.Stat(start, out.info)) {
        size_t longest = start > 0 ? start - 1 : count;
        while (longest > 0 && !parts.Stat(longest, out.info))
            --longest;
        start = longest;
        nextMissing = true;
    }
    out.path = parts.Prefix(start);
    out.infoKnown = start > 0;
    for (size_t i = start; i < count; ++i) {
        const std::string part(parts.Part(i));
        if (part == "." || part == "..") {
            out.path = Join(out.path, part);
            out.infoKnown = false;
            continue;
        }
        bool missing = nextMissing && i == start;
        if (!missing && !Listings().Holds(out.path)) {
            std::string candidate = Join(out.path, part);
            struct stat info {};
            if (stat(candidate.c_str(), &info) == 0) {
                out.path = std::move(candidate);
                out.info = info;
                out.infoKnown = true;
                continue;
            }
            missing = true;
        }
        if (!out.infoKnown && !StatPath(out.path, out.info)) return {};
        const FolderListings::Match match = Listings().Find(out.path, out.info, part);
        if (match.first.empty()) return {};
        out.infoKnown = false;
        if (!missing && match.exact) {
            // There as written, unless another case sorts first and the entry as written cannot be
            // looked at (a dangling link): then, as for any name not there, the first match.
            std::string candidate = Join(out.path, part);
            struct stat info {};
            if (match.first == part || stat(candidate.c_str(), &info) == 0) {
                out.path = std::move(candidate);
                continue;
            }
        }
        out.path = Join(out.path, match.first);
    }
    return out;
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
    if (HoldsNul(gamePath)) return {};
    const PathParts parts(gamePath);
    return std::string(parts.Prefix(parts.Count()));
}

std::string ResolvePath(const std::string& gamePath) {
    std::string found;
    if (!HoldsNul(gamePath)) {
        PathParts parts(gamePath);
        found = ResolveComponents(parts).path;
    }
    if (found.empty() && MissingFiles()) MissingFiles()(gamePath);
    return found;
}

void SetMissingFileRecorder(MissingFileRecorder recorder) {
    MissingFiles() = std::move(recorder);
}

std::string ResolvePathForCreate(const std::string& gamePath) {
    if (HoldsNul(gamePath)) return {};
    PathParts parts(gamePath);
    if (parts.Count() == 0) return {};
    std::string leaf(parts.Part(parts.Count() - 1));
    parts.DropLast();
    if (leaf == "." || leaf == "..") return {};
    Resolved folder;
    if (parts.Count() > 0) {
        folder = ResolveComponents(parts);
        if (folder.path.empty()) return {};
        if (!folder.infoKnown && !StatPath(folder.path, folder.info)) return {};
        if (!S_ISDIR(folder.info.st_mode)) return {};
        folder.infoKnown = true;
    }
    if (!Exists(Join(folder.path, leaf)) && (folder.infoKnown || StatPath(folder.path, folder.info))) {
        std::string found = Listings().Find(folder.path, folder.info, leaf).first;
        if (!found.empty()) leaf = found;
    }
    return Join(folder.path, leaf);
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

// A save holds a lock on its temporary file from the moment it is made until it is renamed or removed,
// so a temporary file that can be locked belongs to no save in progress. One game runs per data folder,
// but any other saver of the same file (a second tool on the folder) keeps its file all the same.
void RemoveLeftoverTemporaries(const std::string& folder, const std::string& leaf) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> leftovers;
    while (dirent* entry = readdir(dir))
        if (IsLeftoverTemporary(entry->d_name, leaf)) leftovers.push_back(entry->d_name);
    closedir(dir);
    for (const std::string& name : leftovers) {
        const std::string path = Join(folder, name);
        const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(fd);
            continue;
        }
        // Removed while locked: a save that opens it next finds it gone and makes another.
        unlink(path.c_str());
        if (fd >= 0) close(fd);
    }
}

// A new temporary file for a save, locked (see RemoveLeftoverTemporaries); -1 when none can be made.
// Another saver's clean-up may remove the file between its making and its locking: then it has no
// name left, and another is made.
int MakeLockedTemporary(const std::string& target, std::vector<char>& name) {
    const std::string pattern = target + ".tmpXXXXXX";
    for (int attempt = 0; attempt < 8; ++attempt) {
        name.assign(pattern.begin(), pattern.end());
        name.push_back('\0');
        const int fd = mkstemp(name.data());
        if (fd < 0) return -1;
        int locked;
        do {
            locked = flock(fd, LOCK_EX);
        } while (locked != 0 && errno == EINTR);
        struct stat info;
        // A file system without such locks keeps the save as it always was.
        if (locked != 0 || (fstat(fd, &info) == 0 && info.st_nlink > 0)) return fd;
        close(fd);
    }
    return -1;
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

bool WriteGameFileAtomic(const std::string& gamePath, const std::function<bool(int fd)>& fill,
                         AtomicWrite mode) {
    std::string target = ResolvePathForCreate(gamePath);
    if (target.empty() || IsFolder(target)) return false;
    size_t slash = target.rfind('/');
    std::string folder = slash == std::string::npos ? "." : target.substr(0, slash);
    std::string leaf = slash == std::string::npos ? target : target.substr(slash + 1);
    RemoveLeftoverTemporaries(folder, leaf);
    std::vector<char> name;
    int fd = MakeLockedTemporary(target, name);
    if (fd < 0) return false;
    // The lock lasts while any descriptor of the file is open: this one keeps it to the rename.
    const int lockHolder = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    fchmod(fd, 0644);
    bool ok = fill(fd);
    if (ok && fsync(fd) != 0) ok = false;
    if (close(fd) != 0) ok = false;
    if (ok && !MoveIntoPlace(name.data(), target, mode)) ok = false;
    if (!ok) unlink(name.data());
    if (lockHolder >= 0) close(lockHolder);
    return ok && SyncFolder(folder);
}

bool WriteGameFileAtomic(const std::string& gamePath, const void* data, size_t size, AtomicWrite mode) {
    return WriteGameFileAtomic(
        gamePath, [&](int fd) { return WriteFileAt(fd, data, size, 0); }, mode);
}

bool WriteFileAt(int fd, const void* data, size_t size, uint64_t offset) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    size_t written = 0;
    while (written < size) {
        const ssize_t n = pwrite(fd, bytes + written, size - written, static_cast<off_t>(offset + written));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

bool CopyFileInto(int from, int to, uint64_t size) {
    // Copied by the kernel where it can (no pass through this process's memory), else read and written.
    off_t in = 0, out = 0;
    while (static_cast<uint64_t>(in) < size) {
        const ssize_t n =
            copy_file_range(from, &in, to, &out, static_cast<size_t>(size - static_cast<uint64_t>(in)), 0);
        if (n > 0) continue;
        if (n == 0) return false; // the file is shorter than said
        if (errno == EINTR) continue;
        if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP && errno != EPERM)
            return false;
        uint8_t buffer[65536];
        while (static_cast<uint64_t>(in) < size) {
            const size_t want =
                static_cast<size_t>(std::min<uint64_t>(sizeof buffer, size - static_cast<uint64_t>(in)));
            const ssize_t got = pread(from, buffer, want, in);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0 || !WriteFileAt(to, buffer, static_cast<size_t>(got), static_cast<uint64_t>(out)))
                return false;
            in += got;
            out += got;
        }
    }
    return true;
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
    PathParts parts(pattern);
    if (parts.Count() == 0) return names;
    std::string wildcard(parts.Part(parts.Count() - 1));
    parts.DropLast();
    std::string folder;
    if (parts.Count() > 0) {
        folder = ResolveComponents(parts).path;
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
