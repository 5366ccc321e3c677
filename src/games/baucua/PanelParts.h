// Showing, hiding and writing the panel's objects, any of which a layout may lack.
#pragma once

#include <string>

#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

namespace baucua::parts {

inline void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}
template <class W>
void SetShown(W* widget, bool shown) {
    if (widget) widget->node().SetActive(shown);
}
inline void SetText(ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}
// Switches the grid or table of `list` on and places its children now; nothing without one.
inline void Relayout(engine::Node* list) {
    auto* layout = list ? list->GetComponent<ui::Layout>() : nullptr;
    if (!layout) return;
    layout->SetEnabled(true);
    layout->Reposition();
}

}  // namespace baucua::parts
