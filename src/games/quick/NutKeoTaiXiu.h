// The draggable launcher of the Big/Small window on the game screen: let go over the screen it slides to
// the nearer side within its limits; a tap asks the server to open the window (which opens on the answer).
#pragma once

#include <memory>

#include "core/widgets/EdgeRest.h"
#include "platform/ui/DragDropItem.h"

namespace quick {

class NutKeoTaiXiu : public ui::DragDropItem {
  public:
    // The limits are the anchor's place less this margin on each axis.
    static constexpr float kMargin = core::EdgeRest::kMargin;
    static constexpr float kSlideSeconds = 0.2f;

    float xMax = 0;
    float yMax = 0;
    engine::Node* Anchor = nullptr;

    static void Register();
    std::unique_ptr<engine::Component> Clone() const override;

    void ClickMoTaiXiu();
    void OnDragDropRelease(engine::Node* surface) override;

  protected:
    void Start() override;
    void OnTap() override { ClickMoTaiXiu(); }
};

}  // namespace quick
