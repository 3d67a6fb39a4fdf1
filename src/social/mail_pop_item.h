// One attachment in a mail's popup: the item's picture and count.
#pragma once

#include "content/tables/item_info.h"
#include "framework/ui/panel.h"

namespace coral {

class MailPopItem final : public Panel {
 public:
  static constexpr const char* kTemplate = "mailPrizeItem";

  void SetItem(const ItemInfo& item);
};

}  // namespace coral
