/*
 * Builds the Baccarat table from its node tree and redraws it from the join answer. Awake finds
 * the parts, creates the bet flows and the road, wires the buttons and blanks the round; it has to
 * run before a join, a click or a reset, since those use flows and road without a null check. Door
 * clicks pass a check that keeps Player and Banker apart and then go to the flows, which report
 * own bets back through hooks that set the two side flags. The join answer is read key by key, and
 * its steps run in a fixed order because later ones overrule earlier ones.
 */
#include "games/baccarat/GameBaccaratController.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/Tool.h"
#include "core/format/Saturating.h"
#include "core/format/ToolFormat.h"
#include "core/records/Class_LaBai.h"
#include "core/widgets/ClockController.h"
#include "games/baccarat/BaccaratBets.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "table/BackGroundBoard.h"
#include "table/BasePlayer.h"
#include "table/CardScript.h"
#include "table/GameScreenPort.h"
#include "table/TableParts.h"
#include "table/betting/ChipLevels.h"
#include "table/betting/MessageCheck.h"

namespace baccarat {

using core::InfoMain;
using State = core::TrangThaiNguoiChoi;
using table::betting::OptionalKey;
using table::parts::Find;
using table::parts::OnTap;
using table::parts::SetText;
using table::parts::Show;

namespace {

constexpr uint8_t kNoRound = 0;
constexpr uint8_t kBettingRound = 1;
// The third card lies across the others: turned by 90 for Player and by -90 for Banker.
constexpr float kThirdCardTurn = 90;
constexpr const char* kReader = "baccarat: the join";

// The order has to follow the values of CuaBaccarat, because the index is cast to the door. The
// entry also completes the node names: index 3 looks for "BtnBankerPair", "LblTienDatBankerPair"
// and so on.
constexpr std::array<const char*, GameBaccaratController::kDoors> kDoorNames{"Banker", "Player", "Tie",
                                                                             "BankerPair", "PlayerPair"};

// Player card i stands at entry 2i, Banker card i at entry 2i + 1.
const std::vector<engine::Vec3> kCardPlaces{{-210, 145, 0}, {170, 145, 0},  {-165, 145, 0},
                                            {215, 145, 0},  {-315, 135, 0}, {320, 135, 0}};

std::string Money(int64_t amount) {
    return core::ToolFormat::Format_MoneyKMB(amount);
}

// A float as the general number format writes it: at most seven significant digits, no trailing zeros.
std::string GeneralNumber(float value) {
    // Seven digits hide the noise of a float widened to double: 0.95f gives "0.95", and 8 gives
    // "8" without a point.
    std::string text = fmt::format("{:.7g}", value);
    // Only an exponent can bring an 'e' into the text: 1e10 gives "1e+10", which becomes "1E+10".
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

// The road shows main results only, so a pair or an unknown value has no picture and gives an
// empty name.
std::string RoadPicture(int32_t value) {
    switch (static_cast<CuaBaccarat>(value)) {
        case CuaBaccarat::Player:
            return "iconlsplayer";
        case CuaBaccarat::Banker:
            return "icon_xu2";
        case CuaBaccarat::Tie:
            return "icon_xu1";
        default:
            return {};
    }
}

// A hand's cards as the join sends them: none when the key is absent (no card dealt yet).
std::vector<int32_t> JoinCards(const linklib::Params& p, uint8_t key) {
    // Absence is an ordinary case here, so it is settled before OptionalKey is asked. A key that
    // is present but yields no list also ends as an empty hand.
    if (!p.Has(key)) return {};
    return OptionalKey<std::vector<int32_t>>(kReader, p, key).value_or(std::vector<int32_t>{});
}

}  // namespace

GameBaccaratController::GameBaccaratController()
    : table::betting::BettingTable([this] {
          table::betting::BetSeatRules rules = table::betting::BaccaratSeatRules();
          // The hook captures this while the base is still being constructed. It must not run
          // before construction is over, because SetBettingEnabled reads doors and BtnCuocx, which
          // do not exist until then.
          rules.betControlsOff = [this] { SetBettingEnabled(false); };
          return rules;
      }()) {
    GameId = core::EnumGameId::GBaccarat;
}

GameBaccaratController::~GameBaccaratController() = default;

void GameBaccaratController::FindBaccaratParts() {
    // The search runs once for a table; a second call would otherwise create nothing new but
    // repeat every lookup.
    if (partsFound_) return;
    partsFound_ = true;
    engine::Node& n = node();
    for (size_t i = 0; i < kDoors; ++i) {
        const std::string suffix = kDoorNames[i];
        doors[i] = {.door = static_cast<CuaBaccarat>(i),
                    .button = n.FindDeep("Btn" + suffix),
                    .total = Find<ui::Label>(n, "LblSoGold" + suffix),
                    .own = Find<ui::Label>(n, "LblTienDat" + suffix),
                    .odds = Find<ui::Label>(n, "LblTiLe" + suffix),
                    .highlight = n.FindDeep("Hl" + suffix),
                    .win = n.FindDeep("Win" + suffix)};
    }
    for (size_t i = 0; i < 4; ++i) {
        BtnCuocx[i] = Find<ui::Toggle>(n, "BtnCuocx" + std::to_string(i + 1));
        LblTiencuoc[i] = Find<ui::Label>(n, "LblTiencuoc" + std::to_string(i + 1));
    }
    BtnDatlai = n.FindDeep("BtnDatlai");
    BtnGapDoi = n.FindDeep("BtnGapDoi");
    BtnNgoiXuong = n.FindDeep("BtnNgoiXuong");
    BtnMoiChoi = n.FindDeep("BtnMoiChoi");
    btnXemDsNcTrongBan = n.FindDeep("btnXemDsNcTrongBan");
    LblTongSoNguoiChoi = Find<ui::Label>(n, "LblTongSoNguoiChoi");
    ListChipCuoc = n.FindDeep("ListChipCuoc");
    // The chip list and the road grid are passed on by reference in Awake, so these two get an
    // empty node when the template lacks them. The other parts simply stay null.
    if (!ListChipCuoc) ListChipCuoc = &n.CreateChild("ListChipCuoc");
    GridLichSu = n.FindDeep("GridLichSu");
    if (!GridLichSu) GridLichSu = &n.CreateChild("GridLichSu");
    LblSoVanPlayer = Find<ui::Label>(n, "LblSoVanPlayer");
    LblSoVanBanker = Find<ui::Label>(n, "LblSoVanBanker");
    LblSoVanTie = Find<ui::Label>(n, "LblSoVanTie");
    // Fills a side by child order: child 0 is the first card. Children past the third are ignored,
    // and a side with fewer children keeps null in the remaining slots, which the users of these
    // arrays have to expect.
    const auto cards = [&n](const char* name, std::array<table::CardScript*, kCardsPerSide>& side) {
        const engine::Node* list = n.FindDeep(name);
        if (!list) return;
        const auto& children = list->Children();
        for (size_t i = 0; i < side.size() && i < children.size(); ++i)
            side[i] = children[i]->GetComponent<table::CardScript>();
    };
    cards("ListLaBaiPlayers", ListLaBaiPlayers);
    cards("ListLaBaiBankers", ListLaBaiBankers);
    LblDiemPlayer = Find<ui::Label>(n, "LblDiemPlayer");
    LblDiemBanker = Find<ui::Label>(n, "LblDiemBanker");
    LblTienThangThua.clear();
    if (const engine::Node* labels = n.FindDeep("LblTienThangThua"))
        for (const auto& child : labels->Children())
            if (auto* label = child->GetComponent<ui::Label>()) LblTienThangThua.push_back(label);
    DonghoDemNgc = Find<core::ClockController>(n, "DonghoDemNgc");
}

// The order matters: the parts come first, then the templates, then the flows and the road that
// take references to both, and last the resets, which already work through flows.
void GameBaccaratController::Awake() {
    table::BaseTable::Awake();
    FindBaccaratParts();
    GameId = core::EnumGameId::GBaccarat;
    // 1. the shared frame; 2. "entered" is sent by the base when the table is enabled; 3.
    if (auto* screen = table::GameScreenPort::Current(); screen && !banChoiTongQuan)
        banChoiTongQuan = screen->BackGround();
    HideFrameButtons();

    // 5. the templates: a missing one leaves an empty stand-in, so that chips and entries are still objects.
    prefabChip = engine::Resources::Instantiate("Chip_prefab");
    if (!prefabChip) prefabChip = std::make_unique<engine::Node>("Chip_prefab");
    prefabLichSuBaccarat = engine::Resources::Instantiate("prefabLichSuBaccarat");
    if (!prefabLichSuBaccarat) prefabLichSuBaccarat = std::make_unique<engine::Node>("prefabLichSuBaccarat");

    // 6. the doors' chip lists and counts live in the flows.
    table::betting::BetTableDescription bets = DescribeBaccaratBets();
    // The flags behind the Player and Banker exclusion are set here, when the flows report an own
    // bet, and not at the click. A bet on Tie or on a pair leaves both as they are.
    bets.onOwnBet = [this](int32_t door) {
        if (door == static_cast<int32_t>(CuaBaccarat::Banker)) _dadatbanker = true;
        if (door == static_cast<int32_t>(CuaBaccarat::Player)) _dadatplayer = true;
    };
    // A withdrawal frees both sides, so the player may choose again between Banker and Player.
    bets.onOwnWithdrawal = [this] { _dadatplayer = _dadatbanker = false; };
    bets.noSeatPoint = _possonguoichoicungban;
    flows = std::make_unique<table::betting::BetFlows>(*this, std::move(bets), *ListChipCuoc, *prefabChip,
                                                       random);
    for (const DoorParts& door : doors)
        flows->BindDoor(static_cast<int32_t>(door.door), door.total, door.own);
    // Entries run down a column of six at 30 apart and then step 30 to the right. Entry 13,
    // counted from 0, is in column 2, row 1, and so stands at (60, -30).
    road = std::make_unique<table::betting::HistoryStrip>(
        *GridLichSu, *prefabLichSuBaccarat, kRoadCells,
        table::betting::HistoryStrip::Columns(kRoadRows, {0, -kRoadCell, 0}, {kRoadCell, 0, 0}), RoadPicture);

    seats.Bind({.people = LblTongSoNguoiChoi,
                .sitDown = BtnNgoiXuong,
                .invite = BtnMoiChoi,
                .playersList = btnXemDsNcTrongBan});
    // Listed in the order of doors, since entry i is wired to the button of door i.
    const std::array<void (GameBaccaratController::*)(), kDoors> doorClicks{
        &GameBaccaratController::ClickCuaBanker, &GameBaccaratController::ClickCuaPlayer,
        &GameBaccaratController::ClickCuaTie, &GameBaccaratController::ClickCuaBankerPair,
        &GameBaccaratController::ClickCuaPlayerPair};
    for (size_t i = 0; i < kDoors; ++i)
        OnTap(doors[i].button, [this, click = doorClicks[i]] { (this->*click)(); });
    for (size_t i = 0; i < 4; ++i) {
        // Levels count from 1 while the arrays count from 0: BtnCuocx[0] picks level 1.
        const int level = static_cast<int>(i) + 1;
        if (BtnCuocx[i])
            BtnCuocx[i]->onChange.Add([this, level](bool on) {
                // A toggle also reports being switched off. Only the one that goes on may set the
                // level, or the toggle just left could overwrite the new choice.
                if (on) ClickCuoc(level);
            });
    }
    OnTap(BtnDatlai, [this] { ClickDatLai(); });
    OnTap(BtnGapDoi, [this] { ClickGapDoi(); });

    // 4., 7. to 10.
    flows->indexmuccuoc = 1;
    ResetDoorChips();
    // Needs flows, as it ends in a full reset of the round.
    InitBetPlaces();
    // ShowSideCards reads this list with at(), which throws on a missing entry, so it has to hold
    // two places for each of the three slots.
    _listpos = kCardPlaces;
    _dadatplayer = _dadatbanker = false;
    _listCuaKqBaccarat = {CuaBaccarat::Banker, CuaBaccarat::Player, CuaBaccarat::Tie, CuaBaccarat::BankerPair,
                          CuaBaccarat::PlayerPair};
}

void GameBaccaratController::OnDisable() {
    // A table is made anew each time it is opened: a hidden one goes, with what only it used.
    engine::Resources::UnloadUnused();
    // Disabling can itself be part of a destruction under way; the test keeps the node from being
    // destroyed a second time.
    if (!node().PendingDestroy()) node().Destroy();
}

void GameBaccaratController::HideFrameButtons() {
    if (table::BackGroundBoard* frame = Background()) {
        Show(frame->btnReady, false);
        Show(frame->btnStart, false);
    }
}

// ---- the screen

void GameBaccaratController::InitBetPlaces() {
    // Emptied first, so that a repeated call does not list a door twice. A place joins the door
    // with its own-stake label, button and odds label, and the join finds those labels by door
    // value through this list.
    DanhSachCuaBaccarat.clear();
    for (const DoorParts& door : doors)
        DanhSachCuaBaccarat.emplace_back(door.door, door.own, door.button, door.odds);
    ResetBatDauCuoc();
}

// Brings the table to the state before the first bet of a round. The repeat and double buttons go
// too; SetBettingEnabled(true) brings them back for a player who does not merely watch.
void GameBaccaratController::ResetBatDauCuoc() {
    // Totals and own stakes blank and hidden; the chips hidden and counted from 0.
    flows->ResetRound();
    for (const DoorParts& door : doors) {
        Show(door.highlight, false);
        Show(door.win, false);
    }
    Show(BtnDatlai, false);
    Show(BtnGapDoi, false);
    ResetDoorChips();
}

void GameBaccaratController::ResetDoorChips() {
    for (auto& door : flows->Doors()) door.chips.Reset();
    // Three lists are enough: Banker and Player are paid with the chips of the opposite side,
    // which the loop over the doors has already reset.
    for (const auto* list : {&ListChipThuaTie, &ListChipThuaBankerPair, &ListChipThuaPlayerPair})
        HideChipList(*list);
    // With both flags down, either side can be chosen again in the new round.
    _dadatplayer = _dadatbanker = false;
    flows->TongTienNCDatCua = 0;
}

// The chips are hidden and stay in their list; null entries are passed over.
void GameBaccaratController::HideChipList(std::span<engine::Node* const> list) {
    for (engine::Node* chip : list)
        if (chip) chip->SetActive(false);
}

void GameBaccaratController::SelectChipLevel(int level) {
    table::betting::SelectChipLevel(BtnCuocx, level);
}

void GameBaccaratController::ShowChipLevel(int level) {
    table::betting::ShowChipLevel(BtnCuocx, level);
}

// The level is stored in the flows as well as shown, because the stake of a later door click is
// taken from there and not from the toggles.
void GameBaccaratController::ClickCuoc(int level) {
    flows->indexmuccuoc = level;
    ShowChipLevel(level);
}

void GameBaccaratController::SetBettingEnabled(bool on) {
    // The rule sits here so that callers may ask for true without checking whether the player only
    // watches.
    if (InfoMain::trangThaiNguoiChoi == State::DungXem) on = false;
    // The level toggles and the two bet buttons disappear, while the doors stay visible and lose
    // only their touch area, so totals and stakes can still be read.
    for (ui::Toggle* level : BtnCuocx) table::parts::ShowPart(level, on);
    Show(BtnDatlai, on);
    Show(BtnGapDoi, on);
    for (const DoorParts& door : doors)
        if (auto* button = door.button ? door.button->GetComponent<ui::Button>() : nullptr)
            button->SetColliderEnabled(on);
}

// Clears what an earlier round left on the table. The join relies on this: it shows only the cards
// and scores its answer holds, and the rest must already be hidden.
void GameBaccaratController::HideCardsAndScores() {
    table::parts::ShowPart(LblDiemPlayer, false);
    table::parts::ShowPart(LblDiemBanker, false);
    for (auto* side : {&ListLaBaiPlayers, &ListLaBaiBankers})
        for (table::CardScript* card : *side) table::parts::ShowPart(card, false);
    for (ui::Label* label : LblTienThangThua) table::parts::ShowPart(label, false);
}

void GameBaccaratController::SetLichSu(std::span<const uint8_t> results) {
    Show(GridLichSu, true);
    const std::vector<int32_t> values(results.begin(), results.end());
    // Rebuild replaces the whole strip, and the three counts below are taken afresh too, so a
    // repeated join does not add rounds twice.
    road->Rebuild(values);
    // Every round of the road counts, also one older than the plate shows.
    _demSoVanPlayer = static_cast<int32_t>(std::count(values.begin(), values.end(), 1));
    // The values are door numbers: 0 Banker, 1 Player, 2 Tie. Results 0, 1, 1, 2 give Banker 1,
    // Player 2 and Tie 1.
    _demSoVanBanker = static_cast<int32_t>(std::count(values.begin(), values.end(), 0));
    _demSoVanTie = static_cast<int32_t>(std::count(values.begin(), values.end(), 2));
    // The pair marks (children 2 and 3) are hidden; the strip marks the newest entry (child 1).
    for (size_t i = 0; i < road->Size(); ++i) {
        const auto& children = road->Item(i)->Children();
        for (size_t c = 2; c < children.size() && c < 4; ++c) children[c]->SetActive(false);
    }
    SetText(LblSoVanPlayer, std::to_string(_demSoVanPlayer));
    SetText(LblSoVanBanker, std::to_string(_demSoVanBanker));
    SetText(LblSoVanTie, std::to_string(_demSoVanTie));
}

// ---- the chips of a door

const std::string& GameBaccaratController::GetChipSpriteName(int64_t stake) const {
    return flows->ChipSprite(stake);
}

int32_t GameBaccaratController::GetShownChipCount(int32_t door) {
    const auto* found = flows->FindDoor(door);
    return found ? found->chips.Shown() : 0;
}

// Each call asks the flows for a landing point of its own, so an x from here and a y from
// RandomChipY need not belong to the same point.
float GameBaccaratController::RandomChipX(int32_t door) {
    const auto* found = flows->FindDoor(door);
    return found ? flows->LandingPoint(*found).x : 0;
}

float GameBaccaratController::RandomChipY(int32_t door) {
    const auto* found = flows->FindDoor(door);
    return found ? flows->LandingPoint(*found).y : 0;
}

// The slot is tested while still signed; cast first, a negative one would turn into a huge index.
// Null also comes back for a valid slot whose card part was not found.
table::CardScript* GameBaccaratController::PlayerCard(int slot) const {
    return slot >= 0 && slot < kCardsPerSide ? ListLaBaiPlayers[static_cast<size_t>(slot)] : nullptr;
}

table::CardScript* GameBaccaratController::BankerCard(int slot) const {
    return slot >= 0 && slot < kCardsPerSide ? ListLaBaiBankers[static_cast<size_t>(slot)] : nullptr;
}

// ---- the door buttons

void GameBaccaratController::ClickDoor(CuaBaccarat door) {
    // Player and Banker exclude each other within a round once one of them holds an accepted bet.
    if (door == CuaBaccarat::Player && _dadatbanker) {
        core::Tool::SetMessage(ui::Localization::Get("dadatbanker"), kQuickMessageSeconds);
        return;
    }
    if (door == CuaBaccarat::Banker && _dadatplayer) {
        core::Tool::SetMessage(ui::Localization::Get("dadatplayer"), kQuickMessageSeconds);
        return;
    }
    // Tie and the pairs get here whatever the flags say. No flag changes at this point: that waits
    // for the onOwnBet hook, so a click that leads to no bet does not lock the other side.
    flows->ClickDoor(static_cast<int32_t>(door));
}

// ---- the join

void GameBaccaratController::ShowSideCards(std::span<const int32_t> cards, bool player) {
    if (cards.size() > kCardsPerSide)
        engine::log::Warn("baccarat: the join holds {} cards of a side; only the first {} are drawn",
                          cards.size(), kCardsPerSide);
    // Each side has three card parts, and a longer list from the server must not index past them.
    const size_t count = std::min(cards.size(), static_cast<size_t>(kCardsPerSide));
    for (size_t i = 0; i < count; ++i) {
        table::CardScript* card = player ? ListLaBaiPlayers[i] : ListLaBaiBankers[i];
        // A missing part costs only its own card; the others are still drawn at their usual
        // places.
        if (!card) continue;
        const core::Class_LaBai record(GameId, cards[i], static_cast<int32_t>(i));
        card->node().SetActive(true);
        card->SetCard(record.SpriteName(), true, nullptr, card->node().WorldPosition());
        card->node().localScale = engine::Vec3::One();
        // Player and Banker places alternate: slot 1 takes entry 2 (-165, 145) for Player and
        // entry 3 (215, 145) for Banker. The position is set after SetCard, so the card ends at
        // its place whatever position it had before.
        card->node().localPosition = _listpos.at(2 * i + (player ? 0 : 1));
        if (i == 2) card->node().localRotation = player ? kThirdCardTurn : -kThirdCardTurn;
    }
}

void GameBaccaratController::ShowJoinCards(const linklib::Params& p) {
    // In both key pairs the higher number is the Player's: 35 and 37 carry the Player's cards and
    // score, 34 and 36 the Banker's.
    ShowSideCards(JoinCards(p, 35), true);
    ShowSideCards(JoinCards(p, 34), false);
    // Without a score the label stays hidden, as HideCardsAndScores left it.
    if (const auto player = OptionalKey<int32_t>(kReader, p, 37)) {
        SetText(LblDiemPlayer, std::to_string(*player));
        table::parts::ShowPart(LblDiemPlayer, true);
    }
    if (const auto banker = OptionalKey<int32_t>(kReader, p, 36)) {
        SetText(LblDiemBanker, std::to_string(*banker));
        table::parts::ShowPart(LblDiemBanker, true);
    }
}

// Redraws the whole table from one answer. Cards and scores are hidden before any are drawn, and
// betting is decided near the end, once seats, stakes and chip levels are in place.
void GameBaccaratController::OnJoinTableResponse(const linklib::OperationResponse& response) {
    const linklib::Params& p = response.parameters;
    auto* global = core::GlobalController::instance;
    // 1. and 2.
    if (global) global->DeactiveAllPanel();
    // The base goes first, so that the hiding below also covers whatever it has shown.
    table::BaseTable::OnJoinTableResponse(response);
    // 3. and 4.
    SelectChipLevel(flows->indexmuccuoc);
    HideCardsAndScores();
    HideFrameButtons();
    if (global) global->ActiveLoading(false);

    // The keys; a missing or mistyped one leaves out only the steps that need it.
    const auto road = OptionalKey<linklib::Bytes>(kReader, p, 23);
    // Keys 24 and 25 belong together: entry i of 25 holds the odds for the door named by entry i
    // of 24. Keys 28 and 29 pair own stakes with doors in the same way. When the lengths differ,
    // the shorter list sets the end.
    const auto oddsDoors = OptionalKey<linklib::Bytes>(kReader, p, 24);
    const auto odds = OptionalKey<std::vector<float>>(kReader, p, 25);
    const auto totals = OptionalKey<std::vector<int64_t>>(kReader, p, 27);
    const auto ownStakes = OptionalKey<std::vector<int64_t>>(kReader, p, 28);
    const auto ownDoors = OptionalKey<linklib::Bytes>(kReader, p, 29);
    const auto people = OptionalKey<int32_t>(kReader, p, 30);
    const auto seconds = OptionalKey<int32_t>(kReader, p, 31);
    const auto round = OptionalKey<uint8_t>(kReader, p, 33);
    const auto tableState = OptionalKey<uint8_t>(kReader, p, 4);
    const auto bet = OptionalKey<int64_t>(kReader, p, 7);

    // 5. the odds
    if (odds && oddsDoors)
        for (size_t i = 0; i < std::min(odds->size(), oddsDoors->size()); ++i)
            table::betting::ForEachPlace<CuaBaccarat>(DanhSachCuaBaccarat, (*oddsDoors)[i], [&](auto& place) {
                // Odds of 8 read "(1 : 8)" and odds of 0.95 read "(1 : 0.95)".
                SetText(place.LblTiLe(), "(1 : " + GeneralNumber((*odds)[i]) + ")");
            });
    // 6. the people beyond the seats
    if (people) {
        _soNguoiChoiTrongBan = *people;
        seats.SoNguoiChoiTrongBan = *people;
        SetText(LblTongSoNguoiChoi, std::to_string(*people));
        // The seats were bound to this same label in Awake, so WriteLabel comes after the plain
        // count and has the last word on its text.
        seats.WriteLabel(table::betting::PeopleLabel::OverMaxPlayerOrEmpty, *people);
    }
    // 7. the seats
    if (Seated(InfoMain::trangThaiNguoiChoi)) {
        // Uid -1 marks a seat that nobody holds.
        for (table::BasePlayer* seat : Seats())
            if (seat->Uid == -1) seat->SetStatusPlayer(State::TrongKhong);
        Show(BtnNgoiXuong, false);
        Show(BtnMoiChoi, true);
    } else {
        Show(BtnNgoiXuong, true);
        Show(BtnMoiChoi, false);
    }
    // Placed after both branches because a full table overrules them: nobody can sit down or be
    // invited. Without key 30 the count known so far decides, which is 0 on a new table.
    if (_soNguoiChoiTrongBan >= table::betting::BetSeats::kFullTable) {
        Show(BtnNgoiXuong, false);
        Show(BtnMoiChoi, false);
    }
    // 8. the doors' totals, shown from 1
    if (totals) {
        if (totals->size() < kDoors)
            engine::log::Warn("baccarat: the join's key 27 holds {} totals of {} doors; the others stay",
                              totals->size(), kDoors);
        const size_t count = std::min(totals->size(), static_cast<size_t>(kDoors));
        for (size_t d = 0; d < count; ++d)
            if ((*totals)[d] >= 1) table::parts::ShowPart(doors[d].total, true);
        // The text is written for hidden totals too. With totals 0 and 500 the Banker label is
        // written but not shown, while the Player label is written and shown.
        for (size_t d = 0; d < count; ++d) SetText(doors[d].total, Money((*totals)[d]));
    }
    // 9. the clock
    if (seconds && DonghoDemNgc) DonghoDemNgc->SetTime(static_cast<float>(*seconds), false);
    // 10. the own stakes; a later entry of a door overwrites an earlier one
    if (ownStakes && ownDoors && !ownDoors->empty())
        for (size_t j = 0; j < std::min(ownStakes->size(), ownDoors->size()); ++j) {
            // A stake below 1 is skipped before the label is touched, so it cannot overwrite an
            // earlier one: doors 1, 1 with stakes 500, 0 leave 500 standing.
            if ((*ownStakes)[j] < 1) continue;
            table::betting::ForEachPlace<CuaBaccarat>(DanhSachCuaBaccarat, (*ownDoors)[j], [&](auto& place) {
                table::parts::ShowPart(place.LblTheHien(), true);
                SetText(place.LblTheHien(), Money((*ownStakes)[j]));
            });
        }
    // 11. the chip levels
    if (bet) {
        static constexpr std::array<int64_t, 4> kTimes{1, 2, 5, 10};
        for (size_t i = 0; i < 4; ++i) {
            // A bet of 1000 gives levels of 1000, 2000, 5000 and 10000. The multiplication
            // saturates, so a huge bet stops at the limit and does not wrap to a negative stake.
            flows->tiencuoc[i] = core::SaturatingMul(*bet, kTimes[i]);
            SetText(LblTiencuoc[i], Money(flows->tiencuoc[i]));
        }
    }
    // 12. the round
    if (tableState && *tableState != 0) {
        // A table state other than 0 closes betting whatever the round says, and no cards are
        // drawn.
        SetBettingEnabled(false);
    } else if (tableState && round && *round != kNoRound) {
        // With state 0, round 1 opens betting and a later round closes it and draws the cards
        // already dealt. With round 0, or when either key is missing, the controls are left as
        // they are.
        if (*round == kBettingRound) {
            SetBettingEnabled(true);
        } else {
            SetBettingEnabled(false);
            ShowJoinCards(p);
        }
    }
    // 13.
    if (InfoMain::trangThaiNguoiChoi == State::DungXem) SetBettingEnabled(false);
    // 14.
    core::SaveData::GetInstance().ChuaDuocVaoBan = false;
    // 15.
    if (road) SetLichSu(*road);
}

}  // namespace baccarat
