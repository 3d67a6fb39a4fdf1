// Components of which the client has one, created on first use and kept across scene loads.
#pragma once

#include "engine/component.h"

namespace coral {

// Keeps `chosen` across scene loads and answers it; without one, the node that all such singletons share.
Node& KeptSingletonNode(const Ref<Node>& chosen);

template <class T>
class DDOLSingleton : public Component {
 public:
  static T& Instance() {
    if (!instance_) {
      go_ = KeptSingletonNode(go_);
      instance_ = go_->template GetOrAdd<T>();
    }
    return *instance_;
  }

  // Null while there is none: for code that must not create it, such as a destruction hook.
  static T* Existing() { return instance_.Get(); }

  // Before the first use, chooses a node of its own for the instance.
  static void SetGo(Node& node) { go_ = node; }

 private:
  // Both are weak, so nothing is left of them once the tree is gone.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
  static inline Ref<T> instance_;
  // Weak as well: a node of the last engine's tree is not this one's.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
  static inline Ref<Node> go_;
};

}  // namespace coral
