/*
 * Connects the room model's outside calls to the running client: requests go to the net
 * controller, screens to the UI manager, leaving and error hints to the game controller, and
 * leaving a game group to the login module. The methods keep no state and check nothing
 * themselves, so conditions such as being in a room, and the order of leaving, are up to the
 * caller. OwnUserId is the exception, as it belongs to the interface and is built on Profile.
 */
#include "room/model/room_services.h"

#include "account/game_player.h"
#include "account/login_module.h"
#include "account/net_controller.h"
#include "framework/core/module_manager.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/ui_manager.h"

namespace coral {

// Not virtual: every implementation, a test's included, gets its own id through its own Profile().
// Without a profile the id is 0, so callers need no null check.
int32_t RoomOutside::OwnUserId() {
  const GamePlayer* profile = Profile();
  return profile ? profile->user_id : 0;
}

void RoomServices::SendHitReq(int32_t bullet_id, int32_t fish_id, const std::vector<int32_t>& related) {
  Net().SendHitReq(bullet_id, fish_id, related);
}
void RoomServices::SendBossHitReq(int32_t bullet_id) { Net().SendBossHitReq(bullet_id); }
void RoomServices::SendAcrossHitReq(int32_t bullet_id, int32_t fish_id, const std::vector<int32_t>& related,
                                    int64_t hit_cache) {
  Net().SendAcrossHitReq(bullet_id, fish_id, related, hit_cache);
}
void RoomServices::SendAcrossBossHitReq(int32_t bullet_id, int64_t hit_cache) {
  Net().SendAcrossBossHitReq(bullet_id, hit_cache);
}
void RoomServices::SendRobotHitRpt(int32_t bullet_id, int32_t fish_id) { Net().SendRobotHitRpt(bullet_id, fish_id); }
void RoomServices::SendEnterFishingGameReq(int32_t config_id, int32_t room_id, int32_t seat_id, int32_t password) {
  Net().SendEnterFishingGameReq(config_id, room_id, seat_id, password);
}
void RoomServices::SendExitSiteReq(int32_t site_id, int32_t reason) { Net().SendExitSiteReq(site_id, reason); }
void RoomServices::SendWarheadLockReq(const ItemInfo& bomb, int32_t fish_id) {
  Net().SendWarheadLockReq(bomb, fish_id);
}
void RoomServices::SendWarheadBoomReq() { Net().SendWarheadBoomReq(); }
void RoomServices::SendBossNextAppearTimeReq() { Net().SendBossNextAppearTimeReq(); }
void RoomServices::SendBossRankReq() { Net().SendBossRankReq(); }
// The controller's method has CLFR in its name, so a search for the interface's name does not lead
// to it.
void RoomServices::SendTreasureGameBalanceReq(const std::vector<int8_t>& results) {
  Net().SendCLFRTreasureGameBalanceReq(results);
}
// Replaces an empty body in the interface. If the two signatures drifted apart, this report could
// be dropped silently, whereas a pure virtual left without an override keeps the class from being
// instantiated.
void RoomServices::SendHornWheelResultRpt(int32_t config_id, int64_t gun_value, int32_t multiple,
                                          int64_t currency_delta, const std::vector<ItemInfo>& items) {
  Net().SendHornWheelResultRpt(config_id, gun_value, multiple, currency_delta, items);
}
void RoomServices::SendMatchRankReq(int32_t match_type) { Net().SendMatchRankReq(match_type); }
void RoomServices::SendGunForgeReq(int8_t use_crystal) { Net().SendGunForgeReq(use_crystal); }
void RoomServices::SendRoomUserCountSummaryReq() { Net().SendRoomUserCountSummaryReq(); }
void RoomServices::SendRoomUserCountDetailReq(int32_t config_id, int32_t start_id, int32_t count) {
  Net().SendRoomUserCountDetailReq(config_id, start_id, count);
}
void RoomServices::QuitScene() { Controller().DoQuitScene(); }
// Does not leave the site itself; that has to be done before the call. The hall is reached through
// the loading screen, which is given the main screen and scene to go to. The three values carry no
// names, so their order matters.
void RoomServices::ReturnToHall() {
  UIManager::Instance().OpenUI(enum_ui_type::LoadingUI, {true, enum_ui_type::MainUI, EnumSceneType::MainScene});
}
// Goes through the login module, unlike the room's own requests, because it is the access service
// that is told, with QuitGame as the kind of access.
void RoomServices::QuitGameGroup(int32_t group_id) {
  Login().AccessServiceReq(group_id, EnumAccessServiceType::QuitGame);
}
// The qualifier is needed: inside the class a plain Toast finds this method first, which would
// call itself without end.
void RoomServices::Toast(std::string_view text) { coral::Toast(text); }
// Takes the whole reply, since the controller makes the hint from the protocol object and not from
// a ready text.
void RoomServices::ErrorToast(const INetProtocol& reply) { Controller().CreateHintMessageByResponseProtocol(reply); }
void RoomServices::OpenUI(UIType type, const ValueList& params) { UIManager::Instance().OpenUI(type, params); }
// May be null, and is passed on as it is; whoever uses the profile directly has to check it, as
// OwnUserId does.
GamePlayer* RoomServices::Profile() { return FindPlayer(); }

}  // namespace coral
