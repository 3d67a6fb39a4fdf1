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
  Ref<Bullet> FindBulletById(int32_t bullet_id) const;
  const std::vector<Ref<Bullet>>& BulletList() const { return bulletList; }

  // Cannon 1 is "..._00", cannon 3 "..._02".
  static std::string BulletPath(int32_t cannon_id);
  static std::string NetPath(int32_t cannon_id, bool penetrating);

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void bulletCreate(const BulletCreated& event);
  void bulletDestroy(const BulletDestroyed& event);
  void bulletUpdateInfo(const BulletRenumbered& event);
  void createPenetrateWeb(const PenetratingWeb& event);
  void ShowNet(const std::string& path, const Node& at, bool turned);

  std::vector<Ref<Bullet>> bulletList;
};

}  // namespace coral
