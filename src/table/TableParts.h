// Small helpers of the table components for parts that a template may lack: found by name anywhere
// under a node, shown or hidden only when present.
#pragma once

#include <string_view>

#include "platform/engine/Node.h"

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

}  // namespace table::parts
