// The create-table popup: a stake chosen on a horizontal strip and a number of players among those the
// server allows, then a request for a new table. It checks no money: the server decides.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"

namespace ui {
class Label;
class Toggle;
}  // namespace ui

namespace lobby {

class ItemMucCuocTaoBan;

class Popup_CreateTable : public engine::Component {
  public:
    engine::Node* scrollview = nullptr;
    ui::Label* lblSoDuToiThieu = nullptr;
    ui::Toggle* Tog2Ng = nullptr;
    ui::Toggle* Tog4Ng = nullptr;
    ui::Toggle* Tog5Ng = nullptr;
    ui::Toggle* Tog7Ng = nullptr;
    ui::Toggle* Tog9Ng = nullptr;
    engine::Node* GridTogSoNguoi = nullptr;
    std::vector<int64_t> DSMucCuoc;
    std::vector<int64_t> DSSoDu;
    std::vector<int32_t> DSNC;
    std::vector<ItemMucCuocTaoBan*> ListItem;
    int32_t IndexDangChon = 0;
    int32_t SoNguoiDangChon = 0;
    ui::Label* lblTieuDe = nullptr;
    int64_t MucCuocDangChon = 0;

    static void Register();
    void SetContent(std::vector<int64_t> stakes, std::vector<int64_t> balances, std::vector<int32_t> counts);
    void SelectItem(int32_t index);
    void ClickTru();
    void ClickCong();
    // The player-count toggles: 2, 4, 5, 7 or 9.
    void ClickSoNguoi(int32_t count);
    void ClickDongY();
    void ClickDong();

  protected:
    void Awake() override;

  private:
    void Bind();
    std::array<ui::Toggle*, 5> Toggles() const { return {Tog2Ng, Tog4Ng, Tog5Ng, Tog7Ng, Tog9Ng}; }
    bool bound_ = false;
    // Where the items go: the strip's scrolled content.
    engine::Node* items_ = nullptr;
};

class ItemMucCuocTaoBan : public engine::Component {
  public:
    ui::Label* lblMucCuoc = nullptr;
    int64_t MucCuoc = 0;
    int64_t SoDu = 0;
    int32_t dodaichu = 0;
    int32_t Index = 0;

    void SetById(int32_t index, int64_t stake, int64_t balance);
    // Brings the item to the strip's middle and chooses it.
    void OnClick();
    // How hard a tapped item is pulled to the middle of a strip that has no centring of its own.
    static constexpr float kClickSpring = 20;
};

}  // namespace lobby
