// A vertical list of any length seen through a ScrollView, made of only the rows the view holds: rows are
// made from a template as they first come into sight and filled again for another index as the content
// moves, so a list of a hundred thousand entries costs what the screen shows. Entry i stands at
// (0, -spacing * i) in the view's content; a row-less node spanning the whole list gives the view the
// bounds it scrolls within. A layout on the content (a grid of the template) is switched off: the list
// places its rows itself.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class Node;
}

namespace ui {

class ScrollView;

class RecyclingList : public engine::Component {
  public:
    // Fills `row` with entry `index`; runs whenever a row comes to show another entry.
    using Fill = std::function<void(engine::Node& row, size_t index)>;

    RecyclingList() = default;
    // The list of `view` (a component on its node), made there on first use.
    static RecyclingList& Of(ScrollView& view);

    void SetRows(std::string rowTemplate, float spacing);
    // Replaces the entries. Rows already made are kept and filled again.
    void Show(size_t count, Fill fill);
    // Fills every row again, for entries whose order or contents changed.
    void Refill();
    // No entries and no rows left: the rows and the extent are destroyed.
    void Clear();
    size_t Count() const { return count_; }
    float Spacing() const { return spacing_; }

    // The rows showing an entry, with the entry each shows, in the list's order.
    struct Shown {
        size_t index;
        engine::Node* row;
    };
    std::vector<Shown> ShownRows() const;

  protected:
    void Update() override;

  private:
    struct Slot {
        engine::Ref<engine::Node> row;
        size_t index = 0;
        bool used = false;
    };
    // Moves, fills, makes or hides rows for the entries the view can show now.
    void Lay(bool refill);
    void Extend(engine::Node& content);

    ScrollView* view_ = nullptr;
    std::string template_;
    float spacing_ = 60;
    size_t count_ = 0;
    Fill fill_;
    std::vector<Slot> slots_;
    engine::Ref<engine::Node> extent_;
};

}  // namespace ui
