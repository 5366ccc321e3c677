// A game's room as the server sends it, in one of two forms the server chooses: stake levels (a click
// joins any table at that stake) or tables (a click joins that table), with the game's name, the four
// sort buttons of the table form, play-now and create-table.
// An answer whose form (key 3) is missing or not a bool is logged and dropped: the list stays as it was.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/setup/EnumGameId.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace ui {
class Label;
class RecyclingList;
}  // namespace ui
namespace linklib {
struct OperationResponse;
}

namespace lobby {

class ItemChonBanChoi;

class ListBoard : public engine::Component {
  public:
    engine::Node* goDSMucCuoc = nullptr;
    engine::Node* goDSBan = nullptr;
    engine::Node* listBan = nullptr;
    engine::Node* gridListBan = nullptr;
    engine::Node* ListMucCuocArea = nullptr;
    engine::Node* gridMucCuoc = nullptr;
    engine::Node* lblKCoBan = nullptr;
    ui::Label* lblTenGame = nullptr;
    engine::Node* nennoti = nullptr;
    // The table rows shown, in display order; empty until the first table-form response. Only the rows the
    // view holds are made: they are filled again from the list's tables as it scrolls.
    std::vector<engine::Ref<engine::Node>> ListGOBan;
    bool listMade = false;
    std::vector<engine::Vec3> posGameobjec;
    // Arrows of the sort buttons: stake, players, required gold, state.
    std::array<engine::Node*, 4> sprTG{};
    int32_t demclickodertiencuoc = 0;
    int32_t demclickodersonguoi = 0;
    int32_t demclickodertiencan = 0;
    int32_t demclickodertrangthai = 0;

    static void Register();
    void CloneItemBoardResponse(const linklib::OperationResponse& response);
    void SetGameName(core::EnumGameId id);
    void RefreshBoard();
    void ClickChoiNgay();
    void ClickTaoBan();
    void ClickOrderTienCuoc();
    void ClickOrderSoNguoi();
    void ClickOrderTienCan();
    void ClickOrderTrangThai();
    // The live rows, in display order.
    std::vector<ItemChonBanChoi*> Rows() const;
    // Each list shows from its top: the stake tiles at once and again a moment after a fill, the table
    // rows a moment after a fill.
    void ResetStakeScroll();
    void ResetTableScroll();
    static constexpr double kScrollResetDelay = 0.02;
    static constexpr float kTableRowStep = 62;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The panel may be filled while it is hidden, before the engine woke it: the parts are found on first
    // use then.
    void Bind();
    bool bound_ = false;
    template <class KeyFn>
    void Order(KeyFn key, int arrow, int32_t& counter);
    void ResetSortArrows();
    void FillStakes(const linklib::OperationResponse& response);
    void FillTables(const linklib::OperationResponse& response);
    void DestroyRows();
    ui::RecyclingList* TableList();
    void NoteShownRows();
    // A table of the table form, as the answer gives it.
    struct Table {
        int32_t id = 0;
        int64_t stake = 0;
        int64_t required = 0;
        bool playing = false;
        int32_t seats = 0;
        int32_t players = 0;
        bool flag = false;
    };
    std::vector<Table> tables_;
    void ScheduleScrollReset(bool stakes);
};

}  // namespace lobby
