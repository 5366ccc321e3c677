/*
 * Gathers the children that take part, sorts them and hands them to the subclass's Place, then
 * runs onReposition. Start lays out once; after that a layout comes from a direct Reposition call
 * or from the flag RepositionLater sets. Update checks that flag, so several requests between two
 * updates cost one pass.
 */
#include "platform/ui/Layout.h"

#include <algorithm>

#include "platform/engine/Node.h"
#include "platform/ui/Props.h"

namespace ui {

void Layout::ReadProperties(const nlohmann::json& properties) {
    props::ReadEnum(properties, "sorting", {"none", "alphabetic", "horizontal", "vertical"}, sorting);
    props::Read(properties, "hideInactive", hideInactive);
}

std::vector<engine::Node*> Layout::LayoutChildren() const {
    std::vector<engine::Node*> out;
    for (const auto& child : node().Children()) {
        if (child->PendingDestroy() || (hideInactive && !child->ActiveSelf())) continue;
        out.push_back(child.get());
    }
    auto by = [&](auto less) { std::stable_sort(out.begin(), out.end(), less); };
    switch (sorting) {
        case ChildSorting::None:
            break;
        case ChildSorting::Alphabetic:
            by([](const engine::Node* a, const engine::Node* b) { return a->Name() < b->Name(); });
            break;
        case ChildSorting::Horizontal:
            by([](const engine::Node* a, const engine::Node* b) {
                return a->localPosition.x < b->localPosition.x;
            });
            break;
        case ChildSorting::Vertical:
            by([](const engine::Node* a, const engine::Node* b) {
                // Larger y comes first: 3, 10, -5 are placed as 10, 3, -5.
                return a->localPosition.y > b->localPosition.y;
            });
            break;
        case ChildSorting::Custom:
            // Without a compare function the children keep their own order.
            if (compare) by([&](const engine::Node* a, const engine::Node* b) { return compare(*a, *b); });
            break;
    }
    return out;
}

void Layout::Reposition() {
    // Cleared before placing, so a RepositionLater made by Place or a callback still counts at the
    // next update.
    repositionNow_ = false;
    Place(LayoutChildren());
    onReposition.Invoke();
}

void Layout::Start() {
    Reposition();
}

void Layout::Update() {
    if (repositionNow_) Reposition();
}

}  // namespace ui
