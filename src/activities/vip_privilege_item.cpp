/*
 * Fills one row, numbering from 1 what the caller counts from 0.
 */
#include "activities/vip_privilege_item.h"

namespace coral {

void VIPPrivilegeItem::SetItemView(int index, std::string_view describe) {
  SetText("Font", index + 1);
  SetText("Text", describe);
}

}  // namespace coral
