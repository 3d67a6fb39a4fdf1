// A material of the forge: its icon, and the count held over the count needed, red while too few are held. A cell
// without a material hides.
#pragma once

#include "framework/ui/items/item_info_item.h"

namespace coral {

class ForgeNeedItem final : public ItemInfoItem {
 protected:
  void RefItemView() override;
};

}  // namespace coral
