/*
 * Keeps one Bullet object on screen for a room bullet, driven by events from the message bus. A
 * created bullet is taken from the pool and listed, a renumbered one gets its new id in the list
 * and in the object, and a destroyed one leaves the list and goes back to the pool, with a net in
 * its place if the event asks for one. Awake settles which spawner is the live one before Start
 * subscribes, and lookups go through ListedAt.
 */
#include "room/scene/bullet_spawn.h"

#include <algorithm>

#include "base/format.h"
#include "content/assets/object_pool_manager.h"
#include "engine/engine_owned.h"
#include "framework/core/message_center.h"
#include "room/model/bullet_events.h"
#include "room/model/room_bullet.h"
#include "room/model/room_player.h"

namespace coral {
namespace {

// The scene's one spawner, which the running engine keeps: a spawner of the last engine is not this one's.
struct LiveBulletSpawn {
  BulletSpawn* spawner = nullptr;
};

BulletSpawn*& LiveBulletSpawner() { return EngineOwned<LiveBulletSpawn>().spawner; }

}  // namespace

BulletSpawn* BulletSpawn::Instance() {
  const LiveBulletSpawn* live = FindEngineOwned<LiveBulletSpawn>();
  return live ? live->spawner : nullptr;
}

// The 0 before the number is a fixed character and not padding: cannon 11 gives "Bullet_010". The
// subtraction is done in 64 bits so that the lowest id cannot overflow.
std::string BulletSpawn::BulletPath(int32_t cannon_id) { return Format("Bullet/Bullet_0{0}", int64_t{cannon_id} - 1); }

std::string BulletSpawn::NetPath(int32_t cannon_id, bool penetrating) {
  return Format(penetrating ? "Web/CT_Web_0{0}" : "Web/Web_0{0}", int64_t{cannon_id} - 1);
}

void BulletSpawn::Awake() {
  if (LiveBulletSpawner() && LiveBulletSpawner() != this) {
    GetNode().Destroy();
    return;
  }
  LiveBulletSpawner() = this;
}

void BulletSpawn::Start() {
  // A duplicate that Awake turned away must not listen, or a fired bullet would get two objects.
  if (LiveBulletSpawner() != this) return;
  Bus().AddListener<BulletCreated>(*this, &BulletSpawn::BulletCreate);
  Bus().AddListener<BulletDestroyed>(*this, &BulletSpawn::BulletDestroy);
  Bus().AddListener<BulletRenumbered>(*this, &BulletSpawn::BulletUpdateInfo);
  Bus().AddListener<PenetratingWeb>(*this, &BulletSpawn::CreatePenetrateWeb);
}

// Right before each step of the contacts, as a lock may drop in the room's step or with a reply from the server, and
// a fish's object come or go, between two steps.
void BulletSpawn::FixedUpdate() {
  for (const Listed& listed : bullet_list_) {
    if (Bullet* bullet = listed.bullet.Get()) bullet->FollowLock();
  }
}

void BulletSpawn::OnDestroy() {
  Bus().RemoveListeners(*this);
  // A duplicate's end must leave the live spawner registered.
  if (LiveBulletSpawner() == this) LiveBulletSpawner() = nullptr;
}

// An entry whose object is gone does not match, so a later live entry with the same id can still
// be found.
size_t BulletSpawn::ListedAt(int32_t bullet_id) const {
  const auto listed =
      std::ranges::find_if(bullet_list_, [&](const Listed& entry) { return entry.id == bullet_id && entry.bullet; });
  return static_cast<size_t>(listed - bullet_list_.begin());
}

Ref<Bullet> BulletSpawn::FindBulletById(int32_t bullet_id) const {
  const size_t at = ListedAt(bullet_id);
  return at < bullet_list_.size() ? bullet_list_[at].bullet : Ref<Bullet>{};
}

std::vector<Ref<Bullet>> BulletSpawn::BulletList() const {
  std::vector<Ref<Bullet>> live;
  for (const Listed& listed : bullet_list_) {
    if (listed.bullet) live.push_back(listed.bullet);
  }
  return live;
}

void BulletSpawn::BulletCreate(const BulletCreated& event) {
  const RoomBulletPtr& bullet = event.Bullet;
  const RoomPlayerPtr& player = event.Player;
  if (!bullet || !player) throw std::invalid_argument("ROOM_BULLET_CREATE without its bullet or player");
  const Ref<Node> made = Pools().Spawn(BulletPath(player->canno_id), GetNode());
  // Without an object nothing is listed, and later events for this id find no entry and return.
  if (!made) return;
  Bullet& object = made->GetOrAdd<Bullet>();
  // The id has to be set before RefreshPosition, which looks the room bullet up by it; a pooled
  // object may still carry the id of its last shot.
  object.bullet_id_ = bullet->BulletId();
  object.RefreshPosition();
  bullet_list_.push_back({object.bullet_id_, &object});
}

void BulletSpawn::BulletDestroy(const BulletDestroyed& event) {
  const RoomBulletPtr& bullet = event.Bullet;
  if (!bullet) return;
  const Ref<Bullet> object = FindBulletById(bullet->BulletId());
  if (!object) return;
  // The net takes its place from the bullet's node, so it is shown before that node goes back to
  // the pool.
  if (event.IsShowNet) ShowNet(NetPath(bullet->cannon_id, false), object->GetNode(), false);
  object->RemoveBullet();
  // A bullet is listed once, from its firing until here, where alone it goes back to the pool: the walk ends at it
  // rather than reading every bullet fired after it.
  const auto listed = std::ranges::find_if(
      bullet_list_, [&](const Listed& entry) { return entry.id == object->bullet_id_ && entry.bullet == object; });
  if (listed != bullet_list_.end()) bullet_list_.erase(listed);
}

void BulletSpawn::BulletUpdateInfo(const BulletRenumbered& event) {
  const RoomBulletPtr& bullet = event.Bullet;
  if (!bullet) return;
  const size_t at = ListedAt(bullet->BulletId());
  if (at == bullet_list_.size()) return;
  // Both copies of the id change together: lookups here go by the list's, while the bullet finds
  // its snapshot and reports its hits by its own. ListedAt answers only entries with a live
  // object, so the next line needs no test.
  bullet_list_[at].id = event.NewBulletId;
  bullet_list_[at].bullet->bullet_id_ = event.NewBulletId;
}

void BulletSpawn::CreatePenetrateWeb(const PenetratingWeb& event) {
  // The bullet flies on after this net, so its entry stays listed.
  const RoomBulletPtr& bullet = event.Bullet;
  if (!bullet || !event.IsShowNet) return;
  if (const Ref<Bullet> object = FindBulletById(bullet->BulletId())) {
    ShowNet(NetPath(bullet->cannon_id, true), object->GetNode(), true);
  }
}

void BulletSpawn::ShowNet(const std::string& path, const Node& at, bool turned) {
  const Vec3 where = at.LocalPosition();
  const Ref<Node> net = Pools().Spawn(path, GetNode());
  if (!net) return;
  net->SetLocalPosition(Vec3(where.x, where.y, kNetDepth));
  // Set in both cases, so that the net's angle does not depend on what the pooled object had
  // before.
  net->SetLocalAngle(turned ? at.LocalEuler().z : 0);
}

}  // namespace coral
