/*
 * Maps a screen id to a function that allocates that screen, and calls it on request. Ids 0 to 76
 * index a fixed table of Construct instantiations, one per machine class, with a null row at 56.
 * Three named ids for the cashier, lobby and adventure classes are checked only after the table.
 * CreateScreen, HasMachineClass and BuiltMachineIds all read the same table, so a filled row makes
 * a machine both buildable and listed. MakeGameBuilders hands three of these functions to the game
 * manager as plain function pointers. The file keeps no state beyond the constant table.
 */
#include "app/ScreenFactory.h"

#include <new>

#include "adventure/AdventureChallengeTracker.h"
#include "adventure/AdventureGameManager.h"
#include "casino/CashierManager.h"
#include "casino/LobbyManager.h"
#include "casino/ScreenIds.h"
#include "machines/BandDirector/BandDirector.h"
#include "machines/CarnivalRemastered/CarnivalRemastered.h"
#include "machines/Chocolate/Chocolate.h"
#include "machines/CircusOxu/CircusOxu.h"
#include "machines/DadeDUrirRemastered/DadeDUrirRemastered.h"
#include "machines/Dazurar/Dazurar.h"
#include "machines/DedivuDudirod/DedivuDudirod.h"
#include "machines/Dentist/Dentist.h"
#include "machines/DepthCharge/DepthCharge.h"
#include "machines/DezeZerav/DezeZerav.h"
#include "machines/DezizoveVedez/DezizoveVedez.h"
#include "machines/DezovIzevo/DezovIzevo.h"
#include "machines/DidevUva/DidevUva.h"
#include "machines/Dinosaurs/Dinosaurs.h"
#include "machines/DirivEdov/DirivEdov.h"
#include "machines/DiziReraZarudivudi/DiziReraZarudivudi.h"
#include "machines/DoruvazEredi/DoruvazEredi.h"
#include "machines/DressTheGeekRemastered/DressTheGeekRemastered.h"
#include "machines/DuviRezeve/DuviRezeve.h"
#include "machines/EasterMunny/EasterMunny.h"
#include "machines/Fireworks/Fireworks.h"
#include "machines/GoingOnce/GoingOnce.h"
#include "machines/Halloween/Halloween.h"
#include "machines/Mirage/Mirage.h"
#include "machines/Picnic/Picnic.h"
#include "machines/PiggyBankin/PiggyBankin.h"
#include "machines/PizzaPieRemastered/PizzaPieRemastered.h"
#include "machines/PolloLoco/PolloLoco.h"
#include "machines/RariZoRezeruzAdurovivir/RariZoRezeruzAdurovivir.h"
#include "machines/RarorOviv/RarorOviv.h"
#include "machines/ReriridUzaviDavuzavuda/ReriridUzaviDavuzavuda.h"
#include "machines/RevovUredud/RevovUredud.h"
#include "machines/RezedaVaruza/RezedaVaruza.h"
#include "machines/RezirOdoRod/RezirOdoRod.h"
#include "machines/RezuvEzuZedi/RezuvEzuZedi.h"
#include "machines/RidivIvuvurozid/RidivIvuvurozid.h"
#include "machines/RirozaDovez/RirozaDovez.h"
#include "machines/RivIduvu/RivIduvu.h"
#include "machines/RockAndRollDiner/RockAndRollDiner.h"
#include "machines/RodidaziVediRemastered/RodidaziVediRemastered.h"
#include "machines/Rozudev/Rozudev.h"
#include "machines/RuzavodIrodazuvuz/RuzavodIrodazuvuz.h"
#include "machines/Safari/Safari.h"
#include "machines/ShadyAcresRemastered/ShadyAcresRemastered.h"
#include "machines/SnowballWars/SnowballWars.h"
#include "machines/Space/Space.h"
#include "machines/SpyGamesRemastered/SpyGamesRemastered.h"
#include "machines/Sultan/Sultan.h"
#include "machines/TNT/TNT.h"
#include "machines/TheOrientRemastered/TheOrientRemastered.h"
#include "machines/TokyoLights/TokyoLights.h"
#include "machines/VOzuZira/VOzuZira.h"
#include "machines/VaridizErazeVadadozidi/VaridizErazeVadadozidi.h"
#include "machines/VazededovUridi/VazededovUridi.h"
#include "machines/VazodAvedo/VazodAvedo.h"
#include "machines/VeRiRazov/VeRiRazov.h"
#include "machines/VeduzoriZezo/VeduzoriZezo.h"
#include "machines/Vell/Vell.h"
#include "machines/VezovizoRudov/VezovizoRudov.h"
#include "machines/VezudoVavav/VezudoVavav.h"
#include "machines/VirEvari/VirEvari.h"
#include "machines/VivivUrAdoDavaz/VivivUrAdoDavaz.h"
#include "machines/VivudIzi/VivudIzi.h"
#include "machines/VozoredudoRemastered/VozoredudoRemastered.h"
#include "machines/VurazuriVidova/VurazuriVidova.h"
#include "machines/Vurodo/Vurodo.h"
#include "machines/Vuvodudu/Vuvodudu.h"
#include "machines/VuzuVivi/VuzuVivi.h"
#include "machines/WhatsTheDifference/WhatsTheDifference.h"
#include "machines/WoodsyWinnings/WoodsyWinnings.h"
#include "machines/Zavarez/Zavarez.h"
#include "machines/ZezodAzuvuzuv/ZezodAzuvuzuv.h"
#include "machines/ZezurOzedEdedeverid/ZezurOzedEdedeverid.h"
#include "machines/ZozeroDuvurRemastered/ZozeroDuvurRemastered.h"
#include "machines/ZuzaRerir/ZuzaRerir.h"
#include "machines/ZuzudizidOvezivurIzuzareder/ZuzudizidOvezivurIzuzareder.h"

