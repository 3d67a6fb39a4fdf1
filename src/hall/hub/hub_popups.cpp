/*
 * Opens the shared reward popup and the payment screen with the data they are to show.
 */
#include "hall/hub/hub_popups.h"

#include <string>
#include <utility>

#include "framework/core/module_manager.h"
#include "framework/core/ui_types/pay_ui.h"
#include "framework/ui/common_module.h"
#include "framework/ui/ui_manager.h"
#include "hall/hub/notice_kinds.h"

namespace coral {

// An empty list is dropped silently unless the caller sets `even_empty`.
void ShowRewards(std::vector<ItemInfo> items, bool even_empty) {
  if (items.empty() && !even_empty) return;
  Modules().Require<CommonModule>().SetItemData(std::move(items));
}

void ShowGold(int64_t amount) {
  if (amount > 0) ShowRewards({ItemInfo::Of(kGoldItem, amount)});
}

// The keys are looked up by name, so they must stay in step with the payment screen; the name is
// copied into a string because the view may not outlive the call.
void OpenPay(Value price, std::string_view name, int32_t shop_id, Purchase purchase) {
  UI().OpenUI(enum_ui_type::PayUI, {ValueMap{{"Price", std::move(price)},
                                             {"Name", std::string(name)},
                                             {"ShopId", shop_id},
                                             {"ContentType", ContentTypeOf(purchase)}}});
}

}  // namespace coral
