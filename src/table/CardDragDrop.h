// A card of a hand being arranged into rows: dragged onto another card, or tapped and then another tapped,
// the two trade places, depths and row slots, and the arranging controller hears of it.
//
//   card.arrangecard = &controller;   // before the card's first frame
//   card.card = Class_LaBai(game, value, i);
//   card.indexGroup = row; card.indexCardinGroup = place;
//
// The card's node carries a CardScript: the face, the colour and the depth are those of its sprite. While
// dragged the card draws at depth 30; a card being dragged over turns grey and takes its colour back when
// the drag leaves it, but not when the drag ends on it (it keeps the grey through the exchange). A chosen
// card is yellow; at most one card is the controller's LaBaiChon.
#pragma once

#include <cstdint>

#include "core/records/Class_LaBai.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/ui/DragDropItem.h"

namespace ui {
class Sprite;
}

namespace table {

class CardScript;
class XepBaiController;

class CardDragDrop : public ui::DragDropItem {
  public:
    // Cards are placed by the exchange, not by the surface they are dropped on.
    CardDragDrop() { reparentOnDrop = false; }
    std::unique_ptr<engine::Component> Clone() const override;

    engine::Ref<engine::Node> parent;
    XepBaiController* arrangecard = nullptr;  // the screen that owns the rows; it outlives its cards
    engine::Vec3 posstart;                    // local position when a drag or a choice began
    int32_t depthstart = 0;
    core::Class_LaBai card;
    int32_t indexGroup = 0;        // 0 the row of 3, 1 and 2 the rows of 5
    int32_t indexCardinGroup = 0;  // place in the row, from 0
    bool dangchon = false;
    engine::Color mautruoc{1, 1, 1, 1};  // the colour before the card was chosen

    static constexpr int32_t kDragDepth = 30;
    static constexpr engine::Color kChosen{1, 0.922f, 0.016f, 1};
    static constexpr engine::Color kHovered{0.5f, 0.5f, 0.5f, 1};

    // Shows the face of `card` and clears the choice (the controller redraws its rows with it).
    void SetSpriteName();
    // Ends any drag of this card at once: off the dragged list, collider on, not pressed, not dragging.
    void ResetDrag();

    void OnDragOver(engine::Node& dragged) override;
    void OnDragOut(engine::Node& dragged) override;
    void OnDragEndOver(engine::Node& dragged) override;

  protected:
    CardDragDrop(const CardDragDrop& other);
    void Start() override;
    void OnDragDropStart() override;
    void OnDragDropRelease(engine::Node* surface) override;
    void OnTap() override;

  private:
    CardScript* Script() const;
    ui::Sprite* Face() const;
    int32_t Depth() const;
    void SetDepth(int32_t depth);
    engine::Color Colour() const;
    void SetColour(engine::Color colour);
    // Keeps where the card stands, its depth and its colour, for a choice.
    void RememberStart();
    void GoBackToStart();
    // This card (moving) takes the place of `target`, which takes this card's start.
    void Exchange(CardDragDrop& target);
    void Unchoose();

    engine::Color colourBeforeHover_{1, 1, 1, 1};
};

}  // namespace table
