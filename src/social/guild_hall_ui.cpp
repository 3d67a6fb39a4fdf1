/*
 * Draws the guild's details and its member list from what the hubs hold, and lets the player
 * leave. OnStart sends no request itself: it draws once from the present data, and either refresh
 * message draws the whole view again. Leaving goes from a confirmation box to a request, and it is
 * the acknowledgement of that request that switches to MainUI.
 */
#include "social/guild_hall_ui.h"

#include "account/events/guild_events.h"
#include "engine/widgets/toggle.h"
#include "framework/core/ui_types/guild_member_management_ui.h"
#include "framework/core/ui_types/guild_setup_upgrade_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/ui/lists/dynamic_infinity_list.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/guild_hub.h"
#include "hall/hub/guild_job_hub.h"
#include "hall/hub/guild_members_hub.h"
#include "hall/hub/own_guild_requests_hub.h"
#include "net/protocol/platform/guild.h"
#include "social/guild_member_view.h"
#include "social/guild_rules.h"

namespace coral {
namespace {

constexpr int kBoxSeconds = 10;
constexpr const char* kRoot = "Content_GuildLobby";

// Puts the screen's root before a path: At("List/ButtonMembers") gives
// "Content_GuildLobby/List/ButtonMembers".
std::string At(std::string_view path) { return Format("{0}/{1}", kRoot, path); }

}  // namespace

void GuildHallUI::OnStart() {
  // The button is looked up first because a template may come without it; a handler is bound only
  // where it exists.
  if (GetNode().Find(At("CloseButton"))) OnClick(At("CloseButton"), [this] { OnBtnRelease(); });
  OnClick(At("Details/Condition/ButtonExit"), &GuildHallUI::OnExit);
  OnClick(At("Details/Condition/Toggle"), [] {});  // shows the setting; the chairman changes it in the setup
  OnClick(At("List/ButtonMembers"), [] { UI().OpenUI(enum_ui_type::GuildMemberManagementUI); });
  OnClick(At("Details/ButtonGuildSettin"), [] { UI().OpenUI(enum_ui_type::GuildSetupUpgradeUI); });
  Listen(msg_type::CLIENT_GUILD_MEMBER_REFRESH, &GuildHallUI::InitView);
  Listen(msg_type::CLIENT_GUILD_UI_REFRESH, &GuildHallUI::InitView);
  Listen(msg_type::CLIENT_GUILD_EXIT_ACK, [] { UI().SwitchScreen(enum_ui_type::MainUI); });
  InitView();
}

// The chairman's buttons and the rows need no guild record, so they are drawn before the check
// that may end the method early. The job is read anew on each call, so a change of chairman shows
// with the next refresh.
void GuildHallUI::InitView() {
  const bool chairman = guild_rules::IsChairman(GuildJobs().my_job);
  Show(At("List/ButtonMembers"), chairman);
  Show(At("Details/ButtonGuildSettin"), chairman);
  // A copy: the hub replaces its members while the rows still show them.
  const auto& members = GuildMembers().GetGuildMember();
  // Without members in the hub the list is given an empty vector, which replaces the rows of an
  // earlier draw.
  ChildComponent<DynamicInfinityList>(At("List/ScrollView/content"))
      .SetRows(members ? *members : std::vector<kxproto::CLPFGuildMember>{},
               [](Panel& row, const kxproto::CLPFGuildMember& member) {
                 // The shared drawing covers what both member lists show; the level is added for
                 // the hall alone.
                 DrawGuildMember(row, member);
                 row.SetText("txtLevel", Format("Lv:{0}", member.level));
               });

  const auto guild = Guilds().GetGuildInfo();
  // Details drawn earlier stay on the screen when the record is absent.
  if (!guild) return log::Warn("公会大厅还没有公会的信息");
  ShowBadge(Image(At("Details/Details/Badge")), guild->icon);
  SetText(At("Details/Details/Badge/Level/Font"), Format("Lv:{0}", guild->level));
  SetText(At("Details/Details/GuildName/Text"), guild->name);
  SetText(At("Details/Details/ID/Text"), guild->id);
  SetText(At("Details/Details/PlayerName/Text"), guild->president_name);
  SetText(At("Details/Condition/Condition/Level"), Format("等级:{0}", guild->user_level_limit));
  SetText(At("Details/Condition/Condition/VIP"), Format("VIP:{0}", guild->vip_level_limit));
  SetText(At("Details/Condition/Declaration/DeclarationFont"), guild->desc);
  SetText(At("List/NumberPersons/Text"), Format("{0}/{1}", guild->member_count, guild->member_limit));
  Toggle(At("Details/Condition/Toggle")).SetIsOn(guild->allow_auto_join == 1);
}

void GuildHallUI::OnExit() {
  // Only the OK button sends the request. Nothing on this screen changes until the acknowledgement
  // OnStart listens for.
  UI().OpenMessageBoxUI({.content = kLeaveQuestion,
                         .count_time = kBoxSeconds,
                         .message_type = EnumMessageBoxType::OkCancel,
                         .btn_ok = [] { OwnGuildRequests().SendGuildExitReq(); }});
}

}  // namespace coral
