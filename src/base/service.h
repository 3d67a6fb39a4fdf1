// How a lower layer calls up: it declares an interface, an upper layer implements it, and app/ connects the two.
#pragma once

#include <memory>
#include <stdexcept>

#include "base/singleton.h"

namespace coral {

template <class Interface>
class Service {
 public:
  // Replaces the implementation, which then stays until the client shuts down.
  static void Connect(std::shared_ptr<Interface> implementation) {
    implementation_ = std::move(implementation);
    AtShutdown([] { implementation_.reset(); });
  }

  // Null while nothing is connected.
  static Interface* Find() { return implementation_.get(); }

  static Interface& Get() {
    if (!implementation_) throw std::logic_error("nothing is connected to " + TypeName<Interface>());
    return *implementation_;
  }

 private:
  // The client's one implementation, which ShutDownSingletons disconnects.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
  static inline std::shared_ptr<Interface> implementation_;
};

}  // namespace coral
