// A strip of result history: items made from a template (child 0 the picture, child 1 the mark of the
// newest), laid out from the strip's origin with a fixed spacing, at most `cap` of them (the oldest drops
// out), and a count per value of the items shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {
class Node;
}

namespace table::betting {

class HistoryStrip {
  public:
    // The picture of a value's item.
    using Picture = std::function<std::string(int32_t value)>;

    // Where the item at an index (oldest 0) lies in the parent's space: a grid, or a line.
    using Placement = std::function<engine::Vec3(size_t index)>;
    // A plate of columns of `rows` items: item i in column i / rows at row i mod rows, `down` the step
    // within a column and `across` the step to the next column.
    static Placement Columns(size_t rows, engine::Vec3 down, engine::Vec3 across);

    HistoryStrip(engine::Node& parent, const engine::Node& itemTemplate, size_t cap, engine::Vec3 spacing,
                 Picture picture);
    HistoryStrip(engine::Node& parent, const engine::Node& itemTemplate, size_t cap, Placement placement,
                 Picture picture);

    // Whether the strip shows child 1 on the newest item only (on by default); off, it leaves the items'
    // children as the template made them.
    void SetMarksNewest(bool marks) { marksNewest_ = marks; }
    // Adds the newest item at the end; a full strip reuses its oldest item for it.
    void Append(int32_t value);
    // Takes the oldest item out (kept hidden for reuse) and lays the rest out again.
    void DropOldest();
    // The strip of the last `cap` of `values` (oldest first).
    void Rebuild(std::span<const int32_t> values);
    // The strip of every one of `values`, even beyond the cap: the strip then keeps that size (each append
    // drops the oldest) until a rebuild of fewer values brings the cap back.
    void RebuildKeepingAll(std::span<const int32_t> values);
    void Clear();

    size_t Size() const { return items_.size(); }
    // How many shown items have `value`.
    int Count(int32_t value) const;
    // Oldest first.
    std::span<const int32_t> Values() const;
    engine::Node* Item(size_t index) const;

  private:
    struct Entry {
        int32_t value;
        engine::Node* node;
    };
    void Dress(Entry& entry, bool newest);
    void Place(size_t from);

    engine::Node& parent_;
    const engine::Node& template_;
    size_t cap_;
    size_t baseCap_;
    Placement placement_;
    bool marksNewest_ = true;
    Picture picture_;
    std::deque<Entry> items_;
    std::vector<engine::Node*> spare_;
    std::deque<int32_t> values_;
    mutable std::vector<int32_t> valuesView_;
    std::map<int32_t, int> counts_;
};

}  // namespace table::betting
