/*
 * Makes the scene's component types known to the engine and hands the room model its lookup, in
 * one call.
 */
#include "room/scene/register.h"

#include "room/scene/black_hole_move.h"
#include "room/scene/bullet.h"
#include "room/scene/bullet_spawn.h"
#include "room/scene/fish.h"
#include "room/scene/fish_collider_binder.h"
#include "room/scene/fish_normal.h"
#include "room/scene/fish_path_simulator.h"
#include "room/scene/fish_spawn.h"
#include "room/scene/fish_world_boss.h"
#include "room/scene/fishing_site_other.h"
#include "room/scene/fishing_site_self.h"
#include "room/scene/laser_gun_collider.h"
#include "room/scene/laser_gun_effect.h"
#include "room/scene/lightning_chain.h"
#include "room/scene/live_eff.h"
#include "room/scene/scene_lookup.h"
#include "room/scene/sync_telvane.h"

namespace coral {

void RegisterRoomScene() {
  RegisterComponents<FishSpawn, BulletSpawn, FishNormal, FishWorldBoss, FishColliderBinder, Bullet, LiveEff,
                     LaserGunEffect, LaserGunCollider, BlackHoleMove, FishingSiteSelf, FishingSiteOther,
                     FishPathSimulator, LightningChain, SyncTelvane>();
  // The lookup keeps no state and asks for the live spawners at each question, so it can be
  // connected before a spawner exists; until then it answers with nothing found.
  Service<RoomScene>::Connect(std::make_shared<SceneLookup>());
}

}  // namespace coral
