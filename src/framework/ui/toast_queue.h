// Shows toasts one after another.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "base/object.h"

namespace coral {

class Node;

class ToastQueue final : public Object {
 public:
  void Add(std::string_view text, Node& parent);
  // Once a frame.
  void Update();

 private:
  void ShowNext();

  std::deque<std::string> waiting_;
  Ref<Node> parent_;
  Ref<Node> toast_;
  bool showing_ = false;
  uint64_t shown_at_ms_ = 0;
};

}  // namespace coral
