// The room's notices of players, fish, items, guns, the boss, wheels, the treasure game and matches, and the item,
// gun and laser replies.
#include "account/game_player.h"
#include "base/saturating.h"
#include "content/tables/room_tables.h"
#include "framework/core/message_center.h"
#include "framework/core/module_manager.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/match_result_ui.h"
#include "net/protocol/platform/items.h"
#include "net/protocol/room/boss.h"
#include "net/protocol/room/drill_and_laser.h"
#include "net/protocol/room/entry.h"
#include "net/protocol/room/fish.h"
#include "net/protocol/room/match_over.h"
#include "net/protocol/room/seat.h"
#include "net/protocol/room/treasure.h"
#include "net/protocol/room/weapons.h"
#include "net/protocol/room/wheels.h"
#include "room/model/fish_events.h"
#include "room/model/fishing_main_module.h"
#include "room/model/fishing_room_controller.h"
#include "room/model/room_events.h"
#include "room/model/room_outside.h"
#include "room/model/room_player_events.h"

namespace coral {

using namespace kxproto;

namespace {

// The one error code of an item reply that is dropped without a toast.
constexpr int32_t kSilentItemRefusal = 3;
// This and the next constant are compared with the hall's match_type to pick the result screen;
// another value opens neither.
constexpr int32_t kFreeMatchNotice = 1;
constexpr int32_t kPrizeMatch = 2;

}  // namespace

// The own player's join takes this path too: AddPlayer recognises the own user id and makes that
// player Playerself.
void FishingRoomController::ProcessPlayerJoinNtf(const CLFRPlayerJoinNtf& notice) {
  module_->AddPlayer(std::make_shared<RoomPlayer>(notice.player));
}

// A seat that is already empty is ignored by the module. Otherwise the player is paid what the
// coins still owe before being removed.
void FishingRoomController::ProcessPlayerLeaveNtf(const CLFRPlayerLeaveNtf& notice) {
  module_->RemovePlayerBySeat(notice.seat_id);
}

void FishingRoomController::ProcessFishAppearNtf(const CLFRFishAppearNtf& notice) {
  for (const CLFRFishAppearInfo& fish : notice.fishes) module_->AddFish(fish);
}

void FishingRoomController::ProcessFishSummonNtf(const CLFRFishSummonNtf& notice) { module_->AddFish(notice.fish); }

void FishingRoomController::ProcessFishTideStartNtf(const CLFRFishTideStartNtf& notice) {
  module_->FishTideStart(notice);
}

// A rate can concern a fish that the room doesn't hold yet. It is then stored by fish id, with the
// same four values, for use once the fish is there.
void FishingRoomController::ProcessFishTimeRateChangeNtf(const CLFRFishTimeRateChangeNtf& notice) {
  const CLFRFishTimeRateInfo& rate = notice.rate;
  if (const RoomFishPtr fish = module_->GetFishById(notice.fish_id)) {
    fish->AddTimeRate(rate.time, rate.duration, rate.rate, rate.reason);
  } else {
    module_->AddTimeRateToNotBornFish(notice.fish_id, rate.time, rate.duration, rate.rate, rate.reason);
  }
}

void FishingRoomController::ProcessFishRemoveNtf(const CLFRFishRemoveNtf& notice) {
  const RoomPlayerPtr player = module_->GetPlayerBySeatId(notice.seat_id);
  // The server has taken the fish whoever sits there: at a seat left empty they go all the same, to nobody's credit.
  module_->RemoveFish(notice, player);
  // The null test has to stay: an empty seat while there is no own player gives two nulls, which
  // compare equal, and the delta would be charged for nobody.
  if (player && player == module_->Playerself()) Charge(notice.delta, kReasonShownByRoom);
}

void FishingRoomController::ProcessItemUseAck(const CLPFItemUseAck& ack, int32_t item_id, int32_t item_sub_id,
                                              int64_t count) {
  // Must come before the general test, since 3 is also non-zero and would otherwise raise a toast.
  if (ack.errcode == kSilentItemRefusal) return;
  if (ack.errcode != 0) return RoomOut().ErrorToast(ack);
  // The reply doesn't name the item in use, so it is put together from the request's arguments.
  // Without an own player there is no one to use it.
  if (module_->Playerself()) module_->UseItem({item_id, item_sub_id, count}, module_->Playerself());
}

void FishingRoomController::ProcessGunValueChangeAck(const CLFRGunValueChangeAck& ack) {
  if (ack.errcode != 0) return RoomOut().ErrorToast(ack);
  if (module_->Playerself()) module_->Playerself()->SetGunValue(ack.gun_value);
}

void FishingRoomController::ProcessGunUnlockAck(const CLFRGunUnlockAck& ack) {
  if (ack.errcode != 0) return RoomOut().ErrorToast(ack);
  GamePlayer* profile = RoomOut().Profile();
  // The unlocked gun and both deltas are kept in the profile, so without one there is nothing to
  // update.
  if (!profile) return;
  profile->SetUnLockGun(ack.max_gun_value, ack.currency_delta);
  // Gold is booked with kReasonShownByRoom and diamonds with kReasonPlain, the same pair as in the
  // laser reply.
  profile->DeltaCurrency(ack.currency_delta, kReasonShownByRoom);
  profile->DeltaDiamond(ack.diamond_delta, kReasonPlain);
}

void FishingRoomController::ProcessGunSwitchAck(const CLFRGunSwitchAck& ack, int32_t gun_id) {
  if (ack.errcode != 0) return RoomOut().ErrorToast(ack);
  if (module_->Playerself()) module_->Playerself()->SwitchGun(gun_id);
}

void FishingRoomController::ProcessEnergyStoreAck(const CLFREnergyStoreAck& ack) {
  if (ack.errcode != 0) return RoomOut().ErrorToast(ack);
  if (GamePlayer* profile = RoomOut().Profile()) profile->DeltaLaserEnergy(ack.energy_delta);
  // Sent after the energy has been booked, so a listener that reads the profile finds the new
  // amount. It goes out even if there is no profile.
  Bus().SendMessage(msg_type::ROOM_TRY_USE_LASER_SUCCESS);
}

// Settles the own laser shot in two parts: the catch of each fish that the room still holds, and
// the totals for the profile, which cover every boom in the reply.
void FishingRoomController::ProcessEnergyShootAck(const CLFREnergyShootAck& ack) {
  if (ack.errcode != 0) return RoomOut().ErrorToast(ack);
  const RoomPlayerPtr self = module_->Playerself();
  if (!self) return;
  int64_t gold = 0;
  int64_t diamonds = 0;
  for (const CLFREnergyFishBoomInfo& boom : ack.boom_array) {
    // A fish may have left the room before the reply came. Its catch can't be settled, but its win
    // still counts: with booms of 300 and 200 gold and the second fish gone, one catch is settled
    // and the profile gets 500.
    if (module_->GetFishById(boom.fish_id)) {
      SettleCatch(boom, boom.fish_id, {boom.currency_delta, 0, boom.diamond_delta}, self);
    }
    // The sum stops at the limits of int64 instead of overflowing.
    gold = SaturatingAdd(gold, boom.currency_delta);
    diamonds = SaturatingAdd(diamonds, boom.diamond_delta);
  }
  // The totals are booked once after the loop, so the profile changes once for the whole shot and
  // not per fish.
  if (GamePlayer* profile = RoomOut().Profile()) {
    profile->DeltaCurrency(gold, kReasonShownByRoom);
    profile->DeltaDiamond(diamonds, kReasonPlain);
  }
}

void FishingRoomController::ProcessGunValueChangeNtf(const CLFRGunValueChangeNtf& notice) {
  if (const RoomPlayerPtr player = module_->GetPlayerBySeatId(notice.seat_id)) player->SetGunValue(notice.gun_value);
}

void FishingRoomController::ProcessGunSwitchNtf(const CLFRGunSwitchNtf& notice) {
  if (const RoomPlayerPtr player = module_->GetPlayerBySeatId(notice.seat_id)) player->SwitchGun(notice.gun_id);
}

// Changes the seat's figures in the room. The profile is not touched here, even when the seat is
// the own player's.
void FishingRoomController::ProcessSeatResourceChangedNtf(const CLFRSeatResourceChangedNtf& notice) {
  const RoomPlayerPtr player = module_->GetPlayerBySeatId(notice.seat_id);
  if (!player) return;
  player->DeltaCurrency(notice.currency_delta);
  player->DeltaDiamond(notice.diamond_delta);
}

void FishingRoomController::ProcessSeatItemUsedNtf(const CLFRSeatItemUsedNtf& notice) {
  if (const RoomPlayerPtr player = module_->GetPlayerBySeatId(notice.seat_id))
    module_->UseItem({notice.item.item_id, notice.item.item_sub_id, notice.item.item_count}, player);
}

// A locked warhead is shown as an ordinary item use by that seat, so it goes through the same
// UseItem path.
void FishingRoomController::ProcessSeatBombLockNtf(const CLFRWarheadLockNtf& notice) {
  if (const RoomPlayerPtr player = module_->GetPlayerBySeatId(notice.seat_id))
    module_->UseItem({notice.item_id, notice.item_sub_id, notice.item_count}, player);
}

void FishingRoomController::ProcessEnergyShootNtf(const CLFREnergyShootNtf& notice) {
  const RoomPlayerPtr player = module_->GetPlayerBySeatId(notice.seat_id);
  if (!player) return;
  // The cannon is turned before the laser is announced, so listeners find the player already
  // facing the shot's angle.
  player->SetRotationAngle({notice.angle}, {0});
  Bus().Send(OtherUsedLaser{.Player = player, .Angle = notice.angle});
  int64_t diamonds = 0;
  for (const CLFREnergyFishBoomInfo& boom : notice.boom_array) {
    if (module_->GetFishById(boom.fish_id))
      SettleCatch(boom, boom.fish_id, {boom.currency_delta, 0, boom.diamond_delta}, player);
    // Diamonds are summed for every boom, whether or not its fish is still here, and added to the
    // seat at the end. Gold is handed on through SettleCatch alone.
    diamonds = SaturatingAdd(diamonds, boom.diamond_delta);
  }
  player->DeltaDiamond(diamonds);
}

void FishingRoomController::ProcessBossAppearNtf(const CLFRBossAppearNtf& notice) {
  module_->AddBoss(notice.boss_info);
}

void FishingRoomController::ProcessBossDefenceBloodChangedNtf(const CLFRBossDefenceBloodChangedNtf& notice) {
  module_->BossBloodChangeNtf(notice.left_blood);
}

void FishingRoomController::ProcessBossKilledNtf(const CLFRBossKilledNtf& notice) {
  // Goes before the removal, since the module reads the id of the killed boss from the boss it
  // still holds.
  module_->BossKilledNtf(notice);
  // No boss may be left by now, as with a notice that follows a removal. GetBoss is then null and
  // there is nothing to take away.
  if (module_->GetBoss()) module_->RemoveBoss({.Id = module_->GetBoss()->config_id});
}

void FishingRoomController::CreditOwnWheel(int32_t seat_id, int64_t delta) {
  // Compares players, not seat numbers. The wheel handlers have already returned on an empty seat,
  // which keeps two nulls from passing as a match.
  if (module_->GetPlayerBySeatId(seat_id) == module_->Playerself()) Charge(delta, kReasonShownByRoom);
}

void FishingRoomController::ProcessShowWheel1Ntf(const CLFRShowWheel1Ntf& notice) {
  const RoomPlayerPtr player = module_->GetPlayerBySeatId(notice.seat_id);
  if (!player) return;
  // CreditOwnWheel does nothing for another seat, so the call needs no test here; the wheel itself
  // is shown for either.
  CreditOwnWheel(notice.seat_id, notice.delta);
  module_->ShowWheel1(notice, player);
}

void FishingRoomController::ProcessShowWheel2Ntf(const CLFRShowWheel2Ntf& notice) {
  const RoomPlayerPtr player = module_->GetPlayerBySeatId(notice.seat_id);
  if (!player) return;
  CreditOwnWheel(notice.seat_id, notice.delta);
  module_->ShowWheel2(notice, player);
}

void FishingRoomController::ProcessShowWheel3Ntf(const CLFRShowWheel3Ntf& notice) {
  const RoomPlayerPtr player = module_->GetPlayerBySeatId(notice.seat_id);
  if (!player) return;
  CreditOwnWheel(notice.seat_id, notice.delta);
  module_->ShowWheel3(notice, player);
}

void FishingRoomController::ProcessHornWheelResultNtf(const CLFRHornWheelResultNtf& notice) {
  const RoomPlayerPtr player = module_->GetPlayerBySeatId(notice.seat_id);
  // Results of other seats are shown from here. The own player's horn wheel result travels the
  // other way, through SendHornWheelResultRpt.
  if (!player || player == module_->Playerself()) return;
  std::vector<ItemInfo> items;
  for (const CLFRItemInfo& item : notice.items) items.push_back({item.item_id, item.item_sub_id, item.item_count});
  module_->ShowHornWheelResult(notice.seat_id, notice.multiple, notice.currency_delta, std::move(items));
}

void FishingRoomController::ProcessTreasureGameEnterNtf(const CLFRTreasureGameEnterNtf& notice) {
  // The notice has no seat: the objects are for the own player, so without one they are ignored.
  if (module_->Playerself()) module_->EnterTreasureGame(notice.object_array);
}

void FishingRoomController::ProcessTreasureGameAppearForOtherPlayerNtf(
    const CLFRTreasureGameAppearForOtherPlayerNtf& notice) {
  const RoomPlayerPtr player = module_->GetPlayerBySeatId(notice.seat_id);
  // The null test keeps an empty seat from being announced as a player in the treasure game.
  if (player && player != module_->Playerself()) module_->OtherPlayerEnterTreasureGame(player);
}

void FishingRoomController::ProcessTreasureGameBalanceNtf(const CLFRTreasureGameBalanceNtf& notice) {
  const RoomPlayerPtr player = module_->GetPlayerBySeatId(notice.seat_id);
  if (player && player != module_->Playerself())
    module_->TreasureGameBalanceNtf(player, notice.win_currency, notice.multiple);
}

void FishingRoomController::ProcessBonusPoolChangedNtf(const CLFRBonusPoolChangedNtf& notice) {
  // The pool belongs to the hall's module, not to the room, and the notice is dropped if that
  // module isn't there.
  if (auto* hall = ModuleManager::Instance().Get<FishingMainModule>())
    hall->BonusPoolChange(notice.bonus_pool, notice.bonus_count);
}

void FishingRoomController::ProcessJoinMatchNtf(const CLFRJoinMatchNtf& notice) {
  if (const RoomPlayerPtr player = module_->GetPlayerBySeatId(notice.seat_id)) {
    player->DeltaBulletsLeft(notice.left_gun_num);
    // The score is brought to zero through a delta, so that it changes by the usual path: a score
    // of 120 gets -120. Widening comes before the minus, so the lowest value of a narrower type
    // can be negated too.
    player->DeltaGameIntegral(-int64_t{player->game_integral});
  }
}

void FishingRoomController::ProcessMatchOverNtf(const CLFRMatchOverNtf& notice) {
  module_->SetIsMatching(0);
  // The notice is copied, as the reference need not outlive this call. It is stored before a
  // result screen opens, so the screen finds this match's data and not the last one's.
  module_->match_over_data = std::make_shared<const CLFRMatchOverNtf>(notice);
  ++module_->match_finish_count;
  const auto* hall = ModuleManager::Instance().Get<FishingMainModule>();
  // Without the hall the type is 0, which matches neither constant: the result is kept but no
  // screen opens.
  const int32_t match = hall ? hall->match_type : 0;
  if (match == kPrizeMatch) RoomOut().OpenUI(enum_ui_type::FishingRewardMatchResultUI);
  if (match == kFreeMatchNotice) RoomOut().OpenUI(enum_ui_type::FishingFreeMatchResultUI);
}

}  // namespace coral
