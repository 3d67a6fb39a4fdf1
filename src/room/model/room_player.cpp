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

bool InEnergyRoom() {
  const auto room = TFishRoomHelper::GetRow(Sys().RoomConfigID);
  return room && room->Type == EnumFishingRoomType::Energy;
}

}  // namespace

RoomPlayer::RoomPlayer(const KXPROTO::CLFRRoomPlayerInfo& info)
    : UserID(info.user_id),
      NickName(info.nickname),
      Gender(info.gender),
      Head(info.head),
      HeadFrame(info.head_frame),
      Level(info.level),
      LevelExp(info.level_exp),
      Currency(info.currency),
      Diamond(info.diamond),
      ServerSeat(info.seat_id),
      CannoId(InEnergyRoom() ? kEnergyCannon : info.gun_id),
      GunValue(info.gun_value),
      BulletsLeft(info.left_gun_num),
      GameIntegral(info.integral),
      VIPLevel(info.vip_level) {}

int32_t RoomPlayer::GetClientSeat() const { return SeatHelper::ConvertServerSeatPositionToClient(ServerSeat); }

bool RoomPlayer::IsPlayerself() const { return UserID == RoomOut().OwnUserId(); }

void RoomPlayer::SetCurrency(int64_t value) {
  if (value != Currency)
    Bus().Send(RoomCurrencyChanged{{.OldValue = std::exchange(Currency, value), .NewValue = value}}, this);
}

void RoomPlayer::SetDiamond(int64_t value) {
  if (value != Diamond)
    Bus().Send(RoomDiamondChanged{{.OldValue = std::exchange(Diamond, value), .NewValue = value}}, this);
}

void RoomPlayer::SetGunValue(int64_t value) {
  if (value != GunValue)
    Bus().Send(GunValueChanged{{.OldValue = std::exchange(GunValue, value), .NewValue = value}}, this);
}

void RoomPlayer::SwitchGun(int32_t gun_id) {
  if (gun_id == CannoId) return;
  CannoId = gun_id;
  // The server seat, which the gun-change screen compares with its own.
  Bus().Send(GunChanged{.GunId = gun_id, .ClientSeat = ServerSeat}, this);
}

void RoomPlayer::DeltaCurrency(int64_t delta) {
  if (delta != 0) SetCurrency(SaturatingAdd(Currency, delta));
}

void RoomPlayer::DeltaDiamond(int64_t delta) {
  if (delta != 0) SetDiamond(SaturatingAdd(Diamond, delta));
}

void RoomPlayer::DeltaBulletsLeft(int32_t delta) {
  if (delta == 0) return;
  const int32_t old_value = std::exchange(BulletsLeft, SaturatingAdd(BulletsLeft, delta));
  Bus().Send(MatchBulletsLeft{{.OldValue = old_value, .NewValue = BulletsLeft}}, this);
}

void RoomPlayer::DeltaGameIntegral(int64_t delta) {
  if (delta == 0) return;
  const int32_t old_value =
      std::exchange(GameIntegral, SaturatingCast<int32_t>(SaturatingAdd(int64_t{GameIntegral}, delta)));
  Bus().Send(GameIntegralChanged{{.OldValue = old_value, .NewValue = GameIntegral}}, this);
}

void RoomPlayer::SetRotationAngle(const std::vector<int32_t>& angles, const std::vector<int32_t>& lock_fish_ids) {
  Bus().Send(GunRotated{.ClientSeat = GetClientSeat(),
                        .Angle = std::make_shared<const std::vector<int32_t>>(angles),
                        .FishIdArray = std::make_shared<const std::vector<int32_t>>(lock_fish_ids)},
             this);
}

void RoomPlayer::ApplyItemUsingInfo() {
  if (ItemUsingQueue.empty()) return;
  const ItemUsingInfo info = ItemUsingQueue.front();
  ItemUsingQueue.pop_front();
  const FishingRoomModule* room = FindRoomModule();
  const RoomPlayerPtr player = room ? room->GetPlayerBySeatId(info.seatId) : nullptr;
  Bus().Send(ItemUsed{.ItemInfo = std::make_shared<const ItemUsingInfo>(info), .Player = player}, this);
}

}  // namespace coral
