// The Bau Cua board with a player banker (game 4): the betting-table frame with the six animal doors and
// the door of three of a kind, played with three dice. The loader of the game screen makes it in place of
// the house table only when the stored setting kBoardSetting is on. Bets, withdrawals and doubles run on
// the shared bet flows (with the board's keys, landing areas, one chip cap for every door and its own
// label rules); seats on the shared seat handling with the board's rules.
//
// Parts, found by name under the board (each may be missing): per door (Bau, Cua, Tom, Ca, Huou, Ga, and
// 3Con for three of a kind) "btn<door>" (a Button: its collider is the door's touch area),
// "lblSoGoldPot<door>" (the door's total), "lblSoGoldCuoc<door>" (the own stake), the highlights "HlTom",
// "HlCa", "hlCua", "HlHuou", "HlBau", "HlGa", "HlXapBa" and the lights "Lt<door>" ("LtXapBa");
// "btnCuocx1".."btnCuocx4" (Toggles) with "lblTiencuoc1".."4"; "btnXinLamCai", "btnDatLai", "btnGapDoi",
// "btnMoiChoi", "btnNgoiXuong", "btnXemDsNcTrongBan", "lblTongSoNguoiChoi", "ListChipCuoc", "XocBat"
// (ClipPlayer), "Bat", "xx1".."xx3" (Sprites), "donghoDemNgc" (ClockController), the history counters
// "lblLs<animal>" and "lblLs<animal>Ngoai", the last result "sprLs1".."sprLs3" (Sprites), "ListLichSu",
// "DanhSachLichSu", "lichsuvantrc". Template: "Chip_prefab".
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/records/SharedRecords.h"
#include "core/setup/MessageEnums.h"
#include "platform/engine/Math.h"
#include "table/betting/BetRandom.h"
#include "table/betting/BettingTable.h"
#include "table/betting/ChipLevels.h"
#include "table/betting/PlayerBanker.h"
#include "table/betting/ResultRunner.h"

namespace core {
class ClockController;
}
namespace ui {
class ClipPlayer;
class Label;
class Sprite;
}  // namespace ui

namespace baucua {

// One past round of the history panel: its three faces.
using LichSuBauCuaTomCa = core::LichSuBauCuaTomCa;

// One drawn door of the board: the door, its total label, its own-stake label and its button.
class CuaTomCuaCa {
  public:
    CuaTomCuaCa(core::Cua door, ui::Label* pot, ui::Label* own, engine::Node* button)
        : GameObCua(button), tenCua_(door), lblPot_(pot), lblTienDat_(own) {}
    core::Cua TenCua() const { return tenCua_; }
    void SetTenCua(core::Cua door) { tenCua_ = door; }
    ui::Label* LblPot() const { return lblPot_; }
    void SetLblPot(ui::Label* label) { lblPot_ = label; }
    ui::Label* lblTienDat() const { return lblTienDat_; }
    void SetlblTienDat(ui::Label* label) { lblTienDat_ = label; }
    engine::Node* GameObCua;

  private:
    core::Cua tenCua_;
    ui::Label* lblPot_;
    ui::Label* lblTienDat_;
};

class BauCuaBoardController : public table::betting::BettingTable {
  public:
    // The stored setting that makes the game screen open this board for game 4 (off: the house table).
    static constexpr const char* kBoardSetting = "table.bau_cua_board";
    static constexpr const char* kResource = "BauCua_Board";
    static constexpr int kDrawnDoors = 7;
    static constexpr int kDefaultChipCap = 50;
    static constexpr float kToastSeconds = 3;
    static constexpr engine::Vec3 kHouseBanker = table::betting::PlayerBanker::kHouseBanker;
    // Where chips go to and come from for a banker, and for a winner, who has no seat.
    static constexpr engine::Vec3 kBankerNoSeat{580, 180, 0};
    static constexpr engine::Vec3 kWinnerNoSeat{576, 159, 0};
    // The history panel's rows: the first (the newest round) at this height, each next one lower.
    static constexpr float kFirstRowY = 460, kRowStep = 75, kRowX = -180;
    static constexpr engine::Color kNewestRow{0.047f, 0.9098f, 0.984f, 1.0f};

    BauCuaBoardController();
    ~BauCuaBoardController() override;

