// A list of listeners, each of which ends with its owner.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/object.h"

namespace coral {

// Listeners may connect, disconnect and destroy the signal while it is being raised. One that is connected meanwhile
// waits for the next time; one that is disconnected meanwhile is not called.
template <class... Args>
class Signal {
 public:
  void Connect(const Object& owner, std::function<void(Args...)> listener) {
    std::erase_if(slots_, [](const auto& slot) { return !slot->owner; });
    slots_.push_back(std::make_shared<Slot>(Slot{owner, std::move(listener)}));
  }

  void Disconnect(const Object& owner) {
    for (const auto& slot : slots_) {
      if (slot->owner.Get() == &owner) slot->owner = nullptr;
    }
  }

  void Raise(Args... args) const {
    for (const auto slots = slots_; const auto& slot : slots) {
      if (slot->owner) slot->listener(args...);
    }
  }

 private:
  struct Slot {
    Ref<const Object> owner;
    std::function<void(Args...)> listener;
  };

  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace coral
