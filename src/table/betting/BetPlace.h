// One door of a betting table as its record: the door, its own-stake label, its button and its odds
// label, kept in door order for the join's odds and own stakes to find their door by value.
#pragma once

#include <span>

namespace engine {
class Node;
}
namespace ui {
class Label;
}

namespace table::betting {

template <class DoorValue>
class BetPlace {
  public:
    BetPlace(DoorValue door, ui::Label* own, engine::Node* button, ui::Label* odds)
        : GameObCua(button), tenCua_(door), lblTheHien_(own), lblTiLe_(odds) {}
    DoorValue TenCua() const { return tenCua_; }
    void SetTenCua(DoorValue door) { tenCua_ = door; }
    ui::Label* LblTheHien() const { return lblTheHien_; }
    void SetLblTheHien(ui::Label* label) { lblTheHien_ = label; }
    ui::Label* LblTiLe() const { return lblTiLe_; }
    void SetLblTiLe(ui::Label* label) { lblTiLe_ = label; }
    engine::Node* GameObCua;

  private:
    DoorValue tenCua_;
    ui::Label* lblTheHien_;
    ui::Label* lblTiLe_;
};

// A door's parts on the table: its button (whose collider is the door's touch area), the labels of the
// door's total, the own stake and the odds, the highlight and the win mark; any may be missing.
template <class DoorValue>
struct DoorParts {
    DoorValue door;
    engine::Node* button = nullptr;
    ui::Label* total = nullptr;
    ui::Label* own = nullptr;
    ui::Label* odds = nullptr;
    engine::Node* highlight = nullptr;
    engine::Node* win = nullptr;
};

// Every record of `places` whose door has the value `door` (a server value that may name no door).
template <class DoorValue, class Visit>
void ForEachPlace(std::span<BetPlace<DoorValue>> places, int door, Visit visit) {
    for (auto& place : places)
        if (static_cast<int>(place.TenCua()) == door) visit(place);
}

}  // namespace table::betting
