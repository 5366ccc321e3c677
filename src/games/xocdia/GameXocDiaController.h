// The Xoc Dia table, played at two tables of one design: game 3 (GameXocDiaController) and the variant
// game 27 (Game_XocDiaKen), which differ only by their XocDiaGame record. The table is made from its
// template, sends "entered" at once, is filled by the join answer, and keeps the doors, the chip levels,
// the clock, the bowl and the result strip; bets run on the shared bet flows, seats on the shared seat
// handling.
//
// Parts, found by name under the table (each may be missing): per door (Chan, Le, 4Trang, 4Tham, 3Trang,
// 3Tham) "btn<door>" (a Button: its collider is the door's touch area), "lblTienDat<door>" (own stake),
// "lblTiLe<door>" (odds), "Hl<door>", "win<door>", and the pots "lblSoGoldPotChan", "lblSoGoldPotLe",
// "lblSoGold4Trang" ... "lblSoGold3Tham"; "btnCuocx1".."btnCuocx4" (Toggles) with "lblTiencuoc1".."4";
// "btnDKLamCai", "btnGapDoi", "btnDatlai", "btnCanTat", "btnBanChan", "btnBanLe", "btnMuaCua",
// "lblMuacua", "btnMoiChoi", "btnNgoiXuong", "btnXemDsNcTrongBan", "goTongSoNguoi", "lblTongSoNguoiChoi",
// "ListChipCuoc", "XocBat" (ClipPlayer), "GridLichSu", "LblSoVanChan", "LblSoVanLe", "donghoDemNgc"
// (ClockController), "panelCuaVi" (Panel, the variant's small doors). Templates: "Chip_prefab",
// "prefabLichSuTaiXiu".
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/setup/MessageEnums.h"
#include "games/xocdia/XocDiaGame.h"
#include "table/BaseTable.h"
#include "table/betting/BetFlows.h"
#include "table/betting/BetRandom.h"
#include "table/betting/BetSeats.h"
#include "table/betting/BettingTable.h"
#include "table/betting/HistoryStrip.h"
#include "table/betting/PlayerBanker.h"
#include "table/betting/ResultRunner.h"

namespace core {
class ClockController;
}
namespace ui {
class ClipPlayer;
class Label;
class Panel;
class Sprite;
class Toggle;
}  // namespace ui

namespace xocdia {

// One door's record: the door, its own-stake label, its button and its odds label.
class BetPlaceXocDia {
  public:
    BetPlaceXocDia(core::Cua door, ui::Label* own, engine::Node* button, ui::Label* odds)
        : GameObCua(button), tenCua_(door), lblTheHien_(own), lblTiLe_(odds) {}
    core::Cua TenCua() const { return tenCua_; }
    void SetTenCua(core::Cua door) { tenCua_ = door; }
    ui::Label* LblTheHien() const { return lblTheHien_; }
    void SetLblTheHien(ui::Label* label) { lblTheHien_ = label; }
    ui::Label* lblTiLe() const { return lblTiLe_; }
    void SetlblTiLe(ui::Label* label) { lblTiLe_ = label; }
    engine::Node* GameObCua;

  private:
    core::Cua tenCua_;
    ui::Label* lblTheHien_;
    ui::Label* lblTiLe_;
};

class GameXocDiaController : public table::betting::BettingTable {
  public:
    static constexpr int kDoors = 6;
    static constexpr float kToastSeconds = 3;
    static constexpr float kSmallDoorsDimmed = 0.5f;
    // The history strip keeps every result the server sends, up to this many.
    static constexpr size_t kHistoryCap = 200;
    static constexpr engine::Vec3 kHouseBanker = table::betting::PlayerBanker::kHouseBanker;
    // Where a partial cover's refund flies for a seatless player.
    static constexpr engine::Vec3 kCoverRefundNoSeat{0, -250, 0};

    GameXocDiaController() : GameXocDiaController(PlainXocDia()) {}
    ~GameXocDiaController() override;

    const XocDiaGame& Game() const { return game_; }

