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
  OnClick("CoinShowButton", [] { UI().OpenUI(EnumUIType::RechargeUI, {kRechargeGoldTab}); });
  // The shop opens on the tab of the currency.
  OnClick("DiamondShowButton", [] { UI().OpenUI(EnumUIType::RechargeUI, {kRechargeDiamondTab}); });
  OnClick("Head", [] { UI().OpenUI(EnumUIType::PersonalInfoUI); });
  // The profile holds what each of these tells.
  for (const std::string_view event : {MsgType::CLIENT_PLAYER_CURRENCY_CHANGED, MsgType::CLIENT_PLAYER_DIAMOND_CHANGED,
                                       MsgType::CLIENT_PLAYER_HEADID, MsgType::CLIENT_PLAYER_NICKNAME}) {
    Listen(event, &PlayerInfoCtrl::Redraw);
  }
  ChildComponent<BalancePills>("").Follow(BalancePills::Gold::Short);
  Redraw();
}

void PlayerInfoCtrl::Redraw() {
  const GamePlayer& player = *Controller().Player;
  ShowHead(Image("HeadIcon"), player.Head);
  SetText("txtName", player.NickName);
  if (GetNode().FindDeep("txtID")) SetText("txtID", Format("ID:{0}", player.UserID));
  SetText("Level", Format("Lv.{0}", player.Level));
  Image("LevelFill").SetFillAmount(LevelProgress::Of(player).Fill());
}

}  // namespace coral
