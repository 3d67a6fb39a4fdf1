/*
 * Answers the room model's questions by asking the current spawners, boss and seats anew each time
 * and keeping nothing between calls. When the object asked for, or the spawner that would know it,
 * is absent, the answer is an empty optional, an empty list or false, never an error. Places leave
 * here in two spaces: fish and boss parts in world units, muzzles as screen points.
 */
#include "room/scene/scene_lookup.h"

#include "content/tables/fish_tables.h"
#include "engine/screen.h"
#include "room/scene/bullet_spawn.h"
#include "room/scene/fish_spawn.h"
#include "room/scene/fish_world_boss.h"
#include "room/scene/fishing_site_ctrl.h"

namespace coral {
namespace {

// The caller passes `valid`, because a boss part is a plain node and takes its validity from the
// whole boss. Whether it is on screen is judged by its centre alone, against the safe area and not
// the full screen.
RoomScene::FishObject Describe(const Node& node, bool valid) {
  const Vec3 world = node.Position();
  return {.world_position = {world.x, world.y},
          .on_screen = screen::InSafeArea(screen::FromWorld({world.x, world.y})),
          .valid = valid};
}

}  // namespace

std::optional<RoomScene::FishObject> SceneLookup::FindFishById(int32_t fish_id) {
  FishSpawn* spawner = FishSpawn::Instance();
  const Ref<FishBase> fish = spawner ? spawner->FindFishById(fish_id) : Ref<FishBase>();
  if (!fish) return std::nullopt;
  return Describe(fish->GetNode(), fish->IsValid());
}

std::optional<RoomScene::FishObject> SceneLookup::FindBossPart(int32_t index) {
  const FishWorldBoss* boss = FishSpawn::WorldBoss();
  const Ref<Node> part = boss ? boss->GetPart(index) : Ref<Node>();
  if (!part) return std::nullopt;
  return Describe(*part, boss->IsValid());
}

std::vector<int32_t> SceneLookup::VisibleBossParts() {
  const FishWorldBoss* boss = FishSpawn::WorldBoss();
  return boss ? boss->GetVisibleParts() : std::vector<int32_t>{};
}

std::vector<int32_t> SceneLookup::FindFishByRadius(int32_t fish_id, float radius) {
  FishSpawn* spawner = FishSpawn::Instance();
  return spawner ? spawner->FindFishByRadius(fish_id, radius) : std::vector<int32_t>{};
}

std::vector<int32_t> SceneLookup::BonusFishOnScreen() {
  std::vector<int32_t> found;
  FishSpawn* spawner = FishSpawn::Instance();
  if (!spawner) return found;
  for (const Ref<FishBase>& fish : spawner->FishList()) {
    // A true CheckOutOfScreen counts as on the screen, here and in IsBulletOnScreen, whatever its
    // name suggests.
    if (!fish || fish->fish_script_type != EnumFishScriptType::Normal || !fish->CheckOutOfScreen() || !fish->IsValid())
      continue;
    // A bonus fish is one of the golden kind, which a warhead may remove; a big catch's celebration makes none.
    const auto row = TFishHelper::GetRow(fish->config_id);
    // A fish whose config id has no table row is left out.
    if (row && row->FishType == EnumFishType::Gold) found.push_back(fish->fish_id);
  }
  return found;
}

std::optional<Vec2> SceneLookup::FirePoint(int32_t server_seat, int32_t bullet_index) {
  // Seat, cannon and muzzle are each looked up through the one before, so a gap anywhere ends in
  // an empty result.
  FishingSiteCtrl* seat = FishingSiteCtrl::ForServerSeat(server_seat);
  CannonCtrl* cannon = seat ? seat->GetCannoCtrl(bullet_index) : nullptr;
  const Ref<Node> muzzle = cannon ? cannon->FireLocate() : Ref<Node>();
  if (!muzzle) return std::nullopt;
  const Vec3 world = muzzle->Position();
  return screen::FromWorld({world.x, world.y});
}

bool SceneLookup::IsBulletOnScreen(int32_t bullet_id) {
  BulletSpawn* spawner = BulletSpawn::Instance();
  const Ref<Bullet> bullet = spawner ? spawner->FindBulletById(bullet_id) : Ref<Bullet>();
  return bullet && bullet->CheckOutOfScreen();
}

Vec2 SceneLookup::CanvasSize() { return screen::Size(); }

}  // namespace coral