    // ---- the door parts, in door order Chan, Le, BonTrang, BonTham, BaTrang, BaTham
    struct DoorParts {
        core::Cua door;
        engine::Node* button = nullptr;
        ui::Label* pot = nullptr;
        ui::Label* own = nullptr;
        ui::Label* odds = nullptr;
        engine::Node* highlight = nullptr;
        engine::Node* win = nullptr;
    };
    std::array<DoorParts, kDoors> doors{};
    std::array<ui::Toggle*, 4> btnCuocx{};
    std::array<ui::Label*, 4> lblTiencuoc{};
    engine::Node* btnDKLamCai = nullptr;
    engine::Node* btnGapDoi = nullptr;
    engine::Node* btnDatlai = nullptr;
    engine::Node* btnCanTat = nullptr;
    engine::Node* btnBanChan = nullptr;
    engine::Node* btnBanLe = nullptr;
    engine::Node* btnMuaCua = nullptr;
    ui::Label* lblMuacua = nullptr;
    engine::Node* btnMoiChoi = nullptr;
    engine::Node* btnNgoiXuong = nullptr;
    engine::Node* btnXemDsNcTrongBan = nullptr;
    engine::Node* goTongSoNguoi = nullptr;
    ui::Label* lblTongSoNguoiChoi = nullptr;
    engine::Node* ListChipCuoc = nullptr;
    ui::ClipPlayer* XocBat = nullptr;
    engine::Node* GridLichSu = nullptr;
    ui::Label* LblSoVanChan = nullptr;
    ui::Label* LblSoVanLe = nullptr;
    core::ClockController* donghoDemNgc = nullptr;
    ui::Panel* panelCuaVi = nullptr;
    // The four coins shown when the bowl opens ("sprdongxu"'s children).
    std::vector<ui::Sprite*> sprdongxu;

    // ---- state
    int32_t IdCai = -1;
    // The banker end of the chip flights while the house banks.
    engine::Vec3 posCaiMay = kHouseBanker;
    int32_t SoNguoiChoiTrongBan = 0;
    int DemChan = 0, DemLe = 0;
    // The winning doors of the last opening.
    std::vector<core::Cua> CuaWin;
    bool checkearlywin = false;
    std::vector<BetPlaceXocDia> DanhSachCuaXocDia;
    std::unique_ptr<engine::Node> prefabChip;
    std::unique_ptr<engine::Node> prefabLichSuTaiXiu;
    table::betting::BetRandom random;
    std::unique_ptr<table::betting::HistoryStrip> history;
    // The table's timed routines (refunds, and the round's result): one at a time.
    table::betting::ResultRunner runner{*this};
    // Registering as banker and the banker's seat.
    table::betting::PlayerBanker playerBanker;

    // ---- the screen
    void InitBetPlaces();
    void ResetBatDauCuoc();
    void ResetDoorChips();
    void SelectChipLevel(int level);
    void ShowChipLevel(int level);
    void ClickCuoc(int level);
    void setDemNguoc(int32_t seconds, int32_t ignored = 0);
    void StopDemNguoc();
    void ThongBaoNhanh(const std::string& text, float seconds);
    void SetLichSu(std::span<const int32_t> history);
    void clickOpenLuatchoi() { OpenRulesUrl(); }
    // Shows or hides the chip levels, withdraw and double, and opens or closes the six doors.
    void ActiveBetControls(bool on, bool chipLevels = true);
    void SetDoorsOpen(bool open);
    // The variant's small doors: dimmed while the house banks.
    void DimSmallDoors(bool dimmed);

    // ---- the door buttons
    void ClickDoor(core::Cua door);

    // ---- a door's chips: the number shown (0 for no door), its pool (null for no door)
    int GetShownChipCount(core::Cua door);
    const std::vector<engine::Node*>* GetDoorChipList(core::Cua door);

    // ---- the banker and the door trade
    table::BasePlayer* FindPlayerAtClientSeat(int position) const {
        return playerBanker.FindPlayerAtClientSeat(position);
    }
    void ClickDKLamCai() { playerBanker.ClickDKLamCai(); }
    void ClickBanChan();
    void ClickBanLe();
    void ClickCanTat();
    void ClickMuaCua();
    struct Refund {
        core::Cua door = core::Cua::Chan;
        std::vector<int32_t> ids;
        std::vector<int64_t> golds;    // each one's gold after it
        std::vector<int64_t> amounts;  // what each one gets back
        std::vector<bool> keepsChip;   // a partial cover only: the door keeps its chip count
        std::vector<int64_t> stakes;   // a partial cover only: each one's stake left on the door
    };
    void PlayRefund(Refund refund);
    void PlayCoverRefund(Refund refund);

