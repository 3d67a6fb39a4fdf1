/*
 * Holds one seated player's values and announces their changes on the bus with the player as
 * sender. Currency and diamond deltas are added with saturation and passed to the matching setter,
 * which drops a value that equals the present one. Fields are written before their event goes out,
 * so a listener that reads the player back sees the new value. Item uses wait in a queue and are
 * announced one per call of ApplyItemUsingInfo.
 */
#include "room/model/room_player.h"

#include "base/saturating.h"
#include "content/tables/room_tables.h"
#include "framework/core/message_center.h"
#include "framework/core/sys_defines.h"
#include "net/protocol/room/room_records.h"
#include "room/model/bullet_events.h"
#include "room/model/fishing_room_module.h"
#include "room/model/room_outside.h"
#include "room/model/room_player_events.h"
#include "room/model/seat_helper.h"

namespace coral {
namespace {

constexpr int32_t kEnergyCannon = 10;

}  // namespace

// The energy room is asked about here, once, so the room's kind must be known before its players
// are built. In such a room the record's gun_id is ignored. `seats` stays null, and GetClientSeat
// returns the server seat until it is set.
RoomPlayer::RoomPlayer(const kxproto::CLFRRoomPlayerInfo& info)
    : user_id(info.user_id),
      nick_name(info.nickname),
      gender(info.gender),
      head(info.head),
      head_frame(info.head_frame),
      level(info.level),
      level_exp(info.level_exp),
      currency(info.currency),
      diamond(info.diamond),
      server_seat(info.seat_id),
      canno_id(InEnergyRoom() ? kEnergyCannon : info.gun_id),
      gun_value(info.gun_value),
      bullets_left(info.left_gun_num),
      game_integral(info.integral),
      vip_level(info.vip_level) {}

int32_t RoomPlayer::GetClientSeat() const {
  return seats ? seats->ConvertServerSeatPositionToClient(server_seat) : server_seat;
}

bool RoomPlayer::IsPlayerself() const { return user_id == RoomOut().OwnUserId(); }

// The exchange stores the new value while the event is being built and hands back the old one, so
// 100 set to 80 sends 100 and 80 with `currency` already at 80.
void RoomPlayer::SetCurrency(int64_t value) {
  if (value != currency)
    Bus().Send(RoomCurrencyChanged{{.OldValue = std::exchange(currency, value), .NewValue = value}}, this);
}

void RoomPlayer::SetDiamond(int64_t value) {
  if (value != diamond)
    Bus().Send(RoomDiamondChanged{{.OldValue = std::exchange(diamond, value), .NewValue = value}}, this);
}

void RoomPlayer::SetGunValue(int64_t value) {
  if (value != gun_value)
    Bus().Send(GunValueChanged{{.OldValue = std::exchange(gun_value, value), .NewValue = value}}, this);
}

void RoomPlayer::SwitchGun(int32_t gun_id) {
  if (gun_id == canno_id) return;
  canno_id = gun_id;
  // The server seat, which the gun-change screen compares with its own.
  Bus().Send(GunChanged{.GunId = gun_id, .ClientSeat = server_seat}, this);
}

// A sum past the 64-bit range stops at its end. A balance already at that end then equals the sum,
// and SetCurrency sends nothing.
void RoomPlayer::DeltaCurrency(int64_t delta) {
  if (delta != 0) SetCurrency(SaturatingAdd(currency, delta));
}

void RoomPlayer::DeltaDiamond(int64_t delta) {
  if (delta != 0) SetDiamond(SaturatingAdd(diamond, delta));
}

void RoomPlayer::DeltaBulletsLeft(int32_t delta) {
  if (delta == 0) return;
  // The sum is worked out from the old count before the exchange overwrites it: 5 left and a delta
  // of -1 store 4 and return 5.
  const int32_t old_value = std::exchange(bullets_left, SaturatingAdd(bullets_left, delta));
  Bus().Send(MatchBulletsLeft{{.OldValue = old_value, .NewValue = bullets_left}}, this);
}

void RoomPlayer::DeltaGameIntegral(int64_t delta) {
  if (delta == 0) return;
  // Adds in 64 bits and only then narrows, as the delta may itself exceed 32 bits. 2,147,483,000
  // plus 1,000 ends at 2,147,483,647 instead of wrapping.
  const int32_t old_value =
      std::exchange(game_integral, SaturatingCast<int32_t>(SaturatingAdd(int64_t{game_integral}, delta)));
  Bus().Send(GameIntegralChanged{{.OldValue = old_value, .NewValue = game_integral}}, this);
}

void RoomPlayer::SetRotationAngle(const std::vector<int32_t>& angles, const std::vector<int32_t>& lock_fish_ids) {
  // Unlike GunChanged, this carries the converted client seat. The event owns copies of both
  // lists, so listeners may keep them after the caller's vectors are gone.
  Bus().Send(GunRotated{.ClientSeat = GetClientSeat(),
                        .Angle = std::make_shared<const std::vector<int32_t>>(angles),
                        .FishIdArray = std::make_shared<const std::vector<int32_t>>(lock_fish_ids)},
             this);
}

void RoomPlayer::ApplyItemUsingInfo() {
  if (item_using_queue.empty()) return;
  // Copied, because pop_front destroys the element. Popping before the send lets a listener queue
  // or apply further uses without meeting this one again.
  const ItemUsingInfo info = item_using_queue.front();
  item_using_queue.pop_front();
  const FishingRoomModule* room = FindRoomModule();
  // The player is looked up by the seat in the use, which need not be the sender's, and is null
  // when there is no room.
  const RoomPlayerPtr player = room ? room->GetPlayerBySeatId(info.seat_id) : nullptr;
  Bus().Send(ItemUsed{.ItemInfo = std::make_shared<const ItemUsingInfo>(info), .Player = player}, this);
}

}  // namespace coral
