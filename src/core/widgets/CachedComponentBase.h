// The base of the table games' moving effects: the node's transform fetched once, and typed template copies.
#pragma once

#include "platform/engine/Clone.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"

namespace core {

class CachedComponentBase : public engine::Component {
  public:
    engine::Node& Transform() {
        if (!transform_) transform_ = &node();
        return *transform_;
    }

    // A copy of the template at the top of the scene, as the wanted component; null when nothing was
    // copied. A copy without that component is a fault of the template and is logged as one.
    template <class T>
    T* CloneAs(const engine::Node& templ) {
        if (!engine()) return nullptr;
        engine::Node* copy = engine::Clone(templ, engine()->SceneRoot());
        if (!copy) return nullptr;
        T* typed = copy->GetComponent<T>();
        if (!typed) engine::log::Error("template '{}' has no component of the wanted type", templ.Name());
        return typed;
    }

  protected:
    CachedComponentBase() = default;
    CachedComponentBase(const CachedComponentBase& other) : engine::Component(other) {}

  private:
    engine::Node* transform_ = nullptr;
};

}  // namespace core
