#include "casino/BDKClient.h"

#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "casino/PlayerProfile.h"
#include "casino/SaveFailures.h"
#include "platform/Files.h"

BDKClient* TheBDKClient = new BDKClient();

namespace {
constexpr size_t RecordSize = MachineStatisticsRecord::FileSize;
constexpr int NewFileRecords = 129;
// No game id reaches past this. A larger file was not made by the game; it is still read, but never
// taken whole into memory to be rewritten.
constexpr uint64_t LargestWrittenSize = (uint64_t{UINT16_MAX} + 1) * RecordSize;

uint64_t RecordOffset(uint16_t gameId) {
    return static_cast<uint64_t>(gameId) * RecordSize;
}

bool SeekTo(FILE* f, uint64_t offset) {
    return fseeko(f, static_cast<off_t>(offset), SEEK_SET) == 0;
}

bool SizeOf(FILE* f, uint64_t& size) {
    if (fseeko(f, 0, SEEK_END) != 0) return false;
    off_t end = ftello(f);
    if (end < 0) return false;
    size = static_cast<uint64_t>(end);
    return true;
}

// Every change replaces the whole file (a temporary file renamed over it), so a crash or power cut
// part way leaves the file as it was or as it is after, never a record half written or a file half
// grown.

// A new file holds records 0 to the larger of the game id and 128, zero except the given record. It is
// made only where no file is: one that exists but could not be opened keeps every record it holds.
bool CreateStatisticsFile(const std::string& path, uint16_t gameId, const MachineStatisticsRecord* record) {
    const auto records = static_cast<uint64_t>(std::max<int>(gameId + 1, NewFileRecords));
    // The zeros are made by the file's length: they never pass through memory.
    return WriteGameFileAtomic(
        path,
        [&](int fd) {
            if (record && !WriteFileAt(fd, record, RecordSize, RecordOffset(gameId))) return false;
            return ftruncate(fd, static_cast<off_t>(records * RecordSize)) == 0;
        },
        AtomicWrite::OnlyWhereNoFileIs);
}

// The file grown with zeros to hold the game id's record, then, when given, that record stored. The
// file is opened for update first: a file that could not be updated in place is not replaced either.
// The records kept are copied file to file.
bool UpdateStatisticsFile(const std::string& path, uint16_t gameId, const MachineStatisticsRecord* record) {
    FILE* f = OpenGameFile(path, "r+b");
    if (!f) return false;
    uint64_t size = 0;
    bool ok = SizeOf(f, size);
    // Larger than any file the game writes: not ours to copy, and the save says why.
    if (ok && size > LargestWrittenSize) {
        ok = false;
        errno = EFBIG;
    }
    if (ok) {
        const uint64_t needed = std::max(size, RecordOffset(gameId) + RecordSize);
        ok = WriteGameFileAtomic(path, [&](int fd) {
            return CopyFileInto(fileno(f), fd, size) &&
                   (needed == size || ftruncate(fd, static_cast<off_t>(needed)) == 0) &&
                   (!record || WriteFileAt(fd, record, RecordSize, RecordOffset(gameId)));
        });
    }
    // The close must not hide why the save failed.
    const int error = errno;
    std::fclose(f);
    errno = error;
    return ok;
}
} // namespace

std::string StatisticsFileName(const PlayerProfile& profile) {
    std::string_view name(profile.firstName, strnlen(profile.firstName, sizeof profile.firstName));
    // The name always sits before a suffix of its own, so "." and ".." are harmless here and stay
    // usable, as the cashier accepts them.
    if (!IsUsableNameInPath(name, sizeof profile.firstName - 1)) return {};
    char id[16];
    std::snprintf(id, sizeof id, ".%08x", static_cast<uint32_t>(profile.playerId));
    return "..\\Stats\\" + std::string(name) + id + ".raw";
}

namespace {
enum class StoredRecord { Read, NoFile, NotThere, Unreadable };

StoredRecord ReadRecord(const std::string& path, uint16_t gameId, MachineStatisticsRecord& statistics) {
    statistics = MachineStatisticsRecord{};
    FILE* f = OpenGameFile(path, "rb");
    if (!f) return StoredRecord::NoFile;
    uint64_t size = 0;
    StoredRecord result = StoredRecord::Unreadable;
    MachineStatisticsRecord read;
    if (SizeOf(f, size) && size < RecordOffset(gameId) + RecordSize) {
        result = StoredRecord::NotThere;
    } else if (size > 0 && SeekTo(f, RecordOffset(gameId)) &&
               std::fread(&read, 1, RecordSize, f) == RecordSize) {
        statistics = read;
        result = StoredRecord::Read;
    }
    std::fclose(f);
    return result;
}
} // namespace

void LoadMachineStatistics(uint16_t gameId, MachineStatisticsRecord& statistics) {
    statistics = MachineStatisticsRecord{};
    if (!CurrentProfile) return;
    std::string path = StatisticsFileName(*CurrentProfile);
    if (path.empty()) return;
    switch (ReadRecord(path, gameId, statistics)) {
    case StoredRecord::NoFile:
        CreateStatisticsFile(path, 0, nullptr);
        break;
    case StoredRecord::NotThere:
        // The record is not there yet: it starts from zero, and the file is grown to hold it.
        UpdateStatisticsFile(path, gameId, nullptr);
        break;
    default:
        break;
    }
}

void ReadMachineStatistics(uint16_t gameId, MachineStatisticsRecord& statistics) {
    statistics = MachineStatisticsRecord{};
    if (!CurrentProfile) return;
    std::string path = StatisticsFileName(*CurrentProfile);
    if (!path.empty()) ReadRecord(path, gameId, statistics);
}

bool BDKClient::WriteMachineStatistics(uint16_t gameId, const MachineStatisticsRecord& record, int) {
    if (!CurrentProfile) return false;
    std::string path = StatisticsFileName(*CurrentProfile);
    if (path.empty()) return false;
    // Only where no file is may a new one be made; one that exists but cannot be updated is left alone.
    errno = 0;
    bool saved = GameFileExists(path) ? UpdateStatisticsFile(path, gameId, &record)
                                      : CreateStatisticsFile(path, gameId, &record);
    ReportSave(SavedFile::Statistics, path, saved, errno);
    return saved;
}