namespace {

using ScreenConstructor = CasinoGameClass* (*)(BDKClient* client, int unused);

// Screens are built with the shared client and 0; a screen that cannot be allocated is no screen.
template <typename Screen> CasinoGameClass* Construct(BDKClient* client, int unused) {
    // Only std::bad_alloc is caught here; any other exception thrown by a screen's constructor
    // passes on to whoever called CreateScreen.
    try {
        // Every Construct instantiation has the same signature, which is what lets a pointer to
        // any of them sit in a ScreenConstructor slot. The screen receives the client and the int
        // exactly as passed, and the new object is returned without being kept here.
        return new Screen(client, unused);
    } catch (const std::bad_alloc&) {
        // A failed allocation becomes null, the same answer CreateScreen gives for an id with no
        // class, so a caller tests one condition for both.
        return nullptr;
    }
}

// By game id, one row each. A machine joins here as soon as its class exists.
// clang-format off
constexpr ScreenConstructor kMachineConstructors[77] = {
    // 0 ZavarezSlotGameClass
    Construct<ZavarezSlotGameClass>,
    // 1 DentistSlotGameClass
    Construct<DentistSlotGameClass>,
    // 2 VazededovUridiSlotGameClass
    Construct<VazededovUridiSlotGameClass>,
    // 3 RezirOdoRodSlotGameClass
    Construct<RezirOdoRodSlotGameClass>,
    // 4 ChocolateSlotGameClass
    Construct<ChocolateSlotGameClass>,
    // 5 VurodoSlotGameClass
    Construct<VurodoSlotGameClass>,
    // 6 SultanSlotGameClass
    Construct<SultanSlotGameClass>,
    // 7 RirozaDovezSlotGameClass
    Construct<RirozaDovezSlotGameClass>,
    // 8 DirivEdovSlotGameClass
    Construct<DirivEdovSlotGameClass>,
    // 9 SpaceSlotGameClass
    Construct<SpaceSlotGameClass>,
    // 10 SafariSlotGameClass
    Construct<SafariSlotGameClass>,
    // 11 PicnicSlotGameClass
    Construct<PicnicSlotGameClass>,
    // 12 WoodsyWinningsSlotGameClass
    Construct<WoodsyWinningsSlotGameClass>,
    // 13 VezovizoRudovSlotGameClass
    Construct<VezovizoRudovSlotGameClass>,
    // 14 RezedaVaruzaSlotGameClass
    Construct<RezedaVaruzaSlotGameClass>,
    // 15 VirEvariSlotGameClass
    Construct<VirEvariSlotGameClass>,
    // 16 RezuvEzuZediSlotGameClass
    Construct<RezuvEzuZediSlotGameClass>,
    // 17 VuzuViviSlotGameClass
    Construct<VuzuViviSlotGameClass>,
    // 18 RozudevSlotGameClass
    Construct<RozudevSlotGameClass>,
    // 19 PiggyBankinSlotGameClass
    Construct<PiggyBankinSlotGameClass>,
    // 20 TNTSlotGameClass
    Construct<TNTSlotGameClass>,
    // 21 VellSlotGameClass
    Construct<VellSlotGameClass>,
    // 22 DoruvazErediSlotGameClass
    Construct<DoruvazErediSlotGameClass>,
    // 23 VivivUrAdoDavazSlotGameClass
    Construct<VivivUrAdoDavazSlotGameClass>,
    // 24 VeduzoriZezoSlotGameClass
    Construct<VeduzoriZezoSlotGameClass>,
    // 25 VOzuZiraSlotGameClass
    Construct<VOzuZiraSlotGameClass>,
    // 26 DuviRezeveSlotGameClass
    Construct<DuviRezeveSlotGameClass>,
    // 27 RockAndRollDinerSlotGameClass
    Construct<RockAndRollDinerSlotGameClass>,
    // 28 DidevUvaSlotGameClass
    Construct<DidevUvaSlotGameClass>,
    // 29 CircusOxuSlotGameClass
    Construct<CircusOxuSlotGameClass>,
    // 30 BandDirectorSlotGameClass
    Construct<BandDirectorSlotGameClass>,
    // 31 VeRiRazovSlotGameClass
    Construct<VeRiRazovSlotGameClass>,
    // 32 EasterMunnySlotGameClass
    Construct<EasterMunnySlotGameClass>,
    // 33 FireworksSlotGameClass
    Construct<FireworksSlotGameClass>,
    // 34 DepthChargeSlotGameClass
    Construct<DepthChargeSlotGameClass>,
    // 35 MirageSlotGameClass
    Construct<MirageSlotGameClass>,
    // 36 ZezodAzuvuzuvSlotGameClass
    Construct<ZezodAzuvuzuvSlotGameClass>,
    // 37 VuvoduduSlotGameClass
    Construct<VuvoduduSlotGameClass>,
    // 38 ZuzaRerirSlotGameClass
    Construct<ZuzaRerirSlotGameClass>,
    // 39 DazurarSlotGameClass
    Construct<DazurarSlotGameClass>,
    // 40 RarorOvivSlotGameClass
    Construct<RarorOvivSlotGameClass>,
    // 41 DezizoveVedezSlotGameClass
    Construct<DezizoveVedezSlotGameClass>,
    // 42 RuzavodIrodazuvuzSlotGameClass
    Construct<RuzavodIrodazuvuzSlotGameClass>,
    // 43 ReriridUzaviDavuzavudaSlotGameClass
    Construct<ReriridUzaviDavuzavudaSlotGameClass>,
    // 44 VozoredudoRemasteredSlotGameClass
    Construct<VozoredudoRemasteredSlotGameClass>,
    // 45 CarnivalRemasteredSlotGameClass
    Construct<CarnivalRemasteredSlotGameClass>,
    // 46 RariZoRezeruzAdurovivirSlotGameClass
    Construct<RariZoRezeruzAdurovivirSlotGameClass>,
    // 47 RodidaziVediRemasteredSlotGameClass
    Construct<RodidaziVediRemasteredSlotGameClass>,
    // 48 VivudIziSlotGameClass
    Construct<VivudIziSlotGameClass>,
    // 49 PolloLocoSlotGameClass
    Construct<PolloLocoSlotGameClass>,
    // 50 DedivuDudirodSlotGameClass
    Construct<DedivuDudirodSlotGameClass>,
    // 51 TokyoLightsSlotGameClass
    Construct<TokyoLightsSlotGameClass>,
    // 52 VazodAvedoSlotGameClass
    Construct<VazodAvedoSlotGameClass>,
    // 53 VezudoVavavSlotGameClass
    Construct<VezudoVavavSlotGameClass>,
    // 54 DezeZeravSlotGameClass
    Construct<DezeZeravSlotGameClass>,
    // 55 DinosaursSlotGameClass
    Construct<DinosaursSlotGameClass>,
    nullptr, // 56 no machine
    // 57 RidivIvuvurozidSlotGameClass
    Construct<RidivIvuvurozidSlotGameClass>,
    // 58 ZozeroDuvurRemasteredSlotGameClass
    Construct<ZozeroDuvurRemasteredSlotGameClass>,
    // 59 DressTheGeekRemasteredSlotGameClass
    Construct<DressTheGeekRemasteredSlotGameClass>,
    // 60 SpyGamesRemasteredSlotGameClass
    Construct<SpyGamesRemasteredSlotGameClass>,
    // 61 ZezurOzedEdedeveridSlotGameClass
    Construct<ZezurOzedEdedeveridSlotGameClass>,
    // 62 TheOrientRemasteredSlotGameClass
    Construct<TheOrientRemasteredSlotGameClass>,
    // 63 PizzaPieRemasteredSlotGameClass
    Construct<PizzaPieRemasteredSlotGameClass>,
    // 64 VaridizErazeVadadozidiSlotGameClass
    Construct<VaridizErazeVadadozidiSlotGameClass>,
    // 65 ZuzudizidOvezivurIzuzarederSlotGameClass
    Construct<ZuzudizidOvezivurIzuzarederSlotGameClass>,
    // 66 DadeDUrirRemasteredSlotGameClass
    Construct<DadeDUrirRemasteredSlotGameClass>,
    // 67 DezovIzevoSlotGameClass
    Construct<DezovIzevoSlotGameClass>,
    // 68 GoingOnceSlotGameClass
    Construct<GoingOnceSlotGameClass>,
    // 69 RivIduvuSlotGameClass
    Construct<RivIduvuSlotGameClass>,
    // 70 RevovUredudSlotGameClass
    Construct<RevovUredudSlotGameClass>,
    // 71 HalloweenSlotGameClass
    Construct<HalloweenSlotGameClass>,
    // 72 WhatsTheDifferenceSlotGameClass
    Construct<WhatsTheDifferenceSlotGameClass>,
    // 73 SnowballWarsSlotGameClass
    Construct<SnowballWarsSlotGameClass>,
    // 74 VurazuriVidovaSlotGameClass
    Construct<VurazuriVidovaSlotGameClass>,
    // 75 DiziReraZarudivudiSlotGameClass
    Construct<DiziReraZarudivudiSlotGameClass>,
    // 76 ShadyAcresRemasteredSlotGameClass
    Construct<ShadyAcresRemasteredSlotGameClass>,
};
// clang-format on

} // namespace

