// Objects of which the client has one, created on first use. All of its global state lives in them.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/format.h"
#include "base/object.h"
#include "base/type_name.h"

namespace coral {

class SingletonException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Runs `forget` when the client shuts down.
void AtShutdown(std::function<void()> forget);
// Destroys every singleton and disconnects every service, the newest first. The next client starts from nothing.
void ShutDownSingletons();

template <class T>
class Singleton : public Object {
 public:
  static T& Instance() {
    if (!instance_) {
      instance_ = new T;
      AtShutdown([] { delete std::exchange(instance_, nullptr); });
    }
    return *instance_;
  }

 protected:
  Singleton() {
    if (instance_) throw SingletonException(Format("This {0} Singleton Instance is not null !!!", TypeName<T>()));
  }

 private:
  // The client's one T, which ShutDownSingletons destroys.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
  static inline T* instance_ = nullptr;
};

}  // namespace coral
