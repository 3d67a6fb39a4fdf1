// Things with one owner, and the weak handle that everybody else holds to them.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace coral {

// Thrown when an empty or dead Ref is used.
class DeadReference : public std::logic_error {
 public:
  DeadReference() : std::logic_error("use of an object that does not exist or has been destroyed") {}
};

// The base of nodes, components, modules and whatever else can own a listener or be the target of a Ref.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Expire(); }

 protected:
  // Makes every Ref to this object test false from now on, ahead of its deletion.
  void Expire() { *alive_ = false; }

 private:
  template <class>
  friend class Ref;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A weak handle: it tests false once its target is destroyed, and throws when it is used then.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), alive_(target ? static_cast<const Object*>(target)->alive_ : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  // The target, or null when there is none any more.
  T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (T* target = Get()) return *target;
    throw DeadReference();
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

// Wraps a callback so that it does nothing once `owner` is gone.
template <class Callback>
auto WhileAlive(const Object& owner, Callback callback) {
  return [owner = Ref<const Object>(owner), callback = std::move(callback)](auto&&... args) mutable {
    if (owner) callback(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace coral