// For example, id 19 selects Construct<PiggyBankinSlotGameClass> and returns new
// PiggyBankinSlotGameClass(client, 0). Id 56 finds a null row and returns null without allocating.
// Id 77 falls outside the table and is compared with the three named ids in turn.
CasinoGameClass* CreateScreen(int screenId, BDKClient* client) {
    // Starting at null means any id that matches nothing below reaches the final line as "no
    // class" and yields null.
    ScreenConstructor constructor = nullptr;
    // The table range is tested first, so a negative id or one of 77 or more goes on to the
    // named-id checks. A named id can only be reached when it lies outside 0 to 76.
    if (screenId >= 0 && screenId < 77)
        constructor = kMachineConstructors[screenId];
    else if (screenId == kCashierScreenId)
        constructor = Construct<CashierManager>;
    else if (screenId == kLobbyScreenId)
        constructor = Construct<LobbyManager>;
    else if (screenId == kAdventureScreenId)
        constructor = Construct<AdventureGameManager>;
    // Every screen is built with 0 as its second argument. A null constructor pointer
    // short-circuits to null, so nothing is allocated for an unknown id.
    return constructor ? constructor(client, 0) : nullptr;
}

// Answers from the table alone and never constructs anything, so it can be asked freely.
bool HasMachineClass(int gameId) {
    // The bounds are checked before indexing, so out-of-range ids never read past the table. Id -1
    // gives false, 19 gives true, 56 gives false because its row is null, and 77 gives false.
    return gameId >= 0 && gameId < 77 && kMachineConstructors[gameId] != nullptr;
}

// Lists the filled rows of the machine table in ascending order; the cashier, lobby and adventure
// ids are never included.
std::vector<int> BuiltMachineIds() {
    std::vector<int> ids;
    // With the table as it stands, this skips only 56, giving 76 ids: 0 to 55 and then 57 to 76.
    for (int id = 0; id < 77; ++id)
        if (HasMachineClass(id)) ids.push_back(id);
    return ids;
}

// Uses plain new, so a failed allocation throws std::bad_alloc here rather than returning null as
// the screen constructors do.
ChallengeTracker* CreateChallengeTracker() {
    return new AdventureChallengeTracker();
}

GameBuilders MakeGameBuilders() {
    // Aggregate initialisation fills GameBuilders' members in declaration order: the screen
    // factory, the tracker factory, then the machine check. Reordering either side would bind the
    // functions to the wrong members or fail to compile.
    return GameBuilders{CreateScreen, CreateChallengeTracker, HasMachineClass};
}
