// What the own horn-boss wheel paid: the gun value, the multiple, the boss's name and the reward cells. It closes
// itself after five seconds and then calls back.
#pragma once

#include <functional>
#include <vector>

#include "content/tables/item_info.h"
#include "framework/ui/panel.h"

namespace coral {

class HornBossResultShow final : public Panel {
 public:
  static constexpr float kShownSeconds = 5;

  // `currency` is the magic value or coins left after the trade-out; `itemList` the traded items, or none.
  void SetParameters(int32_t config_id, int64_t gun_value, int32_t multiple, int64_t currency,
                     const std::vector<ItemInfo>& item_list, std::function<void()> action);

 private:
  Node& AddCell();

  std::function<void()> action_;
};

}  // namespace coral
