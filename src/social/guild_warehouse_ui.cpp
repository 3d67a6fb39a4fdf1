/*
 * Shows the guild's store and the player's donatable items as two grids, and turns a tap on a cell
 * into a donation or a hand-out. Each grid has its own refresh event and its own task, which fills
 * it a cell per frame. A tap is checked against the warehouse rules at that moment, then
 * InputBoxUI takes the amount and its sure action either sends the donation or opens the choice of
 * a member.
 */
#include "social/guild_warehouse_ui.h"

#include "account/events/guild_events.h"
#include "account/game_player.h"
#include "content/tables/global_tables.h"
#include "content/tables/item_table.h"
#include "framework/core/ui_types/guild_warhead_allot_ui.h"
#include "framework/ui/dialogs/input_box_ui.h"
#include "framework/ui/profile_events.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/global_row.h"
#include "hall/hub/guild_job_hub.h"
#include "hall/hub/guild_journal_hub.h"
#include "hall/hub/guild_warehouse_hub.h"
#include "hall/hub/welfare_hub.h"
#include "social/guild_warehouse_rules.h"
namespace coral {
namespace {

// Sent as the kind of journal query by the log button; the journal screen sends 2 for its next
// pages.
constexpr int32_t kOpenJournal = 1;
constexpr int32_t kRefresh = 2;

}  // namespace

void GuildWarehouseUI::OnStart() {
  Listen(msg_type::CLIENT_GUILD_BAGITEM_REFRESH, &GuildWarehouseUI::RefreshStore);
  Listen(msg_type::CLIENT_PLAYER_ITEM_CHANGED, &GuildWarehouseUI::RefreshOwn);
  OnClick("btnLog", [] { GuildJournals().SendGuildBagQueryLog(kOpenJournal); });
  OnClick("btnRefresh", [] { GuildWarehouses().SendGuildBagQuery(kRefresh); });
  RefreshStore();
  RefreshOwn();
}

void GuildWarehouseUI::RefreshStore() {
  // A fill runs over many frames, so the earlier one is stopped first; otherwise both would write
  // to the same cells in turn, and old items could land over new ones.
  store_task_.Stop();
  store_task_ = StartTask(FillGrid(kStoreGrid, GuildWarehouses().GetGuildBagItemInfoList(), true));
}

void GuildWarehouseUI::RefreshOwn() {
  own_task_.Stop();
  own_task_ = StartTask(FillGrid(kOwnGrid, guild_warehouse_rules::Donatable(Player().item_list), false));
}

// The items are taken by value because the task outlives the call that starts it: a reference to
// the caller's temporary list would dangle after the first wait.
Task GuildWarehouseUI::FillGrid(const char* grid, std::vector<ItemInfo> items, bool store) {
  Node& content = ScrollView(grid).Content();
  const bool counts_shown = guild_warehouse_rules::StoreCountsShown(GuildJobs().my_job);
  // Covers the cells left by an earlier fill as well as the new items. With 3 items and 5 cells,
  // the last two are hidden; with 7 items and 5 cells, two more are made.
  const int cells = std::max(static_cast<int>(items.size()), content.ChildCount());
  for (int i = 0; i < cells; ++i) {
    Node& cell =
        i < content.ChildCount() ? content.ChildAt(i) : CellTemplate(ItemInfoItem::kTemplate).Instantiate(content);
    // A spare cell is hidden rather than destroyed, so a longer list can use it again. It also
    // skips the wait below, so all spare cells go in the same frame.
    if (i >= static_cast<int>(items.size())) {
      cell.SetActive(false);
      continue;
    }
    cell.SetActive(true);
    const ItemInfo& item = items.at(static_cast<size_t>(i));
    auto& view = cell.GetOrAdd<ItemInfoItem>();
    if (store) {
      // Only the chairman, who hands them out, sees how many there are.
      view.SetItemView(
          item, [this](ItemInfoItem& tapped) { OnHandOut(tapped.GetData()); }, true, !counts_shown);
    } else {
      view.SetItemView(
          item, [this](ItemInfoItem& tapped) { OnDonate(tapped.GetData()); }, true, false);
    }
    // Spreads the work over frames, one filled cell in each.
    co_await NextFrame();
  }
}

void GuildWarehouseUI::OnDonate(const ItemInfo& item) {
  const int32_t vip_limit = HallGlobal().GuildBagStoreItemVipLimit;
  const auto row = ItemRow(item.Key());
  // An item without a row gets a group of 0. It can then come out as Allowed, which is why the row
  // is tested again before the dialog opens.
  const int64_t group = row ? row->DonateGroup : 0;
  switch (guild_warehouse_rules::DonationOf(Welfares().GetMonthCardRemainTime(), Player().vip_level, vip_limit,
                                            item.ItemCount, group)) {
    case guild_warehouse_rules::Donation::NoMonthCard:
      return Toast(kNeedMonthCard);
    case guild_warehouse_rules::Donation::VipTooLow:
      return Toast(Format("需VIP等级达到{0}级才可以捐赠", vip_limit));
    case guild_warehouse_rules::Donation::TooFew:
      if (!row) return;
      return Toast(Format("持有的{0}的数量少于{1},不可捐赠", row->Name, row->DonateGroup));
    case guild_warehouse_rules::Donation::Allowed:
      break;
  }
  if (!row) return;
  // The dialog's lower limit is one group, the same amount that DonationOf has just required. What
  // is sent is the item the dialog hands back, not the one tapped.
  InputBoxUI::Open({.data = item,
                    .content = "您正在贡献 <color=#00FF01FF>“{0}”</color>",
                    .tips = "（注意：存入之后，只有会长可以取出分配）",
                    .limit_min_number = row->DonateGroup,
                    .sure_action = [](const ItemInfo& chosen) { GuildWarehouses().SendGuildBagStoreItem(chosen); }});
}

void GuildWarehouseUI::OnHandOut(const ItemInfo& item) {
  // The job is read anew at the tap, so a change since the grid was drawn counts here even if the
  // counts on show are older.
  switch (guild_warehouse_rules::HandOutOf(item.ItemCount, GuildJobs().my_job)) {
    case guild_warehouse_rules::HandOut::Nothing:
      return;
    case guild_warehouse_rules::HandOut::NotChairman:
      return Toast(kChairmanOnly);
    case guild_warehouse_rules::HandOut::Allowed:
      break;
  }
  const auto row = ItemRow(item.Key());
  if (!row) return;
  // Confirming sends nothing yet: the chosen item is passed on to the screen where the member is
  // picked.
  InputBoxUI::Open({.data = item,
                    .content = "您要分配 <color=#00FF01FF>“{0}”</color>",
                    .sure = "选择成员",
                    .limit_min_number = row->DonateGroup,
                    .sure_action = [](const ItemInfo& chosen) {
                      UI().OpenUI(enum_ui_type::GuildWarheadAllotUI, {Value::Of(chosen)});
                    }});
}

}  // namespace coral
