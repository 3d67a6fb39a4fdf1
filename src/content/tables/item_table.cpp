#include "content/tables/item_table.h"

#include "framework/core/sys_defines.h"

namespace coral {

std::shared_ptr<TItem> ItemRow(ItemKey item) { return TItemHelper::GetRow(item.id, item.sub_id); }

std::string ItemIconPath(std::string_view icon) { return std::string(SysDefines::UIITEM).append(icon); }

}  // namespace coral
