// The panel where the player splits thirteen cards into the front row (3), the middle row (5) and the back
// row (5): it lays the rows out, draws the judge's verdict on them, exchanges two cards (tap one then
// another, or drag one onto another) or the two rows of five, and sends every change as a draft and the
// confirmation as final. The verdict is advice: a foul arrangement is still sent when the player insists.
//
//   panel.node().SetActive(true);                  // forgets the choice and the foul, hides the effects
//   panel.SetCard3Chi(front, middle, back);        // judges, sends nothing
//   ... the player taps, drags, presses the buttons ...
//   if (panel.lung) ...                            // the table reads the foul after the server answers
//
// The ChiAt panel (ArrangeMauBinhChiAtController) is this code with its variant's data: its judge, its OK
// text and its table (`Board`).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/maubinh/MauBinhRowJudge.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "table/XepBaiController.h"

namespace ui {
class Label;
class Sprite;
class Toggle;
}  // namespace ui
namespace core {
class CloseObject;
}
namespace table {
class CardDragDrop;
class CardScript;
}  // namespace table

namespace maubinh {

class MauBinhChiAtBoard;

class XepBaiMauBinhController : public engine::Component, public table::XepBaiController {
  public:
    XepBaiMauBinhController();
    std::unique_ptr<engine::Component> Clone() const override;

    // Rows in slot order: the card objects, and the cards they show.
    std::array<std::vector<engine::Ref<table::CardScript>>, 3> _cardGroupItems;
    std::array<RowCards, 3> _CcardGroup;
    std::array<ui::Label*, 3> _comboNameText{};
    std::vector<table::CardDragDrop*> itemchi1, itemchi2, itemchi3;
    std::array<ui::Toggle*, 3> togChi{};
    std::array<ui::Sprite*, 3> sprCheckChi{};
    ui::Label* lblBadarrange = nullptr;
    bool lung = false;
    core::CloseObject* HieuUng_Chi1 = nullptr;
    core::CloseObject* HieuUng_Chi2 = nullptr;
    core::CloseObject* HieuUng_Chi3 = nullptr;
    std::array<engine::Vec3, 3> poscardchi1;
    std::array<engine::Vec3, 5> poscardchi2;
    std::array<engine::Vec3, 5> poscardchi3;
    // ChiAt only: the table, set before it fills the panel.
    MauBinhChiAtBoard* Board = nullptr;

    // Replaces the three rows (card ids 0 to 51) and judges them; sends nothing. A longer array fills only
    // the slots there are; a slot without a card, or with an id outside the deck, shows the card's back and
    // keeps its row from being judged.
    void SetCard3Chi(const std::vector<int32_t>& front, const std::vector<int32_t>& middle,
                     const std::vector<int32_t>& back);
    void Check3Chi();
    static std::string StringPokerCardType(table::PokerCardType type);
    void ChangeCards(table::CardDragDrop* a, table::CardDragDrop* b) override;
    void ClickDoiHaiChi();
    void ClickBinhXong();
    void GuiLaiBai();
    void SetLaiViTriBai();

    MauBinhVariant Variant() const { return variant_; }

  protected:
    struct VariantData {
        MauBinhVariant variant;
        const char* okKey;  // the text of the foul popup's OK button
    };
    explicit XepBaiMauBinhController(VariantData data);
    XepBaiMauBinhController(const XepBaiMauBinhController& other);

    void Awake() override;
    void OnEnable() override;
    // Back from the background: whatever a drag left half-done, every card stands on its slot again.
    void OnApplicationPause(bool paused) override;

    void GuiXepXong();
    // The ids of a row in the order the final arrangement sends them.
    static std::vector<int32_t> SapXepChiGui(const RowCards& cards);

  private:
    void InitSlots();
    void Bind();
    // The table the variant talks to: none on the plain panel.
    MauBinhChiAtBoard* TheBoard() const { return variant_ == MauBinhVariant::ChiAt ? Board : nullptr; }
    void FillRow(int row, const std::vector<int32_t>& ids);
    void Draw(const RowJudgement& j);
    void PlayEffect(core::CloseObject* effect);
    std::vector<table::CardDragDrop*>& Items(int row);
    engine::Vec3 Slot(int row, size_t place) const;
    void Send(bool final);
    std::array<core::CloseObject*, 3> Effects() const { return {HieuUng_Chi1, HieuUng_Chi2, HieuUng_Chi3}; }

    MauBinhVariant variant_;
    const char* okKey_;
    bool bound_ = false;
    // The card each card object shows, as the one object the row effects remember it by.
    std::vector<std::pair<table::CardDragDrop*, std::shared_ptr<core::Class_LaBai>>> shown_;
};

}  // namespace maubinh
