/*
 * Fills one sign-in cell from the values handed in and keeps none of them. RecoverSignItem touches
 * only scale, tick and highlight, so it relies on an earlier SetItemView for the reward and day.
 */
#include "activities/sign_item.h"

#include "activities/welfare_rules.h"
#include "base/format.h"
#include "framework/ui/items/item_views.h"

namespace coral {

void SignItem::SetItemView(const ItemInfo& reward, int index, int sign_days, int today_signed) {
  ShowItemIcon(Image("imgItemIcon"), reward.Key());
  SetText("txtNumber", Format("{0}", reward.ItemCount));
  SetText("txtDay", Format("第{0}天", index));
  Show("imgSigned", welfare_rules::DaySigned(index, sign_days));
  Show("highLight", welfare_rules::DayIsToday(index, sign_days, today_signed));
}

void SignItem::RecoverSignItem() {
  GetNode().SetLocalScale(1);
  Show("imgSigned");
  Hide("highLight");
}

}  // namespace coral
