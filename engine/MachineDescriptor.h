#pragma once
#include <cstdint>
#include <span>

#include "engine/ShownWinRule.h"

// A machine's choices among the engine's shared bodies, one field a slot: the engine's default body of
// each slot reads the field, so a machine overrides a slot only for behaviour of its own. A machine
// keeps its value as `constexpr MachineDescriptor Descriptor` in its <Name>Tables.h, hands it to
// InitMachine, and names only the fields where it differs from the defaults below.

// Slot 53: the colour of the line-bet numbers.
enum class LineBetFontColour : uint8_t { Black, White };

// Slot 82: how many marquee texts the machine chooses among.
enum class MarqueeChoice : uint8_t { OneOfTwo, OneOfThree, OneOfFour };

// Slot 60: the feature groups a statistics commit adds before the engine's own words are saved.
enum class StatisticsCommit : uint8_t {
    EngineWordsAlone,   // the engine's words, saved without a guard
    OneFeatureGroup,    // CommitGameStatistics
    TwoFeatureGroups,   // CommitGameStatisticsTwoFeatures
    TwoFeatureGroupsB,  // CommitGameStatisticsTwoFeaturesB
    ThreeFeatureGroups, // CommitGameStatisticsThreeFeatures
    WithMaximum,        // CommitGameStatisticsWithMaximum
    BonusAndFreeSpins,  // CommitBonusAndFreeSpinStatistics
    NoFeatureGroups,    // CommitGameStatisticsNoFeatures
};

// The feature rows of the statistics panel under the engine's own rows.
enum class StatisticsPanel : uint8_t {
    EngineRowsAlone,
    Bonus,               // FillBonusStatisticsPanel
    FreeSpin,            // FillFreeSpinStatisticsPanel
    FreeSpinB,           // FillFreeSpinStatisticsPanelB
    FreeSpins,           // FillFreeSpinsStatisticsPanel
    BonusAndInGameBonus, // FillBonusAndInGameBonusStatisticsPanel
    BonusAndFreeSpin,    // FillBonusAndFreeSpinStatisticsPanel
};

// Slot 128: how a finished free-spin round is recorded.
enum class FreeSpinRecord : uint8_t { None, Round, RoundB, RoundC };

// Slot 73: the anticipation counter a new spin clears.
enum class AnticipationReset : uint8_t { None, Counter, CounterB, CounterC, CounterD, CounterE };

// Slot 92: the anticipation sample a stopping reel plays.
enum class AnticipationSound : uint8_t {
    None,
    BonusSymbol,   // PlayBonusAnticipationSound
    TriggerSymbol, // PlayTriggerSymbolAnticipation of the machine's trigger symbol
};

// Slot 84: the meters of the pay-table pages.
enum class PayTableMeters : uint8_t { Standard, WithLineBet };

// Slots 135 to 137: when the count-up plays the looped sample.
enum class CountUpLoopRule : uint8_t { None, OutsideFreeSpins, Always };

// Slot 105: what each frame does for the count-up loop.
enum class CountUpLoopUpdate : uint8_t { None, Stinger, FadesAndStinger };

// Slot 74: where the feature trigger sound's sample is made when the machine holds none.
enum class TriggerSampleMade : uint8_t {
    ForSilence, // only as the empty sample of an in-game bonus's silence
    Never,      // nowhere: a machine without one sounds nothing and stays without
    Always,     // for the trigger sound too
};

struct MachineDescriptor {
    LineBetFontColour lineBetFont = LineBetFontColour::Black;
    // Slot 55: the long payline art.
    bool longPaylineArt = false;
    MarqueeChoice marquee = MarqueeChoice::OneOfTwo;
    StatisticsCommit statisticsCommit = StatisticsCommit::EngineWordsAlone;
    StatisticsPanel statisticsPanel = StatisticsPanel::EngineRowsAlone;
    FreeSpinRecord freeSpinRecord = FreeSpinRecord::None;
    AnticipationReset anticipationReset = AnticipationReset::None;
    AnticipationSound anticipationSound = AnticipationSound::None;
    PayTableMeters payTableMeters = PayTableMeters::Standard;
    CountUpLoopRule countUpLoop = CountUpLoopRule::None;
    CountUpLoopUpdate countUpLoopUpdate = CountUpLoopUpdate::None;
    // Slot 97: the symbol whose scatters pay, 0 for none.
    int32_t scatterPaySymbol = 0;
    // Slot 91: the file of each jingle kind.
    std::span<const char* const> jingleFiles = {};
    // Slot 79: the win sound of each symbol, for the best line win; none plays nothing.
    std::span<const char* const> winSoundFiles = {};
    // Slot 74: the one trigger sound of every feature but an in-game bonus, which starts in silence (an
    // empty sample takes the old one's place); null: the slot sounds nothing.
    const char* featureTriggerSound = nullptr;
    TriggerSampleMade triggerSampleMade = TriggerSampleMade::ForSilence;
    // Whether a spin's time goes to the spin-time output.
    bool writesSpinTime = true;
    // What the machine's in-game bonus, while due or under way, does with the win shown: the default
    // body of FiveReelSlotGameClass::ShownWinRuleNow answers it then, and Kept at every other time.
    ShownWinRule inGameBonusShownWin = ShownWinRule::Kept;
};

// What a machine that names nothing gets.
inline constexpr MachineDescriptor DefaultMachineDescriptor{};
