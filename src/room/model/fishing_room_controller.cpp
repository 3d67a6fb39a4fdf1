/*
 * Applies the server's replies and notices about entering, shooting and hitting to the room
 * module, the seats and the player's profile. An own shot flies at once under a local id; the
 * reply then gives the bullet its server id or takes it back. Shots of other seats arrive as
 * notices and become bullets directly. ProcessHitLogic reports a collision, and the server's
 * answer settles the catch. Entering has to come before getting ready: the first resets the module
 * and opens the loading screen, the second fills the room with players and fish.
 */
#include "room/model/fishing_room_controller.h"

#include "account/game_player.h"
#include "base/log.h"
#include "content/tables/fish_tables.h"
#include "content/tables/global_tables.h"
#include "content/tables/room_tables.h"
#include "framework/core/message_center.h"
#include "framework/core/sys_defines.h"
#include "framework/core/time_helper.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/fishing_match_room_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "net/protocol/room/boss.h"
#include "net/protocol/room/entry.h"
#include "net/protocol/room/penetrating.h"
#include "net/protocol/room/room_records.h"
#include "net/protocol/room/seat.h"
#include "net/protocol/room/shooting.h"
#include "net/protocol/room/weapons.h"
#include "room/model/bullet_events.h"
#include "room/model/bullet_helper.h"
#include "room/model/catch_rules.h"
#include "room/model/fish_events.h"
#include "room/model/room_outside.h"
#include "room/model/room_player_events.h"
#include "room/model/room_scene.h"
#include "room/model/seat_helper.h"

