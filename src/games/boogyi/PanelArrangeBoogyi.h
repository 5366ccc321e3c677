// The panel where the own player splits five Boogyi cards into the group of three (the lower row) and the
// group of two (the upper row): two cards trade places by a drag of one onto the other or by a tap on one
// and then the other; after every exchange the points of both groups and the mark of the group of three
// (a round ten) are drawn again and the arrangement goes to the server as a draft; the confirm button
// sends it as final. The server judges the hand; the table opens, fills and closes the panel.
//
//   panel.SetListCards({4, 17, 30}, {41, 50});   // draws the points, sends nothing
//   ... the player taps and drags ...
//   panel.XacNhanGuiBai();                      // the confirm button; the panel stays until the answer
//
// Parts by name: the cards "group1_0".."group1_2" and "group2_0", "group2_1" (each a CardScript with the
// table's CardDragDrop), "LblChi0", "LblChi1" (Labels), "ToggleGroup0", "ToggleGroup1" (Toggles),
// "sprCheckChi0", "sprCheckChi1" (Sprites), "btnXacNhan" (Button).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/records/Class_LaBai.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "table/XepBaiController.h"

namespace ui {
class Label;
class Sprite;
class Toggle;
}  // namespace ui
namespace table {
class CardDragDrop;
class CardScript;
}  // namespace table

namespace boogyi {

class PanelArrangeBoogyi : public engine::Component, public table::XepBaiController {
  public:
    static constexpr std::array<size_t, 2> kSlots = {3, 2};
    static constexpr std::array<engine::Vec3, 3> _posGroup1{{{-100, -60, 0}, {40, -60, 0}, {180, -60, 0}}};
    static constexpr std::array<engine::Vec3, 2> _posGroup2{{{-100, 130, 0}, {40, 130, 0}}};

    PanelArrangeBoogyi();
    std::unique_ptr<engine::Component> Clone() const override;

    // Per group (0 the three, 1 the two) in slot order: the card objects, and the cards they show.
    std::array<std::vector<engine::Ref<table::CardScript>>, 2> CardGroupItems;
    std::array<std::vector<core::Class_LaBai>, 2> ClassCardGroup;
    std::array<table::CardDragDrop*, 3> ItemGroup1{};
    std::array<table::CardDragDrop*, 2> ItemGroup2{};
    std::array<ui::Toggle*, 2> ToggleGroup{};
    std::array<ui::Sprite*, 2> sprCheckChi{};
    ui::Label* LblChi0 = nullptr;
    ui::Label* LblChi1 = nullptr;

    // Replaces the cards (ids of the poker numbering) and draws the points; sends nothing. A longer group
    // fills the slots there are; a slot without an id shows a back and is sent as 0; an id outside the
    // deck shows a back, counts nothing and is sent as it came.
    void SetListCards(const std::vector<int32_t>& group1, const std::vector<int32_t>& group2);
    void CalculatorHands();
    // Both marks and toggles show `marked`; every card's face is white again.
    void SetCheckChi(bool marked);
    void ChangeCards(table::CardDragDrop* a, table::CardDragDrop* b) override;
    void ReSendCards();
    void XacNhanGuiBai();

  protected:
    PanelArrangeBoogyi(const PanelArrangeBoogyi& other);
    void Awake() override;
    void OnEnable() override;

  private:
    void Bind();
    void FillGroup(size_t group, const std::vector<int32_t>& ids);
    std::vector<table::CardDragDrop*> Items(size_t group) const;
    engine::Vec3 Place(size_t group, size_t slot) const;
    void Send(bool final);

    bool bound_ = false;
    // The card objects that stand in an empty slot: they move like any card and are sent as 0.
    std::vector<const table::CardDragDrop*> empty_;
};

}  // namespace boogyi
