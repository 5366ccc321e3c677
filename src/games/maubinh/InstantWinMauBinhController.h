// The popup that offers the own instant-win hand on the ChiAt table: the kind's text over its animations.
// "lblToiTrang" (a Label) and "aniRongBay" (a SkeletonAnimation) are found by name under the popup; the
// popup's own ClipPlayer, when it has one, plays the clip "HieuUngBaoBinh".
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace core {
class SkeletonAnimation;
}
namespace ui {
class Label;
}

namespace maubinh {

class InstantWinMauBinhController : public engine::Component {
  public:
    static constexpr const char* kClip = "HieuUngBaoBinh";

    InstantWinMauBinhController() = default;
    std::unique_ptr<engine::Component> Clone() const override;

    ui::Label* lblToiTrang = nullptr;
    core::SkeletonAnimation* aniRongBay = nullptr;

    // Shows the popup with `text`; its animations start from the beginning.
    void SetInstantWin(const std::string& text);
    void Dong();

  protected:
    InstantWinMauBinhController(const InstantWinMauBinhController& other) : engine::Component(other) {}
    void Awake() override;

  private:
    void FindMyParts();
    bool found_ = false;
};

}  // namespace maubinh
