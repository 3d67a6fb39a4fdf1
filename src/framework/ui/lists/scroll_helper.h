// On a vertical scroll view: reports each time that it is pulled past its bottom, as a list does to fetch its next
// page.
#pragma once

#include <functional>

#include "engine/component.h"

namespace coral {

class ScrollHelper final : public Component {
 public:
  void AddReachEndListener(std::function<void()> callback) { on_reach_end_ = std::move(callback); }

 private:
  void Update() override;

  std::function<void()> on_reach_end_;
  bool past_bottom_ = false;
};

}  // namespace coral
