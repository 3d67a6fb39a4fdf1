#include "room/model/room_player.h"

#include "base/saturating.h"
#include "content/tables/room_tables.h"
#include "framework/core/message_center.h"
#include "framework/core/sys_defines.h"
#include "net/protocol/room/entry.h"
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

void RoomPlayer::Changed(std::string_view event, int64_t old_value, int64_t new_value) {
  Bus().SendMessage(event, this, {}, {{"OldValue", old_value}, {"NewValue", new_value}});
}

void RoomPlayer::SetCurrency(int64_t value) {
  if (value != Currency) Changed(MsgType::ROOM_PLAYER_CURRENCY_CHANGED, std::exchange(Currency, value), value);
}

void RoomPlayer::SetDiamond(int64_t value) {
  if (value != Diamond) Changed(MsgType::ROOM_PLAYER_DIAMOND_CHANGED, std::exchange(Diamond, value), value);
}

void RoomPlayer::SetGunValue(int64_t value) {
  if (value != GunValue) Changed(MsgType::ROOM_PLAYER_GUNVALUE_CHANGED, std::exchange(GunValue, value), value);
}

void RoomPlayer::SwitchGun(int32_t gun_id) {
  if (gun_id == CannoId) return;
  CannoId = gun_id;
  // The server seat, which the gun-change screen compares with its own.
  Bus().SendMessage(MsgType::ROOM_PLAYER_GUN_CHANGED, this, {}, {{"GunId", gun_id}, {"ClientSeat", ServerSeat}});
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
  Bus().SendMessage(MsgType::ROOM_MATCH_BULLETS_LEFT, this, {}, {{"OldValue", old_value}, {"NewValue", BulletsLeft}});
}

void RoomPlayer::DeltaGameIntegral(int64_t delta) {
  if (delta == 0) return;
  const int32_t old_value =
      std::exchange(GameIntegral, SaturatingCast<int32_t>(SaturatingAdd(int64_t{GameIntegral}, delta)));
  Bus().SendMessage(MsgType::ROOM_MATCH_GAME_INTEGRAL, this, {}, {{"OldValue", old_value}, {"NewValue", GameIntegral}});
}

void RoomPlayer::SetRotationAngle(const std::vector<int32_t>& angles, const std::vector<int32_t>& lock_fish_ids) {
  Bus().SendMessage(
      MsgType::ROOM_GUN_ROTATION_CHANGED, this, {},
      {{"ClientSeat", GetClientSeat()}, {"Angle", Value::Of(angles)}, {"FishIdArray", Value::Of(lock_fish_ids)}});
}

void RoomPlayer::ApplyItemUsingInfo() {
  if (ItemUsingQueue.empty()) return;
  const ItemUsingInfo info = ItemUsingQueue.front();
  ItemUsingQueue.pop_front();
  const FishingRoomModule* room = FindRoomModule();
  const RoomPlayerPtr player = room ? room->GetPlayerBySeatId(info.seatId) : nullptr;
  Bus().SendMessage(MsgType::ROOM_PLAYER_USEITEM, this, {}, {{"ItemInfo", Value::Of(info)}, {"Player", player}});
}

}  // namespace coral
