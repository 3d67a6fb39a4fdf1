/*
 * Lets a guild be edited on one tab and raised a level on the other. Opening the screen copies the
 * guild from the hub into temp_guild_info_. The steppers, the toggle and the badge picker change
 * that copy, while the name and declaration stay in their input fields until the confirm button
 * checks them, merges them in and sends everything as one request. The upgrade tab keeps no edits:
 * it is drawn from the hub's guild and two global tables, and drawn again on
 * CLIENT_GUILD_UI_REFRESH.
 */
#include "social/guild_setup_upgrade_ui.h"

#include <algorithm>

#include "account/events/guild_events.h"
#include "content/tables/global_tables.h"
#include "content/tables/progress_tables.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"
#include "framework/core/ui_types/guild_setup_ui.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/global_row.h"
#include "hall/hub/guild_badge_hub.h"
#include "hall/hub/guild_hub.h"
#include "hall/hub/own_guild_requests_hub.h"
#include "net/protocol/platform/guild.h"
#include "social/guild_setup_ui.h"

namespace coral {
namespace {

constexpr const char* kSetupRoot = "Content_GuildSetup";
constexpr float kButtonsY = -347.95f;
// The close button's x while the upgrade's confirm button is shown; at the top level that button
// is hidden and close moves to x 0.
constexpr float kCloseBesideConfirmX = 200;

// Widget paths below are relative to the setup root, so a renamed root changes in one place.
std::string InSetup(std::string_view path) { return Format("{0}/{1}", kSetupRoot, path); }

using guild_rules::ForLevel;
using guild_rules::LimitText;

}  // namespace

void GuildSetupUpgradeUI::OnStart() {
  OnClick(InSetup("Tabbutton/ToggleSet"), &GuildSetupUpgradeUI::OnTab);
  OnClick(InSetup("Tabbutton/ToggleUpgrade"), &GuildSetupUpgradeUI::OnTab);
  // The icon is read from the copy at the tap, so a badge picked earlier but not yet sent is the
  // one lit when the picker opens again.
  OnClick(InSetup("Setup/Badge/ButtonChange"),
          [this] { UI().OpenUI(enum_ui_type::GuildSelectBadgeUI, {temp_guild_info_.icon}); });
  OnClick(InSetup("Setup/Nature/Level/LessButton"), [this] { OnLevelStep(-1); });
  OnClick(InSetup("Setup/Nature/Level/AddButton"), [this] { OnLevelStep(1); });
  OnClick(InSetup("Setup/Nature/VIP/LessButton"), [this] { OnVipStep(-1); });
  OnClick(InSetup("Setup/Nature/VIP/AddButton"), [this] { OnVipStep(1); });
  // The toggle's state goes into the copy at each tap, because OnSetConfirm sends the copy and
  // does not read the toggle.
  OnClick(InSetup("Setup/Nature/Allow/TogChoose"), [this] {
    temp_guild_info_.allow_auto_join = Toggle(InSetup("Setup/Nature/Allow/TogChoose")).IsOn() ? 1 : 0;
  });
  OnClick(InSetup("Setup/ButtonYes"), &GuildSetupUpgradeUI::OnSetConfirm);
  // The screen stays open after the request; the refresh event below redraws the new level.
  OnClick(InSetup("Upgrade/ButtonYes"), [] { OwnGuildRequests().SendGuildUpgradeReq(); });
  OnClick(InSetup("Setup/CloseButton"), [this] { CloseUI(); });
  OnClick(InSetup("Upgrade/CloseButton"), [this] { CloseUI(); });
  Listen(msg_type::CLIENT_GUILD_BADGE_REFRESH, &GuildSetupUpgradeUI::OnBadgeRefresh);
  // Only the upgrade view is redrawn. Calling InitSetView here as well would overwrite edits not
  // yet sent with the hub's values.
  Listen(msg_type::CLIENT_GUILD_UI_REFRESH, &GuildSetupUpgradeUI::InitUpgradeView);

  // Both lists begin with 0, the choice of no limit. Should a table have no rows, {0} is left and
  // the stepper stays at 0 in both directions.
  level_list_ = {0};
  for (const auto& row : TUserLevelHelper::Rows()) level_list_.push_back(row->Id);
  // The VIP limit is a VIP level, as the creation screen's is, whatever the rows are numbered.
  vip_list_ = {0};
  for (const auto& row : TVIPHelper::Rows()) {
    // Keeps a VIP row of level 0 from adding a second 0, and rows that share a level from
    // repeating it.
    if (std::ranges::find(vip_list_, row->Level) == vip_list_.end()) vip_list_.push_back(row->Level);
  }
  std::ranges::sort(vip_list_);
  // The lists are filled before the views are drawn, though it is the steppers that read them.
  InitSetView();
  InitUpgradeView();
}

// Serves both tab toggles. Each pane follows its own toggle's state, so it does not matter which
// one was tapped.
void GuildSetupUpgradeUI::OnTab() {
  Show(InSetup("Setup"), Toggle(InSetup("Tabbutton/ToggleSet")).IsOn());
  Show(InSetup("Upgrade"), Toggle(InSetup("Tabbutton/ToggleUpgrade")).IsOn());
}

void GuildSetupUpgradeUI::InitSetView() {
  const auto guild = Guilds().GetGuildInfo();
  if (!guild) return log::Warn("公会设置还没有公会的信息");
  // From here the edits touch this copy and not the hub's guild, so closing without confirming
  // drops them.
  temp_guild_info_ = {.name = guild->name,
                      .desc = guild->desc,
                      .icon = guild->icon,
                      .user_level_limit = guild->user_level_limit,
                      .vip_level_limit = guild->vip_level_limit,
                      .allow_auto_join = guild->allow_auto_join};
  ShowBadge(Image(InSetup("Setup/Badge/BadgeIcon")), temp_guild_info_.icon);
  SetText(InSetup("Setup/Badge/Level/Font"), Format("Lv:{0}", guild->level));
  InputField(InSetup("Setup/Nature/Name/InputGuildName")).SetText(temp_guild_info_.name);
  SetText(InSetup("Setup/Nature/Level/Text"), LimitText(temp_guild_info_.user_level_limit));
  SetText(InSetup("Setup/Nature/VIP/Text"), LimitText(temp_guild_info_.vip_level_limit));
  Toggle(InSetup("Setup/Nature/Allow/TogChoose")).SetIsOn(temp_guild_info_.allow_auto_join == 1);
  InputField(InSetup("Setup/Declaration/InputDeclaration")).SetText(temp_guild_info_.desc);
}

void GuildSetupUpgradeUI::InitUpgradeView() {
  // The tables are copied on the first call and kept for later refreshes. This comes before the
  // guild check, so they are loaded even if the guild's data arrives later.
  if (cost_arr_.empty() && member_arr_.empty()) {
    cost_arr_ = HallGlobal().GuildUpgradeCostArray;
    member_arr_ = HallGlobal().GuildMemberLimitArray;
  }
  const auto guild = Guilds().GetGuildInfo();
  if (!guild) return;
  const int32_t level = guild->level;
  SetText(InSetup("Upgrade/CurLevel"), Format("当前等级:{0}级", level));
  // The number of member limits decides the highest level. With {50, 80, 100}, level 3 is the top,
  // while level 2 shows 80 before and 100 after.
  const bool top = guild_rules::AtTopLevel(level, member_arr_.size());
  Show(InSetup("Upgrade/Content/Level"), !top);
  Show(InSetup("Upgrade/Content/Number"), !top);
  Show(InSetup("Upgrade/Content/LevelMax"), top);
  Show(InSetup("Upgrade/ButtonYes"), !top);
  Child(InSetup("Upgrade/CloseButton")).SetLocalPosition(Vec3(top ? 0 : kCloseBesideConfirmX, kButtonsY, 0));
  // The widgets filled below are hidden at the top, and there is no next level to read for them.
  if (top) return;
  SetText(InSetup("Upgrade/Content/Level/Level_Before"), Format("{0}级", level));
  SetText(InSetup("Upgrade/Content/Level/Level_After"), Format("{0}级", level + 1));
  SetText(InSetup("Upgrade/Content/Number/Level_Before"), Format("{0}人", ForLevel(member_arr_, level)));
  // Past the check for the top, level is less than the table's size, so level + 1 still has an
  // entry.
  SetText(InSetup("Upgrade/Content/Number/Level_After"), Format("{0}人", ForLevel(member_arr_, level + 1)));
  // The price stands at the current level, not the next: the first cost is shown for going from
  // level 1 to level 2.
  SetText(InSetup("Upgrade/ButtonYes/Text"), ForLevel(cost_arr_, level));
}

// Changes the copy alone; the guild's real limit waits for OnSetConfirm. Stepping down from no
// limit gives the highest level in the list, and the text shows 0 as kNoLimit.
void GuildSetupUpgradeUI::OnLevelStep(int step) {
  temp_guild_info_.user_level_limit = guild_rules::StepLimit(level_list_, temp_guild_info_.user_level_limit, step);
  SetText(InSetup("Setup/Nature/Level/Text"), LimitText(temp_guild_info_.user_level_limit));
}

void GuildSetupUpgradeUI::OnVipStep(int step) {
  temp_guild_info_.vip_level_limit = guild_rules::StepLimit(vip_list_, temp_guild_info_.vip_level_limit, step);
  SetText(InSetup("Setup/Nature/VIP/Text"), LimitText(temp_guild_info_.vip_level_limit));
}

// The badge shown is the one the change will carry: the picker's index.
void GuildSetupUpgradeUI::OnBadgeRefresh() {
  // The handler takes no badge from the event, so it asks the hub, where the picker stored its
  // choice.
  temp_guild_info_.icon = GuildBadges().BadgeId();
  ShowBadge(Image(InSetup("Setup/Badge/BadgeIcon")), temp_guild_info_.icon);
}

// Checks the typed texts first and merges them afterwards, so a refused text leaves both the copy
// and the fields as they were and the player can shorten it. The limits are in bytes, not
// characters: a name of 63 bytes passes and one of 64 is refused.
void GuildSetupUpgradeUI::OnSetConfirm() {
  const std::string name = InputField(InSetup("Setup/Nature/Name/InputGuildName")).Text();
  const std::string desc = InputField(InSetup("Setup/Declaration/InputDeclaration")).Text();
  // Longer texts would reach the server empty and wipe the guild's own.
  switch (guild_rules::ChangeOf(name, desc)) {
    case guild_rules::Change::NameTooLong:
      return Toast(kNameTooLong);
    case guild_rules::Change::DeclarationTooLong:
      return Toast(kDeclarationTooLong);
    case guild_rules::Change::Fits:
      break;
  }
  // An empty field has passed the check above as Fits and falls back to the copy here. With "abc"
  // in the copy and the name field cleared, "abc" is sent.
  temp_guild_info_.name = guild_rules::Kept(name, temp_guild_info_.name);
  temp_guild_info_.desc = guild_rules::Kept(desc, temp_guild_info_.desc);
  // All six values are sent, changed or not, so the copy has to hold the guild's present value for
  // whatever was left alone.
  OwnGuildRequests().SendGuildModifyInfoReq({{"name", temp_guild_info_.name},
                                             {"desc", temp_guild_info_.desc},
                                             {"icon", temp_guild_info_.icon},
                                             {"user_level_limit", temp_guild_info_.user_level_limit},
                                             {"vip_level_limit", temp_guild_info_.vip_level_limit},
                                             {"allow_auto_join", temp_guild_info_.allow_auto_join}});
  CloseUI();
}

}  // namespace coral
