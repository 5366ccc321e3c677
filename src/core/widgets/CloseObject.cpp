/*
 * Swaps in a shared card list, looks cards up in it by scanning, and can hide its node.
 */
#include "core/widgets/CloseObject.h"

#include <algorithm>

#include "core/records/Class_LaBai.h"
#include "platform/engine/Node.h"

namespace core {

void CloseObject::CapNhapListLaBai(std::shared_ptr<ListLaBai> list) {
    // A null list becomes a new empty one, because KiemTra dereferences _listLaBai without a
    // check.
    _listLaBai = list ? std::move(list) : std::make_shared<ListLaBai>();
}

bool CloseObject::KiemTra(const ListLaBai& list) const {
    return std::all_of(list.begin(), list.end(), [this](const std::shared_ptr<Class_LaBai>& card) {
        return std::any_of(
            _listLaBai->begin(), _listLaBai->end(),
            [&card](const std::shared_ptr<Class_LaBai>& kept) { return kept.get() == card.get(); });
    });
}

void CloseObject::DeactiveGameObject() {
    node().SetActive(false);
}

}  // namespace core
