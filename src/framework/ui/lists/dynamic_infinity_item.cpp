/*
 * Passes the chosen cell to the list's select callback, if it has one.
 */
#include "framework/ui/lists/dynamic_infinity_item.h"

namespace coral {

void DynamicInfinityItem::Select() {
  if (on_select_) on_select_(*this);
}

}  // namespace coral
