// A weak reference to a node or component: it reads as null once the object is destroyed.
#pragma once

#include <memory>

namespace engine {

// Objects that can be watched by Ref carry a life token; the token dies with the object.
class Lifetime {
  public:
    Lifetime() = default;
    Lifetime(const Lifetime&) : token_(std::make_shared<char>(0)) {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    std::weak_ptr<const void> Token() const { return token_; }

  private:
    std::shared_ptr<const void> token_ = std::make_shared<char>(0);
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), token_(object ? object->LifeToken() : std::weak_ptr<const void>{}) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    Ref(const Ref<U>& other)
        : object_(other.Get()),
          token_(other.Get() ? other.Get()->LifeToken() : std::weak_ptr<const void>{}) {}

    T* Get() const { return token_.expired() ? nullptr : object_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

  private:
    T* object_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace engine
