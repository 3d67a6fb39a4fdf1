/*
 * Fills one attachment cell from an item, taking the picture from its key.
 */
#include "social/mail_pop_item.h"

#include "framework/ui/items/item_views.h"

namespace coral {

void MailPopItem::SetItem(const ItemInfo& item) {
  ShowItemIcon(Image("Icon/Icon"), item.Key());
  SetText("Font", item.ItemCount);
}

}  // namespace coral
