// The Boogyi table (game 46): every player of a round pays into one pot, gets five cards and arranges them
// as a group of three and a group of two; the server judges the hands and names one winner or none. The
// table shows the seats, the pot on eight rolling digits with the chips thrown into it, the animated deal,
// the own arranging panel and its countdown, the other players' arranging state, the hands at the end
// and the money moving. It decides nothing itself.
//
// Every handler reads its whole message through the checked accessors before it changes anything: a
// message it cannot use is logged and changes nothing. Keys that may be null (the arranging states and
// kinds of a join, the own groups) take their empty case.
//
// Parts, found by name under the table (each may be missing): "ListChipCuoc" (the chip layer),
// "DongHoDemNguoc" (a ClockController), "LblThongBao", "LblTimeXepBai", "LblDemNguocVanMoi",
// "BtnXepLai" (a Button), "AniDongHoXepBai" (a SpriteAnimation), "SoPot" (table::PotDigits' slots). The
// arranging panel is made from the template "PanelArrangeBooygi" under the table; the chips from
// "Chip_prefab".
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/boogyi/KieuBaiBoogyi.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "table/BaseTable.h"
#include "table/PotDigits.h"

namespace core {
class ClockController;
}
namespace ui {
class Label;
class SpriteAnimation;
}  // namespace ui
namespace table {
class EffectRandom;
}

namespace boogyi {

class BoogyiPlayer;
class PanelArrangeBoogyi;

class GameBoogyi : public table::BaseTable {
  public:
    static constexpr int kChipLayerLimit = 50;   // beyond it a thrown chip goes on landing
    static constexpr int kPanelAboveTable = 10;  // draw depth of the arranging panel over the table's
    static constexpr double kCardFlightSeconds = 0.1;
    static constexpr float kCardRevealDelay = 0.11f;
    static constexpr double kDealStepSeconds = 0.1;
    static constexpr double kAfterOwnLastCardSeconds = 0.2;
    inline static const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

    GameBoogyi();
    ~GameBoogyi() override;

    // ---- parts
    std::unique_ptr<engine::Node> _prefabChip;
    engine::Node* ListChipCuoc = nullptr;
    core::ClockController* DongHoDemNguoc = nullptr;
    ui::Label* LblThongBao = nullptr;
    PanelArrangeBoogyi* PanelXepBai = nullptr;
    ui::Label* LblTimeXepBai = nullptr;
    engine::Node* BtnXepLai = nullptr;
    engine::Node* LblDemNguocVanMoi = nullptr;
    ui::SpriteAnimation* AniDongHoXepBai = nullptr;
    table::PotDigits pot;

    // ---- state
    int64_t _tientrongpot = 0;
    int32_t _thoigianxepbai = 0;
    engine::RoutineHandle _hieuungchiabai{};
    engine::RoutineHandle _hieuungketthucvandau{};
    engine::RoutineHandle _hieuungearlywin{};
    bool _demxepbai = false;
    float _timeDh = 0;

    // Where the chips' faces and landing points come from (the shared source unless a test seeds one).
    void SetRandom(table::EffectRandom* random) { random_ = random; }

    // ---- the fourteen handlers
    void OnJoinTableResponse(const linklib::OperationResponse& response) override;
    void EventJoinTable(const linklib::EventData& event) override;
    void EventStartGame(const linklib::EventData& event) override;
    void ResponseDoDealCards(const linklib::OperationResponse& response) override;
    void ResponseBetting(const linklib::OperationResponse& /*response*/) override {}
    void EventExitTable(const linklib::EventData& event) override;
    void EventShowResult(const linklib::EventData& /*event*/) override {}
    void EventStandUp(const linklib::EventData& event) override;
    void EventStartBet(const linklib::EventData& /*event*/) override {}
    void EventEarlyWin(const linklib::EventData& event) override;
    void EventEnd(const linklib::EventData& event) override;
    void EventCountDownStartRound(const linklib::EventData& event) override;
    void EventXepBaiMauBinh(const linklib::EventData& event) override;
    void ResponseXepBaiMauBinh(const linklib::OperationResponse& response) override;

    // ---- operations
    void ClickXepLai();
    // Throws 1 to 9 chips from `from` (the chip layer's space) into the pot.
    void ChipTweenToPot(engine::Vec3 from);
    void ResetSoPot() { pot.ResetSoPot(); }
    static std::string RutGonTienPot(int64_t amount) { return table::PotDigits::RutGonTienPot(amount); }
    void HienThiTienPot(int64_t amount, bool animate);
    void BatDauDemNguoc(int32_t seconds);
    // Every routine of the table and of its seats stopped; every seat without cards.
    void ResetBanChoi();
    void DungHieuUngDangXep(BoogyiPlayer& seat);
    TrangThaiNguoiChoi TrangThaiGheTrong() const { return GetFreeSeatStatus(); }

    BoogyiPlayer* SeatOf(int32_t uid) const;

    // What the deal routine is given: the own groups, the arranging states and kinds by the ids' index.
    struct Deal {
        bool effect = false;
        std::vector<int32_t> ids;
        std::vector<int32_t> group1, group2;
        bool choXepBai = false;
        KieuBaiBoogyi ownKind = KieuBaiBoogyi::None;
        std::optional<std::vector<int32_t>> states, kinds;
    };
    struct End {
        std::vector<int32_t> ids;
        int32_t winner = -1;
        std::vector<std::vector<int32_t>> hands1, hands2;
        std::vector<int32_t> kinds, multipliers;
        std::vector<int64_t> changes, golds;
        int64_t potBefore = 0, potAfter = 0;
    };

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void FindTableParts();
    // Stops every routine of the table and the seats' card reveals (a stopped deal leaves no card coming).
    void StopAllTableRoutines();
    void ShowPanel(bool shown);
    void ShowXepLai(bool shown);
    void SetOwnGold(BoogyiPlayer& seat, int64_t gold);
    // Every chip on the layer flies to `seat` in 1 s and goes on arrival.
    void ChipsToSeat(const BoogyiPlayer& seat);
    // The first step of a deal, done at once; the dealing itself when `effect`.
    void DealFirstStep(const Deal& deal);
    engine::Routine HieuUngChiaBai(Deal deal);
    engine::Routine HieuUngKetThucVanDau(End end);
    engine::Routine HieuUngEarlyWin(int32_t winner, int64_t gold, int64_t won);

    table::EffectRandom* random_ = nullptr;
    bool partsFound_ = false;
};

// The groups of each player from a MauBinhHandData text; empty (logged) when the text is unreadable.
std::vector<std::vector<int32_t>> BoogyiHandsOf(const std::string& json);

}  // namespace boogyi
