// A tooltip that lists items beside a control, and hides itself after a while. Its template is the kit's ItemTooltip.
#pragma once

#include <vector>

#include "content/tables/item_info.h"
#include "framework/ui/panel.h"

namespace coral {

class ItemContainPop final : public Panel {
 public:
  void SetItemView(const std::vector<ItemInfo>& items, float auto_hide_seconds);

 private:
  Task FitAndHide(float seconds);
};

}  // namespace coral
