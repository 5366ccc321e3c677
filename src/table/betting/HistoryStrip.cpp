/*
 * Shows recent results as laid-out nodes and keeps three records in step: the items, their values
 * and a count per value. Append takes its node from the front of a full strip, else from the
 * hidden spares, else from a new clone, then dresses and places it. Clear and DropOldest move
 * nodes to the spares instead of destroying them, and both rebuilds run through Clear and Append.
 * A change to items_ must be matched in values_ and counts_, or Count and Values no longer agree
 * with what is shown.
 */
#include "table/betting/HistoryStrip.h"

#include <algorithm>

#include "platform/engine/Clone.h"
#include "platform/engine/Node.h"
#include "platform/ui/Sprite.h"

namespace table::betting {

HistoryStrip::HistoryStrip(engine::Node& parent, const engine::Node& itemTemplate, size_t cap,
                           engine::Vec3 spacing, Picture picture)
    : HistoryStrip(
          parent, itemTemplate, cap, [spacing](size_t i) { return spacing * static_cast<float>(i); },
          std::move(picture)) {}

HistoryStrip::HistoryStrip(engine::Node& parent, const engine::Node& itemTemplate, size_t cap,
                           Placement placement, Picture picture)
    : parent_(parent),
      template_(itemTemplate),
      cap_(cap),
      baseCap_(cap),
      placement_(std::move(placement)),
      picture_(std::move(picture)) {}

// With 6 rows, item 8 lies in column 1 at row 2. A row count of 0 is raised to 1, because the
// returned function divides by it.
HistoryStrip::Placement HistoryStrip::Columns(size_t rows, engine::Vec3 down, engine::Vec3 across) {
    rows = std::max<size_t>(rows, 1);
    return [rows, down, across](size_t i) {
        return across * static_cast<float>(i / rows) + down * static_cast<float>(i % rows);
    };
}

void HistoryStrip::Dress(Entry& entry, bool newest) {
    engine::Node& node = *entry.node;
    node.SetActive(true);
    const auto& children = node.Children();
    if (!children.empty()) {
        // Without a picture function the name is left empty, since calling an empty std::function
        // throws.
        if (auto* face = children[0]->GetComponent<ui::Sprite>())
            face->SetSpriteName(picture_ ? picture_(entry.value) : std::string{});
    }
    if (marksNewest_ && children.size() > 1) children[1]->SetActive(newest);
}

void HistoryStrip::Place(size_t from) {
    for (size_t i = from; i < items_.size(); ++i) items_[i].node->localPosition = placement_(i);
}

void HistoryStrip::Append(int32_t value) {
    if (cap_ == 0) return;
    // Dress sets the mark only on the item it is given, so the item that was newest until now
    // loses its mark here.
    if (marksNewest_ && !items_.empty()) {
        const auto& children = items_.back().node->Children();
        if (children.size() > 1) children[1]->SetActive(false);
    }
    Entry entry{value, nullptr};
    size_t from = items_.size();
    // A full strip moves its oldest node to the end. The remaining items each shift down one
    // index, so placing restarts at 0; in the other branches only the new item needs a place.
    if (items_.size() >= cap_) {
        entry.node = items_.front().node;
        if (--counts_[items_.front().value] == 0) counts_.erase(items_.front().value);
        items_.pop_front();
        values_.pop_front();
        from = 0;
    } else if (!spare_.empty()) {
        entry.node = spare_.back();
        spare_.pop_back();
    } else {
        entry.node = engine::Clone(template_, parent_);
        // Nothing has been pushed yet, so the three records still agree after a failed clone.
        if (!entry.node) return;
    }
    Dress(entry, true);
    items_.push_back(entry);
    values_.push_back(value);
    ++counts_[value];
    Place(from);
}

void HistoryStrip::RebuildKeepingAll(std::span<const int32_t> values) {
    // The cap is raised before the appends so that none of them drops a value: a base cap of 20
    // and 30 values give a cap of 30.
    cap_ = std::max(baseCap_, values.size());
    Clear();
    for (int32_t value : values) Append(value);
}

void HistoryStrip::DropOldest() {
    if (items_.empty()) return;
    Entry& oldest = items_.front();
    oldest.node->SetActive(false);
    spare_.push_back(oldest.node);
    // The entry is a reference into the deque, so its value must be used before pop_front. A count
    // that reaches 0 is erased, which keeps only shown values in the map.
    if (--counts_[oldest.value] == 0) counts_.erase(oldest.value);
    items_.pop_front();
    values_.pop_front();
    Place(0);
}

void HistoryStrip::Rebuild(std::span<const int32_t> values) {
    cap_ = baseCap_;
    Clear();
    // With a cap of 20 and 25 values the first 5 are skipped, so no node is dressed just to be
    // dropped again.
    const size_t skip = values.size() > cap_ ? values.size() - cap_ : 0;
    for (size_t i = skip; i < values.size(); ++i) Append(values[i]);
}

void HistoryStrip::Clear() {
    // Items are kept hidden for the next rebuild rather than made again.
    for (auto& entry : items_) {
        entry.node->SetActive(false);
        spare_.push_back(entry.node);
    }
    items_.clear();
    values_.clear();
    counts_.clear();
}

int HistoryStrip::Count(int32_t value) const {
    const auto found = counts_.find(value);
    return found == counts_.end() ? 0 : found->second;
}

std::span<const int32_t> HistoryStrip::Values() const {
    // A deque is not contiguous, so the values are copied into a vector for the span. The next
    // call refills that vector, so a caller must not hold on to an earlier span.
    valuesView_.assign(values_.begin(), values_.end());
    return valuesView_;
}

engine::Node* HistoryStrip::Item(size_t index) const {
    return index < items_.size() ? items_[index].node : nullptr;
}

}  // namespace table::betting
