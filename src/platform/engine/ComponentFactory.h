// Component types by name, so that scene and template files can attach any component with its properties.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

class ComponentFactory {
  public:
    using Maker = std::function<std::unique_ptr<Component>()>;

    // Registers (or replaces) the maker of a type name.
    static void Register(const std::string& type, Maker maker);
    template <class T>
    static void Register(const std::string& type) {
        Register(type, [] { return std::make_unique<T>(); });
    }
    // Null (and an error in the log) for an unknown type.
    static std::unique_ptr<Component> Make(const std::string& type);
    static bool Known(const std::string& type);
    static std::vector<std::string> Types();

    // Every maker as it stands, and putting such a set back: a test program takes the set before each
    // test and puts it back after, so what one test registers does not change the next one's scene.
    using Makers = std::map<std::string, Maker>;
    static Makers Snapshot();
    static void Restore(Makers makers);
};

}  // namespace engine
