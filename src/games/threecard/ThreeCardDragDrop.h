// The cover of the card the player squeezes open: dragged off and let go anywhere but a drop container,
// it tells the table to reveal the card under it; it always springs back to its rest above the card.
#pragma once

#include <cstdint>

#include "platform/engine/Math.h"
#include "platform/ui/DragDropItem.h"

namespace threecard {

class ThreeCardController;

class ThreeCardDragDrop : public ui::DragDropItem {
  public:
    static constexpr engine::Vec3 kRest{0, 80, 0};

    ThreeCardDragDrop() { reparentOnDrop = false; }
    std::unique_ptr<engine::Component> Clone() const override;

    ThreeCardController* bacaybaicaoboard = nullptr;  // the table above it when not set
    int32_t indexbailai = 0;                          // the card under the cover, 0 to 2

    // Back to rest and draggable again: off the dragged list, not pressed, not dragging.
    void ResetToRest();

  protected:
    ThreeCardDragDrop(const ThreeCardDragDrop& other);
    void OnEnable() override;
    void OnDragDropRelease(engine::Node* surface) override;

  private:
    ThreeCardController* Board();
};

}  // namespace threecard
