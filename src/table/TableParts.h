// Small helpers of the table components for parts that a template may lack: found by name anywhere
// under a node, shown or hidden only when present.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Panel.h"

namespace table::parts {

// The component T on the first node named `name` under `root`, or null.
template <class T>
T* Find(const engine::Node& root, std::string_view name) {
    engine::Node* n = root.FindDeep(name);
    return n ? n->GetComponent<T>() : nullptr;
}

inline void Show(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

inline void SetText(ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

// The same for a part found as a component: its node is shown or hidden.
template <class T>
void ShowPart(T* part, bool shown) {
    if (part) part->node().SetActive(shown);
}

// Either of the two, by what is given: a node or a part.
inline void SetShown(engine::Node* node, bool shown) {
    Show(node, shown);
}
template <class T>
void SetShown(T* part, bool shown) {
    ShowPart(part, shown);
}

// Switches the grid or table of `list` on and places its children now; nothing without one.
inline void Relayout(engine::Node* list) {
    auto* layout = list ? list->GetComponent<ui::Layout>() : nullptr;
    if (!layout) return;
    layout->SetEnabled(true);
    layout->Reposition();
}

// Ties a tap on the part's button to `handler`; nothing when the part or its button is missing.
inline void OnTap(engine::Node* node, std::function<void()> handler) {
    if (auto* button = node ? node->GetComponent<ui::Button>() : nullptr)
        button->onClick.Add(std::move(handler));
}

// Player or server text on a label: escaped when the label reads colour markup, so that it prints as sent
// and cannot colour itself or close the markup around it.
inline void SetPlayerText(ui::Label& label, std::string_view text) {
    label.SetText(label.SupportMarkup() ? ui::EscapeMarkup(text) : std::string(text));
}

// A panel inside a table (the own arranging panel) is drawn over the table it belongs to, whatever depth
// its template gave it: a child panel of a depth not above the table's draws beneath the table's felt.
inline void DrawPanelAbove(engine::Node& panel, const engine::Node& table, int gap) {
    auto* own = table.GetComponent<ui::Panel>();
    if (auto* layer = panel.GetComponent<ui::Panel>(); own && layer && layer->Depth() <= own->Depth())
        layer->SetDepth(own->Depth() + gap);
}

}  // namespace table::parts
