// Session statistics: what each paid spin and each feature round adds to the current balance mode's
// block, how the session is added into the stored record when the machine goes, and the rows of the
// statistics panel.
#include <algorithm>
#include <cstdio>
#include <limits>

#include "casino/BDKClient.h"
#include "casino/ListBoxClass.h"
#include "engine/FiveReelSlotGameClass.h"
#include "engine/FiveReelStatistics.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

namespace {
namespace Word = StatisticsWord;

// Win classes counted per paid spin: a win of 3500 credits or more is a jackpot, 250 to 3499 a
// high win, and 1 to 249 a low win. The panel's labels spell out the same limits, so changing
// either constant means changing that label text too.
constexpr int32_t JackpotWinCredits = 3500;
constexpr int32_t HighWinCredits = 250;

// Used only by the net-winnings rows, which pick one by the sign of the amount; every other row
// keeps the list's own text colour.
constexpr uint32_t NegativeMoneyColour = 0xFF7F7F;
constexpr uint32_t PositiveMoneyColour = 0x7FFF7F;

// Money sums wrap like the file's words do instead of overflowing.
int64_t AddMoney(int64_t a, int64_t b) {
    // The addition is done on unsigned values, so it cannot overflow as signed arithmetic; it
    // wraps modulo 2^64 instead, so INT64_MAX plus 1 comes back as INT64_MIN.
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
// Adds an amount to the two-word money value at word and stores the sum back; a negative amount
// subtracts, as the bet does on NetWinnings.
void AddMoneyWord(SlotStatisticsBlock& block, int32_t word, int64_t amount) {
    block.Set64(word, AddMoney(block.Get64(word), amount));
}
// Keeps a running maximum of a two-word money value. The comparison is signed, so a negative
// amount never replaces a stored zero.
void KeepLargerMoneyWord(SlotStatisticsBlock& block, int32_t word, int64_t amount) {
    block.Set64(word, std::max(block.Get64(word), amount));
}

// A damaged record can hold a fortune played in a second, whose hourly rate no longer fits in cents: it
// is shown at the limit.
int64_t ClampedCents(double cents) {
    constexpr double Limit = 0x1p63; // the first value past the largest int64
    // Converting a double beyond the int64 range is undefined in C++, so both ends are pinned
    // before the cast. For example, 2^63 or more becomes INT64_MAX.
    if (cents >= Limit) return std::numeric_limits<int64_t>::max();
    if (cents <= -Limit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(cents);
}

// One label and value pair of the panel; every other column stays empty in the list's colour.
void WritePanelRow(ListBoxClass* list, int32_t row, const char* label, const char* value,
                   uint32_t valueColour) {
    // Every column starts zero-filled and in the list's text colour; only the first two columns
    // get text.
    ListBoxCell cells[ListBoxClass::kMaxColumns] = {};
    for (ListBoxCell& cell : cells)
        cell.colour = list->GetTextColour();
    // Copying through "%s" lets snprintf cut a long label to the cell's size instead of writing
    // past it.
    std::snprintf(cells[0].text, sizeof cells[0].text, "%s", label);
    std::snprintf(cells[1].text, sizeof cells[1].text, "%s", value);
    cells[1].colour = valueColour;
    // Only row 0 of an empty list goes through AddRow; every other write, including row 0 of a
    // filled list, goes through SetRow, so refilling the panel overwrites its rows in place.
    if (row == 0 && list->IsEmpty())
        list->AddRow(cells);
    else
        list->SetRow(row, cells);
}
// Overload for rows whose value keeps the list's own text colour.
void WritePanelRow(ListBoxClass* list, int32_t row, const char* label, const char* value) {
    WritePanelRow(list, row, label, value, list->GetTextColour());
}
void WriteCountRow(ListBoxClass* list, int32_t row, const char* label, uint32_t count) {
    char text[16];
    // Counts come from 32-bit words of the block and are printed in decimal.
    std::snprintf(text, sizeof text, "%d", static_cast<int32_t>(count));
    WritePanelRow(list, row, label, text);
}
void WriteMoneyRow(ListBoxClass* list, int32_t row, const char* label, int64_t cents) {
    char text[kFormatBufferSize];
    // FormatMoney fills the local buffer and its result is passed on as the value text, which the
    // row copies into its cell before the buffer goes out of scope.
    WritePanelRow(list, row, label, FormatMoney(text, cents, true));
}
// Winnings that may be negative: a loss in parentheses in its own colour.
void WriteNetMoneyRow(ListBoxClass* list, int32_t row, const char* label, int64_t cents) {
    char money[kFormatBufferSize];
    // The buffer has two more bytes than the money text, room for the parentheses around a loss.
    char text[kFormatBufferSize + 2];
    FormatMoney(money, cents, true);
    if (cents < 0) {
        std::snprintf(text, sizeof text, "(%s)", money);
        WritePanelRow(list, row, label, text, NegativeMoneyColour);
    } else {
        WritePanelRow(list, row, label, money, PositiveMoneyColour);
    }
}
// part / whole as a percentage with two decimals, truncated; 0 when there is no whole.
// Only a damaged record gives a negative share; its sign goes in front, not into the hundredths.
void WritePercentageRow(ListBoxClass* list, int32_t row, const char* label, int64_t part, int64_t whole) {
    // The product is taken in 128 bits, so part times 10000 cannot overflow for any int64 part.
    // For example, part 9500 and whole 10000 give 9500 hundredths, shown as 95.00%.
    __int128 hundredths = 0;
    // The division truncates toward zero, so 2 of 3 gives 6666 hundredths, shown as 66.66% rather
    // than 66.67%.
    if (whole != 0) hundredths = static_cast<__int128>(part) * 10000 / whole;
    const bool negative = hundredths < 0;
    // A share that does not fit 64 bits is shown at the limit, as the hourly rate is.
    const auto magnitude =
        std::min<unsigned __int128>(negative ? -hundredths : hundredths, std::numeric_limits<int64_t>::max());
    // 6666 hundredths split into 66 and 66; %02llu pads 5 hundredths to "05". %2llu pads a
    // single-digit whole part with a space, so 750 hundredths print as " 7.50%".
    const auto whole100 = static_cast<unsigned long long>(magnitude / 100);
    const auto rest = static_cast<unsigned long long>(magnitude % 100);
    char text[48];
    if (negative)
        std::snprintf(text, sizeof text, "-%llu.%02llu%%", whole100, rest);
    else
        std::snprintf(text, sizeof text, "%2llu.%02llu%%", whole100, rest);
    WritePanelRow(list, row, label, text);
}
void WriteTimeRow(ListBoxClass* list, int32_t row, const char* label, uint32_t seconds) {
    // Hours and minutes are taken within the day and within the hour, so each field stays in
    // range. For example, 90061 seconds shows as 1 day, 1:01:01.
    const int hours = static_cast<int>(seconds % 86400 / 3600);
    const int minutes = static_cast<int>(seconds % 3600 / 60);
    const int secs = static_cast<int>(seconds % 60);
    char text[48];
    // The format depends on size: 45 seconds print as "45 seconds", 125 as "2:05", and anything
    // under a day as h:mm:ss.
    if (seconds < 60)
        std::snprintf(text, sizeof text, "%2d seconds", secs);
    else if (seconds < 3600)
        std::snprintf(text, sizeof text, "%d:%02d", minutes, secs);
    else if (seconds < 86400)
        std::snprintf(text, sizeof text, "%d:%02d:%02d", hours, minutes, secs);
    else {
        const int days = static_cast<int>(seconds / 86400);
        // Exactly one day uses the singular; two days or more use "days".
        std::snprintf(text, sizeof text, days == 1 ? "%d day, %d:%02d:%02d" : "%d days, %d:%02d:%02d", days,
                      hours, minutes, secs);
    }
    WritePanelRow(list, row, label, text);
}

// Each group's four labels are in the order FillFeatureRows writes them: count, average, largest,
// total.
constexpr const char* BonusLabels[4] = {
    "Number of Bonus Rounds:", "Average Bonus Win:", "Largest Bonus Win:", "Total Bonus Winnings:"};
constexpr const char* FreeSpinLabels[4] = {"Number of Free Spin Rounds:", "Average Free Spin Win:",
                                           "Largest Free Spin Win:", "Total Free Spin Winnings:"};
constexpr const char* InGameBonusLabels[4] = {"Number of In Game Bonus Rounds:", "Average In Game Bonus Win:",
                                              "Largest In Game Bonus Win:", "Total In Game Bonus Winnings:"};
// The record's bytes the engine fills: the two blocks (the writer stores the whole record anyway).
constexpr int SessionBlocksBytes = 2 * static_cast<int>(sizeof(SlotStatisticsBlock));
} // namespace

void FiveReelSlotGameClass::ResetSessionStatistics() {
    // Both balance modes' session blocks are emptied; which one a spin fills is chosen later
    // through CurrentSessionBlock.
    sessionStats[0] = SlotStatisticsBlock{};
    sessionStats[1] = SlotStatisticsBlock{};
}

void FiveReelSlotGameClass::RecordSpinStatistics() {
    // The bet is recorded first and the win second, so NetWinnings takes off the bet and then adds
    // the win for the same spin.
    RecordSpinBetStatistics();
    RecordSpinWinStatistics();
}

void FiveReelSlotGameClass::RecordSpinBetStatistics() {
    // The bet in cents is credits times denomination, computed in 64 bits; 25 credits at
    // denomination 5 give 125.
    const int64_t bet = int64_t{totalBet} * denomination;
    SlotStatisticsBlock& block = CurrentSessionBlock();
    AddVipPoints(bet);
    spinRecordDue = 0;
    ++block.words[Word::PaidSpins];
    // Win or loss is judged from lastWin, so lastWin must already hold this spin's win. The streak
    // counters live across spins, while the block keeps only the longest: results W W L W leave
    // winStreak at 1 and LongestWinStreak at 2.
    if (lastWin > 0) {
        ++winStreak;
        lossStreak = 0;
        ++block.words[Word::WinningSpins];
        block.words[Word::LongestWinStreak] =
            std::max(block.words[Word::LongestWinStreak], static_cast<uint32_t>(winStreak));
    } else {
        ++lossStreak;
        winStreak = 0;
        ++block.words[Word::LosingSpins];
        block.words[Word::LongestLossStreak] =
            std::max(block.words[Word::LongestLossStreak], static_cast<uint32_t>(lossStreak));
    }
    // The bet is taken off NetWinnings here and the win is added in RecordSpinWinStatistics; a bet
    // of 125 and a win of 300 move it by +175.
    AddMoneyWord(block, Word::MoneyBet, bet);
    AddMoneyWord(block, Word::NetWinnings, -bet);
}

void FiveReelSlotGameClass::RecordSpinWinStatistics() {
    const int64_t won = int64_t{lastWin} * denomination;
    SlotStatisticsBlock& block = CurrentSessionBlock();
    AddMoneyWord(block, Word::NetWinnings, won);
    KeepLargerMoneyWord(block, Word::LargestWin, won);
    // The classes are exclusive and are tested from the largest down; a zero win counts in none of
    // them.
    if (lastWin >= JackpotWinCredits)
        ++block.words[Word::JackpotWins];
    else if (lastWin >= HighWinCredits)
        ++block.words[Word::HighWins];
    else if (lastWin > 0)
        ++block.words[Word::LowWins];
    // SecondsPlayed is overwritten, not added to. The unsigned subtraction still gives the elapsed
    // milliseconds across one wrap of the 32-bit millisecond clock.
    block.words[Word::SecondsPlayed] = (timeGetTime() - sessionStartTime) / 1000;
}

void FiveReelSlotGameClass::RecordBonusStatistics() {}

void FiveReelSlotGameClass::RecordFeatureRound(int32_t firstWord, int64_t roundWinCents,
                                               const FeatureGroupLayout& layout) {
    // One round is counted, its win is kept if it is the largest, and it is added to the total.
    // The layout sets where those words lie from firstWord; for example, SpareFirstFeatureGroup
    // from FeatureGroupB puts the count at 25, the largest win at 26 and the total at 28.
    SlotStatisticsBlock& block = CurrentSessionBlock();
    ++block.words[firstWord + layout.rounds];
    KeepLargerMoneyWord(block, firstWord + layout.largest, roundWinCents);
    AddMoneyWord(block, firstWord + layout.total, roundWinCents);
}
void FiveReelSlotGameClass::RecordFreeSpinRound() {
    // The round's win is read from lineWins at freeSpinLineIndex, so this must run while that slot
    // still holds the round's total.
    RecordFeatureRound(Word::FeatureGroupA, int64_t{lineWins[freeSpinLineIndex]} * denomination);
}
void FiveReelSlotGameClass::RecordFreeSpinRoundB() {
    RecordFeatureRound(Word::FeatureGroupB, int64_t{lineWins[freeSpinLineIndex]} * denomination);
}

// Merges each balance mode's session block into the stored record. Counts and seconds are added,
// streak records are kept as maxima, the largest win is kept as a maximum, and the money sums are
// added with wrapping. Nothing here clears sessionStats, so a second call adds the same session
// again.
void FiveReelSlotGameClass::SaveEngineStatistics() {
    for (int32_t index = 0; index < 2; ++index) {
        SlotStatisticsBlock& stored = statistics.blocks[index];
        const SlotStatisticsBlock& session = sessionStats[index];
        for (int32_t word : {Word::PaidSpins, Word::WinningSpins, Word::LosingSpins, Word::JackpotWins,
                             Word::HighWins, Word::LowWins, Word::SecondsPlayed, Word::FiveWildLines})
            stored.words[word] += session.words[word];
        for (int32_t word : {Word::LongestWinStreak, Word::LongestLossStreak})
            stored.words[word] = std::max(stored.words[word], session.words[word]);
        KeepLargerMoneyWord(stored, Word::LargestWin, session.Get64(Word::LargestWin));
        AddMoneyWord(stored, Word::MoneyBet, session.Get64(Word::MoneyBet));
        AddMoneyWord(stored, Word::NetWinnings, session.Get64(Word::NetWinnings));
    }
    // Without a client the merged record stays in memory only and nothing is written.
    if (client) client->WriteMachineStatistics(static_cast<uint16_t>(gameId), statistics, SessionBlocksBytes);
}

// The same merge for one feature group: its round count and total are added, and its largest round
// win is kept as a maximum.
void FiveReelSlotGameClass::AddFeatureGroupToRecord(int32_t firstWord, const FeatureGroupLayout& layout) {
    for (int32_t index = 0; index < 2; ++index) {
        SlotStatisticsBlock& stored = statistics.blocks[index];
        const SlotStatisticsBlock& session = sessionStats[index];
        stored.words[firstWord + layout.rounds] += session.words[firstWord + layout.rounds];
        KeepLargerMoneyWord(stored, firstWord + layout.largest, session.Get64(firstWord + layout.largest));
        AddMoneyWord(stored, firstWord + layout.total, session.Get64(firstWord + layout.total));
    }
}

// The commit bodies fill the machine's own save slot, so they name the base save explicitly.
void FiveReelSlotGameClass::CommitGameStatistics() {
    // Feature groups are merged before SaveEngineStatistics, because that call writes the record;
    // a group merged after it would miss the write.
    if (!client || !statisticsAvailable) return;
    AddFeatureGroupToRecord(Word::FeatureGroupA);
    SaveEngineStatistics();
}
void FiveReelSlotGameClass::CommitGameStatisticsTwoFeatures() {
    if (!client || !statisticsAvailable) return;
    AddFeatureGroupToRecord(Word::FeatureGroupA);
    AddFeatureGroupToRecord(Word::FeatureGroupB);
    SaveEngineStatistics();
}
void FiveReelSlotGameClass::CommitGameStatisticsTwoFeaturesB() {
    CommitGameStatisticsTwoFeatures();
}
// Machines without feature counters save the engine's words alone, under the same guard.
void FiveReelSlotGameClass::CommitGameStatisticsNoFeatures() {
    // Without a client, or when statistics are not available, nothing is merged, so the session
    // words stay where they are.
    if (!client || !statisticsAvailable) return;
    SaveEngineStatistics();
}

void FiveReelSlotGameClass::FillEngineStatisticsRows(ListBoxClass* list,
                                                     const MachineStatisticsRecord* record) {
    if (!list) return;
    const SlotStatisticsBlock& block =
        record ? record->Block(balanceMode) : sessionStats[StatisticsBlockIndex(balanceMode)];
    const uint32_t spins = block.words[Word::PaidSpins];
    const int64_t bet = block.Get64(Word::MoneyBet);
    const int64_t net = block.Get64(Word::NetWinnings);
    const uint32_t seconds = block.words[Word::SecondsPlayed];

    WritePanelRow(list, 0, "                               Session Statistics", "");
    WritePanelRow(list, 1, "", "");
    WriteCountRow(list, 2, "Number of Bets:", spins);
    WriteMoneyRow(list, 3, "Largest Single Spin Win:", block.Get64(Word::LargestWin));
    WriteMoneyRow(list, 4, "Total Money Bet:", bet);
    // The average is an integer division that truncates, and it is 0 when no spins were made.
    WriteMoneyRow(list, 5, "Average Bet Amount:", spins ? bet / spins : 0);
    WriteNetMoneyRow(list, 6, "Net Winnings:", net);
    // Payback is what came back over what was bet, (bet + net) / bet. A bet of 10000 with net -500
    // shows 95.00%.
    WritePercentageRow(list, 7, "Machine Payback Percentage:", AddMoney(bet, net), bet);
    WriteCountRow(list, 8, "Total Spins:", spins);
    WriteCountRow(list, 9, "Winning Spins:", block.words[Word::WinningSpins]);
    WriteCountRow(list, 10, "Losing Spins:", block.words[Word::LosingSpins]);
    WritePercentageRow(list, 11, "Winning Spins Percentage:", block.words[Word::WinningSpins], spins);
    WritePercentageRow(list, 12, "Losing Spins Percentage:", block.words[Word::LosingSpins], spins);
    WriteCountRow(list, 13, "Longest Winning Streak:", block.words[Word::LongestWinStreak]);
    WriteCountRow(list, 14, "Longest Losing Streak:", block.words[Word::LongestLossStreak]);
    WriteCountRow(list, 15, "Low Wins (Less than 250 Credits):", block.words[Word::LowWins]);
    WriteCountRow(list, 16, "High Wins (250-3499 Credits):", block.words[Word::HighWins]);
    WriteCountRow(list, 17, "Jackpot Wins (3500 or More Credits):", block.words[Word::JackpotWins]);
    WritePanelRow(list, 18, "", "");
    WriteTimeRow(list, 19, "Time Played:", seconds);
    WriteNetMoneyRow(list, 20, "Average Winnings Per Hour:",
                     seconds ? ClampedCents(static_cast<double>(net) / (seconds / 3600.0)) : 0);
}

void FiveReelSlotGameClass::FillFeatureRows(ListBoxClass* list, const MachineStatisticsRecord* record,
                                            int32_t firstRow, int32_t firstWord,
                                            const char* const (&labels)[4],
                                            const FeatureGroupLayout& layout) {
    // Writes five rows from firstRow: a blank spacer, the count, the truncated average (0 with no
    // rounds), the largest round win and the total. The panels start groups at 22 and 27, so two
    // groups fill rows 22 to 31 without overlap.
    if (!list) return;
    const SlotStatisticsBlock& block =
        record ? record->Block(balanceMode) : sessionStats[StatisticsBlockIndex(balanceMode)];
    const uint32_t rounds = block.words[firstWord + layout.rounds];
    const int64_t total = block.Get64(firstWord + layout.total);
    WritePanelRow(list, firstRow, "", "");
    WriteCountRow(list, firstRow + 1, labels[0], rounds);
    WriteMoneyRow(list, firstRow + 2, labels[1], rounds ? total / rounds : 0);
    WriteMoneyRow(list, firstRow + 3, labels[2], block.Get64(firstWord + layout.largest));
    WriteMoneyRow(list, firstRow + 4, labels[3], total);
}

void FiveReelSlotGameClass::FillCountRow(ListBoxClass* list, const MachineStatisticsRecord* record,
                                         int32_t row, int32_t word, const char* label) {
    // The word index is checked against the block's size, so a machine passing a bad word writes
    // no row at all.
    if (!list || word < 0 || word >= SlotStatisticsBlock::WordCount) return;
    const SlotStatisticsBlock& block =
        record ? record->Block(balanceMode) : sessionStats[StatisticsBlockIndex(balanceMode)];
    WriteCountRow(list, row, label, block.words[word]);
}

// The panel bodies fill the machine's own panel slot, so they name the base panel explicitly.
void FiveReelSlotGameClass::FillBonusStatisticsPanel(ListBoxClass* list,
                                                     const MachineStatisticsRecord* record) {
    // Engine rows 0 to 20 come first; the feature group starts at 22, one past the last engine
    // row.
    FillEngineStatisticsRows(list, record);
    FillFeatureRows(list, record, 22, Word::FeatureGroupA, BonusLabels);
}
void FiveReelSlotGameClass::FillFreeSpinStatisticsPanel(ListBoxClass* list,
                                                        const MachineStatisticsRecord* record) {
    FillEngineStatisticsRows(list, record);
    FillFeatureRows(list, record, 22, Word::FeatureGroupA, FreeSpinLabels);
}
void FiveReelSlotGameClass::FillBonusAndInGameBonusStatisticsPanel(ListBoxClass* list,
                                                                   const MachineStatisticsRecord* record) {
    FillEngineStatisticsRows(list, record);
    FillFeatureRows(list, record, 22, Word::FeatureGroupA, BonusLabels);
    FillFeatureRows(list, record, 27, Word::FeatureGroupB, InGameBonusLabels);
}

// ----- The feature group with a maximum -----

void FiveReelSlotGameClass::RecordFeatureRoundWithMaximum(int32_t maximum, int64_t roundWinCents) {
    // A round counts once, its figure may raise the kept maximum, and its win updates the largest
    // and the total of FeatureGroupA laid out with a maximum word.
    SlotStatisticsBlock& block = CurrentSessionBlock();
    const int32_t first = Word::FeatureGroupA;
    uint32_t& kept = block.words[first + MaximumGroupWord::Maximum];
    // The word holds a count: a negative figure never replaces it.
    if (maximum > 0) kept = std::max(kept, static_cast<uint32_t>(maximum));
    ++block.words[first + MaximumGroupWord::Rounds];
    KeepLargerMoneyWord(block, first + MaximumGroupWord::Largest, roundWinCents);
    AddMoneyWord(block, first + MaximumGroupWord::Total, roundWinCents);
}

// Uses the same guard and merge as the other commits, but the maximum word is kept as the larger
// of the two rather than added. SaveEngineStatistics runs last, so the write includes the group.
void FiveReelSlotGameClass::CommitGameStatisticsWithMaximum() {
    if (!client || !statisticsAvailable) return;
    const int32_t first = Word::FeatureGroupA;
    for (int32_t index = 0; index < 2; ++index) {
        SlotStatisticsBlock& stored = statistics.blocks[index];
        const SlotStatisticsBlock& session = sessionStats[index];
        uint32_t& maximum = stored.words[first + MaximumGroupWord::Maximum];
        maximum = std::max(maximum, session.words[first + MaximumGroupWord::Maximum]);
        stored.words[first + MaximumGroupWord::Rounds] += session.words[first + MaximumGroupWord::Rounds];
        KeepLargerMoneyWord(stored, first + MaximumGroupWord::Largest,
                            session.Get64(first + MaximumGroupWord::Largest));
        AddMoneyWord(stored, first + MaximumGroupWord::Total, session.Get64(first + MaximumGroupWord::Total));
    }
    SaveEngineStatistics();
}

void FiveReelSlotGameClass::FillFeatureRowsWithMaximum(ListBoxClass* list,
                                                       const MachineStatisticsRecord* record,
                                                       const char* const (&labels)[5]) {
    // Writes rows 22 to 27, with the maximum in row 27, the row where the two-group panel starts
    // its second group, so the two layouts cannot share one panel.
    if (!list) return;
    const SlotStatisticsBlock& block =
        record ? record->Block(balanceMode) : sessionStats[StatisticsBlockIndex(balanceMode)];
    const int32_t first = Word::FeatureGroupA;
    const uint32_t rounds = block.words[first + MaximumGroupWord::Rounds];
    const int64_t total = block.Get64(first + MaximumGroupWord::Total);
    WritePanelRow(list, 22, "", "");
    WriteCountRow(list, 23, labels[0], rounds);
    WriteMoneyRow(list, 24, labels[1], rounds ? total / rounds : 0);
    WriteMoneyRow(list, 25, labels[2], block.Get64(first + MaximumGroupWord::Largest));
    WriteMoneyRow(list, 26, labels[3], total);
    WriteCountRow(list, 27, labels[4], block.words[first + MaximumGroupWord::Maximum]);
}
