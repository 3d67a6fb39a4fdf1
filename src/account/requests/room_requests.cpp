/*
 * Turns a player's actions in a fishing room into protocol messages and settles how each reply
 * comes back. Await with ToRoom hands the reply straight to a RoomReplyHandler method, followed by
 * the values kept from the request. Ask names an event for the reply instead, and Tell sends a
 * report with no reply route. The class keeps no state of its own, so whatever a handler needs
 * later must be copied into its callback here.
 */
#include "account/requests/room_requests.h"

#include "account/events/rank_events.h"
#include "account/events/site_events.h"
#include "account/events/welfare_events.h"
#include "account/room_reply_handler.h"
#include "base/log.h"
#include "framework/core/sys_defines.h"
#include "net/protocol/platform/items.h"
#include "net/protocol/room/boss.h"
#include "net/protocol/room/entry.h"
#include "net/protocol/room/fish.h"
#include "net/protocol/room/seat.h"
#include "net/protocol/room/treasure.h"
#include "net/protocol/room/weapons.h"
#include "net/protocol/room/wheels.h"

namespace coral {

using namespace kxproto;

void RoomRequests::SendEnterFishingGameReq(int32_t config_id, int32_t room_id, int32_t seat_id, int32_t password) {
  // Zero or a negative id means that no particular room was asked for: room_id 7 gives true, 0
  // gives false. The handler takes this flag rather than the id, so it is worked out before
  // sending and kept with config_id.
  const bool specified_room = room_id > 0;
  Await(
      CLFREnterGameWithPasswordReq{
          .config_id = config_id, .room_id = room_id, .seat_id = seat_id, .password = password},
      ToRoom(&RoomReplyHandler::ProcessEnterFishingRoomAck, config_id, specified_room), WaitScreen::Yes);
}

void RoomRequests::SendExitGameReq(Continuation action) {
  // The continuation is moved into the callback and runs only if the handler runs it. A request
  // lost with the connection never reaches the handler, so work that must happen in every case
  // can't be left to `action`.
  Await(CLFRExitGameReq{}, ToRoom(&RoomReplyHandler::ProcessExitGameAck, std::move(action)), WaitScreen::Yes);
}

void RoomRequests::SendGetReadyReq() { Await(CLFRGetReadyReq{}, ToRoom(&RoomReplyHandler::ProcessGetReadyAck)); }

void RoomRequests::SendJoinMatchReq() { Await(CLFRJoinMatchReq{}, ToRoom(&RoomReplyHandler::ProcessJoinMatchAck)); }

void RoomRequests::SendSetRoomPasswordReq(int32_t password) {
  Ask(CLFRSetRoomPasswordReq{.password = password}, msg_type::NET_ROOM_SET_PASSWORD_ACK);
}

void RoomRequests::SendIntegralGainQueryReq() {
  Ask(CLFRIntegralGainQueryReq{}, msg_type::NET_INTEGRAL_GAIN_QUERY_ACK);
}

void RoomRequests::SendFishTideForTestReq() {
  // The reply changes nothing in the room. Its error code is logged whatever the value, success
  // included.
  Await(CLFRFishTideForTestReq{},
        [](const CLFRFishTideForTestAck& reply) { log::Info("召唤鱼潮：{0}", reply.errcode); });
}

void RoomRequests::SendGunValueChangeReq(int64_t gun_value) {
  // The caller gets no sign that the value was dropped, since the method simply returns.
  if (!Sys().is_in_fishing_game) return;
  Await(CLFRGunValueChangeReq{.gun_value = gun_value}, ToRoom(&RoomReplyHandler::ProcessGunValueChangeAck));
}

void RoomRequests::SendGunUnlockReq() { Await(CLFRGunUnlockReq{}, ToRoom(&RoomReplyHandler::ProcessGunUnlockAck)); }

void RoomRequests::SendGunSwitchReq(int32_t gun_id) {
  // The gun id is kept because the handler takes it as an argument of its own, beside the reply.
  Await(CLFRGunSwitchReq{.gun_id = gun_id}, ToRoom(&RoomReplyHandler::ProcessGunSwitchAck, gun_id));
}

void RoomRequests::SendMultipleHitChangeReq(int32_t value) {
  Ask(CLFRMultipleHitChangeReq{.value = value}, msg_type::NET_MUILTIPLE_HIT_CHANGE_ACK);
}

void RoomRequests::SendItemUseReq(int32_t item_id, int32_t item_sub_id, int64_t count, int32_t group_id,
                                  int32_t service_id) {
  // The braces fill the item by position: id, sub id, count. The two ids have the same type, so
  // swapping them would still compile. The same three values are kept for the handler.
  Await(CLPFItemUseReq{.item = {item_id, item_sub_id, count}, .group_id = group_id, .service_id = service_id},
        ToRoom(&RoomReplyHandler::ProcessItemUseAck, item_id, item_sub_id, count));
}

void RoomRequests::SendWarheadLockReq(const ItemInfo& bomb_info, int32_t fish_id) {
  // Counts up to 2147483647 go out unchanged. Above that the cast wraps: 4294967301, which is 2^32
  // + 5, would go out as 5.
  Ask(CLFRWarheadLockReq{.item_id = bomb_info.ItemID,
                         .item_sub_id = bomb_info.ItemSubID,
                         .item_count = static_cast<int32_t>(bomb_info.ItemCount),
                         .fish_id = fish_id},
      msg_type::NET_WARHEAD_LOCK_ACK);
}

void RoomRequests::SendWarheadBoomReq() { Ask(CLFRWarheadBoomReq{}, msg_type::NET_WARHEAD_BOOM_ACK); }

// The guard looks for a waiting reply by its type, so it works only while this request is sent
// through Await. ForgetRoomReplies in the site requests clears the same type on entering a site,
// so that a charge left unanswered in the last visit doesn't block the first one of the next.
void RoomRequests::SendEnergyStoreReq() {
  // One charge at a time: a second tap before the reply would store the energy twice.
  if (Connection().IsWaiting(MessageType::Of<CLFREnergyStoreAck>())) return;
  Await(CLFREnergyStoreReq{}, ToRoom(&RoomReplyHandler::ProcessEnergyStoreAck));
}

void RoomRequests::SendEnergyShootReq(int32_t angle, const std::vector<int32_t>& fish_ids) {
  // Length and array come from the same list, so they can't disagree. Keep it so if the list is
  // ever filtered.
  Await(CLFREnergyShootReq{.angle = angle, .related_fish_len = CountOf(fish_ids), .related_fish_array = fish_ids},
        ToRoom(&RoomReplyHandler::ProcessEnergyShootAck));
}

void RoomRequests::SendBossRankReq() { Ask(CLFRBossRankReq{}, msg_type::NET_BOSS_RANK_ACK); }

void RoomRequests::SendBossNextAppearTimeReq() {
  Ask(CLFRBossNextAppearTimeReq{}, msg_type::NET_BOSS_NEXT_APPEAR_TIME_ACK);
}

void RoomRequests::SendBonusWheelReq() { Ask(CLFRBonusWheelReq{}, msg_type::NET_BONUSWHEEL_ACK); }

void RoomRequests::SendCLFRTreasureGameBalanceReq(const std::vector<int8_t>& results) {
  Ask(CLFRTreasureGameBalanceReq{.result_length = CountOf(results), .result_array = results},
      msg_type::NET_TREASURE_GAME_BALANCE_ACK);
}

void RoomRequests::SendHornWheelResultRpt(int32_t config_id, int64_t gun_value, int32_t multiple,
                                          int64_t currency_delta, const std::vector<ItemInfo>& items) {
  // The length is set before the entries are there, from the same list that the loop below walks.
  // Two items give item_len 2 and then two entries, so the loop must not skip any.
  CLFRHornWheelResultRpt report{.fish_config_id = config_id,
                                .gun_value = gun_value,
                                .multiple = multiple,
                                .currency_delta = currency_delta,
                                .item_len = CountOf(items)};
  for (const ItemInfo& item : items) report.items.push_back({item.ItemID, item.ItemSubID, item.ItemCount});
  // Sent last, once the entries are complete.
  Tell(report);
}

}  // namespace coral
