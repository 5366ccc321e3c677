// The Baccarat table (game 39): the house banks, players stake on five doors (Banker, Player, Tie and
// the two pairs), the cards of both sides are drawn, and a road of past results is kept. The table is
// made from its template, says "entered" at once, and is rebuilt from the join answer; bets run on the
// shared bet flows, seats on the shared seat handling.
//
// Parts, found by name under the table (each may be missing): per door (Banker, Player, Tie, BankerPair,
// PlayerPair) "Btn<door>" (a Button: its collider is the door's touch area), "LblSoGold<door>" (the
// door's total), "LblTienDat<door>" (own stake), "LblTiLe<door>" (odds), "Hl<door>", "Win<door>";
// "BtnCuocx1".."BtnCuocx4" (Toggles) with "LblTiencuoc1".."4"; "BtnDatlai", "BtnGapDoi", "BtnNgoiXuong",
// "BtnMoiChoi", "btnXemDsNcTrongBan", "LblTongSoNguoiChoi", "ListChipCuoc", "GridLichSu",
// "LblSoVanPlayer", "LblSoVanBanker", "LblSoVanTie", "ListLaBaiPlayers" and "ListLaBaiBankers" (three
// CardScript children each), "LblDiemPlayer", "LblDiemBanker", "LblTienThangThua" (its Label children),
// "DonghoDemNgc" (ClockController). Templates: "Chip_prefab", "prefabLichSuBaccarat".
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/setup/MessageEnums.h"
#include "platform/engine/Math.h"
#include "table/BaseTable.h"
#include "table/betting/BetFlows.h"
#include "table/betting/BetPlace.h"
#include "table/betting/BetRandom.h"
#include "table/betting/BetSeats.h"
#include "table/betting/BettingTable.h"
#include "table/betting/ChipLevels.h"
#include "table/betting/HistoryStrip.h"
#include "table/betting/ResultRunner.h"

namespace core {
class ClockController;
}
namespace ui {
class Label;
class Toggle;
}  // namespace ui
namespace table {
class CardScript;
}

namespace baccarat {

using core::CuaBaccarat;
using BetPlaceBaccarat = table::betting::BetPlace<CuaBaccarat>;

class GameBaccaratController : public table::betting::BettingTable {
  public:
    static constexpr int kDoors = 5;
    static constexpr int kCardsPerSide = 3;
    // The road: a bead plate of 6 rows and 8 columns, filled down a column, then the next to the right.
    static constexpr size_t kRoadRows = 6;
    static constexpr size_t kRoadColumns = 8;
    static constexpr size_t kRoadCells = kRoadRows * kRoadColumns;
    static constexpr float kRoadCell = 30;
    static constexpr float kQuickMessageSeconds = 1;

    GameBaccaratController();
    ~GameBaccaratController() override;

    // ---- the door parts, in door order Banker, Player, Tie, BankerPair, PlayerPair
    using DoorParts = table::betting::DoorParts<CuaBaccarat>;
    std::array<DoorParts, kDoors> doors{};
    table::betting::ChipLevelButtons BtnCuocx{};
    std::array<ui::Label*, 4> LblTiencuoc{};
    engine::Node* BtnDatlai = nullptr;
    engine::Node* BtnGapDoi = nullptr;
    engine::Node* BtnNgoiXuong = nullptr;
    engine::Node* BtnMoiChoi = nullptr;
    engine::Node* btnXemDsNcTrongBan = nullptr;
    ui::Label* LblTongSoNguoiChoi = nullptr;
    engine::Node* ListChipCuoc = nullptr;
    engine::Node* GridLichSu = nullptr;
    ui::Label* LblSoVanPlayer = nullptr;
    ui::Label* LblSoVanBanker = nullptr;
    ui::Label* LblSoVanTie = nullptr;
    std::array<table::CardScript*, kCardsPerSide> ListLaBaiPlayers{};
    std::array<table::CardScript*, kCardsPerSide> ListLaBaiBankers{};
    ui::Label* LblDiemPlayer = nullptr;
    ui::Label* LblDiemBanker = nullptr;
    std::vector<ui::Label*> LblTienThangThua;
    core::ClockController* DonghoDemNgc = nullptr;

