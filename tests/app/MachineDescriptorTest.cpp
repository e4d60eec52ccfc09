// Every built machine's choices among the engine's shared bodies, written once from the overrides the
// machines had before the choices became descriptor fields: a field set wrong in a machine's table
// shows here as the machine whose body changed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "app/ScreenFactory.h"
#include "casino/BDKClient.h"
#include "casino/CasinoGameClass.h"
#include "engine/FiveReelSlotGameClass.h"
#include "engine/MachineDescriptor.h"
#include "media/ZandorSample.h"
#include "tests/support/MachineDriver.h"

namespace {

// One row of expected descriptor values for a built machine. The test reads a row only through
// ExpectedOf, by game id, and compares each field but the name with the matching field of the
// machine's MachineDescriptor.
struct MachineChoices {
    // The key ExpectedOf matches against the test's parameter. Ids need not be contiguous: 56 has
    // no row, and the fallback tests show the factory builds no machine for it.
    int32_t gameId;
    // Only a label: SCOPED_TRACE prints it with every failure for this machine. It is never
    // compared with anything the machine reports.
    const char* machine;
    // This field and the enum fields after it are each compared with EXPECT_EQ against the
    // descriptor field of the same name. A wrong value shows as a failure naming that field under
    // the machine's label.
    LineBetFontColour lineBetFont;
    // Checked twice: against the descriptor field and against UsesLongPaylineArt(). The accessor
    // must therefore agree with the descriptor for every machine.
    bool longPaylineArt;
    MarqueeChoice marquee;
    StatisticsCommit statisticsCommit;
    StatisticsPanel statisticsPanel;
    FreeSpinRecord freeSpinRecord;
    AnticipationReset anticipationReset;
    AnticipationSound anticipationSound;
    PayTableMeters payTableMeters;
    // In every row of Expected, a countUpLoopUpdate other than None comes with OutsideFreeSpins
    // here. The test checks the two fields separately and does not itself demand that pairing.
    CountUpLoopRule countUpLoop;
    CountUpLoopUpdate countUpLoopUpdate;
    // Compared as a plain integer with the descriptor's scatterPaySymbol, so a row's 0 must be
    // matched by a 0 there.
    int32_t scatterPaySymbol;
    // Only the count is checked, as the size of the descriptor's jingleFiles, not which files they
    // are. Dizi Rera Zarudivudi's row (75) holds 0 here and 0 below, so its jingleFiles and
    // winSoundFiles must both be empty.
    size_t jingleKinds;     // 0: the machine plays its jingles its own way
    // Compared with the size of the descriptor's winSoundFiles. As with jingleKinds, file names
    // are not examined.
    size_t winSoundSymbols; // 0: the machine plays its win sound its own way
};

// By game id. A slot the machine fills with a body of its own shows the engine's default here.
constexpr MachineChoices Expected[] = {
    {0, "Zavarez", LineBetFontColour::Black, false, MarqueeChoice::OneOfTwo,
     StatisticsCommit::TwoFeatureGroupsB, StatisticsPanel::BonusAndFreeSpin, FreeSpinRecord::RoundB,
     AnticipationReset::CounterD, AnticipationSound::None, PayTableMeters::Standard, CountUpLoopRule::None,
     CountUpLoopUpdate::None, 11, 8, 0},
    {1, "Dentist", LineBetFontColour::Black, false, MarqueeChoice::OneOfTwo,
     StatisticsCommit::TwoFeatureGroupsB, StatisticsPanel::BonusAndFreeSpin, FreeSpinRecord::RoundB,
     AnticipationReset::CounterD, AnticipationSound::None, PayTableMeters::Standard, CountUpLoopRule::None,
     CountUpLoopUpdate::None, 10, 8, 0},
    {2, "VazededovUridi", LineBetFontColour::Black, false, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::Bonus, FreeSpinRecord::None,
     AnticipationReset::Counter, AnticipationSound::None, PayTableMeters::Standard, CountUpLoopRule::None,
     CountUpLoopUpdate::None, 11, 7, 13},
    {3, "RezirOdoRod", LineBetFontColour::Black, false, MarqueeChoice::OneOfTwo,
     StatisticsCommit::TwoFeatureGroupsB, StatisticsPanel::EngineRowsAlone, FreeSpinRecord::None,
     AnticipationReset::None, AnticipationSound::None, PayTableMeters::WithLineBet, CountUpLoopRule::Always,
     CountUpLoopUpdate::None, 11, 8, 0},
    {4, "Chocolate", LineBetFontColour::Black, false, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::Bonus, FreeSpinRecord::None,
     AnticipationReset::CounterB, AnticipationSound::None, PayTableMeters::Standard, CountUpLoopRule::None,
     CountUpLoopUpdate::None, 11, 7, 0},
    {5, "Vurodo", LineBetFontColour::Black, false, MarqueeChoice::OneOfTwo,
     StatisticsCommit::EngineWordsAlone, StatisticsPanel::EngineRowsAlone, FreeSpinRecord::None,
     AnticipationReset::None, AnticipationSound::TriggerSymbol, PayTableMeters::Standard,
     CountUpLoopRule::None, CountUpLoopUpdate::None, 10, 8, 0},
    {6, "Sultan", LineBetFontColour::Black, false, MarqueeChoice::OneOfTwo, StatisticsCommit::OneFeatureGroup,
     StatisticsPanel::FreeSpin, FreeSpinRecord::None, AnticipationReset::Counter, AnticipationSound::None,
     PayTableMeters::Standard, CountUpLoopRule::None, CountUpLoopUpdate::None, 0, 8, 0},
    {7, "RirozaDovez", LineBetFontColour::Black, false, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::FreeSpinB, FreeSpinRecord::Round,
     AnticipationReset::None, AnticipationSound::None, PayTableMeters::Standard, CountUpLoopRule::None,
     CountUpLoopUpdate::None, 9, 8, 0},
    {8, "DirivEdov", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::Bonus, FreeSpinRecord::None,
     AnticipationReset::Counter, AnticipationSound::BonusSymbol, PayTableMeters::Standard,
     CountUpLoopRule::None, CountUpLoopUpdate::None, 10, 8, 0},
    {9, "Space", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo, StatisticsCommit::OneFeatureGroup,
     StatisticsPanel::Bonus, FreeSpinRecord::None, AnticipationReset::Counter, AnticipationSound::None,
     PayTableMeters::WithLineBet, CountUpLoopRule::None, CountUpLoopUpdate::None, 0, 8, 0},
    {10, "Safari", LineBetFontColour::Black, false, MarqueeChoice::OneOfFour,
     StatisticsCommit::TwoFeatureGroupsB, StatisticsPanel::BonusAndInGameBonus, FreeSpinRecord::None,
     AnticipationReset::CounterD, AnticipationSound::None, PayTableMeters::Standard, CountUpLoopRule::None,
     CountUpLoopUpdate::None, 11, 8, 0},
    {11, "Picnic", LineBetFontColour::Black, false, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::Bonus, FreeSpinRecord::None,
     AnticipationReset::CounterB, AnticipationSound::None, PayTableMeters::Standard, CountUpLoopRule::None,
     CountUpLoopUpdate::None, 0, 8, 11},
    {12, "WoodsyWinnings", LineBetFontColour::Black, false, MarqueeChoice::OneOfFour,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::Bonus, FreeSpinRecord::None, AnticipationReset::None,
     AnticipationSound::None, PayTableMeters::Standard, CountUpLoopRule::None, CountUpLoopUpdate::None, 10, 8,
     12},
    {13, "VezovizoRudov", LineBetFontColour::Black, false, MarqueeChoice::OneOfTwo,
     StatisticsCommit::TwoFeatureGroupsB, StatisticsPanel::EngineRowsAlone, FreeSpinRecord::None,
     AnticipationReset::CounterC, AnticipationSound::None, PayTableMeters::Standard, CountUpLoopRule::None,
     CountUpLoopUpdate::None, 0, 7, 0},
    {14, "RezedaVaruza", LineBetFontColour::Black, false, MarqueeChoice::OneOfTwo,
     StatisticsCommit::WithMaximum, StatisticsPanel::EngineRowsAlone, FreeSpinRecord::None,
     AnticipationReset::Counter, AnticipationSound::BonusSymbol, PayTableMeters::Standard,
     CountUpLoopRule::None, CountUpLoopUpdate::None, 0, 8, 0},
    {15, "VirEvari", LineBetFontColour::Black, false, MarqueeChoice::OneOfTwo,
     StatisticsCommit::TwoFeatureGroupsB, StatisticsPanel::BonusAndInGameBonus, FreeSpinRecord::None,
     AnticipationReset::CounterC, AnticipationSound::None, PayTableMeters::Standard, CountUpLoopRule::None,
     CountUpLoopUpdate::None, 10, 8, 0},
    {16, "RezuvEzuZedi", LineBetFontColour::Black, false, MarqueeChoice::OneOfTwo,
     StatisticsCommit::TwoFeatureGroupsB, StatisticsPanel::EngineRowsAlone, FreeSpinRecord::None,
     AnticipationReset::CounterC, AnticipationSound::None, PayTableMeters::Standard, CountUpLoopRule::None,
     CountUpLoopUpdate::None, 9, 8, 0},
    {17, "VuzuVivi", LineBetFontColour::Black, false, MarqueeChoice::OneOfThree,
     StatisticsCommit::WithMaximum, StatisticsPanel::EngineRowsAlone, FreeSpinRecord::None,
     AnticipationReset::CounterB, AnticipationSound::None, PayTableMeters::Standard, CountUpLoopRule::None,
     CountUpLoopUpdate::None, 10, 8, 0},
    {18, "Rozudev", LineBetFontColour::White, false, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::Bonus, FreeSpinRecord::None,
     AnticipationReset::CounterD, AnticipationSound::None, PayTableMeters::Standard, CountUpLoopRule::None,
     CountUpLoopUpdate::None, 9, 8, 12},
    {19, "PiggyBankin", LineBetFontColour::White, false, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::Bonus, FreeSpinRecord::None,
     AnticipationReset::Counter, AnticipationSound::None, PayTableMeters::Standard, CountUpLoopRule::None,
     CountUpLoopUpdate::None, 0, 8, 12},
    {20, "TNT", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo, StatisticsCommit::BonusAndFreeSpins,
     StatisticsPanel::EngineRowsAlone, FreeSpinRecord::RoundC, AnticipationReset::CounterE,
     AnticipationSound::None, PayTableMeters::Standard, CountUpLoopRule::None, CountUpLoopUpdate::None, 11, 8,
     0},
    {21, "Vell", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo, StatisticsCommit::TwoFeatureGroups,
     StatisticsPanel::EngineRowsAlone, FreeSpinRecord::None, AnticipationReset::Counter,
     AnticipationSound::None, PayTableMeters::WithLineBet, CountUpLoopRule::Always, CountUpLoopUpdate::None,
     9, 7, 13},
    {22, "DoruvazEredi", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::Bonus, FreeSpinRecord::None, AnticipationReset::None,
     AnticipationSound::None, PayTableMeters::Standard, CountUpLoopRule::None, CountUpLoopUpdate::None, 10, 8,
     0},
    {23, "VivivUrAdoDavaz", LineBetFontColour::Black, true, MarqueeChoice::OneOfThree,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::Bonus, FreeSpinRecord::None,
     AnticipationReset::CounterB, AnticipationSound::None, PayTableMeters::Standard, CountUpLoopRule::None,
     CountUpLoopUpdate::None, 0, 8, 0},
    {24, "VeduzoriZezo", LineBetFontColour::Black, false, MarqueeChoice::OneOfFour,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::Bonus, FreeSpinRecord::None,
     AnticipationReset::CounterD, AnticipationSound::None, PayTableMeters::Standard, CountUpLoopRule::None,
     CountUpLoopUpdate::None, 10, 8, 0},
    {25, "VOzuZira", LineBetFontColour::Black, false, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::FreeSpinB, FreeSpinRecord::Round,
     AnticipationReset::CounterE, AnticipationSound::None, PayTableMeters::Standard, CountUpLoopRule::None,
     CountUpLoopUpdate::None, 11, 8, 0},
    {26, "DuviRezeve", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::ThreeFeatureGroups, StatisticsPanel::EngineRowsAlone, FreeSpinRecord::None,
     AnticipationReset::None, AnticipationSound::None, PayTableMeters::Standard, CountUpLoopRule::None,
     CountUpLoopUpdate::None, 11, 8, 13},
    {27, "RockAndRollDiner", LineBetFontColour::White, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::Bonus, FreeSpinRecord::Round,
     AnticipationReset::Counter, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::FadesAndStinger, 0, 8, 0},
    {28, "DidevUva", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::Bonus, FreeSpinRecord::None,
     AnticipationReset::Counter, AnticipationSound::None, PayTableMeters::WithLineBet, CountUpLoopRule::None,
     CountUpLoopUpdate::None, 0, 7, 13},
    {29, "CircusOxu", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::TwoFeatureGroups, StatisticsPanel::EngineRowsAlone, FreeSpinRecord::None,
     AnticipationReset::Counter, AnticipationSound::None, PayTableMeters::Standard, CountUpLoopRule::None,
     CountUpLoopUpdate::None, 10, 8, 17},
    {30, "BandDirector", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::Bonus, FreeSpinRecord::None,
     AnticipationReset::CounterB, AnticipationSound::None, PayTableMeters::Standard, CountUpLoopRule::None,
     CountUpLoopUpdate::None, 9, 8, 0},
    {31, "VeRiRazov", LineBetFontColour::Black, false, MarqueeChoice::OneOfTwo,
     StatisticsCommit::EngineWordsAlone, StatisticsPanel::EngineRowsAlone, FreeSpinRecord::None,
     AnticipationReset::None, AnticipationSound::None, PayTableMeters::Standard, CountUpLoopRule::None,
     CountUpLoopUpdate::None, 13, 8, 0},
    {32, "EasterMunny", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::Bonus, FreeSpinRecord::None,
     AnticipationReset::CounterB, AnticipationSound::None, PayTableMeters::Standard, CountUpLoopRule::None,
     CountUpLoopUpdate::None, 10, 8, 0},
    {33, "Fireworks", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::TwoFeatureGroups, StatisticsPanel::EngineRowsAlone, FreeSpinRecord::None,
     AnticipationReset::None, AnticipationSound::None, PayTableMeters::Standard, CountUpLoopRule::None,
     CountUpLoopUpdate::None, 0, 8, 0},
    {34, "DepthCharge", LineBetFontColour::White, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::Bonus, FreeSpinRecord::None,
     AnticipationReset::Counter, AnticipationSound::None, PayTableMeters::WithLineBet, CountUpLoopRule::None,
     CountUpLoopUpdate::None, 9, 7, 0},
    {35, "Mirage", LineBetFontColour::White, true, MarqueeChoice::OneOfTwo, StatisticsCommit::OneFeatureGroup,
     StatisticsPanel::FreeSpin, FreeSpinRecord::Round, AnticipationReset::CounterB, AnticipationSound::None,
     PayTableMeters::WithLineBet, CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::None, 8, 8, 11},
    {36, "ZezodAzuvuzuv", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::TwoFeatureGroups, StatisticsPanel::EngineRowsAlone, FreeSpinRecord::None,
     AnticipationReset::None, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::Stinger, 0, 7, 15},
    {37, "Vuvodudu", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::FreeSpin, FreeSpinRecord::Round,
     AnticipationReset::None, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::None, 0, 7, 13},
    {38, "ZuzaRerir", LineBetFontColour::White, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::TwoFeatureGroups, StatisticsPanel::EngineRowsAlone, FreeSpinRecord::RoundB,
     AnticipationReset::None, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::None, 0, 8, 12},
    {39, "Dazurar", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::Bonus, FreeSpinRecord::None, AnticipationReset::None,
     AnticipationSound::None, PayTableMeters::WithLineBet, CountUpLoopRule::OutsideFreeSpins,
     CountUpLoopUpdate::Stinger, 10, 8, 0},
    {40, "RarorOviv", LineBetFontColour::Black, true, MarqueeChoice::OneOfThree,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::Bonus, FreeSpinRecord::None,
     AnticipationReset::CounterB, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::Stinger, 11, 8, 13},
    {41, "DezizoveVedez", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::Bonus, FreeSpinRecord::None,
     AnticipationReset::Counter, AnticipationSound::BonusSymbol, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::Stinger, 0, 8, 11},
    {42, "RuzavodIrodazuvuz", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::Bonus, FreeSpinRecord::None,
     AnticipationReset::Counter, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::None, 0, 8, 0},
    {43, "ReriridUzaviDavuzavuda", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::Bonus, FreeSpinRecord::None,
     AnticipationReset::Counter, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::Stinger, 8, 8, 11},
    {44, "VozoredudoRemastered", LineBetFontColour::Black, true, MarqueeChoice::OneOfThree,
     StatisticsCommit::NoFeatureGroups, StatisticsPanel::EngineRowsAlone, FreeSpinRecord::None,
     AnticipationReset::CounterB, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::FadesAndStinger, 9, 7, 0},
    {45, "CarnivalRemastered", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::TwoFeatureGroups, StatisticsPanel::BonusAndInGameBonus, FreeSpinRecord::None,
     AnticipationReset::Counter, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::Stinger, 9, 17, 12},
    {46, "RariZoRezeruzAdurovivir", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::FreeSpins, FreeSpinRecord::Round,
     AnticipationReset::Counter, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::None, 0, 8, 10},
    {47, "RodidaziVediRemastered", LineBetFontColour::White, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::TwoFeatureGroups, StatisticsPanel::EngineRowsAlone, FreeSpinRecord::None,
     AnticipationReset::Counter, AnticipationSound::BonusSymbol, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::None, 11, 8, 0},
    {48, "VivudIzi", LineBetFontColour::Black, true, MarqueeChoice::OneOfThree,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::FreeSpin, FreeSpinRecord::Round,
     AnticipationReset::CounterB, AnticipationSound::TriggerSymbol, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::None, 0, 8, 12},
    {49, "PolloLoco", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::TwoFeatureGroups, StatisticsPanel::BonusAndInGameBonus, FreeSpinRecord::None,
     AnticipationReset::Counter, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::FadesAndStinger, 10, 8, 0},
    {50, "DedivuDudirod", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::Bonus, FreeSpinRecord::None,
     AnticipationReset::CounterD, AnticipationSound::None, PayTableMeters::Standard, CountUpLoopRule::None,
     CountUpLoopUpdate::None, 10, 8, 0},
    {51, "TokyoLights", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::BonusAndFreeSpins, StatisticsPanel::EngineRowsAlone, FreeSpinRecord::RoundC,
     AnticipationReset::None, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::None, 0, 8, 0},
    {52, "VazodAvedo", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::TwoFeatureGroups, StatisticsPanel::EngineRowsAlone, FreeSpinRecord::None,
     AnticipationReset::Counter, AnticipationSound::BonusSymbol, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::Stinger, 9, 8, 12},
    {53, "VezudoVavav", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::TwoFeatureGroups, StatisticsPanel::EngineRowsAlone, FreeSpinRecord::None,
     AnticipationReset::CounterD, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::None, 0, 8, 13},
    {54, "DezeZerav", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::TwoFeatureGroups, StatisticsPanel::EngineRowsAlone, FreeSpinRecord::None,
     AnticipationReset::Counter, AnticipationSound::BonusSymbol, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::FadesAndStinger, 10, 8, 0},
    {55, "Dinosaurs", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::ThreeFeatureGroups, StatisticsPanel::EngineRowsAlone, FreeSpinRecord::None,
     AnticipationReset::CounterD, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::None, 0, 8, 0},
    {57, "RidivIvuvurozid", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::TwoFeatureGroups, StatisticsPanel::EngineRowsAlone, FreeSpinRecord::None,
     AnticipationReset::None, AnticipationSound::None, PayTableMeters::Standard,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::FadesAndStinger, 0, 8, 0},
    {58, "ZozeroDuvurRemastered", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::FreeSpin, FreeSpinRecord::None,
     AnticipationReset::None, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::None, 0, 7, 0},
    {59, "DressTheGeekRemastered", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::Bonus, FreeSpinRecord::None,
     AnticipationReset::CounterB, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::Stinger, 9, 8, 0},
    {60, "SpyGamesRemastered", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::EngineRowsAlone, FreeSpinRecord::None,
     AnticipationReset::Counter, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::Stinger, 0, 8, 0},
    {61, "ZezurOzedEdedeverid", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::FreeSpin, FreeSpinRecord::Round,
     AnticipationReset::None, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::None, 9, 8, 0},
    {62, "TheOrientRemastered", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::NoFeatureGroups, StatisticsPanel::EngineRowsAlone, FreeSpinRecord::None,
     AnticipationReset::CounterC, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::FadesAndStinger, 9, 8, 11},
    {63, "PizzaPieRemastered", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::Bonus, FreeSpinRecord::None,
     AnticipationReset::Counter, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::FadesAndStinger, 10, 8, 13},
    {64, "VaridizErazeVadadozidi", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::Bonus, FreeSpinRecord::None,
     AnticipationReset::Counter, AnticipationSound::BonusSymbol, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::FadesAndStinger, 9, 8, 0},
    {65, "ZuzudizidOvezivurIzuzareder", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::TwoFeatureGroups, StatisticsPanel::EngineRowsAlone, FreeSpinRecord::None,
     AnticipationReset::CounterC, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::FadesAndStinger, 9, 8, 0},
    {66, "DadeDUrirRemastered", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::Bonus, FreeSpinRecord::None,
     AnticipationReset::Counter, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::Stinger, 0, 8, 9},
    {67, "DezovIzevo", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::FreeSpin, FreeSpinRecord::Round,
     AnticipationReset::CounterB, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::None, 10, 8, 0},
    {68, "GoingOnce", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::TwoFeatureGroups, StatisticsPanel::EngineRowsAlone, FreeSpinRecord::None,
     AnticipationReset::None, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::None, 0, 8, 0},
    {69, "RivIduvu", LineBetFontColour::Black, true, MarqueeChoice::OneOfThree,
     StatisticsCommit::EngineWordsAlone, StatisticsPanel::EngineRowsAlone, FreeSpinRecord::None,
     AnticipationReset::None, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::None, 0, 8, 0},
    {70, "RevovUredud", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::TwoFeatureGroups, StatisticsPanel::EngineRowsAlone, FreeSpinRecord::None,
     AnticipationReset::CounterC, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::None, 0, 7, 14},
    {71, "Halloween", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::TwoFeatureGroups, StatisticsPanel::EngineRowsAlone, FreeSpinRecord::Round,
     AnticipationReset::Counter, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::None, 0, 8, 12},
    {72, "WhatsTheDifference", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::Bonus, FreeSpinRecord::None,
     AnticipationReset::CounterB, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::FadesAndStinger, 9, 7, 0},
    {73, "SnowballWars", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::TwoFeatureGroups, StatisticsPanel::BonusAndInGameBonus, FreeSpinRecord::None,
     AnticipationReset::Counter, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::FadesAndStinger, 9, 8, 12},
    {74, "VurazuriVidova", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::TwoFeatureGroups, StatisticsPanel::EngineRowsAlone, FreeSpinRecord::Round,
     AnticipationReset::CounterB, AnticipationSound::None, PayTableMeters::WithLineBet, CountUpLoopRule::None,
     CountUpLoopUpdate::None, 0, 8, 0},
    {75, "DiziReraZarudivudi", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::Bonus, FreeSpinRecord::None,
     AnticipationReset::Counter, AnticipationSound::BonusSymbol, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::None, 6, 0, 0},
    {76, "ShadyAcresRemastered", LineBetFontColour::Black, true, MarqueeChoice::OneOfTwo,
     StatisticsCommit::OneFeatureGroup, StatisticsPanel::FreeSpins, FreeSpinRecord::Round,
     AnticipationReset::CounterB, AnticipationSound::None, PayTableMeters::WithLineBet,
     CountUpLoopRule::OutsideFreeSpins, CountUpLoopUpdate::None, 0, 8, 0},
};

// The machines whose feature trigger sound is one file, an in-game bonus starting in silence, by game
// id; every other machine names none.
struct TriggerSoundChoice {
    // Looked up by a linear scan in the descriptor test. A machine with no row here must report a
    // null featureTriggerSound.
    int32_t gameId;
    // Compared with EXPECT_STREQ character for character, including the relative prefix and the
    // backslashes. Any spelling difference in the machine's table fails.
    const char* file;
    // Compared only for machines listed here. The three values line up with the sample-making
    // cases below: ForSilence (Vir Evari) makes a sample only for an in-game bonus, Always (Depth
    // Charge) makes one for both kinds, and Never (Deze Zerav) makes none.
    TriggerSampleMade made;
};

// Nine machines name a trigger file. If an id appeared twice, the search in the test keeps the
// last matching row, because its loop never stops early.
constexpr TriggerSoundChoice TriggerSounds[] = {
    {5, "..\\Sounds\\SlotGames\\VurodoMoolah\\VMBonus.mp3", TriggerSampleMade::ForSilence},
    {7, "..\\Sounds\\SlotGames\\RirozaDovez\\BBBonus.mp3", TriggerSampleMade::ForSilence},
    {11, "..\\Sounds\\SlotGames\\ZadariZirad\\PPBonus.mp3", TriggerSampleMade::ForSilence},
    {15, "..\\Sounds\\SlotGames\\VirEvari\\BCBonusSound.mp3", TriggerSampleMade::ForSilence},
    {19, "..\\Sounds\\SlotGames\\PiggyBankin\\PBBonus.mp3", TriggerSampleMade::Always},
    {34, "..\\Sounds\\SlotGames\\DepthCharge\\DCBonus.mp3", TriggerSampleMade::Always},
    {50, "..\\Sounds\\SlotGames\\DedivuDudirod\\FFBonus.mp3", TriggerSampleMade::Always},
    {54, "..\\Sounds\\SlotGames\\Dezezerav\\BBonus.mp3", TriggerSampleMade::Never},
    {74, "..\\Sounds\\SlotGames\\VurazuriVidova\\MMBonus.mp3", TriggerSampleMade::ForSilence},
};

// The machines that write no spin time, by game id.
constexpr int32_t SilentSpinTimers[] = {42, 51, 53, 55, 57, 67, 68, 69};

// Returns the first row whose id matches, or nullptr when none does. The pointer refers into a
// static constexpr array, so it stays valid for the whole test.
const MachineChoices* ExpectedOf(int32_t gameId) {
    // Row order does not matter: the scan covers the whole table. A duplicated id would give the
    // earlier row.
    for (const MachineChoices& row : Expected)
        if (row.gameId == gameId) return &row;
    // Reached for an id with no row, such as 56. The caller turns this into a failed assertion
    // naming the game, so a machine added to the factory's list without a row fails here.
    return nullptr;
}

// Parameterised by game id, over the same built-machine list that EveryMachine uses.
class MachineDescriptorChoices : public MachineTest, public ::testing::WithParamInterface<int> {};

// Builds each machine on its own and reads the descriptor the screen reports. The screen is never
// switched to or loaded.
TEST_P(MachineDescriptorChoices, AreTheOnesTheMachineMadeBefore) {
    const int id = GetParam();
    // The row is looked up before any screen is built. A missing row stops the test before
    // CreateScreen runs.
    const MachineChoices* expected = ExpectedOf(id);
    ASSERT_NE(expected, nullptr) << "game " << id << " has no row";
    // The factory is called directly with TheBDKClient rather than through the manager. The test
    // deletes the returned screen itself at the end.
    CasinoGameClass* screen = CreateScreen(id, TheBDKClient);
    ASSERT_NE(screen, nullptr);
    // Only five-reel slot machines carry a descriptor. A null cast result fails the next assertion
    // rather than dereferencing a null pointer.
    auto* machine = dynamic_cast<FiveReelSlotGameClass*>(screen);
    ASSERT_NE(machine, nullptr);
    // A const reference obtained from the machine. Every read below happens before the screen is
    // deleted.
    const MachineDescriptor& d = machine->Descriptor();
    // Adds the machine's label from the row to every failure reported below, so a mismatch names
    // the machine and not only the id.
    SCOPED_TRACE(expected->machine);
    EXPECT_EQ(d.lineBetFont, expected->lineBetFont);
    EXPECT_EQ(d.longPaylineArt, expected->longPaylineArt);
    // The same expected flag as the line above, read through the member function instead of the
    // field.
    EXPECT_EQ(machine->UsesLongPaylineArt(), expected->longPaylineArt);
    EXPECT_EQ(d.marquee, expected->marquee);
    EXPECT_EQ(d.statisticsCommit, expected->statisticsCommit);
    EXPECT_EQ(d.statisticsPanel, expected->statisticsPanel);
    EXPECT_EQ(d.freeSpinRecord, expected->freeSpinRecord);
    EXPECT_EQ(d.anticipationReset, expected->anticipationReset);
    EXPECT_EQ(d.anticipationSound, expected->anticipationSound);
    EXPECT_EQ(d.payTableMeters, expected->payTableMeters);
    EXPECT_EQ(d.countUpLoop, expected->countUpLoop);
    EXPECT_EQ(d.countUpLoopUpdate, expected->countUpLoopUpdate);
    EXPECT_EQ(d.scatterPaySymbol, expected->scatterPaySymbol);
    // Counts only. Two machines with the same number of jingle files pass even if the files
    // differ.
    EXPECT_EQ(d.jingleFiles.size(), expected->jingleKinds);
    EXPECT_EQ(d.winSoundFiles.size(), expected->winSoundSymbols);
    // Stays null when the machine is absent from TriggerSounds.
    const TriggerSoundChoice* trigger = nullptr;
    // Walks every row without breaking, so the last match wins.
    for (const TriggerSoundChoice& row : TriggerSounds)
        if (row.gameId == id) trigger = &row;
    // A listed machine must match both the file and how its sample is made. An unlisted one is
    // checked only for a null file, and its triggerSampleMade is not examined.
    if (trigger) {
        // gtest's string comparison handles a null descriptor file as a failure, not a crash.
        EXPECT_STREQ(d.featureTriggerSound, trigger->file);
        EXPECT_EQ(d.triggerSampleMade, trigger->made);
    } else {
        // Every machine missing from TriggerSounds, for example game 0, must name no trigger file.
        EXPECT_EQ(d.featureTriggerSound, nullptr);
    }
    // writesSpinTime must be false exactly for the ids in SilentSpinTimers. std::find returns the
    // end iterator when the id is absent, so for 41 the expected value is true and for 42 it is
    // false.
    EXPECT_EQ(d.writesSpinTime, std::find(std::begin(SilentSpinTimers), std::end(SilentSpinTimers), id) ==
                                    std::end(SilentSpinTimers));
    // Deleted at the end so the next parameter starts with no screen left from this one.
    delete screen;
}

// Only ids in BuiltMachineIds() are checked. A row in Expected whose id is not in that list is
// never read.
INSTANTIATE_TEST_SUITE_P(Built, MachineDescriptorChoices, ::testing::ValuesIn(BuiltMachineIds()));

// The shared trigger sound where the machine holds no sample yet (or holds one): an in-game bonus puts
// an empty sample in its place, or (Deze Zerav) leaves none; the other features open the file in the
// sample held, or (Depth Charge) in one made for it.
TEST_F(MachineTest, FeatureTriggerSoundSilenceAndSampleMaking) {
    // One starting state for PlayFeatureTriggerSound on one machine, with the result expected
    // after the call.
    struct Case {
        // Selects the machine, and with it the triggerSampleMade rule its descriptor carries: 15
        // is ForSilence, 54 is Never and 34 is Always in TriggerSounds.
        int32_t gameId;
        // Whether the machine holds a sample before the call. A held sample is opened on an old
        // file, so its path is not empty.
        bool held;
        // Sets inGameBonusTriggered to this value and bonusTriggered to its opposite, so exactly
        // one kind of feature is active in each case.
        bool inGame;
        // Whether featureTriggerSample is non-null after the call.
        bool sampleAfter;
        // An empty string here means the sample after the call must hold an empty path, that is, a
        // silent sample opened on no file.
        const char* pathAfter; // the end of the path the sample holds after
    };
    // Traced by machine. Vir Evari makes a silent sample for an in-game bonus but none for another
    // feature when it holds nothing, and opens its file in a held sample. Deze Zerav makes nothing
    // when it holds nothing. With a held sample it gets a fresh empty one for an in-game bonus and
    // opens its file for another feature. Depth Charge makes a sample in both cases.
    const Case cases[] = {
        // Vir Evari
        {15, false, true, true, ""},
        {15, false, false, false, ""},
        {15, true, false, true, "BCBonusSound.mp3"},
        // Deze Zerav
        {54, false, true, false, ""},
        {54, true, true, true, ""},
        {54, true, false, true, "BBonus.mp3"},
        // Depth Charge
        {34, false, true, true, ""},
        {34, false, false, true, "DCBonus.mp3"},
    };
    // Each case builds its own screen, so no sample or flag carries over from one case to the
    // next.
    for (const Case& c : cases) {
        // Names the machine and both starting flags in any failure, since one machine appears in
        // several cases.
        SCOPED_TRACE(testing::Message()
                     << "game " << c.gameId << " held " << c.held << " in game " << c.inGame);
        // There is no separate null check on the screen. dynamic_cast of a null pointer yields
        // null, so the assertion below catches a missing machine as well as one of the wrong kind.
        CasinoGameClass* screen = CreateScreen(c.gameId, TheBDKClient);
        auto* machine = dynamic_cast<FiveReelSlotGameClass*>(screen);
        ASSERT_NE(machine, nullptr);
        // Puts the machine into the case's starting state, either a fresh sample or none, before
        // any flag is set.
        machine->featureTriggerSample.reset(c.held ? new ZandorSample : nullptr);
        // Opens the held sample on an old path. If the call merely kept the held sample untouched,
        // its path would still end in old.mp3 and fail the path checks below.
        if (c.held) machine->featureTriggerSample->OpenStream("..\\Sounds\\old.mp3");
        // Recorded only to compare pointer identity after the call. It is never dereferenced
        // afterwards.
        ZandorSample* before = machine->featureTriggerSample;
        machine->inGameBonusTriggered = c.inGame;
        machine->bonusTriggered = !c.inGame;
        // The method under test. It reads the descriptor's trigger file and sample rule along with
        // the two flags set above.
        machine->PlayFeatureTriggerSound();
        ZandorSample* after = machine->featureTriggerSample;
        // Presence alone first. The path checks that follow run only when a sample exists.
        EXPECT_EQ(after != nullptr, c.sampleAfter);
        if (after) {
            // Copied into a std::string so the end of the path can be compared with ends_with.
            const std::string path = after->Path();
            const std::string end = c.pathAfter;
            if (end.empty()) {
                // A silent sample must not be opened on any file, old or new.
                EXPECT_TRUE(path.empty()) << path;
            } else {
                // The path must be strictly longer than the expected file name and end with it. A
                // bare file name therefore fails; the path has to carry the directory prefix from
                // the descriptor.
                EXPECT_TRUE(path.size() > end.size() && path.ends_with(end)) << path;
            }
            // An in-game bonus's silence is a new sample, never the old one emptied.
            if (c.inGame && c.held) {
                // Only the Deze Zerav case {54, true, true, true, ""} reaches this line. Its
                // sample after the call has an empty path, and it must also be a different object
                // from the one opened on old.mp3.
                EXPECT_NE(after, before);
            }
        }
        // Deleted inside the loop, so each case's machine, with whatever sample it holds at that
        // point, is gone before the next case builds one.
        delete screen;
    }
}

} // namespace
