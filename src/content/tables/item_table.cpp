#include "content/tables/item_table.h"

#include "content/tables/client_constants.h"

namespace coral {

std::shared_ptr<TItem> ItemRow(ItemKey item) { return TItemHelper::GetRow(item.id, item.sub_id); }

std::string ItemIconPath(std::string_view icon) { return std::string(kItemIconFolder).append(icon); }

}  // namespace coral
