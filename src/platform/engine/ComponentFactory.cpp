#include "platform/engine/ComponentFactory.h"

#include <map>
#include <mutex>

#include "platform/engine/Log.h"

namespace engine {
namespace {
std::map<std::string, ComponentFactory::Maker>& Makers() {
    static std::map<std::string, ComponentFactory::Maker> makers;
    return makers;
}
}  // namespace

void ComponentFactory::Register(const std::string& type, Maker maker) {
    Makers()[type] = std::move(maker);
}

std::unique_ptr<Component> ComponentFactory::Make(const std::string& type) {
    auto it = Makers().find(type);
    if (it == Makers().end()) {
        log::Error("unknown component type '{}'", type);
        return nullptr;
    }
    return it->second();
}

bool ComponentFactory::Known(const std::string& type) {
    return Makers().count(type) > 0;
}

std::vector<std::string> ComponentFactory::Types() {
    std::vector<std::string> out;
    for (auto& [k, v] : Makers()) out.push_back(k);
    return out;
}

}  // namespace engine
