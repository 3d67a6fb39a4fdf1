/*
 * Lists the members with a toggle on those who can be removed, and sends the chosen ones in one
 * request. The choice lives in the list's data and not in the toggles: a tap writes it there,
 * drawing a row reads it back, and OnKick collects it. A member refresh rebuilds that data, which
 * also clears the choice.
 */
#include "social/guild_member_management_ui.h"

#include "account/events/guild_events.h"
#include "engine/widgets/toggle.h"
#include "framework/ui/lists/dynamic_infinity_list.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/guild_hub.h"
#include "hall/hub/guild_members_hub.h"
#include "hall/hub/own_guild_requests_hub.h"
#include "net/protocol/platform/guild.h"
#include "social/guild_member_view.h"
#include "social/guild_rules.h"

namespace coral {

// The index is the row's position in the list's data, by which a tap finds its record again.
struct GuildMemberManagementUI::GuildMemberItemData {
  int index = 0;
  bool is_select = false;
  kxproto::CLPFGuildMember info;
};

namespace {

constexpr const char* kMemberList = "Content_GuildMemberManagement/List/ScrollView/content";
constexpr const char* kCloseButton = "Content_GuildMemberManagement/CloseButton";

using ItemData = GuildMemberManagementUI::GuildMemberItemData;

// The mark is hidden by a scale of 0, so its node stays active.
void ShowSelected(Panel& row, bool selected) { row.Child("imgSelect").SetLocalScale(selected ? 1.0f : 0.0f); }

}  // namespace

void GuildMemberManagementUI::OnStart() {
  // Bound only where the template has a close button.
  if (GetNode().Find(kCloseButton)) OnClick(kCloseButton, [this] { OnBtnRelease(); });
  OnClick("Content_GuildMemberManagement/List/ButtonMembers", [] {});  // appointing is not offered
  OnClick("Content_GuildMemberManagement/List/ButtonKickOut", &GuildMemberManagementUI::OnKick);
  Listen(msg_type::CLIENT_GUILD_MEMBER_REFRESH, &GuildMemberManagementUI::Redraw);
  Redraw();
}

void GuildMemberManagementUI::Redraw() {
  std::vector<ItemData> rows;
  if (const auto& members = GuildMembers().GetGuildMember()) {
    // The size is read before the row is added, so the first member gets index 0, the second 1.
    // Each row starts unchosen.
    for (const auto& member : *members) rows.push_back({static_cast<int>(rows.size()), false, member});
  }
  auto& list = ChildComponent<DynamicInfinityList>(kMemberList);
  list.SetRows(std::move(rows), [&list](Panel& row, const ItemData& data) {
    DrawGuildMember(row, data.info);
    row.SetText("txtId", data.info.user_id);
    // Without the toggle a member can't be chosen, which keeps those the rule protects out of the
    // request.
    row.Show("togSelect", guild_rules::CanBeKicked(data.info.job));
    row.Toggle("togSelect").SetIsOn(data.is_select);
    ShowSelected(row, data.is_select);
    row.OnClick("togSelect", [&list, &row, index = data.index] {
      const bool on = row.Toggle("togSelect").IsOn();
      // The rows were moved into the list, so the choice must be written to its provider; a change
      // to the drawn row alone would be lost to OnKick.
      list.GetDataProvider<ItemData>().at(static_cast<size_t>(index)).is_select = on;
      ShowSelected(row, on);
    });
  });
  const auto guild = Guilds().GetGuildInfo();
  if (guild) {
    SetText("Content_GuildMemberManagement/List/NumberPersons/Text",
            Format("{0}/{1}", guild->member_count, guild->member_limit));
  }
}

void GuildMemberManagementUI::OnKick() {
  std::vector<int32_t> ids;
  // Goes through the data of the whole list, so members scrolled out of view count too.
  for (const ItemData& data : ChildComponent<DynamicInfinityList>(kMemberList).GetDataProvider<ItemData>()) {
    if (data.is_select) ids.push_back(data.info.user_id);
  }
  // With nobody chosen no request goes out. The rows stay until a member refresh redraws them.
  if (!ids.empty()) OwnGuildRequests().SendGuildKickMemberReq(ids);
}

}  // namespace coral
