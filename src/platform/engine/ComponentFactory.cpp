/*
 * Keeps one process-wide table from type names to maker functions, which Register fills and Make
 * calls; Snapshot and Restore copy the whole table out and back.
 */
#include "platform/engine/ComponentFactory.h"

#include <mutex>

#include "platform/engine/Log.h"

namespace engine {
namespace {
ComponentFactory::Makers& AllMakers() {
    // Built on the first call, so a Register run from another file's static initialiser finds the
    // table ready whatever the initialisation order.
    static ComponentFactory::Makers makers;
    return makers;
}
}  // namespace

void ComponentFactory::Register(const std::string& type, Maker maker) {
    AllMakers()[type] = std::move(maker);
}

std::unique_ptr<Component> ComponentFactory::Make(const std::string& type) {
    auto it = AllMakers().find(type);
    if (it == AllMakers().end()) {
        log::Error("unknown component type '{}'", type);
        return nullptr;
    }
    return it->second();
}

bool ComponentFactory::Known(const std::string& type) {
    return AllMakers().count(type) > 0;
}

std::vector<std::string> ComponentFactory::Types() {
    std::vector<std::string> out;
    // The table is a std::map, so the names come out sorted.
    for (auto& [k, v] : AllMakers()) out.push_back(k);
    return out;
}

ComponentFactory::Makers ComponentFactory::Snapshot() {
    return AllMakers();
}

void ComponentFactory::Restore(ComponentFactory::Makers makers) {
    AllMakers() = std::move(makers);
}

}  // namespace engine
