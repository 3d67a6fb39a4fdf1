/*
 * Runs the founding screen and the badge picker that it opens. The founding screen keeps the two
 * limits and the price in its fields, reads the name and the toggle when the create button is
 * tapped, and hands them to the badge hub, which sends the request. The chosen badge is shared
 * through that hub: the picker stores it there, and the founding screen reads it again on
 * CLIENT_GUILD_BADGE_REFRESH.
 */
#include "social/guild_setup_ui.h"

#include <algorithm>

#include "account/events/guild_events.h"
#include "account/game_player.h"
#include "content/tables/global_tables.h"
#include "content/tables/progress_tables.h"
#include "engine/widgets/toggle.h"
#include "framework/core/ui_types/guild_setup_ui.h"
#include "framework/ui/screen_kit.h"
#include "framework/ui/vorn_helper.h"
#include "hall/hub/global_hub.h"
#include "hall/hub/global_row.h"
#include "hall/hub/guild_badge_hub.h"

namespace coral {
namespace {

constexpr float kCreateLockSeconds = 2;

// The ids in table order, which is also the order in which the level stepper walks them.
std::vector<int32_t> LevelIds() {
  std::vector<int32_t> ids;
  for (const auto& row : TUserLevelHelper::Rows()) ids.push_back(row->Id);
  return ids;
}

// Takes the rows' Level, not their Id, because the limit is held and shown as a VIP level.
std::vector<int32_t> VipLevels() {
  std::vector<int32_t> levels;
  for (const auto& row : TVIPHelper::Rows()) levels.push_back(row->Level);
  return levels;
}

}  // namespace

void GuildSetupUI::OnStart() {
  const TGlobal& global = HallGlobal();
  // The limits start from the table's defaults. A default that is missing from the stepper's list
  // still shows, and the first tap in either direction then moves to the list's first entry.
  level_limit_ = global.GuildDefaultSetUserLevelLimit;
  vip_limit_ = global.GuildDefaultSetVIPLevelLimit;
  need_diamond_ = global.GuildCreateDiamondCost;
  RefreshBadge();
  SetText("FontGuildLevel", "LV:1");
  SetText("TxtNeedDiamond", need_diamond_);
  SetText("TxtLevelLimit", level_limit_);
  SetText("TxtVIPLimit", vip_limit_);
  OnClick("BtnLevelLess", [this] { OnLevelStep(-1); });
  OnClick("BtnLevelAdd", [this] { OnLevelStep(1); });
  OnClick("BtnVIPLess", [this] { OnVipStep(-1); });
  OnClick("BtnVIPAdd", [this] { OnVipStep(1); });
  OnClick("ButtonCreate", &GuildSetupUI::OnCreateGuild, {.lock_all = kCreateLockSeconds});
  OnClick(
      "ButtonChange", [] { UI().OpenUI(enum_ui_type::GuildSelectBadgeUI, {GuildBadges().BadgeId()}); }, kLockSelfClick);
  Listen(msg_type::CLIENT_GUILD_BADGE_REFRESH, &GuildSetupUI::RefreshBadge);
}

// The field is what the request will carry and the text only mirrors it, so both change together.
void GuildSetupUI::OnLevelStep(int step) {
  level_limit_ = guild_rules::StepAmong(LevelIds(), level_limit_, step);
  SetText("TxtLevelLimit", level_limit_);
}

void GuildSetupUI::OnVipStep(int step) {
  vip_limit_ = guild_rules::StepAmong(VipLevels(), vip_limit_, step);
  SetText("TxtVIPLimit", vip_limit_);
}

void GuildSetupUI::OnCreateGuild() {
  const std::string name = InputField("InputGuildName").Text();
  // The name is judged before the price, and the first failure ends the attempt with its own
  // toast, so nothing is sent.
  switch (guild_rules::NameOf(name)) {
    case guild_rules::Name::Empty:
      return Toast(kNoName);
    case guild_rules::Name::TooShort:
      return Toast(kTooShort);
    case guild_rules::Name::TooLong:
      return Toast(kTooLong);
    case guild_rules::Name::Fits:
      break;
  }
  if (!guild_rules::CanPay(Player().diamond, need_diamond_)) return Toast("钻石不足");
  const int8_t auto_join = Toggle("TogChoose").IsOn() ? 1 : 0;
  // The badge is not among the arguments, as the hub already holds it.
  GuildBadges().SendCreateGuild(name, level_limit_, vip_limit_, auto_join);
}

// The badge that is shown is the one the request will carry: the hub's choice, which may outlive an earlier visit.
void GuildSetupUI::RefreshBadge() { ShowBadge(Image("BadgeIcon"), GuildBadges().BadgeId()); }

void GuildSelectBadgeUI::OnStart() {
  // The toggles are found by number, togBadge_0 upwards, so the screen needs one for each badge in
  // the table. Each handler captures its own copy of the index.
  for (int index = 0; index < static_cast<int>(Globals().Badge().size()); ++index) {
    const std::string toggle = Format("togBadge_{0}", index);
    OnClick(toggle, [this, index] { OnPick(index); });
    ShowBadge(Image(toggle + "/Icon"), index);
  }
  // The badge the opener shows is lit, though it counts as picked only once tapped.
  if (shown_ >= 0 && shown_ < static_cast<int>(Globals().Badge().size()))
    Toggle(Format("togBadge_{0}", shown_)).SetIsOn(true);
  OnClick("ButtonCreate", [this] {
    // A pick of the badge the hub already holds is a pick too: the opener may show the guild's own badge instead.
    if (badge_id_ != -1 && badge_id_ == GuildBadges().BadgeId()) {
      Raise(msg_type::CLIENT_GUILD_BADGE_REFRESH);
    } else if (badge_id_ != -1) {
      GuildBadges().SetBadgeId(badge_id_);
    }
    CloseUI();
  });
}

void GuildSelectBadgeUI::OnPick(int index) {
  // Compares with the pick made here, not with the lit badge. If badge 2 is lit on opening,
  // tapping it still counts, because badge_id_ goes from -1 to 2; a second tap does nothing.
  if (index == badge_id_) return;
  badge_id_ = index;
  Toggle(Format("togBadge_{0}", index)).SetIsOn(true);
}

}  // namespace coral
