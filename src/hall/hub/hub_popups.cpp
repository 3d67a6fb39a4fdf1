#include "hall/hub/hub_popups.h"

#include <utility>

#include "framework/core/module_manager.h"
#include "framework/ui/common_module.h"

namespace coral {

void ShowRewards(std::vector<ItemInfo> items, bool even_empty) {
  if (items.empty() && !even_empty) return;
  Modules().Require<CommonModule>().SetItemData(std::move(items));
}

void ShowGold(int64_t amount) {
  if (amount > 0) ShowRewards({ItemInfo::Of(kGoldItem, amount)});
}

}  // namespace coral
