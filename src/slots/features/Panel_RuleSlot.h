// The rules and pay table of the open slot game (the controller's `panelPayTable`): one grid of pay rows
// per symbol, built the first time it is shown from the game's pay table, and pages moved by the right
// and left buttons (three pages, four in the monkey-king theme), read from the bar `progress`.
//
// Parts found by name below it: the grids "grid<symbol value>" (a layout each; a symbol without one gets
// no rows), lightTrai, lightPhai, progress, item1 .. item10 (each optional), lblDKBonus, lblSLDKBonus,
// and the buttons btnPhai, btnTrai and btnQuayLaiGame. The pay row is the template "ItemPayTable", a
// label.
#pragma once

#include <array>
#include <map>
#include <string>

#include "core/records/SlotRecords.h"
#include "platform/engine/Component.h"

namespace ui {
class Label;
class ProgressBar;
}  // namespace ui

namespace slots {

class Panel_RuleSlot : public engine::Component {
  public:
    std::unique_ptr<engine::Component> Clone() const override;

    std::map<int, engine::Node*> listGrid;  // by symbol value
    engine::Node *lightTrai = nullptr, *lightPhai = nullptr;
    ui::ProgressBar* progress = nullptr;
    std::array<engine::Node*, 10> items{};  // item1 .. item10
    ui::Label *lblDKBonus = nullptr, *lblSLDKBonus = nullptr;
    bool cloned = false;

    // The text of one pay row: the count, the reward, and the words for free spins.
    static std::string PayRowText(int32_t count, int32_t reward, core::KieuHeSo kind);

    void ClickPhai();
    void ClickTrai();
    void ClickQuayLaiGame();
    // The page marks and page objects for the bar's value; run every frame.
    void ShowPageMarks();

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    void Bind();
    void BuildRows();
    float PageStep() const;
    void ShowPageOfFour();
    void ShowFirstPageItems(bool on);
    void Set(engine::Node* node, bool on);
    void SetItems(int first, int last, bool on);
    bool bound_ = false;
};

}  // namespace slots
