#include "casino/BDKClient.h"

#include <sys/types.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "casino/PlayerProfile.h"
#include "platform/Files.h"

BDKClient* TheBDKClient = new BDKClient();

namespace {
constexpr size_t RecordSize = MachineStatisticsRecord::FileSize;
constexpr int NewFileRecords = 129;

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

bool WriteZeros(FILE* f, uint64_t count) {
    static const uint8_t zeros[RecordSize] = {};
    while (count > 0) {
        size_t n = static_cast<size_t>(std::min<uint64_t>(count, sizeof zeros));
        if (std::fwrite(zeros, 1, n, f) != n) return false;
        count -= n;
    }
    return true;
}

bool Close(FILE* f, bool ok) {
    return std::fclose(f) == 0 && ok;
}

// A new file holds records 0 to the larger of the game id and 128, zero except the given record. It is
// made only where no file is: one that exists but could not be opened keeps every record it holds.
bool CreateStatisticsFile(const std::string& path, uint16_t gameId, const MachineStatisticsRecord* record) {
    FILE* f = OpenGameFile(path, "wbx");
    if (!f) return false;
    int last = std::max<int>(gameId, NewFileRecords - 1);
    bool ok = true;
    for (int id = 0; id <= last && ok; ++id) {
        if (record && id == gameId)
            ok = std::fwrite(record, 1, RecordSize, f) == RecordSize;
        else
            ok = WriteZeros(f, RecordSize);
    }
    return Close(f, ok);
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

void LoadMachineStatistics(uint16_t gameId, MachineStatisticsRecord& statistics) {
    statistics = MachineStatisticsRecord{};
    if (!CurrentProfile) return;
    std::string path = StatisticsFileName(*CurrentProfile);
    if (path.empty()) return;
    uint64_t needed = RecordOffset(gameId) + RecordSize;

    FILE* f = OpenGameFile(path, "rb");
    if (!f) {
        CreateStatisticsFile(path, 0, nullptr);
        return;
    }
    uint64_t size = 0;
    if (!SizeOf(f, size)) {
        std::fclose(f);
        return;
    }
    if (size < needed) {
        // The record is not there yet: it starts from zero, and the file is grown to hold it.
        std::fclose(f);
        if (FILE* append = OpenGameFile(path, "ab")) Close(append, WriteZeros(append, needed - size));
        return;
    }
    MachineStatisticsRecord read;
    if (SeekTo(f, RecordOffset(gameId)) && std::fread(&read, 1, RecordSize, f) == RecordSize)
        statistics = read;
    std::fclose(f);
}

bool BDKClient::WriteMachineStatistics(uint16_t gameId, const MachineStatisticsRecord& record, int) {
    if (!CurrentProfile) return false;
    std::string path = StatisticsFileName(*CurrentProfile);
    if (path.empty()) return false;
    uint64_t needed = RecordOffset(gameId) + RecordSize;

    FILE* f = OpenGameFile(path, "r+b");
    if (!f) return CreateStatisticsFile(path, gameId, &record);
    uint64_t size = 0;
    bool ok = SizeOf(f, size);
    if (ok && size < needed) ok = WriteZeros(f, needed - size);
    ok = ok && SeekTo(f, RecordOffset(gameId)) && std::fwrite(&record, 1, RecordSize, f) == RecordSize;
    return Close(f, ok);
}
