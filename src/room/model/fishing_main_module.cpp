#include "room/model/fishing_main_module.h"

#include "account/game_player.h"
#include "framework/core/sys_defines.h"
#include "net/protocol/room/fishing_hall.h"
#include "net/protocol/room/seat.h"
#include "room/model/room_outside.h"

namespace coral {

using namespace KXPROTO;

namespace {

constexpr int32_t kFishingSite = 1;
constexpr int32_t kExitAfterRefusal = 1;

int32_t Parameter(const Message& message, std::string_view key) {
  for (const auto& [name, value] : message.Parameters()) {
    if (name == key) return value.AsInt();
  }
  return 0;
}

}  // namespace

void FishingMainModule::OnLoad() {
  Listen(MsgType::NET_ENTERSITE_ACK, &FishingMainModule::EnterSiteAck);
  Listen(MsgType::NET_EXITSITE_ACK, &FishingMainModule::ExitSiteAck);
  Listen(MsgType::NET_ENTERSERVER_NTF, &FishingMainModule::EnterServerNtf);
  Listen(MsgType::NET_BONUSWHEEL_ACK, &FishingMainModule::BonusWheelAck);
  Listen(MsgType::NET_ROOM_USERCOUNT_SUMMARY_ACK, &FishingMainModule::RoomUserCountSummaryAck);
  Listen(MsgType::NET_ROOM_USERCOUNT_DETAIL_ACK, &FishingMainModule::RoomUserCountDetailAck);
}

void FishingMainModule::OnRelease() { Bus().RemoveListeners(*this); }

void FishingMainModule::BonusPoolChange(int64_t gold, int32_t fish_count) {
  if (gold == bonus_pool_gold_ && fish_count == bonus_count_fish_) return;
  bonus_pool_gold_ = gold;
  bonus_count_fish_ = fish_count;
  Raise(MsgType::ROOM_BONUS_POOL_CHANGED);
}

void FishingMainModule::EnterSiteAck(const Message& message) {
  // Lost with the connection: there is nothing to enter.
  const auto reply = message.Content.AsShared<const CLFMEnterSiteAck>();
  if (!reply) return;
  if (reply->errcode != 0) return RoomOut().ErrorToast(*reply);
  if (Parameter(message, "SiteId") != kFishingSite) return;
  RoomOut().SendEnterFishingGameReq(Sys().RoomConfigID, Parameter(message, "RoomId"), Parameter(message, "SeatId"),
                                    Parameter(message, "Password"));
}

void FishingMainModule::ExitSiteAck(const Message& message) {
  if (Parameter(message, "Reason") == kExitAfterRefusal) return;
  const auto reply = message.Content.AsShared<const CLFMExitSiteAck>();
  if (!reply) return;
  if (reply->errcode != 0) return RoomOut().ErrorToast(*reply);
  if (Parameter(message, "SiteId") == kFishingSite) RoomOut().ReturnToHall();
}

void FishingMainModule::EnterServerNtf(const Message& message) {
  const auto notice = message.Content.AsShared<const CLFMEnterServerNtf>();
  if (!notice) return;
  if (GamePlayer* profile = RoomOut().Profile()) {
    profile->SetUnLockGun(notice->max_gun_value, 0);
    profile->SwitchGun(notice->gun_id);
    profile->SetMultipleHitRate(notice->multiple_hit);
  }
  bonus_pool_gold_ = notice->bonus_pool;
  bonus_count_fish_ = notice->bonus_count;
}

void FishingMainModule::BonusWheelAck(const Message& message) {
  const auto reply = message.Content.AsShared<const CLFRBonusWheelAck>();
  if (!reply) return;
  if (reply->errcode != 0) return RoomOut().ErrorToast(*reply);
  bonus_item_ = {reply->item.item_id, reply->item.item_sub_id, reply->item.item_count};
  if (GamePlayer* profile = RoomOut().Profile(); profile && reply->item.item_id == 0) {
    if (reply->item.item_sub_id == 1) profile->DeltaDiamond(reply->item.item_count, kReasonPlain);
    if (reply->item.item_sub_id == 2) profile->DeltaCurrency(reply->item.item_count, kReasonPlain);
  }
  BonusPoolChange(0, 0);
  Raise(MsgType::ROOM_BONUS_WHEEL_ACK);
}

const std::vector<CLFMRoomUserCountInfo>& FishingMainModule::GetRoomUserSummary() const {
  static const std::vector<CLFMRoomUserCountInfo> kNone;
  return summary_ ? summary_->info_array : kNone;
}

const std::vector<int8_t>& FishingMainModule::GetRoomUserDetail() const {
  static const std::vector<int8_t> kNone;
  return detail_ ? detail_->amount_array : kNone;
}

const std::vector<int8_t>& FishingMainModule::GetRoomPasswordStatus() const {
  static const std::vector<int8_t> kNone;
  return detail_ ? detail_->password_exist : kNone;
}

void FishingMainModule::RoomUserCountSummaryAck(const Message& message) {
  summary_ = message.Content.AsShared<const CLFMRoomUserCountSummaryAck>();
  Raise(MsgType::CLIENT_ROOM_USERCOUNT_SUMMARY_ACK);
}

void FishingMainModule::RoomUserCountDetailAck(const Message& message) {
  // A refused or lost page tells nothing of its rooms: they read as empty and open.
  auto detail = message.Content.AsShared<const CLFMRoomUserCountDetailAck>();
  detail_ = detail && detail->errcode == 0 ? std::move(detail) : nullptr;
  Raise(MsgType::CLIENT_ROOM_USERCOUNT_DETAIL_ACK);
}

}  // namespace coral
