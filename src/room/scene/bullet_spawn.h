// The room scene's bullets: a pooled object for every room bullet, moved to the server's id when the shot is
// confirmed, and a net where a bullet ends or a penetrating one hits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "room/scene/bullet.h"

namespace coral {

struct BulletCreated;
struct BulletDestroyed;
struct BulletRenumbered;
struct PenetratingWeb;

class Message;

class BulletSpawn final : public Component {
 public:
  static constexpr float kNetDepth = -110;

  static BulletSpawn* Instance();
  // The first listed bullet of that id.
  Ref<Bullet> FindBulletById(int32_t bullet_id) const;
  // The live bullets, the oldest first.
  std::vector<Ref<Bullet>> BulletList() const;

  // Cannon 1 is "..._00", cannon 3 "..._02".
  static std::string BulletPath(int32_t cannon_id);
  static std::string NetPath(int32_t cannon_id, bool penetrating);

 private:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  void BulletCreate(const BulletCreated& event);
  void BulletDestroy(const BulletDestroyed& event);
  void BulletUpdateInfo(const BulletRenumbered& event);
  void CreatePenetrateWeb(const PenetratingWeb& event);
  void ShowNet(const std::string& path, const Node& at, bool turned);

  // A bullet on screen, the oldest first, and its id, which this spawner alone gives it: a lookup reads the list's
  // own lines rather than every bullet object listed before the one it finds.
  struct Listed {
    int32_t id;
    Ref<Bullet> bullet;
  };
  std::vector<Listed> bullet_list_;
  // Where the first listed bullet of that id that is still there lies; the list's size for none.
  size_t ListedAt(int32_t bullet_id) const;
};

}  // namespace coral