    // ---- the round: its start, the shaking, the opening of the bowl and the payout
    void EventStartGame(const linklib::EventData& event) override;
    void EventActionXocDia(const linklib::EventData& event) override;
    void EventOpenBat(const linklib::EventData& event) override;
    void EventEarlyWin(const linklib::EventData& event) override;
    // What an opening carries for its payout (event 60).
    struct RoundResult {
        std::vector<int32_t> DsIdNgChoi;
        std::vector<int64_t> DsTienNC;        // each one's gold after the round
        std::vector<int64_t> DSTienThangCua;  // each one's win or loss
        std::string classkq;                  // the result list text
        int64_t tienthangthuacai = 0;         // the banker's win or loss
        int32_t nguoimuacua = -1;             // the buyer of the sold door
        int64_t tienthangthuangmuacua = 0;    // the buyer's win or loss of the round
        int32_t IdNgLamCai = -1;
        core::Cua cuaban = core::Cua::Chan;
        int64_t tienNguoiMuaCuaDuocMat = 0;  // the buyer's win or loss on the bought door
    };
    void PlayResult(RoundResult result);
    // The payer's chips onto a winning door, from `start`.
    void NhaCaiBayVeCua(core::Cua door, engine::Vec3 start);
    // The chips that carry a payment onto `door`: the other door of its pair, grown to the door's own
    // list (up to the pair's cap); null for no door.
    std::vector<engine::Node*>* GetPayChipList(core::Cua door);
    void AddHistoryEntry(core::Cua door);
    // Hooks the screen's animations may call.
    void DungXocAni();
    void ActiveDearler();
    void HienDearler() { ActiveDearler(); }
    void PlayXocAni();

    // ---- the server's messages
    void OnJoinTableResponse(const linklib::OperationResponse& response) override;
    void EventStartBet(const linklib::EventData& event) override;
    void ResponseBeBanker(const linklib::OperationResponse& response) override;
    void EventBeBanker(const linklib::EventData& event) override;
    void CaiCanCuaEvent(const linklib::EventData& event) override;
    void CaiCanCua(const linklib::OperationResponse& response) override;
    void ResponseSellCua(const linklib::OperationResponse& response) override;
    void EventBuyCua(const linklib::EventData& event) override;
    void EventSellCua(const linklib::EventData& event) override;
    void CaiCanCuaXocDia(const linklib::EventData& event) override;

  protected:
    explicit GameXocDiaController(const XocDiaGame& game);
    void Awake() override;
    void OnDisable() override;

  private:
    void FindXocDiaParts();
    void HideFrameButtons();
    BetPlaceXocDia* FindPlace(int32_t door);
    void HideStartButton();
    void ShowSaleButtons(bool shown);
    void OpenCovering(int32_t seconds);
    // The local point of a seated player, else `noSeat`, else the head-count icon.
    engine::Vec3 RefundTarget(int32_t uid, std::optional<engine::Vec3> noSeat) const;
    void ShowRefundEffects(const Refund& refund);
    engine::Routine RefundRoutine(table::betting::ResultRunner& run, Refund refund);
    engine::Routine CoverRefundRoutine(table::betting::ResultRunner& run, Refund refund);
    using RefundBody = engine::Routine (GameXocDiaController::*)(table::betting::ResultRunner&, Refund);
    void StartRefund(Refund refund, RefundBody body);

    engine::Routine ResultRoutine(table::betting::ResultRunner& run, RoundResult result,
                                  std::vector<core::Cua> winners);
    engine::Routine ShakeRoutine(float hidden);
    void MarkWinningDoors(int32_t banker);
    // The variant's newest history item plays its clip.
    void PulseNewestHistory();
    void ShareDoor(core::Cua door, const std::vector<int32_t>& winners);

    const XocDiaGame& game_;
    bool partsFound_ = false;
    engine::RoutineHandle shake_{};
};

// The variant table (game 27): the same table with the variant's record.
class Game_XocDiaKen : public GameXocDiaController {
  public:
    Game_XocDiaKen() : GameXocDiaController(VariantXocDia()) {}
};

}  // namespace xocdia
