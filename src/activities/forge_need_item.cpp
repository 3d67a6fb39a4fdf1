/*
 * Replaces the item cell's drawing with a held-over-needed count. The held count is read from the
 * player at each drawing, so the cell has to be drawn again when it changes.
 */
#include "activities/forge_need_item.h"

#include "account/game_player.h"
#include "activities/forge_rules.h"
#include "content/tables/item_table.h"
#include "framework/ui/screen_kit.h"

namespace coral {

void ForgeNeedItem::RefItemView() {
  const ItemInfo& need = GetData();
  // A count of 0 skips the table and hides the cell, as an unknown item does.
  const auto row = need.ItemCount > 0 ? ItemRow(need.Key()) : nullptr;
  GetNode().SetActive(row != nullptr);
  if (!row) return;
  if (const Ref<Node> bg = GetNode().Find("Bg")) bg->SetActive(false);
  const int64_t held = Controller().player->ItemCount(need.Key());
  SetText("txtNumber",
          Format("<color={0}>{1}</color>/{2}", forge_rules::CountColour(held, need.ItemCount), held, need.ItemCount));
  Show("txtNumber");
  Image("imgItemIcon").SetPicture(ItemIconPath(row->Icon));
  // The forge always hides the names.
  SetText("txtItemName", "");
}

}  // namespace coral
