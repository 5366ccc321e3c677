// The common part of Grid and Table: which children take part, in what order, and when to lay them out again.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Callbacks.h"

namespace engine {
class Node;
}

namespace ui {

// The order of children before layout.
enum class ChildSorting { None, Alphabetic, Horizontal, Vertical, Custom };

class Layout : public engine::Component {
  public:
    // Properties: "sorting" ("none"/"alphabetic"/"horizontal"/"vertical"), "hideInactive" (default true).
    void ReadProperties(const nlohmann::json& properties) override;

    ChildSorting sorting = ChildSorting::None;
    bool hideInactive = true;
    // For ChildSorting::Custom: true when a comes before b.
    std::function<bool(const engine::Node& a, const engine::Node& b)> compare;

    // Places the children now (inactive ones are skipped when hideInactive); runs onReposition.
    void Reposition();
    // Asks for a Reposition at the next update (children are often added in a burst).
    void RepositionLater() { repositionNow_ = true; }
    Callbacks<> onReposition;

    // The children that take part, in layout order (stable).
    std::vector<engine::Node*> LayoutChildren() const;

  protected:
    Layout() = default;
    Layout(const Layout&) = default;
    void Start() override;
    void Update() override;
    virtual void Place(const std::vector<engine::Node*>& children) = 0;

  private:
    bool repositionNow_ = false;
};

}  // namespace ui
