/*
 * Aims and fires the cannon on each frame update. Update does nothing until an owner is set and
 * allows fire; it then takes the angle from a held pointer and, once the cooldown worked out in
 * Start has passed, calls Fire. Fire spawns a pooled bullet in the owner's effect layer and passes
 * it the start point and the angle.
 */
#include "room/features/agate_site_ctrl.h"

#include <cmath>

#include "engine/input.h"
#include "engine/screen.h"
#include "framework/ui/screen_kit.h"
#include "room/features/agate_bullet.h"
#include "room/features/agate_main_ui.h"
#include "room/features/agate_rules.h"
#include "room/model/fishing_room_module.h"
#include "room/model/heading.h"
#include "room/model/room_player.h"
#include "room/scene/room_links.h"

namespace coral {
namespace {

constexpr uint64_t kMsPerSecond = 1000;

}  // namespace

void AgateSiteCtrl::Start() {
  // A rate below one shot a second fires once a second.
  const auto rate = static_cast<uint64_t>(std::max(1.0, std::floor(Sys().normal_bullet_shoot_rate)));
  // Integer division: a rate of 3.7 is floored to 3 and gives 333 ms between shots.
  bullet_shoot_cd_ = kMsPerSecond / rate;
}

void AgateSiteCtrl::Update() {
  if (!owner_ || !owner_->IsCanFire()) return;
  if (input::PointerHeld()) {
    const Vec2 cannon = screen::FromWorld(Vec2(GetNode().Position()));
    angle_ = static_cast<float>(CannonAim(cannon, input::PointerPosition()));
    shoot_angle_ = angle_;
    // An angle of 90 is the node's unturned pose, so the default of 90 means a node angle of 0.
    // Fire applies the same offset to the bullet.
    GetNode().SetAngle(angle_ - 90);
  }
  const uint64_t now = time_helper::GetServerTimestamp();
  if (now < last_fire_timestamp_ + bullet_shoot_cd_) return;
  shoot_angle_ = angle_;
  Fire();
  last_fire_timestamp_ = now;
}

void AgateSiteCtrl::Fire() {
  if (GetNode().ActiveInHierarchy()) {
    if (const Ref<Node> canno = GetNode().Find("Canno")) {
      if (const Ref<ClipPlayer> clips = canno->Get<ClipPlayer>()) clips->Play("paotai_act", false);
    }
    PlaySound("fapao01");
  }
  const FishingRoomModule* module = RoomModuleOrNull();
  // Skins count from 1 and bullet names from 0: canno_id 3 spawns AgateBullet_02, while a missing
  // player or an id below 1 gives AgateBullet_00.
  const int32_t skin = module && module->Playerself() ? std::max(module->Playerself()->canno_id, 1) : 1;
  Node& layer = owner_->EffectLayer();
  const Ref<Node> bullet = Pools().Spawn(Format("AgateBullet/AgateBullet_{0:d2}", skin - 1), layer);
  if (!bullet) return;
  const Ref<Node> muzzle = GetNode().FindDeep("FireLocate");
  const Vec2 at = layer.WorldToLocal(Vec2(muzzle ? muzzle->Position() : GetNode().Position()));
  bullet->SetLocalPosition(at);
  bullet->SetLocalAngle(shoot_angle_ - 90);
  bullet->SetLocalScale(1);
  bullet->GetOrAdd<AgateBullet>().InitBullet(at.x, at.y, shoot_angle_);
}

}  // namespace coral
