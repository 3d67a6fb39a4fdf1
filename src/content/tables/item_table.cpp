#include "content/tables/item_table.h"

namespace coral {

std::shared_ptr<TItem> ItemRow(ItemKey item) { return TItemHelper::GetRow(item.id, item.sub_id); }

std::string ItemIconPath(std::string_view icon) { return "UI/Icon/Item/" + std::string(icon); }

}  // namespace coral
