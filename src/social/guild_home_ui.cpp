/*
 * Binds the guild's home buttons to their screens and draws the badge, name and level from the
 * hubs. Most of the work is done once in OnStart; DrawGuild then runs at the start and again on
 * either guild refresh message. The chairman's buttons are bound for everybody and merely hidden
 * from the other members, so a change of job needs a redraw and no new binding.
 */
#include "social/guild_home_ui.h"

#include "account/balance_pills.h"
#include "account/events/guild_events.h"
#include "framework/core/ui_types/guild_application_list_ui.h"
#include "framework/core/ui_types/guild_chairman_welfare_ui.h"
#include "framework/core/ui_types/guild_hall_ui.h"
#include "framework/core/ui_types/guild_red_packet_ui.h"
#include "framework/core/ui_types/guild_setup_upgrade_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/recharge_ui.h"
#include "framework/ui/items/item_views.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/guild_hub.h"
#include "hall/hub/guild_job_hub.h"
#include "hall/hub/guild_warehouse_hub.h"
#include "net/protocol/platform/guild.h"
#include "social/guild_rules.h"

namespace coral {
namespace {

// Goes out with the warehouse query, as that button sends a request where its neighbours open a
// screen directly.
constexpr int32_t kOpenScreen = 1;
// The two page numbers are handed to RechargeUI as its opening argument, so they must agree with
// the pages it knows.
constexpr int32_t kGoldPage = 1;
constexpr int32_t kDiamondPage = 2;
constexpr const char* kDetails = "Content_GuildHome/TopUI/GuildDetails";
constexpr const char* kSide = "Content_GuildHome/SideUI";
constexpr const char* kMap = "Content_GuildHome/MapUI";

// Joins an area and a widget: InArea(kSide, "WelfareButton") gives
// "Content_GuildHome/SideUI/WelfareButton".
std::string InArea(const char* area, const char* widget) { return Format("{0}/{1}", area, widget); }

}  // namespace

void GuildHomeUI::OnStart() {
  OnClick(InArea(kSide, "AdministratorsButton"), [] { UI().OpenUI(enum_ui_type::GuildSetupUpgradeUI); });
  OnClick(InArea(kSide, "ApplyFormButton"), [] { UI().OpenUI(enum_ui_type::GuildApplicationListUI); });
  OnClick(InArea(kSide, "WelfareButton"), [] { UI().OpenUI(enum_ui_type::GuildChairmanWelfareUI); });
  OnClick(InArea(kMap, "HongBaoButton"), [] { UI().OpenUI(enum_ui_type::GuildRedPacketMainUI); });
  OnClick(InArea(kMap, "TaskButton"), [] {});  // kept without effect: there is nothing behind it yet
  OnClick(InArea(kMap, "HallButton"), [] { UI().OpenUI(enum_ui_type::GuildHallUI); });
  // No screen is opened here; the tap ends with the query, and whatever follows depends on its
  // answer.
  OnClick(InArea(kMap, "WarehouseButton"), [] { GuildWarehouses().SendGuildBagQuery(kOpenScreen); });
  OnClick("CoinShowButton", [] { UI().OpenUI(enum_ui_type::RechargeUI, {kGoldPage}); });
  OnClick("DiamondShowButton", [] { UI().OpenUI(enum_ui_type::RechargeUI, {kDiamondPage}); });

  Listen(msg_type::CLIENT_GUILD_UI_REFRESH, &GuildHomeUI::DrawGuild);
  Listen(msg_type::CLIENT_GUILD_MEMBER_REFRESH, &GuildHomeUI::DrawGuild);
  ChildComponent<BalancePills>("").Follow();

  // Draws from what the hubs already hold, since the listeners above act only on later messages.
  DrawGuild();
}

// Back to the lobby, behind the loading screen.
void GuildHomeUI::OnBtnRelease() { UI().SwitchScreen(enum_ui_type::MainUI); }

void GuildHomeUI::DrawGuild() {
  const bool chairman = guild_rules::IsChairman(GuildJobs().my_job);
  // Runs before the guild record is checked, so the buttons follow the player's job even while
  // that record is absent.
  for (const char* button : {"AdministratorsButton", "ApplyFormButton", "WelfareButton"}) {
    Show(InArea(kSide, button), chairman);
  }
  const auto guild = Guilds().GetGuildInfo();
  // Returning here leaves the badge, name and level as they were last drawn.
  if (!guild) return log::Warn("公会主页还没有公会的信息");
  ShowBadge(Image(InArea(kDetails, "GuildBadge")), guild->icon);
  SetText(InArea(kDetails, "NameFont"), guild->name);
  SetText(InArea(kDetails, "Level/Font"), guild->level);
}

}  // namespace coral
