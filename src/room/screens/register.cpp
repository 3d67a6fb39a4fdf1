/*
 * Hands the room's component types to the engine's registration in one call. The types are
 * template arguments, so a new component needs both its header above and a place in one of these
 * lists. The reward wheels register through their own function, which keeps their types out of
 * this one.
 */
#include "room/screens/register.h"

#include "engine/component.h"
#include "room/screens/anim_player.h"
#include "room/screens/bomb_eff.h"
#include "room/screens/change_gun_item_ctrl.h"
#include "room/screens/change_gun_ui.h"
#include "room/screens/coin_eff.h"
#include "room/screens/drop_item.h"
#include "room/screens/fish_room_players_property.h"
#include "room/screens/fish_talk_item.h"
#include "room/screens/fishing_common_ui.h"
#include "room/screens/image_coin_eff.h"
#include "room/screens/message_leave_fish_ui.h"
#include "room/screens/rotate.h"
#include "room/screens/text_coin_eff.h"
#include "room/screens/uv_move.h"
#include "room/screens/wheels/register_wheels.h"

namespace coral {

void RegisterRoomScreens() {
  RegisterComponents<ChangeGunUI, ChangeGunItemCtrl, FishingCommonUI, FishRoomPlayersProperty, MessageLeaveFishUI>();
  RegisterRewardWheels();
  RegisterComponents<TextCoinEff, ImageCoinEff, DropItem, BombEff>();
  RegisterComponents<FishTalkItem, CoinEff, UVMove, Rotate, AnimPlayer>();
}

}  // namespace coral
