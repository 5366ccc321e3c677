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

#include "core/setup/MessageEnums.h"
#include "platform/engine/Math.h"
#include "table/betting/BetRandom.h"
#include "table/betting/BettingTable.h"
#include "table/betting/ChipLevels.h"

namespace core {
class ClockController;
}
namespace ui {
class ClipPlayer;
class Label;
class Sprite;
}  // namespace ui

namespace baucua {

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
    static constexpr engine::Vec3 kHouseBanker{0, 256, 0};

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
    table::betting::BetRandom random;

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
    bool partsFound_ = false;
};

}  // namespace baucua