namespace coral {

using namespace kxproto;

namespace {

// These codes have a meaning only within their own reply or request: the value 1 is a low gun on
// entering, a missing room on leaving, and a reason when sent with a site exit.
constexpr int32_t kRoomClosed = 2;
constexpr int32_t kGunTooLow = 1;
constexpr int32_t kNotInRoom = 1;
constexpr int32_t kExitAfterRoomRefusal = 1;
constexpr int32_t kExitToHall = 0;
constexpr int32_t kNearbyFishReported = 4;
constexpr float kNearbyRadius = 10;

// Guards against a config list shorter than expected. With one entry in BulletRate, index 0 gives
// that entry and index 1 gives the fallback.
double Setting(const std::vector<double>& values, size_t index, double fallback) {
  return index < values.size() ? values[index] : fallback;
}

}  // namespace

// Books a signed amount, cost or win, on the own player's profile. The energy room plays for magic
// value in place of currency, so own shots and hits should be booked through here and not directly
// on the currency.
void FishingRoomController::Charge(int64_t amount, int32_t reason) const {
  GamePlayer* profile = RoomOut().Profile();
  if (!profile) return;
  if (InEnergyRoom()) {
    profile->DeltaMagicValue(amount, reason);
  } else {
    profile->DeltaCurrency(amount, reason);
  }
}

void FishingRoomController::ProcessEnterFishingRoomAck(const CLFREnterGameWithPasswordAck& ack, int32_t config_id,
                                                       bool specified_room) {
  if (ack.errcode != 0) {
    if (ack.errcode == kRoomClosed) RoomOut().Toast("房间未开放");
    if (ack.errcode == kGunTooLow) RoomOut().Toast("最大炮倍不足尚未解锁");
    // From inside the fishing scene only the site's exit leads back to the hall.
    if (Sys().scene_type == EnumSceneType::FishScene) {
      // The two exits differ in how the hall module's ExitSiteAck answers them: this reason lets
      // it return to the hall and quit the game group, while kExitAfterRoomRefusal makes it stop
      // at once.
      RoomOut().SendExitSiteReq(Sys().site_id, kExitToHall);
    } else if (ack.errcode == kRoomClosed || ack.errcode == kGunTooLow) {
      RoomOut().SendExitSiteReq(Sys().site_id, kExitAfterRoomRefusal);
    }
    return;
  }
  time_helper::SetServerTimestamp(ack.time_stamp);
  // Has to precede the assignments below, so that resetting the module cannot wipe what the reply
  // brought.
  module_->InitData();
  module_->room_id = ack.room_id;
  module_->match_finish_count = ack.match_finish_count;
  module_->SetIsMatching(ack.is_matching);
  is_specified_room_ = specified_room;
  if (const auto room = TFishRoomHelper::GetRow(config_id)) {
    Sys().room_view_angle = room->ViewAngle;
    switch (room->Type) {
      case EnumFishingRoomType::Common:
      case EnumFishingRoomType::Energy:
        module_->ui_type = enum_ui_type::FishingCommonUI;
        break;
      case EnumFishingRoomType::FreeMatch:
        module_->ui_type = enum_ui_type::FishingFreeMatchUI;
        break;
      case EnumFishingRoomType::RewardMatch:
        module_->ui_type = enum_ui_type::FishingRewardMatchUI;
        break;
      default:
        log::Error("没有此类房间类型");
    }
  } else {
    log::Error("房间配置 {0} 不存在", config_id);
  }
  // The loading screen is told which room screen and scene come next, so ui_type must be chosen by
  // now.
  RoomOut().OpenUI(enum_ui_type::LoadingUI, {true, module_->ui_type, EnumSceneType::FishScene});
  module_->ResetPenetrateHits();
}

void FishingRoomController::ProcessGetReadyAck(const CLFRGetReadyAck& ack) {
  if (ack.errcode != 0) return RoomOut().ErrorToast(ack);
  // The global settings sit in row 1. In both lists index 0 is for normal bullets and index 1 for
  // penetrating ones.
  if (const auto global = TFishGlobalHelper::GetRow(1)) {
    Sys().normal_bullet_shoot_rate = Setting(global->BulletRate, 0, 1);
    Sys().penetrate_bullet_shoot_rate = Setting(global->BulletRate, 1, 1);
    Sys().normal_bullet_speed_rate = Setting(global->BulletSpeed, 0, 1);
    Sys().penetrate_bullet_speed_rate = Setting(global->BulletSpeed, 1, 1);
  } else {
    log::Error("缺少捕鱼全局配置，子弹速度取默认值");
    Sys().normal_bullet_shoot_rate = Sys().penetrate_bullet_shoot_rate = 1;
    Sys().normal_bullet_speed_rate = Sys().penetrate_bullet_speed_rate = 1;
  }
  const int32_t own = RoomOut().OwnUserId();
  // Two passes put the own player into the module before any other seat, whatever order the server
  // lists them in.
  for (const CLFRRoomPlayerInfo& info : ack.players) {
    if (info.user_id == own) module_->AddPlayer(std::make_shared<RoomPlayer>(info));
  }
  for (const CLFRRoomPlayerInfo& info : ack.players) {
    if (info.user_id != own) module_->AddPlayer(std::make_shared<RoomPlayer>(info));
  }
  for (const CLFRFishAppearInfo& fish : ack.fishes) module_->AddFish(fish);
  for (const CLFRItemUsingInfo& item : ack.item_using_array) module_->AddItemUsingInfo(item);
  module_->SetFishBackgroudId(ack.background_id);
  if (ack.has_boss == 1) module_->AddBoss(ack.boss_info);
  // Set once the players, fish, items and boss are in place. The event comes last, so its
  // listeners find a filled room.
  Sys().is_in_fishing_game = true;
  if (GamePlayer* profile = RoomOut().Profile()) profile->SetLaserEnergy(ack.energy);
  Bus().SendMessage(msg_type::ROOM_ALL_PLAYER_SET_READY);
}

void FishingRoomController::ProcessExitGameAck(const CLFRExitGameAck& ack, const std::function<void()>& action) {
  if (ack.errcode != 0) {
    if (ack.errcode == kNotInRoom) RoomOut().Toast("不在房间中");
    // The leave dialog stopped the fire; a player who stays must be able to fire again.
    if (module_->Playerself()) Sys().is_in_fishing_game = true;
    return;
  }
  InitRoomModule();
  // The caller's action runs after the room has been reset, and may be empty; calling an empty
  // std::function would throw.
  if (action) action();
}

void FishingRoomController::ProcessJoinMatchAck(const CLFRJoinMatchAck& ack) {
  if (ack.errcode != 0) return RoomOut().ErrorToast(ack);
  module_->SetIsMatching(1);
  if (const RoomPlayerPtr& self = module_->Playerself()) {
    self->DeltaBulletsLeft(ack.left_gun_num);
    // The score is cleared by subtracting itself: 350 gets a change of -350 and ends at 0.
    // Widening before the minus keeps the negation from overflowing a 32-bit value.
    self->DeltaGameIntegral(-int64_t{self->game_integral});
  }
}

RoomReplyHandler::Bullet FishingRoomController::CreateVirtualBulletForPlayerSelf(int32_t angle, int32_t lock_fish_id,
                                                                                 bool is_penetrate,
                                                                                 int32_t bullet_index) {
  const RoomPlayerPtr self = module_->Playerself();
  if (!self) return nullptr;
  // Local ids count downwards, for example from -4 to -5, because ProcessHitLogic takes a negative
  // id to mean that the server has not confirmed the bullet yet. ProcessShootAck and its siblings
  // hand over the server's id later.
  --current_virtual_bullet_index_;
  auto bullet = BulletHelper::CreateBullet({.seat_id = self->server_seat,
                                            .bullet_id = current_virtual_bullet_index_,
                                            .angle = angle,
                                            .lock_fish_id = lock_fish_id,
                                            .bullet_index = bullet_index,
                                            .penetrate = is_penetrate},
                                           *module_);
  if (bullet) module_->AddBullet(bullet, self);
  return bullet;
}

// Takes a bullet back from the places it may be in: the module's bullets and the queue of those
// waiting for a server id. A null bullet is accepted, since CreateVirtualBulletForPlayerSelf can
// return one.
void FishingRoomController::RemoveRefusedBullet(const Bullet& bullet) {
  if (!bullet) return;
  module_->RemoveBullet(bullet->BulletId(), false);
  module_->RemoveBulletFromWaitingQueue(bullet);
  // Hits noted while the bullet waited belong to a shot the server did not accept, so they are
  // dropped with it.
  bullet->waiting_hit_fish_list.clear();
}

void FishingRoomController::RefuseShot(const INetProtocol& reply, std::span<const Bullet> bullets) {
  RoomOut().ErrorToast(reply);
  for (const Bullet& bullet : bullets) RemoveRefusedBullet(bullet);
}

void FishingRoomController::RemoveVirtualBullet(const Bullet& bullet) { RemoveRefusedBullet(bullet); }

void FishingRoomController::ProcessShootAck(const CLFRShootAck& ack, int32_t, const Bullet& bullet) {
  // Wraps the one bullet in a span of length 1, so that single shots and bursts share RefuseShot.
  // Nothing is charged for a refused shot.
  if (ack.errcode != 0) return RefuseShot(ack, {&bullet, 1});
  const RoomPlayerPtr& self = module_->Playerself();
  if (!self) return;
  Charge(ack.currency_delta, kReasonPlain);
  if (GamePlayer* profile = RoomOut().Profile()) profile->DeltaLaserEnergy(ack.energy_delta);
  // Shots left are counted in multiples, not in bullets: one shot at multiple 10 takes 10 off.
  self->DeltaBulletsLeft(-ack.multiple);
  // The cost above is booked even when the local bullet is gone, because the server has already
  // accepted the shot.
  if (bullet) module_->AcceptNewBulletInfo(bullet, ack.bullet_id, ack.lock_fish);
}

void FishingRoomController::ProcessCloneShootAck(const CLFRMultiShootAck& ack, const Bullets& bullets) {
  if (ack.errcode != 0) return RefuseShot(ack, bullets);
  const RoomPlayerPtr& self = module_->Playerself();
  if (!self) return;
  Charge(ack.currency_delta, kReasonPlain);
  if (GamePlayer* profile = RoomOut().Profile()) profile->DeltaLaserEnergy(ack.energy_delta);
  // A burst pays for all its bullets at once: 3 bullets at multiple 10 take 30 off.
  self->DeltaBulletsLeft(-ack.bullet_len * ack.multiple);
  // A reply longer than the request has no bullets for the rest.
  for (size_t i = 0; i < bullets.size() && i < ack.bullet_array.size(); ++i)
    module_->AcceptNewBulletInfo(bullets[i], ack.bullet_array[i].bullet_id, ack.bullet_array[i].lock_fish);
}

void FishingRoomController::ProcessAcrossShootAck(const CLFRAcrossShootAck& ack, int32_t, const Bullet& bullet) {
  if (ack.errcode != 0) return RefuseShot(ack, {&bullet, 1});
  // Firing a piercing bullet books nothing here; SettleAcrossHit charges the cost with the hit.
  // The 0 means that the bullet locks no fish.
  if (module_->Playerself() && bullet) module_->AcceptNewBulletInfo(bullet, ack.bullet_id, 0);
}

void FishingRoomController::ProcessAcrossMultiShootAck(const CLFRAcrossMultiShootAck& ack, const Bullets& bullets) {
  if (ack.errcode != 0) return RefuseShot(ack, bullets);
  if (!module_->Playerself()) return;
  for (size_t i = 0; i < bullets.size() && i < ack.bullet_array.size(); ++i)
    module_->AcceptNewBulletInfo(bullets[i], ack.bullet_array[i].bullet_id, 0);
}

// Chooses what a robot's shot is locked on. A positive result is a fish, a negative one a boss
// part and 0 no lock. Locks of human players, and values of 0 or below, pass through unchanged.
int32_t FishingRoomController::ReAimRobot(const RoomPlayer& player, int32_t lock_fish_id) const {
  if (!player.IsRobot() || lock_fish_id <= 0) return lock_fish_id;
  RoomScene* scene = FindRoomScene();
  if (!scene) return 0;
  // The boss is found in the scene under id -1. While it is there, a robot's fish lock gives way
  // to the first visible part: part 3 becomes lock -3.
  if (scene->FindFishById(-1)) {
    // With no part on screen there is nothing to lock.
    const std::vector<int32_t> parts = scene->VisibleBossParts();
    return parts.empty() ? 0 : -parts.front();
  }
  const auto fish = scene->FindFishById(lock_fish_id);
  // A robot keeps its lock only on a fish that is on screen and still valid; otherwise the shot
  // flies by its angle alone.
  return fish && fish->on_screen && fish->valid ? lock_fish_id : 0;
}

// Another seat's shots: each becomes a bullet of that seat. A single shot turns the cannon and counts the shots left
// before its bullet flies; a burst does both once its bullets fly, with all of their angles.
void FishingRoomController::FireSeatShots(const RoomPlayerPtr& player, const std::vector<SeatShot>& shots, bool burst,
                                          bool penetrate, int32_t bullets_used) {
  std::vector<int32_t> angles;
  std::vector<int32_t> locks;
  for (const SeatShot& shot : shots) {
    angles.push_back(shot.angle);
    locks.push_back(shot.lock);
  }
  // Held in a lambda because the same step runs either before or after the bullets are made, and
  // exactly once per call.
  const auto turn_and_count = [&] {
    player->SetRotationAngle(angles, locks);
    player->DeltaBulletsLeft(-bullets_used);
  };
  if (!burst) turn_and_count();
  for (size_t i = 0; i < shots.size(); ++i) {
    // Bullets in a burst are numbered from 1, so three shots get 1, 2 and 3, while 0 marks a
    // single shot. If no bullet could be created, that shot is skipped but still counts as used.
    if (auto bullet = BulletHelper::CreateBullet({.seat_id = player->server_seat,
                                                  .bullet_id = shots[i].bullet_id,
                                                  .angle = shots[i].angle,
                                                  .lock_fish_id = shots[i].lock,
                                                  .bullet_index = burst ? static_cast<int32_t>(i) + 1 : 0,
                                                  .penetrate = penetrate},
                                                 *module_))
      module_->AddBullet(bullet, player);
  }
  if (burst) turn_and_count();
}

void FishingRoomController::ProcessShootNtf(const CLFRShootNtf& notice) {
  const RoomPlayerPtr player = module_->GetPlayerBySeatId(notice.seat_id);
  if (!player) return;
  // Another seat's money is kept on its RoomPlayer. Charge would book it on the own player's
  // profile.
  player->DeltaCurrency(notice.currency_delta);
  FireSeatShots(player, {{notice.bullet_id, notice.angle, ReAimRobot(*player, notice.lock_fish)}}, false, false,
                notice.multiple);
}

void FishingRoomController::ProcessMultiShootNtf(const CLFRMultiShootNtf& notice) {
  const RoomPlayerPtr player = module_->GetPlayerBySeatId(notice.seat_id);
  if (!player) return;
  player->DeltaCurrency(notice.currency_delta);
  std::vector<SeatShot> shots;
  for (const CLFRBulletInfo& shot : notice.bullet_array)
    shots.push_back({shot.bullet_id, shot.angle, ReAimRobot(*player, shot.lock_fish)});
  // The count covers the whole burst: 3 bullets at multiple 20 use up 60.
  FireSeatShots(player, shots, true, false, notice.bullet_len * notice.multiple);
}

void FishingRoomController::ProcessAcrossShootNtf(const CLFRAcrossShootNtf& notice) {
  if (const RoomPlayerPtr player = module_->GetPlayerBySeatId(notice.seat_id))
    FireSeatShots(player, {{notice.bullet_id, notice.angle, 0}}, false, true, 0);
}

void FishingRoomController::ProcessAcrossMultiShootNtf(const CLFRAcrossMultiShootNtf& notice) {
  const RoomPlayerPtr player = module_->GetPlayerBySeatId(notice.seat_id);
  if (!player) return;
  std::vector<SeatShot> shots;
  for (const CLFRAcrossBulletInfo& shot : notice.bullet_array) shots.push_back({shot.bullet_id, shot.angle, 0});
  // Piercing shots pass 0 bullets used, so the seat's remaining shots stay as they are.
  FireSeatShots(player, shots, true, true, 0);
}

// Decides who reports a collision and what becomes of the bullet. A positive fish_id is a fish; 0
// or below is the boss. If the target has already left, the call returns early and the bullet
// flies on.
void FishingRoomController::ProcessHitLogic(int32_t bullet_id, int32_t fish_id) {
  const RoomBulletPtr bullet = module_->GetBulletById(bullet_id);
  if (!bullet) return;
  std::vector<int32_t> related;
  const bool boss = fish_id <= 0;
  if (boss) {
    if (!module_->GetBoss()) return;
  } else {
    const RoomFishPtr fish = module_->GetFishById(fish_id);
    if (!fish) return;
    const auto row = TFishHelper::GetRow(fish->config_id);
    // Just this server type wants the neighbours within the radius reported too. For other fish,
    // or without a scene, the list stays empty.
    if (row && row->FishTypeServer == kNearbyFishReported) {
      if (RoomScene* scene = FindRoomScene()) related = scene->FindFishByRadius(fish_id, kNearbyRadius);
    }
  }
  const BulletSnapshotInfo& owner = bullet->SnapshotInfo();
  if (bullet->UserId() == RoomOut().OwnUserId()) {
    if (bullet_id < 0) {
      // The server does not know this bullet yet, so the hit is noted on it and not sent. A boss
      // part is noted as plain -1: a hit on -3 is stored as -1.
      bullet->waiting_hit_fish_list.emplace_back(boss ? -1 : fish_id, related);
      // A normal bullet leaves the module at the end of this method, so the waiting list has to
      // hold it until the reply comes. A piercing one stays in the module and needs no such place.
      if (!bullet->IsPenetrate()) module_->AddBulletToWaitingList(bullet);
    } else if (bullet->IsPenetrate()) {
      const int64_t index = module_->CheckPenetrateHit(bullet->GunValue());
      // An index of -1 means that this piercing hit is not to be reported. Any other index goes
      // out with the request, and the hit is pending until SettleAcrossHit releases it.
      if (index != -1) {
        if (boss) {
          RoomOut().SendAcrossBossHitReq(bullet_id, index);
        } else {
          RoomOut().SendAcrossHitReq(bullet_id, fish_id, related, index);
        }
      }
    } else if (boss) {
      RoomOut().SendBossHitReq(bullet_id);
    } else {
      RoomOut().SendHitReq(bullet_id, fish_id, related);
    }
  } else if (owner.IsBelongToRobot() && module_->IsPlayerRobotProxy()) {
    RoomOut().SendRobotHitRpt(bullet_id, fish_id);
  }
  // A piercing bullet shows its web and flies on to further targets; a normal one ends with its
  // first hit.
  if (bullet->IsPenetrate()) {
    Bus().Send(PenetratingWeb{.Bullet = bullet, .IsShowNet = true});
  } else {
    module_->RemoveBullet(bullet_id, true);
  }
}

template <class Message>
void FishingRoomController::SettleCatch(const Message& message, int32_t fish_id, const Catch& won,
                                        const RoomPlayerPtr& player) {
  // Hands a catch to the module, which removes the fish with its win. The fish may have gone while
  // the message was under way, so it is looked up again by id.
  const RoomFishPtr fish = module_->GetFishById(fish_id);
  if (!fish) {
    // The fish left before the reply: no coins will fly to the seat, so the seat takes the win at once.
    if (player) player->DeltaCurrency(won.gold);
    return;
  }
  std::vector<ItemInfo> items = catch_rules::CatchItems(won.diamonds, message.items);
  // A non-zero reason means that the caught fish takes others with it, so the related ids are
  // passed along and the module removes them together.
  if (message.related_remove_reason != 0) {
    module_->RemoveFish(FunctionalFish{.func_fish = fish,
                                       .related_ids = message.related_fish_array,
                                       .reason = message.related_remove_reason,
                                       .player = player,
                                       .delta_integral = won.integral,
                                       .delta_gold = won.gold,
                                       .item_list = std::move(items)});
  } else {
    module_->RemoveFish({.Fish = fish,
                         .DeltaGold = won.gold,
                         .Player = player,
                         .ItemList = std::make_shared<const std::vector<ItemInfo>>(std::move(items)),
                         .DeltaIntegral = won.integral},
                        FishRemoveReason::Taken);
  }
}

// The template's body is in this source file, so a caller elsewhere that passes this message type
// needs it instantiated here to link. The other message types are instantiated by the calls below.
template void FishingRoomController::SettleCatch(const CLFREnergyFishBoomInfo&, int32_t, const Catch&,
                                                 const RoomPlayerPtr&);

void FishingRoomController::ProcessHitAck(const CLFRHitAck& ack, int32_t, int32_t fish_id) {
  if (ack.errcode != 0) return RoomOut().ErrorToast(ack);
  const RoomPlayerPtr self = module_->Playerself();
  if (!self) return;
  // The full amount reaches the profile at once, under a reason that differs from the plain one
  // used for costs. The seat's own figure is left to SettleCatch.
  Charge(ack.currency_delta, kReasonShownByRoom);
  if (GamePlayer* profile = RoomOut().Profile()) {
    profile->DeltaDiamond(ack.diamond_delta, kReasonPlain);
    profile->DeltaLaserEnergy(ack.energy_delta);
  }
  if (ack.is_boom == 1)
    SettleCatch(ack, fish_id, {ack.currency_delta, ack.match_integral_delta, ack.diamond_delta}, self);
}

void FishingRoomController::ProcessBossHitAck(const CLFRBossHitAck& ack, int32_t) {
  if (ack.errcode != 0) return RoomOut().ErrorToast(ack);
  const RoomPlayerPtr self = module_->Playerself();
  if (!self) return;
  Charge(ack.currency_delta, kReasonShownByRoom);
  if (GamePlayer* profile = RoomOut().Profile()) profile->DeltaLaserEnergy(ack.energy_delta);
  // For a boss is_boom is more than a flag: any non-zero value counts, and it is passed on as the
  // result.
  if (ack.is_boom != 0 && module_->GetBoss()) module_->BossHitResult(ack.is_boom, ack.currency_delta, self);
}

// A piercing hit's reply: a refusal is shown; otherwise the hit and its win are charged to the own player and the rest
// of the reply is `settle`'s. Either way the hit waits no more.
template <class Ack, class Settle>
void FishingRoomController::SettleAcrossHit(const Ack& ack, int64_t hit_cache, Settle settle) {
  if (ack.errcode != 0) {
    // The early return skips the release at the end, so the pending hit has to be released here as
    // well.
    module_->RemoveHitBullet(hit_cache);
    return RoomOut().ErrorToast(ack);
  }
  if (const RoomPlayerPtr self = module_->Playerself()) {
    // Cost and win are booked separately because their reasons differ: a cost of -10 and a win of
    // 50 leave the player 40 up.
    Charge(ack.currency_delta, kReasonPlain);
    Charge(ack.win_currency, kReasonShownByRoom);
    settle(self);
  }
  module_->RemoveHitBullet(hit_cache);
}

void FishingRoomController::ProcessAcrossHitAck(const CLFRAcrossHitAck& ack, int32_t, int32_t fish_id,
                                                int64_t hit_cache) {
  SettleAcrossHit(ack, hit_cache, [&](const RoomPlayerPtr& self) {
    if (GamePlayer* profile = RoomOut().Profile()) {
      profile->DeltaDiamond(ack.win_diamond, kReasonPlain);
      profile->DeltaLaserEnergy(ack.energy_delta);
    }
    // The catch takes win_currency and not currency_delta, which is the cost of the hit. The
    // values follow the order of Catch: gold, integral, diamonds.
    if (ack.is_boom == 1) SettleCatch(ack, fish_id, {ack.win_currency, ack.win_match_integral, ack.win_diamond}, self);
  });
}

void FishingRoomController::ProcessAcrossBossHitAck(const CLFRAcrossBossHitAck& ack, int32_t, int64_t hit_cache) {
  SettleAcrossHit(ack, hit_cache, [&](const RoomPlayerPtr& self) {
    if (GamePlayer* profile = RoomOut().Profile()) profile->DeltaLaserEnergy(ack.energy_delta);
    if (module_->GetBoss() && ack.is_boom != 0) module_->BossHitResult(ack.is_boom, ack.win_currency, self);
  });
}

void FishingRoomController::ProcessHitNtf(const CLFRHitNtf& notice) {
  const RoomPlayerPtr player = module_->GetPlayerBySeatId(notice.seat_id);
  if (!player) return;
  player->DeltaDiamond(notice.diamond_delta);
  // The currency is not added to the seat here. SettleCatch sees to it, and adding it in both
  // places would count the win twice.
  if (notice.is_boom == 1) {
    SettleCatch(notice, notice.fish_id, {notice.currency_delta, notice.match_integral_delta, notice.diamond_delta},
                player);
  }
}

void FishingRoomController::ProcessBossHitNtf(const CLFRBossHitNtf& notice) {
  const RoomPlayerPtr player = module_->GetPlayerBySeatId(notice.seat_id);
  // The seat's win is handed to BossHitResult and not booked here. The boss is checked because it
  // may have left before the notice came.
  if (player && notice.is_boom != 0 && module_->GetBoss())
    module_->BossHitResult(notice.is_boom, notice.currency_delta, player);
}

void FishingRoomController::ProcessAcrossHitNtf(const CLFRAcrossHitNtf& notice) {
  const RoomPlayerPtr player = module_->GetPlayerBySeatId(notice.seat_id);
  if (!player) return;
  // Here currency_delta is the cost of the piercing hit and is due whether or not the fish was
  // caught. The win is a separate field and goes through SettleCatch.
  player->DeltaCurrency(notice.currency_delta);
  player->DeltaDiamond(notice.win_diamond);
  if (notice.is_boom == 1)
    SettleCatch(notice, notice.fish_id, {notice.win_currency, notice.win_match_integral, notice.win_diamond}, player);
}

void FishingRoomController::ProcessAcrossBossHitNtf(const CLFRAcrossBossHitNtf& notice) {
  const RoomPlayerPtr player = module_->GetPlayerBySeatId(notice.seat_id);
  if (player && notice.is_boom != 0 && module_->GetBoss())
    module_->BossHitResult(notice.is_boom, notice.win_currency, player);
}

}  // namespace coral
