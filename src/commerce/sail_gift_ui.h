// The starter gift: the items of the first package, in a big grid for up to three and a small one for four to six.
// Parameters: the items, one ItemInfo each. Closing it leads into the novice guide.
#pragma once

#include <vector>

#include "content/tables/item_info.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/panel.h"

namespace coral {

class SailGiftUI final : public BaseUI {
  void SetUI(const Value& params) override;
  void OnRelease() override;

  std::vector<ItemInfo> gift_items_;
};

// One cell of the starter gift.
class SailGiftItem final : public Panel {
 public:
  void SetView(const ItemInfo& item);
};

}  // namespace coral
