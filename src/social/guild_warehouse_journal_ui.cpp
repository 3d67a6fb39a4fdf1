#include "social/guild_warehouse_journal_ui.h"

#include "account/events/guild_events.h"
#include "framework/ui/lists/dynamic_infinity_list.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/guild_journal_hub.h"
#include "social/guild_warehouse_rules.h"

namespace coral {
namespace {

constexpr const char* kScroll = "rectJournalScrollView";
constexpr const char* kJournalList = "rectJournalScrollView/rectContent";
constexpr int32_t kNextPage = 2;

}  // namespace

void GuildWarehouseJournalUI::OnStart() {
  Listen(msg_type::CLIENT_GUILD_BAGLOG_REFRESH, &GuildWarehouseJournalUI::Redraw);
  // A page refused, or lost with the connection, may be asked for again.
  Listen(msg_type::NET_GUILD_BAGQUERYLOG_ACK, [this] { is_refreshing_ = false; });
  ChildComponent<DynamicInfinityList>(kJournalList).InitList<GuildWarehouseJournalItem>();
  ScrollView(kScroll).moved.Connect(*this, [this](Vec2 position) { OnScrolled(position); });
  Redraw();
}

void GuildWarehouseJournalUI::Redraw() {
  // A line of an item that the tables do not know would name nothing: it is left out.
  std::vector<kxproto::CLPFGuildBagLog> lines;
  for (const auto& line : GuildJournals().GetGuildBagLogsList()) {
    if (!ItemName({line.item_id, line.item_sub_id}).empty()) lines.push_back(line);
  }
  ChildComponent<DynamicInfinityList>(kJournalList).SetDataProvider<GuildWarehouseJournalItem>(std::move(lines));
  is_refreshing_ = false;
}

void GuildWarehouseJournalUI::OnScrolled(Vec2 position) {
  if (position.y > 0 || is_refreshing_) return;
  is_refreshing_ = true;
  GuildJournals().SendGuildBagQueryLog(kNextPage);
}

void GuildWarehouseJournalItem::Draw(const kxproto::CLPFGuildBagLog& line) {
  SetText("txtDesc", guild_warehouse_rules::Describe(line));
}

}  // namespace coral
