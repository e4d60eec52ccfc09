#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace VeRiRazov {

// The snow while nothing can show it (no screen, or the display withholds it): each flake's row and
// sideways speed as closed forms of the step count, so that a step costs only the flakes that fall in
// it. What the generator is asked for (the fallen flakes' new speeds, the wind, the gusts) comes out
// exactly as the step of every flake gives it; the columns, which only a draw would use, are not kept.
// A step allocates nothing: the falls and the offsets are kept in arrays made as the ledger starts.
struct SnowLedger {
    struct Flake {
        int64_t row = 0;    // at step `from`, hundredths of a pixel
        int32_t fall = 0;   // rows a step
        uint64_t from = 0;  // the step the row was taken at
        int64_t offset = 0; // the sideways speed less the wind added up to step `from`
    };
    // A fall due this many steps ahead or fewer waits in a ring of lists; one further ahead, which
    // the speeds of play never give, by itself.
    static constexpr uint64_t FallRing = 1024;

    bool active = false;
    uint64_t step = 0;
    int64_t windSum = 0;
    std::vector<Flake> flakes;

    // Room for `count` flakes, none with an offset or a fall yet.
    void Start(size_t count);
    // The offsets of the flakes, for the fastest and slowest sideways speeds; a flake can be left out.
    void SetOffset(int32_t flake, int64_t offset);
    void LeaveOut(int32_t flake);
    bool AnyOffset() const { return withOffset > 0; }
    int64_t HighestOffset() const { return highest[1]; }
    int64_t LowestOffset() const { return lowest[1]; }
    // Notes the step in which a flake falls past the bottom; every flake has at most one fall noted.
    void NoteFall(uint64_t due, int32_t flake);
    // The flakes whose fall is due in `due`, the step just taken, in the flakes' order; valid until
    // the next call.
    const std::vector<int32_t>& TakeFalls(uint64_t due);

  private:
    void Raise(size_t leaf);

    // A tree over the flakes: node n holds the highest and lowest offset of nodes 2n and 2n + 1, the
    // flakes' own at leaves + flake; a flake left out holds the values no offset passes.
    size_t leaves = 0;
    std::vector<int64_t> highest, lowest;
    int32_t withOffset = 0;
    // The first flake due at each place of the ring, and after each flake the next due with it; -1 ends.
    std::vector<int32_t> firstDue, nextDue;
    std::map<uint64_t, std::vector<int32_t>> farFalls;
    std::vector<int32_t> fallen; // what TakeFalls gives, its room kept from step to step
};

} // namespace VeRiRazov