    static void Register();

    // ---- the parts of one drawn door, in the order Bau, Cua, Tom, Ca, Huou, Ga, XapBa
    struct DoorParts {
        core::Cua door;
        engine::Node* button = nullptr;
        ui::Label* pot = nullptr;
        ui::Label* own = nullptr;
        engine::Node* highlight = nullptr;
        engine::Node* light = nullptr;
    };
    std::array<DoorParts, kDrawnDoors> doors{};
    table::betting::ChipLevelButtons btnCuocx{};
    std::array<ui::Label*, 4> lblTiencuoc{};
    engine::Node* btnXinLamCai = nullptr;
    engine::Node* btnDatLai = nullptr;
    engine::Node* btnGapDoi = nullptr;
    engine::Node* btnMoiChoi = nullptr;
    engine::Node* btnNgoiXuong = nullptr;
    engine::Node* btnXemDsNcTrongBan = nullptr;
    ui::Label* lblTongSoNguoiChoi = nullptr;
    engine::Node* ListChipCuoc = nullptr;
    ui::ClipPlayer* XocBat = nullptr;
    engine::Node* Bat = nullptr;
    std::array<ui::Sprite*, 3> xx{};
    core::ClockController* donghoDemNgc = nullptr;
    // The history counters in the order Bau, Cua, Tom, Ca, Huou, Ga; the same on the outer strip.
    std::array<ui::Label*, 6> lblLs{};
    std::array<ui::Label*, 6> lblLsNgoai{};
    std::array<ui::Sprite*, 3> sprLs{};
    engine::Node* ListLichSu = nullptr;
    engine::Node* DanhSachLichSu = nullptr;
    ui::Label* lichsuvantrc = nullptr;
    engine::Node* btnXemLichSu = nullptr;
    engine::Node* btnTatLichSu = nullptr;

    // ---- state
    int t = 1;  // the chosen chip level, 1 to 4
    int32_t IdCai = -1;
    engine::Vec3 posCaiMay = kHouseBanker;
    int32_t SoNguoiChoi = 0;
    int SLChipCua = kDefaultChipCap;
    std::vector<CuaTomCuaCa> DanhSachCuaTomCuaCa;
    std::vector<core::Cua> listCuaKQBauCua;
    std::vector<core::Cua> CuaWin;
    std::unique_ptr<engine::Node> prefabChip;
    std::unique_ptr<engine::Node> prefabItemLichSuBauCua;
    // The rows of the history panel while it is shown.
    std::vector<engine::Node*> listitemLichsu;
    table::betting::BetRandom random;
    // The round's result routine, held: the next round's start, an early end or a new opening stops it.
    table::betting::ResultRunner runner{*this};
    table::betting::PlayerBanker playerBanker;

    // ---- the screen
    void InitBetPlaces();
    void ResetBatDauCuoc();
    void ResetDoorChips();
    void SelectChipLevel(int level) { table::betting::SelectChipLevel(btnCuocx, level); }
    void ShowChipLevel(int level) { table::betting::ShowChipLevel(btnCuocx, level); }
    void ClickCuoc(int level);
    void setDemNguoc(int32_t seconds);
    void StopDemNguoc();
    void ThongBaoNhanh(const std::string& text, float seconds);
    // The animal counts (Bau, Cua, Tom, Ca, Huou, Ga) and the three faces of the last result.
    void SetLichSu(std::span<const int32_t> counts, std::span<const int32_t> last);
    // The face of a die: "Bau" .. "Huou"; empty for any other door.
    static std::string GetDoorSpriteName(core::Cua door);
    // Shows or hides the chip levels (unless left as they are), withdraw and double, and opens or closes
    // the seven doors.
    void ActiveBetControls(bool on, bool chipLevels = true);
    void SetDoorsOpen(bool open);

    // ---- the door buttons
    void ClickDoor(core::Cua door);
    void ClickCuaBau() { ClickDoor(core::Cua::Bau); }
    void ClickCuaCua() { ClickDoor(core::Cua::Cua); }
    void ClickCuaTom() { ClickDoor(core::Cua::Tom); }
    void ClickCuaCa() { ClickDoor(core::Cua::Ca); }
    void ClickCuaGa() { ClickDoor(core::Cua::Ga); }
    void ClickCuaHuou() { ClickDoor(core::Cua::Huou); }
    void ClickCuaXapDoi() { ClickDoor(core::Cua::XapDoi); }
    void ClickCuaXapBa() { ClickDoor(core::Cua::XapBa); }

