// Sits beside a ScrollView: when a drag ends it springs the view's content so that the child nearest the
// view's centre comes to rest on it, and says which child that is. CenterOn() does the same for a chosen
// child (a tap on an item of a strip).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Callbacks.h"

namespace ui {

class ScrollView;

class CenterOnChild : public engine::Component {
  public:
    CenterOnChild() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: "springStrength" (default 8).
    void ReadProperties(const nlohmann::json& properties) override;

    // Springs toward the active child of the content nearest the centre; nothing without one.
    void Recenter();
    // Springs the content so that `child` (a child of the content) ends on the view's centre, along the
    // axes the view scrolls.
    void CenterOn(engine::Node& child);
    // The child last chosen; null before the first, or once it is gone.
    engine::Node* Centered() const { return centered_.Get(); }

    float springStrength = 8;
    // Runs when the content comes to rest on the chosen child.
    Callbacks<> onFinished;

  protected:
    CenterOnChild(const CenterOnChild& other) : Component(other), springStrength(other.springStrength) {}
    void Awake() override;
    void OnDestroy() override;

  private:
    ScrollView* View() const;
    engine::Ref<engine::Node> centered_;
    int dragHook_ = 0;
};

}  // namespace ui
