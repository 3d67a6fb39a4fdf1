// The backpack: every item that the catalogue lists for it, those held first, the details of the one chosen, the
// wallet with its ways into the shop, and the way to warhead composition. An empty backpack draws as empty.
#pragma once

#include <optional>
#include <vector>

#include "content/tables/item_info.h"
#include "content/tables/item_table.h"
#include "framework/ui/base_ui.h"

namespace coral {

class Message;

class KnapsackUI final : public BaseUI {
 private:
  void OnAwake() override;
  void OnStart() override;
  void Refill();
  void OnItemChanged();
  // Without an entry, the first one is chosen; with none at all the pane stays empty.
  void OnItemClick(const ItemInfo* entry);
  void ShowDetail(const ItemInfo& chosen);
  void ToShop(int tab);

  std::vector<ItemInfo> item_info_list_;
  // The item in the detail pane, which follows it through a refill.
  std::optional<ItemKey> shown_;
};

}  // namespace coral
