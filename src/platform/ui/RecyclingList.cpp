#include "platform/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"

namespace ui {

RecyclingList& RecyclingList::Of(ScrollView& view) {
    auto* list = view.node().GetComponent<RecyclingList>();
    if (!list) list = &view.node().AddComponent<RecyclingList>();
    list->view_ = &view;
    return *list;
}

void RecyclingList::SetRows(std::string rowTemplate, float spacing) {
    template_ = std::move(rowTemplate);
    spacing_ = spacing > 0 ? spacing : 1;
}

void RecyclingList::Show(size_t count, Fill fill) {
    count_ = count;
    fill_ = std::move(fill);
    Lay(true);
}

void RecyclingList::Refill() {
    Lay(true);
}

void RecyclingList::Clear() {
    count_ = 0;
    fill_ = nullptr;
    for (Slot& slot : slots_)
        if (slot.row) slot.row->Destroy();
    slots_.clear();
    if (extent_) extent_->Destroy();
    extent_ = nullptr;
}

std::vector<RecyclingList::Shown> RecyclingList::ShownRows() const {
    std::vector<Shown> shown;
    for (const Slot& slot : slots_)
        if (slot.used && slot.row && !slot.row->PendingDestroy())
            shown.push_back({slot.index, slot.row.Get()});
    std::sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) { return a.index < b.index; });
    return shown;
}

void RecyclingList::Update() {
    if (count_ > 0 || !slots_.empty()) Lay(false);
}

void RecyclingList::Lay(bool refill) {
    engine::Node* content = view_ ? view_->Content() : nullptr;
    if (!content) return;
    // The list places its rows itself: a grid on the content would pile them, and the extent, into its
    // cells whenever it laid them out.
    if (auto* layout = content->GetComponent<Layout>(); layout && layout->Enabled())
        layout->SetEnabled(false);
    // Rows destroyed with their content (a panel emptied on hiding) are simply made again when needed.
    std::erase_if(slots_, [](const Slot& s) { return !s.row || s.row->PendingDestroy(); });

    // Where entries 0 and 1 stand in the view tells which entries the view can show, whatever the
    // content's place and scale.
    const engine::Node& view = view_->node();
    const float y0 = view.WorldToLocal(content->LocalToWorld({0, 0, 0})).y;
    const float step = y0 - view.WorldToLocal(content->LocalToWorld({0, -spacing_, 0})).y;
    size_t first = 1, last = 0;  // nothing
    if (count_ > 0 && step > 0) {
        // One entry beyond each edge, so that a row never appears inside the view.
        const double reach = view.size.y * 0.5 + step;
        const double lo = std::ceil((y0 - reach) / step);
        const double hi = std::floor((y0 + reach) / step);
        if (hi >= 0 && lo <= static_cast<double>(count_ - 1)) {
            first = static_cast<size_t>(std::max(lo, 0.0));
            last = static_cast<size_t>(std::min(hi, static_cast<double>(count_ - 1)));
        }
    }
    auto wanted = [&](size_t i) { return first <= last && i >= first && i <= last; };

    for (Slot& slot : slots_)
        if (slot.used && !wanted(slot.index)) slot.used = false;
    for (size_t i = first; first <= last && i <= last; ++i) {
        auto shown =
            std::find_if(slots_.begin(), slots_.end(), [i](const Slot& s) { return s.used && s.index == i; });
        if (shown != slots_.end()) {
            if (refill && fill_) fill_(*shown->row, i);
            continue;
        }
        auto free = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.used; });
        if (free == slots_.end()) {
            engine::Node* row = engine::Resources::Instantiate(template_, *content);
            if (!row) {
                engine::log::Error("recycling list: no row template \"{}\"", template_);
                break;
            }
            slots_.push_back({row, i, false});
            free = std::prev(slots_.end());
        }
        free->used = true;
        free->index = i;
        engine::Node& row = *free->row;
        row.localPosition = {0, -spacing_ * static_cast<float>(i), row.localPosition.z};
        row.SetActive(true);
        if (fill_) fill_(row, i);
    }
    for (Slot& slot : slots_)
        if (!slot.used && slot.row->ActiveSelf()) slot.row->SetActive(false);
    Extend(*content);
}

void RecyclingList::Extend(engine::Node& content) {
    if (!extent_ || extent_->PendingDestroy()) extent_ = &content.CreateChild("RecyclingListExtent");
    engine::Node& extent = *extent_;
    extent.SetActive(count_ > 0);
    // From the first row's top edge to the last row's bottom edge, as the rows themselves would span.
    const engine::Node* sample = slots_.empty() ? nullptr : slots_.front().row.Get();
    const float rowHeight = sample && sample->size.y > 0 ? sample->size.y : spacing_;
    const float width = sample && sample->size.x > 0 ? sample->size.x : 1;
    const float span = spacing_ * static_cast<float>(count_ > 0 ? count_ - 1 : 0);
    extent.size = {width, span + rowHeight};
    extent.localPosition = {0, -span * 0.5f, 0};
}

}  // namespace ui
