#include "room/scene/fishing_site_self.h"

#include <algorithm>
#include <cmath>

#include "account/game_player.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/trigger.h"
#include "framework/core/message_center.h"
#include "framework/core/sys_defines.h"
#include "framework/core/time_helper.h"
#include "framework/ui/vorn_helper.h"
#include "room/model/fishing_room_module.h"
#include "room/model/room_outside.h"
#include "room/scene/fish_collider_binder.h"
#include "room/scene/fish_spawn.h"
#include "room/scene/room_links.h"
#include "room/scene/scene_requests.h"

namespace coral {
namespace {

constexpr int32_t kMatching = 1;

// Whole shots of the gun value that the money pays for, at least 1 so that the shot is never divided to nothing.
int64_t Affordable(int64_t money, int64_t gun_value, int32_t hit) {
  const int64_t price = std::max<int64_t>(1, gun_value * hit);
  return static_cast<int64_t>(std::floor(static_cast<float>(money) / static_cast<float>(price)));
}

}  // namespace

EnumFishingRoomType FishingSiteSelf::RoomType() const { return room ? room->Type : EnumFishingRoomType::Common; }

void FishingSiteSelf::OnAwake() {
  if (!room) return;
  if (room->Type == EnumFishingRoomType::Energy) {
    energyGunValueList = TFishEnergyGunValueHelper::Rows();
    const auto row =
        std::ranges::find_if(energyGunValueList, [&](const auto& r) { return r->EnergyGunValue == room->MinGun; });
    if (row != energyGunValueList.end()) idxMin = (*row)->Id;
    return;
  }
  gunForgeList = TFishGunForgeHelper::Rows();
  if (room->Type == EnumFishingRoomType::FreeMatch) return;
  const auto row = std::ranges::find_if(gunForgeList, [&](const auto& r) { return r->GunValue == room->MinGun; });
  if (row != gunForgeList.end()) idxMin = (*row)->Id;
}

void FishingSiteSelf::OnStart() {
  bulletShootCD = static_cast<uint64_t>(1000.0 / std::max(Sys().NormalBulletShootRate, 1e-3));
  CreateCannoById(roomPlayer->CannoId, true);
  Bus().AddListener(MsgType::CLIENT_PLAYER_CURRENCY_CHANGED, *this,
                    ToListener(*this, &FishingSiteSelf::onPlayerCurrencyChanged));
  Bus().AddListener(MsgType::CLIENT_PLAYER_DIAMOND_CHANGED, *this,
                    ToListener(*this, &FishingSiteSelf::onPlayerDiamondChanged));
  Bus().AddListener(MsgType::CLIENT_PLAYER_MAGIC_CHANGED, *this,
                    ToListener(*this, &FishingSiteSelf::onPlayerMagicChanged));
  Bus().AddListener(MsgType::ROOM_AUTO_FIRE_CHANGE, *this, ToListener(*this, &FishingSiteSelf::onAutoChange));
  Bus().AddListener(MsgType::ROOM_PENETRATE_FIRE_CHANGE, *this, ToListener(*this, &FishingSiteSelf::onPenetrateChange));
  Bus().AddListener(MsgType::ROOM_FORCE_CANCEL_ALL_STATE, *this, [this](const Message&) { CancelAllItemState(); });
  if (!room) return;
  if (room->Type == EnumFishingRoomType::Energy) {
    SceneOut().SendGunValueChangeReq(room->MinGun);
  } else {
    const GamePlayer* profile = RoomOut().Profile();
    const float unlocked = profile ? static_cast<float>(profile->UnLockGun) : static_cast<float>(room->MaxGun);
    SceneOut().SendGunValueChangeReq(static_cast<int64_t>(std::min(static_cast<float>(room->MaxGun), unlocked)));
  }
}

void FishingSiteSelf::OnRelease() { Bus().RemoveListeners(*this); }

void FishingSiteSelf::OnUpdate() {
  FishingRoomModule* module = RoomModuleOrNull();
  if (!module || module->isEnterTreasure) return;
  KeepLockTargets();
  if (Input::PointerWentDown() && !VornHelper::IsPointerOverUIObject()) {
    ShowChild("Canno_Tips", false);
    if (RoomType() != EnumFishingRoomType::Common && RoomType() != EnumFishingRoomType::Energy &&
        module->IsMatching() != kMatching) {
      SceneOut().SendMatchRank();
    }
    if (isClone || isLock) PickTarget();
  }
  for (const auto& cannon : cannons) cannon->OnUpdate();
  const int32_t permit = module->GetBulletPermit();
  if (isClone) {
    CannonCtrl* first = GetCannoCtrl(1);
    if (!first || !first->isFire) return;
    int32_t fire_count = 0;
    if (!onAutoReduceMult(CannonCount() - 1, fire_count)) return Refuse();
    if (permit < 1) return;
    std::vector<int32_t> angles;
    std::vector<int32_t> locks;
    for (int32_t i = 1; i <= fire_count && i < CannonCount(); ++i) {
      if (i > permit) continue;
      angles.push_back(static_cast<int32_t>(cannons[i]->shootAngle));
      locks.push_back(cannons[i]->lockFishID);
    }
    attemptFire(angles, locks);
    lastFireTimestamp = TimeHelper::GetServerTimestamp();
    return;
  }
  CannonCtrl* main = GetCannoCtrl(0);
  if (!main || !main->isFire || permit < 1) return;
  int32_t fire_count = 0;
  if (!onAutoReduceMult(1, fire_count)) return Refuse();
  attemptFire(main->shootAngle, main->isLock ? main->lockFishID : 0);
  lastFireTimestamp = TimeHelper::GetServerTimestamp();
}

void FishingSiteSelf::Refuse() {
  CancelAllItemState();
  if (RoomType() == EnumFishingRoomType::Energy) {
    RoomOut().Toast("能量不足，请转换能量");
    return;
  }
  const GamePlayer* profile = RoomOut().Profile();
  if (profile && profile->Currency == 0 && RoomType() != EnumFishingRoomType::FreeMatch) {
    Bus().SendMessage(MsgType::ROOM_TRYGET_RELIEF, Value(this), {}, {{"isOpen", 1}});
  }
}

void FishingSiteSelf::attemptFire(double angle, int32_t lock_id) {
  SceneOut().SendShootReq(static_cast<int32_t>(angle), lock_id, isPenetrate, 0);
  Bus().SendMessage(MsgType::ROOM_PLAYER_ACT);
}

void FishingSiteSelf::attemptFire(const std::vector<int32_t>& angles, const std::vector<int32_t>& lock_ids) {
  SceneOut().SendCloneShootReq(angles, lock_ids, isPenetrate, 0);
  Bus().SendMessage(MsgType::ROOM_PLAYER_ACT);
}

bool FishingSiteSelf::onAutoReduceMult(int32_t try_fire_count, int32_t& fire_count) {
  const GamePlayer* profile = RoomOut().Profile();
  const int32_t hit = isMuiltiple && profile ? std::max(1, profile->MultipleHit) : 1;
  const int64_t cur = roomPlayer->Currency;
  const int64_t gv = roomPlayer->GunValue;
  const int32_t bullets = roomPlayer->BulletsLeft;
  fire_count = try_fire_count;
  const auto lower_to = [](int64_t value) { SceneOut().SendGunValueChangeReq(value); };
  switch (RoomType()) {
    case EnumFishingRoomType::Common:
    case EnumFishingRoomType::Energy: {
      if (cur < hit) return false;
      const int32_t n =
          static_cast<int32_t>(std::max<int64_t>(std::min<int64_t>(Affordable(cur, gv, hit), try_fire_count), 1));
      fire_count = n;
      if (cur >= gv * n * hit) return true;
      const bool energy = RoomType() == EnumFishingRoomType::Energy;
      std::optional<int64_t> fits;
      if (energy) {
        for (const auto& row : energyGunValueList) {
          if (row->EnergyGunValue * n * hit <= cur) fits = row->EnergyGunValue;
        }
      } else {
        for (const auto& row : gunForgeList) {
          if (row->GunValue * n * hit <= cur) fits = row->GunValue;
        }
      }
      lower_to(fits.value_or(energy ? (room ? room->MinGun : 1) : 1));
      return true;
    }
    case EnumFishingRoomType::FreeMatch:
      fire_count = std::min(bullets / hit, try_fire_count);
      return fire_count > 0;
    case EnumFishingRoomType::RewardMatch: {
      const float unlocked = profile ? static_cast<float>(profile->UnLockGun) : 0;
      const float min_gun = std::min(room ? static_cast<float>(room->MinGun) : 0, unlocked);
      fire_count = std::min(bullets / hit, try_fire_count);
      if (fire_count < 1) return false;
      if (min_gun * static_cast<float>(hit) > static_cast<float>(cur)) return false;
      const int32_t n =
          static_cast<int32_t>(std::max<int64_t>(std::min<int64_t>(fire_count, Affordable(cur, gv, hit)), 1));
      fire_count = n;
      if (cur >= gv * n * hit) return true;
      std::optional<int64_t> fits;
      for (const auto& row : gunForgeList) {
        if (row->GunValue * n * hit <= cur && static_cast<float>(row->GunValue) >= min_gun) fits = row->GunValue;
      }
      if (!fits) return false;
      lower_to(*fits);
      return true;
    }
    default:
      return false;
  }
}

// A tap on a fish gives it to the barrel whose turn it is.
void FishingSiteSelf::PickTarget() {
  const Vec2 world = Screen::ToWorld(Input::PointerPosition());
  const Ref<Trigger> hit = Trigger::Pick(world, Layer::Fish);
  if (!hit) return;
  const Ref<FishColliderBinder> binder = hit->GetNode().Get<FishColliderBinder>();
  const Ref<FishBase> fish = binder ? binder->GetTarget() : Ref<FishBase>();
  if (!fish || !fish->IsValid()) return;
  CannonCtrl* cannon = GetCannoCtrl(lockCannonIndex);
  if (!cannon) return;
  cannon->lockFishID = fish->FishScriptType == EnumFishScriptType::WorldBoss ? -binder->GetPartIndex() : fish->FishID;
  if (isClone) lockCannonIndex = lockCannonIndex + 1 < CannonCount() ? lockCannonIndex + 1 : 1;
}

// A barrel whose target has died or swum out takes the nearest valid fish on screen, or none.
void FishingSiteSelf::KeepLockTargets() {
  if (!isClone && !isLock) return;
  FishSpawn* spawner = FishSpawn::Instance();
  if (!spawner) return;
  for (int32_t i = isClone ? 1 : 0; i < (isClone ? CannonCount() : std::min(1, CannonCount())); ++i) {
    CannonCtrl& cannon = *cannons[i];
    const int32_t lock = cannon.lockFishID;
    const Ref<FishBase> current = spawner->FindFishById(lock > 0 ? lock : -1);
    if (lock != 0 && current && current->CheckOutOfScreen()) continue;
    cannon.lockFishID = 0;
    for (const Ref<FishBase>& fish : spawner->FishList()) {
      if (fish && fish->FishScriptType == EnumFishScriptType::Normal && fish->CheckOutOfScreen()) {
        cannon.lockFishID = fish->FishID;
      }
    }
  }
}

void FishingSiteSelf::onAutoChange(const Message& message) {
  isAuto = message["Auto"].AsString() == "true" || message["Auto"].AsBool();
  if (CannonCtrl* main = GetCannoCtrl(0)) main->isAuto = isAuto;
}

void FishingSiteSelf::onPenetrateChange(const Message& message) {
  isPenetrate = message["Penetrate"].AsString() == "true" || message["Penetrate"].AsBool();
  bulletShootCD = ShotInterval(false);
}

bool FishingSiteSelf::FromProfile(const Message& message) const {
  const GamePlayer* profile = RoomOut().Profile();
  return profile && message.Sender.AsRef<GamePlayer>().Get() == profile;
}

void FishingSiteSelf::CloseRelief(int64_t gun_value) {
  const Ref<Node> relief = GetNode().FindDeep("relief");
  if (!relief || !relief->ActiveSelf()) return;
  SceneOut().SendGunValueChangeReq(gun_value);
  relief->SetActive(false);
}

void FishingSiteSelf::onPlayerCurrencyChanged(const Message& message) {
  if (FromProfile(message) && message["Reason"].AsInt() == 0 && RoomType() != EnumFishingRoomType::Energy) {
    roomPlayer->DeltaCurrency(message["Delta"].AsInt64());
  }
  const GamePlayer* profile = RoomOut().Profile();
  if (room) CloseRelief(std::min<int64_t>(room->MinGun, profile ? profile->UnLockGun : room->MinGun));
}

void FishingSiteSelf::onPlayerMagicChanged(const Message& message) {
  if (FromProfile(message) && message["Reason"].AsInt() == 0) roomPlayer->DeltaCurrency(message["Delta"].AsInt64());
  if (room) CloseRelief(room->MinGun);
}

void FishingSiteSelf::onPlayerDiamondChanged(const Message& message) {
  if (FromProfile(message) && message["Reason"].AsInt() == 0) roomPlayer->DeltaDiamond(message["Delta"].AsInt64());
}

}  // namespace coral
