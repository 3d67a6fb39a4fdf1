/*
 * Fills the player's strip from the profile and opens the shop or the profile screen from its
 * buttons. OnStart wires the clicks, ties one full redraw to four change events and then draws
 * once itself, since the events tell of later changes. No copy of the profile is kept: Redraw
 * reads the player anew each time.
 */
#include "hall/screens/player_info_ctrl.h"

#include "account/balance_pills.h"
#include "account/game_player.h"
#include "framework/core/ui_types/personal_info_ui.h"
#include "framework/core/ui_types/recharge_ui.h"
#include "framework/ui/player_events.h"
#include "framework/ui/profile_events.h"
#include "framework/ui/screen_kit.h"
#include "hall/screens/level_progress.h"

namespace coral {
namespace {

constexpr int kRechargeGoldTab = 1;
constexpr int kRechargeDiamondTab = 2;

}  // namespace

void PlayerInfoCtrl::OnStart() {
  OnClick("CoinShowButton", [] { UI().OpenUI(enum_ui_type::RechargeUI, {kRechargeGoldTab}); });
  // The shop opens on the tab of the currency.
  OnClick("DiamondShowButton", [] { UI().OpenUI(enum_ui_type::RechargeUI, {kRechargeDiamondTab}); });
  OnClick("Head", [] { UI().OpenUI(enum_ui_type::PersonalInfoUI); });
  // The profile holds what each of these tells.
  for (const std::string_view event :
       {msg_type::CLIENT_PLAYER_CURRENCY_CHANGED, msg_type::CLIENT_PLAYER_DIAMOND_CHANGED,
        msg_type::CLIENT_PLAYER_HEADID, msg_type::CLIENT_PLAYER_NICKNAME}) {
    Listen(event, &PlayerInfoCtrl::Redraw);
  }
  // Redraw writes neither gold nor diamonds; the strip leaves its amounts to this component.
  ChildComponent<BalancePills>("").Follow(BalancePills::Gold::Short);
  Redraw();
}

void PlayerInfoCtrl::Redraw() {
  const GamePlayer& player = *Controller().player;
  ShowHead(Image("HeadIcon"), player.head);
  SetText("txtName", player.nick_name);
  // The ID text is optional: a template without that node is skipped.
  if (GetNode().FindDeep("txtID")) SetText("txtID", Format("ID:{0}", player.user_id));
  SetText("Level", Format("Lv.{0}", player.level));
  Image("LevelFill").SetFillAmount(LevelProgress::Of(player).Fill());
}

}  // namespace coral
