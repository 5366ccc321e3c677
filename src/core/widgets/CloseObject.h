// Holds the card list of a Mau Binh row, so that the row arrangers can ask whether given cards are in it.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"

namespace core {

class Class_LaBai;

class CloseObject : public engine::Component {
  public:
    using ListLaBai = std::vector<std::shared_ptr<Class_LaBai>>;

    CloseObject() = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CloseObject>(); }

    // The list itself is kept, not a copy: later changes by its owner are seen here.
    std::shared_ptr<ListLaBai> _listLaBai = std::make_shared<ListLaBai>();

    void CapNhapListLaBai(std::shared_ptr<ListLaBai> list);
    // True when every card given is one of the kept card objects (an equal card that is another object
    // is not); true for no cards.
    bool KiemTra(const ListLaBai& list) const;
    void DeactiveGameObject();
};

}  // namespace core