    // ---- a door's chips and bets: for a door the board does not draw (the pair door among them) the
    // cap, the cap, and an empty list
    int SoLuotCuocTheoCua(core::Cua door);
    int GetShownChipCount(core::Cua door);
    std::vector<engine::Node*> GetDoorChipList(core::Cua door);

    // ---- the banker: registering, the answer, the banker chosen, the covering phase
    void ClickDKLamCai() { playerBanker.ClickDKLamCai(); }
    void ResponseBeBanker(const linklib::OperationResponse& response) override;
    void EventBeBanker(const linklib::EventData& event) override;
    void CaiCanCuaEvent(const linklib::EventData& event) override;

    // ---- the round: its start, the shaking, the opening of the bowl and the result, the early end
    void EventStartGame(const linklib::EventData& event) override;
    void EventActionXocDia(const linklib::EventData& event) override;
    void EventOpenBat(const linklib::EventData& event) override;
    void EventEarlyWin(const linklib::EventData& event) override;
    void PlayShake();
    // What an opening carries for its result (event 60).
    struct RoundResult {
        std::vector<int32_t> MangLichSu;      // the history counts, Bau, Cua, Tom, Ca, Huou, Ga
        std::vector<int32_t> KetQuaVanTruoc;  // the faces of the previous round
        std::vector<int32_t> DsIdNgChoi;
        std::vector<int64_t> DsTienNC;        // each one's gold after the round
        std::vector<int64_t> DSTienThangCua;  // each one's winnings
        int32_t IdNgLamCai = -1;
        std::string classkq;  // the result records (JSON)
        int64_t tienthangthuacai = 0;
        bool chipsUsable = true;  // the winning doors came with the event
    };
    void PlayResult(RoundResult result);
    // The doors of listCuaKQBauCua, in its order, without `doors`.
    std::vector<core::Cua> GetDoorsExcept(std::span<const core::Cua> doors) const;
    // The banker's payment onto a winning door: entry i of `chips` takes the face of the door's chip i and
    // flies from `start` onto the door, for each chip the door shows (a shorter list ends it). Nothing for
    // the pair door, any door the board does not draw, or a door without bets.
    void NhaCaiBayVeCua(std::vector<engine::Node*>* chips, core::Cua door, engine::Vec3 start);
    // The door's own chip list topped up towards `n` chips (a new chip while it holds at most the cap);
    // null for the pair door and any door the board does not draw.
    std::vector<engine::Node*>* GetPayChipList(size_t n, core::Cua door);
    void HideBowl();
    // Hooks the bowl's and the dealer's animations may call.
    void PlayXocAni();
    void DungXocAni();
    void HienDearler();
    void BatDauXocDia() {}
    void DungXocDia() {}

    // ---- the history panel
    void ClickXemListLichSu();
    void ClickTatListLichSu();
    void SetListLichSuBauCua(const linklib::OperationResponse& response) override;

    // ---- the server's messages
    void OnJoinTableResponse(const linklib::OperationResponse& response) override;
    void EventStartBet(const linklib::EventData& event) override;

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void FindBoardParts();
    CuaTomCuaCa* FindPlace(int32_t door);
    table::betting::BetFlows::Door* FlowDoor(core::Cua door);
    engine::Routine ShakeBowlRoutine();
    engine::Routine ResultRoutine(table::betting::ResultRunner& run, RoundResult r,
                                  std::vector<core::Cua> won);
    // The end of a result: the listed seats' lights out, the board reset.
    void EndResult(const std::vector<int32_t>& ids);
    // A result still running is stopped (what it has not settled is settled at once), its seats' lights
    // go out and, with `reset`, the board is reset.
    void CutResult(bool reset);
    engine::Vec3 BankerPoint(int32_t banker) const;
    bool partsFound_ = false;
    engine::RoutineHandle shake_{};
    // The ids of the result that runs, for its end when it is cut short.
    std::vector<int32_t> resultIds_;
};

}  // namespace baucua
