// The list of recent jackpot winners of one game, five to a page (the global controller's
// Panel_JackpotList, made from the template "Panel_JackpotList" the first time a list arrives): the slot
// mode (time, winner, kind, amount; rows "ItemJackpot") for the slot games and mini poker, the casino mode
// (time, winner, amount; rows "ItemJackpotNew") for the casino tables.
//
// A list is walked by its times (key 2): a shorter array of names, kinds or amounts gives "" or 0 for the
// rows it lacks, with a log line. A new list keeps the page shown, within the new list's pages.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/ports/HallPanels.h"
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"

namespace ui {
class Button;
class Label;
class Sprite;
}  // namespace ui

namespace slots {

class Panel_JackpotList : public engine::Component, public core::Panel_JackpotListPort {
  public:
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<Panel_JackpotList>();
    }

    engine::Node *_itemJackpotCasino = nullptr, *_itemJackpotSlot = nullptr;
    engine::Node *CasinoObj = nullptr, *SlotObj = nullptr;
    ui::Sprite *BtnNext = nullptr, *BtnPrevious = nullptr;
    engine::Node *GridJackpotCasino = nullptr, *GridJackpotSlot = nullptr;
    ui::Label *noJackpotLabel = nullptr, *PageLabel = nullptr;
    int32_t total_records = 0, total_page = 0;
    int32_t current_page = 1;
    int32_t limit = 5;
    int32_t start = 0, end = 5;
    std::map<std::string, std::vector<std::string>> LichSuHuCasino, LichSuHu;
    std::map<std::string, std::vector<int64_t>> TienJackpotCasino, TienJackpot;
    int32_t typeJackpot = 0;  // 1 casino, 2 slot

    // core::Panel_JackpotListPort
    void ThietLapDanhSachTrungGiai(const core::Response& response) override;
    void ThietLapDanhSachTrungGiaiSlot(const core::Response& response) override;

    void showJackpotSlotList(std::vector<std::string> times, std::vector<std::string> names,
                             std::vector<std::string> kinds, std::vector<int64_t> amounts);
    void showJackpotCasinoList(std::vector<std::string> times, std::vector<std::string> names,
                               std::vector<int64_t> amounts);
    void clickNextPage();
    void clickPreviousPage();
    void clickClosePanel();

    // The rows the grid of the mode shown holds (those not on their way out).
    std::vector<engine::Node*> Rows() const;

  protected:
    void Awake() override;

  private:
    void Bind();
    void ShowMode(int32_t mode);
    void ShowList(int32_t mode);
    void updatePageRange();
    void FillPage();
    void fillJackpotSlotPage();
    void fillJackpotCasinoPage();
    void LayOutLater(engine::Node* grid);

    // The row templates, made once and kept outside the tree.
    std::unique_ptr<engine::Node> slotTemplate_, casinoTemplate_;
    bool bound_ = false;
};

}  // namespace slots