    // ---- state
    int32_t _soNguoiChoiTrongBan = 0;
    bool _dadatplayer = false;
    bool _dadatbanker = false;
    int32_t _demSoVanPlayer = 0, _demSoVanBanker = 0, _demSoVanTie = 0;
    std::vector<BetPlaceBaccarat> DanhSachCuaBaccarat;
    // The payout chips of the three doors the house pays with chips of their own.
    std::vector<engine::Node*> ListChipThuaTie, ListChipThuaBankerPair, ListChipThuaPlayerPair;
    std::vector<engine::Vec3> _listpos;
    engine::Vec3 _posbaiphai{490, 110, 0};
    engine::Vec3 _possonguoichoicungban{290, 290, 0};
    std::vector<CuaBaccarat> _listCuaKqBaccarat;
    std::unique_ptr<engine::Node> prefabChip;
    std::unique_ptr<engine::Node> prefabLichSuBaccarat;
    table::betting::BetRandom random;
    // The chip levels (tiencuoc, indexmuccuoc), the own total of the round, the doors' chips and counts.
    std::unique_ptr<table::betting::HistoryStrip> road;
    // ---- the round
    // The winning doors of the round (the main result first, then the pairs), kept for the road.
    std::vector<CuaBaccarat> _cuaWin;
    engine::RoutineHandle _hieuungchiabai{};
    // The result routine and the settlement it draws (the gold and the road entry).
    table::betting::ResultRunner _hieuungtinhkq{*this};

    // ---- the screen
    void InitBetPlaces();
    void ResetBatDauCuoc();
    void ResetDoorChips();
    static void HideChipList(std::span<engine::Node* const> list);
    void SelectChipLevel(int level);
    void ShowChipLevel(int level);
    // Never on for a player who only watches.
    void SetBettingEnabled(bool on);
    void HideCardsAndScores();
    void SetLichSu(std::span<const uint8_t> results);

    // ---- the round
    // The cards to deal now: two a side (the first deal, one card each 0.5 s) or the third cards.
    engine::Routine DealCardsRoutine(std::vector<int32_t> banker, std::vector<int32_t> player,
                                     int32_t diemBanker, int32_t diemPlayer);
    // The result's chip flights, money effects and settlement, as one routine on the result runner.
    void PlayResult(std::vector<int32_t> ids, std::vector<int64_t> golds, std::vector<int64_t> wins,
                    const std::string& winners, const std::string& refunds, std::vector<uint8_t> losing);
    // The payout list of a winning door (the other side's chips for Banker and Player), topped up to
    // the door's own chip count; null for a value outside 0 to 4.
    std::vector<engine::Node*>* GetPayChipList(int32_t door);
    std::vector<engine::Node*>& TopUpChipList(const std::vector<engine::Node*>& doorList,
                                              std::vector<engine::Node*>& payoutList);
    // One round on the road: a main result of Banker, Player or Tie, then up to two pairs.
    void AddRoadEntry(std::span<const CuaBaccarat> won);

    // ---- the chips of a door (a value outside 0 to 4 names none)
    const std::string& GetChipSpriteName(int64_t stake) const;
    int32_t GetShownChipCount(int32_t door);
    float RandomChipX(int32_t door);
    float RandomChipY(int32_t door);

    // ---- the buttons
    void ClickCuoc1() { ClickCuoc(1); }
    void ClickCuoc2() { ClickCuoc(2); }
    void ClickCuoc3() { ClickCuoc(3); }
    void ClickCuoc4() { ClickCuoc(4); }
    void ClickCuaBanker() { ClickDoor(CuaBaccarat::Banker); }
    void ClickCuaPlayer() { ClickDoor(CuaBaccarat::Player); }
    void ClickCuaTie() { ClickDoor(CuaBaccarat::Tie); }
    void ClickCuaBankerPair() { ClickDoor(CuaBaccarat::BankerPair); }
    void ClickCuaPlayerPair() { ClickDoor(CuaBaccarat::PlayerPair); }
    void ClickDatLai() { flows->ClickDatLai(); }
    void ClickGapDoi() { flows->ClickGapDoi(); }

    // ---- the server's messages
    void OnJoinTableResponse(const linklib::OperationResponse& response) override;
    void EventStartGame(const linklib::EventData& event) override;
    void EventStartBet(const linklib::EventData& event) override;
    void EventCountDownStartRound(const linklib::EventData& event) override;
    void EventDoDealCards(const linklib::EventData& event) override;
    void EventShowResult(const linklib::EventData& event) override;
    void ResponseEnd(const linklib::OperationResponse& /*response*/) override {}

    // The card of a side at a slot (0 to 2), or null.
    table::CardScript* PlayerCard(int slot) const;
    table::CardScript* BankerCard(int slot) const;

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void FindBaccaratParts();
    void HideFrameButtons();
    void ClickCuoc(int level);
    void ClickDoor(CuaBaccarat door);
    // The cards already on the table at the join, face up at their places.
    void ShowJoinCards(const linklib::Params& p);
    void ShowSideCards(std::span<const int32_t> cards, bool player);
    struct Result;
    engine::Routine ResultRoutine(table::betting::ResultRunner& run, std::shared_ptr<const Result> result);
    void DealCard(table::CardScript* card, int32_t value, int slot, size_t place, float endAngle,
                  std::function<void()> opened);
    void RestartClock(int32_t seconds);
    void QuickMessage(const char* key);
    // Betting on unless the player only watches.
    void OpenBettingForPlayer();

    bool partsFound_ = false;
};

}  // namespace baccarat
