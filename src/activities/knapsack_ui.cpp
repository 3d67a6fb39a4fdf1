/*
 * Lists the backpack's entries in a grid and shows the chosen one in a detail pane. OnAwake builds
 * the list and the cells, which must exist before OnStart chooses the first. When the items
 * change, the list and grid are rebuilt, and shown_, a key rather than a pointer or index, finds
 * the chosen item again at its new place.
 */
#include "activities/knapsack_ui.h"

#include <algorithm>

#include "account/balance_pills.h"
#include "account/game_player.h"
#include "activities/bag_rules.h"
#include "activities/knapsack_item.h"
#include "activities/trade_rules.h"
#include "content/tables/global_tables.h"
#include "framework/core/ui_types/recharge_ui.h"
#include "framework/core/ui_types/warhead_compose_ui.h"
#include "framework/ui/items/item_views.h"
#include "framework/ui/lists/fill_list.h"
#include "framework/ui/profile_events.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/global_row.h"

namespace coral {
namespace {

constexpr int kGoldTab = 1;
constexpr int kDiamondTab = 2;
constexpr const char* kCells = "scrollView/Content";

}  // namespace

void KnapsackUI::OnAwake() {
  item_info_list_ = bag_rules::Entries(TItemHelper::Rows(), Controller().player->item_list);
  Refill();
}

void KnapsackUI::OnStart() {
  // Its gold as the lobby's wallet shows it.
  ChildComponent<BalancePills>("").Follow(BalancePills::Gold::Short);
  Listen(msg_type::CLIENT_PLAYER_ITEM_CHANGED, &KnapsackUI::OnItemChanged);
  OnClick("DiamondShowButton", [this] { ToShop(kDiamondTab); });
  OnClick("CoinShowButton", [this] { ToShop(kGoldTab); });
  OnClick("btnFit", [] { UI().OpenUI(enum_ui_type::WarheadComposeUI); });
  // Null asks for the default choice, so the pane has content as soon as the screen opens.
  OnItemClick(nullptr);
}

void KnapsackUI::Refill() {
  Show("rectEmpty", item_info_list_.empty());
  FillList<KnapsackItem>(Child(kCells), "knapsackItem", item_info_list_,
                         [this](KnapsackItem& cell, const ItemInfo& entry) {
                           cell.SetItemView(entry, [this](const ItemInfo* chosen) { OnItemClick(chosen); });
                         });
}

// The pane keeps the item last tapped, but shows what is held of it now, on the cell that now shows it: a count
// from before a composition would contradict the grid beside it.
void KnapsackUI::OnItemChanged() {
  item_info_list_ = bag_rules::Entries(TItemHelper::Rows(), Controller().player->item_list);
  Refill();
  if (!shown_) return;
  // The search goes by key because counts and positions may both have changed with the rebuild.
  const auto found =
      std::ranges::find_if(item_info_list_, [&](const ItemInfo& entry) { return entry.Key() == *shown_; });
  if (found == item_info_list_.end()) return;
  // The item's index in the list serves as its cell's child index, so the cells must stand in list
  // order with no other child before them.
  Toggle(Child(kCells).ChildAt(static_cast<int>(found - item_info_list_.begin()))).SetIsOn(true);
  ShowDetail(*found);
}

void KnapsackUI::OnItemClick(const ItemInfo* entry) {
  if (entry == nullptr) {
    // This test must come before front() and ChildAt(0), neither of which has anything to return
    // for an empty list.
    if (item_info_list_.empty()) return Hide("bg/haveProps");
    entry = &item_info_list_.front();
    Toggle(Child(kCells).ChildAt(0)).SetIsOn(true);
  }
  ShowDetail(*entry);
}

void KnapsackUI::ShowDetail(const ItemInfo& entry) {
  const ItemInfo chosen = entry;  // a refill may replace the list that `entry` points into
  // The key is stored before the row is looked up, so even an item without a row stays the chosen
  // one through later refills.
  shown_ = chosen.Key();
  const auto row = ItemRow(chosen.Key());
  if (!row) return Hide("bg/haveProps");
  // An earlier call may have hidden the pane, so it is shown again each time.
  Show("bg/haveProps");
  SetText("txtItemName", row->Name);
  ShowItemIcon(Image("imgItemIcon"), chosen.Key());
  SetText("txtDescribe", row->Desc);
  Show("AmountLimit", bag_rules::HasLimit(row->LimitCount));
  SetText("AmountLimit", Format("(数量上限:{0})", row->LimitCount));
  SetText("Amount", Format("拥有:{0}个", chosen.ItemCount));
  // The button depends on both the item chosen and the global exchange switch, so it is decided
  // anew for each item.
  Show("btnFit", trade_rules::OffersComposition(chosen.Key(), HallGlobal().WarheadExchangeSwitch));
}

void KnapsackUI::ToShop(int tab) {
  UI().OpenUI(enum_ui_type::RechargeUI, {tab});
  CloseUI();
}

}  // namespace coral
