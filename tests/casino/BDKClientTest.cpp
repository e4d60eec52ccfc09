/*
 * Checks the per-player machine statistics file, a flat array of 768-byte records indexed by game
 * id. LoadMachineStatistics and WriteMachineStatistics name the file from the current profile's
 * first name and id. They create it zero-filled, grow a short file with zeros and replace only the
 * addressed record. Files that cannot be opened or updated, files that are too large, a missing
 * folder and unusable first names must all read as a zero record, fail the write and leave the
 * disk as it was. The byte helpers build expected images with literal sizes, independent of the
 * record type.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "casino/SaveFailures.h"
#include "tests/casino/FileFixtures.h"
#include "tests/support/TestPlatform.h"

namespace {

namespace fs = std::filesystem;

// Two blocks of 74 four-byte words make 592 bytes, and the 176 further bytes bring the total to
// 768.
constexpr size_t RecordSize = 768;

// A record with every word and further byte set from the seed.
MachineStatisticsRecord SampleRecord(uint32_t seed) {
    MachineStatisticsRecord r;
    for (int block = 0; block < 2; ++block)
        for (int w = 0; w < SlotStatisticsBlock::WordCount; ++w)
            r.blocks[block].words[w] = seed * 100000 + static_cast<uint32_t>(block * 1000 + w);
    for (size_t i = 0; i < sizeof r.furtherBytes; ++i)
        r.furtherBytes[i] = static_cast<uint8_t>(seed + i);
    return r;
}

// Builds the same values as SampleRecord directly as bytes, with the counts 74 and 176 written
// out. It therefore equals SampleRecord's memory image only if the record's layout is the one the
// layout test checks.
std::vector<uint8_t> SampleRecordBytes(uint32_t seed) {
    ByteBuilder b;
    for (int block = 0; block < 2; ++block)
        for (int w = 0; w < 74; ++w)
            b.I32(seed * 100000 + static_cast<uint32_t>(block * 1000 + w));
    for (size_t i = 0; i < 176; ++i)
        b.Byte(static_cast<uint8_t>(seed + i));
    return b.bytes;
}

// A file of count records, record n made from seed n + 1.
std::vector<uint8_t> SampleFile(int count) {
    std::vector<uint8_t> file;
    for (int n = 0; n < count; ++n) {
        std::vector<uint8_t> record = SampleRecordBytes(static_cast<uint32_t>(n + 1));
        file.insert(file.end(), record.begin(), record.end());
    }
    return file;
}

// Returns bytes n × 768 up to (n + 1) × 768. The caller must make sure the file holds record n
// whole.
std::vector<uint8_t> RecordIn(const std::vector<uint8_t>& file, size_t n) {
    return std::vector<uint8_t>(file.begin() + static_cast<std::ptrdiff_t>(n * RecordSize),
                                file.begin() + static_cast<std::ptrdiff_t>((n + 1) * RecordSize));
}

// Compares every byte of the object, so any nonzero padding would also fail it.
bool IsZero(const MachineStatisticsRecord& r) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&r);
    return std::all_of(bytes, bytes + sizeof r, [](uint8_t b) { return b == 0; });
}

// The range is half-open, from included and to excluded.
bool AllZero(const std::vector<uint8_t>& bytes, size_t from, size_t to) {
    return std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                       bytes.begin() + static_cast<std::ptrdiff_t>(to), [](uint8_t b) { return b == 0; });
}

// Whenever the file cannot be reached the reader hands out a zero record and the writer writes nothing.
bool ReadsZeroAndWritesNothing() {
    // The record is filled from seed 8 first, so a zero result shows that the reader cleared it.
    MachineStatisticsRecord r = SampleRecord(8);
    LoadMachineStatistics(1, r);
    return IsZero(r) && !TheBDKClient->WriteMachineStatistics(1, SampleRecord(9));
}

class BDKClientTest : public ::testing::Test {
  protected:
    // Ann with id 42 matches StatsPath, because 42 is 2a in hex padded to eight digits.
    void SetUp() override { SetPlayer("Ann", 42); }
    void TearDown() override { NewProfile(); }
    static void SetPlayer(const char* firstName, int32_t id) {
        NewProfile();
        SetProfileText(CurrentProfile->firstName, firstName);
        CurrentProfile->playerId = id;
    }
    std::vector<uint8_t> StatsFile() const { return root.ReadFile(StatsPath); }

    TempGameRoot root;
    const std::string StatsPath = "Stats/Ann.0000002a.raw";
};

// Block(1) addresses blocks[0] and Block(0) addresses blocks[1], as the asserts on words 12, 13
// and 14 confirm.
TEST(StatisticsRecord, LayoutIsTwoBlocksOfWordsThenTheFurtherBytes) {
    MachineStatisticsRecord r;
    r.Block(1).words[0] = 7;                  // DreamWorld: the first block
    r.Block(0).words[73] = 0x01020304;        // RealWorld: the second block
    r.Block(1).Set64(12, 0x1122334455667788); // low word first
    r.Block(0).Set64(14, -1234);
    r.furtherBytes[175] = 0x9c;
    EXPECT_EQ(r.blocks[0].words[12], 0x55667788u);
    EXPECT_EQ(r.blocks[0].words[13], 0x11223344u);
    EXPECT_EQ(r.blocks[1].Get64(14), -1234);

    ByteBuilder b;
    // The first block's 74 words are word 0, eleven zeros, the two halves of the 64-bit value and
    // sixty zeros: 1 + 11 + 2 + 60.
    b.I32(7).Zeros(11 * 4).I32(0x55667788).I32(0x11223344).Zeros(60 * 4);
    // The second block is fourteen zero words, the two words of -1234, fifty-seven zeros and word
    // 73: 14 + 2 + 57 + 1 = 74.
    b.Zeros(14 * 4).I64(-1234).Zeros(57 * 4).I32(0x01020304);
    b.Zeros(175).Byte(0x9c);
    ASSERT_EQ(b.bytes.size(), RecordSize);
    std::vector<uint8_t> held(RecordSize);
    std::memcpy(held.data(), &r, RecordSize);
    EXPECT_EQ(held, b.bytes);
}

// Reading id 200 still makes only 129 records, whereas a write to id 200 grows the file to 201
// records (see the write test below).
TEST_F(BDKClientTest, TheFirstVisitMakesAFileOf129ZeroRecords) {
    for (uint16_t gameId : {7, 200}) {
        fs::remove(fs::path(root.Root()) / StatsPath);
        MachineStatisticsRecord r = SampleRecord(9);
        LoadMachineStatistics(gameId, r);
        EXPECT_TRUE(IsZero(r)) << gameId;
        std::vector<uint8_t> file = StatsFile();
        EXPECT_EQ(file.size(), 129 * RecordSize) << gameId;
        EXPECT_TRUE(AllZero(file, 0, file.size())) << gameId;
    }
}

// Record 40 comes from seed 41, and reading leaves the file byte for byte as it was.
TEST_F(BDKClientTest, ReadsTheRecordAtItsGameId) {
    root.WriteFile(StatsPath, SampleFile(129));
    MachineStatisticsRecord r;
    LoadMachineStatistics(40, r);
    std::vector<uint8_t> held(RecordSize);
    std::memcpy(held.data(), &r, RecordSize);
    EXPECT_EQ(held, SampleRecordBytes(41));
    EXPECT_EQ(StatsFile(), SampleFile(129));
}

// The old file is 10 × 768 + 100 = 7780 bytes. Reading id 40 grows it to 41 × 768 = 31488 bytes.
// The partial eleventh record is kept as it stands, and the returned record is zero rather than
// read from the grown file.
TEST_F(BDKClientTest, AShortFileIsGrownWithZerosAndTheRecordStartsFromZero) {
    std::vector<uint8_t> old = SampleFile(10);
    old.resize(old.size() + 100, 0x77); // part of an eleventh record
    root.WriteFile(StatsPath, old);
    MachineStatisticsRecord r = SampleRecord(3);
    LoadMachineStatistics(40, r);
    EXPECT_TRUE(IsZero(r));
    std::vector<uint8_t> file = StatsFile();
    ASSERT_EQ(file.size(), 41 * RecordSize);
    EXPECT_TRUE(std::equal(old.begin(), old.end(), file.begin()));
    EXPECT_TRUE(AllZero(file, old.size(), file.size()));
}

// The count of 592 covers just the two word blocks, yet all 768 bytes of the record must reach the
// file.
TEST_F(BDKClientTest, WritingRecord40IntoATenRecordFileGrowsItTo41) {
    root.WriteFile(StatsPath, SampleFile(10));
    ASSERT_TRUE(TheBDKClient->WriteMachineStatistics(40, SampleRecord(77), 592));
    std::vector<uint8_t> file = StatsFile();
    ASSERT_EQ(file.size(), 41 * RecordSize);
    for (size_t n = 0; n < 10; ++n)
        EXPECT_EQ(RecordIn(file, n), SampleRecordBytes(static_cast<uint32_t>(n + 1))) << n;
    // Records 10 to 39 did not exist before and must come out as zeros.
    EXPECT_TRUE(AllZero(file, 10 * RecordSize, 40 * RecordSize));
    EXPECT_EQ(RecordIn(file, 40), SampleRecordBytes(77)); // the whole record, whatever the count says

    MachineStatisticsRecord back;
    LoadMachineStatistics(40, back);
    EXPECT_EQ(std::memcmp(&back, &file[40 * RecordSize], RecordSize), 0);
}

// The file size is the larger of id + 1 and 129 records: 5 gives 129, 128 gives 129 as its last
// record, and 200 gives 201.
TEST_F(BDKClientTest, WritingWithoutAFileMakesRecordsUpToTheLargerOfTheIdAnd128) {
    struct Case {
        uint16_t gameId;
        size_t records;
    } cases[] = {{5, 129}, {128, 129}, {200, 201}};
    for (const Case& c : cases) {
        fs::remove(fs::path(root.Root()) / StatsPath);
        ASSERT_TRUE(TheBDKClient->WriteMachineStatistics(c.gameId, SampleRecord(5)));
        std::vector<uint8_t> file = StatsFile();
        ASSERT_EQ(file.size(), c.records * RecordSize) << c.gameId;
        EXPECT_EQ(RecordIn(file, c.gameId), SampleRecordBytes(5)) << c.gameId;
        EXPECT_TRUE(AllZero(file, 0, c.gameId * RecordSize)) << c.gameId;
        EXPECT_TRUE(AllZero(file, (c.gameId + 1u) * RecordSize, file.size())) << c.gameId;
    }
}

// Writing a default record zeroes bytes 9216 to 9984 (12 × 768 to 13 × 768) and nothing else.
TEST_F(BDKClientTest, ResettingAMachineZeroesOnlyItsRecord) {
    root.WriteFile(StatsPath, SampleFile(129));
    ASSERT_TRUE(TheBDKClient->WriteMachineStatistics(12, MachineStatisticsRecord{}));
    std::vector<uint8_t> expected = SampleFile(129);
    std::fill(expected.begin() + 12 * RecordSize, expected.begin() + 13 * RecordSize, 0);
    EXPECT_EQ(StatsFile(), expected);
}

// Changing the id switches to a fresh file, so id 3 there reads as zero while the first file keeps
// its seed-1 record.
TEST_F(BDKClientTest, EachPlayerHasAFileOfTheFirstNameAndTheIdInHex) {
    ASSERT_TRUE(TheBDKClient->WriteMachineStatistics(3, SampleRecord(1)));
    SetPlayer("Ann", 0x1234abcd);
    EXPECT_EQ(StatisticsFileName(*CurrentProfile), "..\\Stats\\Ann.1234abcd.raw");
    MachineStatisticsRecord r;
    LoadMachineStatistics(3, r);
    EXPECT_TRUE(IsZero(r));
    ASSERT_TRUE(TheBDKClient->WriteMachineStatistics(3, SampleRecord(2)));

    EXPECT_EQ(RecordIn(root.ReadFile("Stats/Ann.0000002a.raw"), 3), SampleRecordBytes(1));
    EXPECT_EQ(RecordIn(root.ReadFile("Stats/Ann.1234abcd.raw"), 3), SampleRecordBytes(2));
}

TEST_F(BDKClientTest, AFileThatExistsButCannotBeUpdatedIsNeverReplaced) {
    const std::vector<uint8_t> original = SampleFile(3);
    const fs::path stats = fs::path(root.Root()) / StatsPath;
    // Root is never refused, so the player runs as an unprivileged user, who may make files beside it.
    for (const char* folder : {"", "Program"})
        fs::permissions(fs::path(root.Root()) / folder, fs::perms::owner_all | fs::perms::group_read |
                                                            fs::perms::group_exec | fs::perms::others_read |
                                                            fs::perms::others_exec);
    // The Stats folder is open to everyone, so the folder alone never stops the client from
    // creating a file beside the statistics file. Only an update of the existing file is refused.
    fs::permissions(stats.parent_path(), fs::perms::all);
    struct Case {
        fs::perms perms;
        bool readable;
    } cases[] = {
        // Write-only: it can be neither read nor updated, though it could still be truncated.
        {fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write, false},
        // Read-only: the folder would still let a new file be renamed over it.
        {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, true},
    };
    for (const Case& c : cases) {
        root.WriteFile(StatsPath, original);
        fs::permissions(stats, c.perms);
        // The client runs in a forked child so that it can give up root privileges without
        // affecting the test process.
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The group is changed before the user, because after setuid an unprivileged process
            // can no longer change its group. Exit status 3 reports that privileges could not be
            // dropped.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
            // In the read-only case the write must fail; a successful write exits 1.
            if (c.readable) _exit(TheBDKClient->WriteMachineStatistics(1, SampleRecord(9)) ? 1 : 0);
            // In the write-only case the read must also give zeros.
            _exit(ReadsZeroAndWritesNothing() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "cannot run as an unprivileged user here";
        EXPECT_EQ(WEXITSTATUS(status), 0) << c.readable;
        // The owner's read and write bits are restored so the parent can read the file back and so
        // the next case can overwrite it.
        fs::permissions(stats, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(StatsFile(), original) << c.readable;
    }
}

// A file larger than the game ever writes (65,536 records) is no statistics file of the game's: it is
// left as it is, and the save says why.
TEST_F(BDKClientTest, AFileLargerThanTheGameWritesIsLeftAndSaidToBeTooLarge) {
    // The headless platform collects the message boxes, which must end up holding exactly the one
    // save error.
    HeadlessPlatform platform;
    ForgetSaveFailures();
    const fs::path stats = fs::path(root.Root()) / StatsPath;
    const std::vector<uint8_t> head = SampleFile(2);
    root.WriteFile(StatsPath, head);
    // 65536 × 768 + 1 = 50331649 bytes, one byte past 65,536 records.
    const uintmax_t size = 65536 * RecordSize + 1;
    fs::resize_file(stats, size); // the rest is a hole, read as zeros
    EXPECT_FALSE(TheBDKClient->WriteMachineStatistics(1, SampleRecord(9)));
    EXPECT_EQ(fs::file_size(stats), size);
    std::vector<uint8_t> start(head.size());
    std::ifstream(stats, std::ios::binary)
        .read(reinterpret_cast<char*>(start.data()), static_cast<std::streamsize>(start.size()));
    EXPECT_EQ(start, head);
    EXPECT_EQ(platform.messageBoxes,
              (std::vector<std::pair<std::string, std::string>>{
                  {"Save Error", "The statistics file could not be saved: file too large"}}));
    ForgetSaveFailures();
}

// The link's target is relative to the Stats folder, so a write that followed it would create
// Stats/Moved.raw.
TEST_F(BDKClientTest, AnEntryThatCannotBeOpenedIsNotWrittenThrough) {
    // A dangling link exists but opens nowhere; writing a fresh file would make its target.
    fs::create_symlink("Moved.raw", fs::path(root.Root()) / StatsPath);
    EXPECT_TRUE(ReadsZeroAndWritesNothing());
    EXPECT_FALSE(root.Exists("Stats/Moved.raw"));
}

// The client must not create the folder it is missing.
TEST_F(BDKClientTest, WithoutAStatisticsFolderNothingIsReadOrWritten) {
    fs::remove_all(fs::path(root.Root()) / "Stats");
    EXPECT_TRUE(ReadsZeroAndWritesNothing());
    EXPECT_FALSE(root.Exists("Stats"));
}

// The names cover empty, backslash and slash parent paths, a colon and a newline. Comparing the
// whole file tree before and after shows that none of them created anything anywhere.
TEST_F(BDKClientTest, AFirstNameThatIsNotAPlainNameTouchesNoFile) {
    const std::set<std::string> before = FilesUnder(root.Root());
    for (const char* name : {"", "..\\..\\Escape", "../Escape", "a:b", "new\nline"}) {
        SetPlayer(name, 42);
        EXPECT_EQ(StatisticsFileName(*CurrentProfile), "") << name;
        EXPECT_TRUE(ReadsZeroAndWritesNothing()) << name;
    }
    EXPECT_EQ(FilesUnder(root.Root()), before);
}

} // namespace
