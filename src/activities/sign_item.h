// One day of the sign-in cycle: its reward, the tick once signed and the mark of the day that can be signed today.
#pragma once

#include "content/tables/item_info.h"
#include "framework/ui/panel.h"

namespace coral {

class SignItem final : public Panel {
 public:
  void SetItemView(const ItemInfo& reward, int index, int sign_days, int today_signed);
  // Today's cell once today is signed.
  void RecoverSignItem();
};

}  // namespace coral
