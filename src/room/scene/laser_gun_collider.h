// The sweep of the own laser shot: it gathers the fish that its beam touches for a tenth of a second, reports their
// ids once and removes itself.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/component.h"

namespace coral {

class LaserGunCollider final : public Component {
 public:
  static constexpr size_t kMostFish = 30;
  static constexpr float kSweepSeconds = 0.1f;

  void AddCallback(std::function<void(const std::vector<int32_t>&)> report);

 private:
  Task Collect();
  void OnTriggerStay(Trigger& other) override;

  std::function<void(const std::vector<int32_t>&)> callback_;
  bool active_ = false;
  std::vector<int32_t> fish_id_list_;
};

}  // namespace coral
