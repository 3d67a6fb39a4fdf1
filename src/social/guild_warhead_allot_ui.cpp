/*
 * Lists the guild's members and, once a choice is confirmed, sends the held item to the chosen
 * one. A cell reports its tap through the callback given to InitList, so the state stays in the
 * screen: info_ from SetUI, and search_user_id_, which OnUpdate copies from the input field for
 * OnSearch. The whole list, a search result and the answer to a member query all go through
 * ShowMembers, which replaces the rows.
 */
#include "social/guild_warhead_allot_ui.h"

#include "account/events/guild_events.h"
#include "base/text.h"
#include "framework/ui/lists/dynamic_infinity_list.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/guild_members_hub.h"
#include "hall/hub/guild_warehouse_hub.h"
#include "net/protocol/platform/guild.h"
#include "social/guild_warehouse_rules.h"

namespace coral {
namespace {

constexpr const char* kAllotList = "Content_WarheadAllot/ScrollView/Content";

}  // namespace

void GuildWarheadAllotUI::SetUI(const Value& params) {
  // The item is copied, so the screen does not depend on the caller's object. If the first
  // parameter holds no item, info_ is left as it was, and OnChosen ignores taps while it is empty.
  if (const auto item = params.At(0).AsShared<const ItemInfo>()) info_ = *item;
}

void GuildWarheadAllotUI::OnStart() {
  ChildComponent<DynamicInfinityList>(kAllotList).InitList<GuildWarheadAllotItem>([this](DynamicInfinityItem& cell) {
    OnChosen(cell.GetData<kxproto::CLPFGuildMember>());
  });
  ShowAllMembers();
  OnClick("Search", &GuildWarheadAllotUI::OnSearch);
  Listen(msg_type::CLIENT_GUILD_MEMBER_REFRESH, &GuildWarheadAllotUI::ShowAllMembers);
  // The answer to a query is one member, so the list shrinks to that single row; a message without
  // a member leaves the rows alone.
  Listen(msg_type::CLIENT_GUILD_MEMBER_QUERY_ACK, [this](const Message& message) {
    if (const auto member = message.content.AsShared<const kxproto::CLPFGuildMember>()) ShowMembers({*member});
  });
}

// The search follows the field: an emptied one brings the whole list back.
void GuildWarheadAllotUI::OnUpdate(float) {
  const std::string& text = InputField("InputID").Text();
  if (text.empty()) {
    // Only the step from a typed id to an empty field reloads the list. Without this test each
    // update with an empty field would rebuild it.
    if (!search_user_id_.empty()) {
      search_user_id_.clear();
      ShowAllMembers();
    }
    return;
  }
  // Typing only records the id without its outer blanks; the rows change when Search is clicked.
  search_user_id_ = std::string(Trim(text));
}

void GuildWarheadAllotUI::ShowMembers(std::vector<kxproto::CLPFGuildMember> members) {
  ChildComponent<DynamicInfinityList>(kAllotList).SetDataProvider<GuildWarheadAllotItem>(std::move(members));
}

void GuildWarheadAllotUI::ShowAllMembers() {
  const auto& members = GuildMembers().GetGuildMember();
  // Without a member list yet, the screen shows no rows; the refresh message fills them later.
  ShowMembers(members ? *members : std::vector<kxproto::CLPFGuildMember>{});
}

void GuildWarheadAllotUI::OnSearch() {
  const auto& members = GuildMembers().GetGuildMember();
  if (!members) return;
  // No result keeps the rows as they are.
  if (auto found = guild_warehouse_rules::Search(*members, search_user_id_)) ShowMembers(std::move(*found));
}

void GuildWarheadAllotUI::OnChosen(const kxproto::CLPFGuildMember& member) {
  if (!info_) return;
  const std::string question = Format("您确定将\n“{0}”*{1}\n分配给\n玩家“{2}({3})”", ItemName(info_->Key()),
                                      info_->ItemCount, member.nickname, member.user_id);
  // The item and the id are captured by value: the answer comes later, when the member's row may
  // already have been replaced.
  Confirm(question, [this, item = *info_, user_id = member.user_id] {
    GuildWarehouses().SendGuildBagFetchItem(item, user_id);
    CloseUI();
  });
}

void GuildWarheadAllotItem::OnStart() {
  OnClick(
      "btnChoose", [this] { Select(); }, kLockSelfClick);
}

void GuildWarheadAllotItem::Draw(const kxproto::CLPFGuildMember& member) {
  ShowHead(Image("imgHeadIcon"), member.head);
  SetText("txtUserId", member.user_id);
  SetText("txtUserName", member.nickname);
  SetText("txtUserVIP", Format("VIP{0}", member.vip_level));
}

}  // namespace coral
