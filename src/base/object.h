// Things with one owner, and the weak handle that everybody else holds to them.
#pragma once

#include <array>
#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace coral {

// Thrown when an empty or dead Ref is used.
class DeadReference : public std::logic_error {
 public:
  DeadReference() : std::logic_error("use of an object that does not exist or has been destroyed") {}
};

// How many times each place of the table of lives has had an object, which is what a Ref tests. The table is in
// blocks that never move and its numbers are atomic, so that a Ref may be copied and tested on any thread; it holds
// four bytes an object, side by side, where a block of its own for each object put every test in another line of
// memory.
class Lives {
 public:
  // A place for a new object; the count it has now is the object's.
  static uint32_t Take();
  // The object at that place is gone: every Ref to it tests false from now on.
  static void End(uint32_t place) { Count(place).fetch_add(1, std::memory_order_relaxed); }
  // And the place may be taken again.
  static void Give(uint32_t place);
  static uint32_t Now(uint32_t place) { return Count(place).load(std::memory_order_relaxed); }

 private:
  static constexpr uint32_t kBlockBits = 12;
  static constexpr uint32_t kBlocks = 1u << 12;
  using Block = std::array<std::atomic<uint32_t>, size_t{1} << kBlockBits>;

  static std::atomic<uint32_t>& Count(uint32_t place) {
    return (*blocks_[place >> kBlockBits].load(std::memory_order_acquire))[place & ((1u << kBlockBits) - 1)];
  }

  // Filled as places are handed out, and never emptied: objects that outlive the other statics still end.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
  static constinit inline std::array<std::atomic<Block*>, kBlocks> blocks_{};
};

// The base of nodes, components, modules and whatever else can own a listener or be the target of a Ref.
class Object {
 public:
  Object() : place_(Lives::Take()), life_(Lives::Now(place_)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() {
    Expire();
    Lives::Give(place_);
  }

 protected:
  // Makes every Ref to this object test false from now on, ahead of its deletion.
  void Expire() {
    if (Lives::Now(place_) == life_) Lives::End(place_);
  }

 private:
  template <class>
  friend class Ref;

  uint32_t place_;
  uint32_t life_;
};

// A weak handle: it tests false once its target is destroyed, and throws when it is used then.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target == nullptr) return;
    const Object& object = *target;
    place_ = object.place_;
    life_ = object.life_;
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  // The target, or null when there is none any more.
  T* Get() const { return target_ != nullptr && Lives::Now(place_) == life_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (T* target = Get()) return *target;
    throw DeadReference();
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* target_ = nullptr;
  uint32_t place_ = 0;
  uint32_t life_ = 0;
};

// Wraps a callback so that it does nothing once `owner` is gone.
template <class Callback>
auto WhileAlive(const Object& owner, Callback callback) {
  return [owner = Ref<const Object>(owner), callback = std::move(callback)](auto&&... args) mutable {
    if (owner) callback(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace coral
