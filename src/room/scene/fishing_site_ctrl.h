// One seat of the room: the cannon base and barrels of one player, the gun value on the seat, the effects of the
// items that work on a seat, and the laser. The own seat and the other players' seats derive from it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "content/tables/item_table.h"
#include "content/tables/room_tables.h"
#include "engine/component.h"
#include "room/model/room_player.h"
#include "room/scene/cannon_ctrl.h"
#include "room/scene/laser_gun_effect.h"

namespace coral {

struct GunChanged;

class Message;

class FishingSiteCtrl : public Component {
 public:
  static constexpr uint64_t toSecond = 1000;
  static constexpr float kModelScale = 0.85f;
  static constexpr float kCloneSpacing = 100;
  static constexpr float kCloneRaise = 20;

  // The seat of a player at this server seat, or null.
  static FishingSiteCtrl* ForServerSeat(int32_t server_seat);

  RoomPlayerPtr roomPlayer;
  std::shared_ptr<TFishRoom> room;
  uint64_t bulletShootCD = toSecond;
  uint64_t lastFireTimestamp = 0;
  bool isLock = false;
  bool isFrozen = false;
  bool isRage = false;
  bool isAuto = false;
  bool isClone = false;
  bool isMuiltiple = false;
  bool isPenetrate = false;
  int32_t lockCannonIndex = 0;
  bool IsOpen = false;

  void CreateCannoById(int32_t canno_id, bool is_player);
  void CannonShow();
  void Fire();
  // Null past the last barrel.
  CannonCtrl* GetCannoCtrl(int32_t index);
  int32_t CannonCount() const { return static_cast<int32_t>(cannons.size()); }
  void UseItem(const TItem& item, uint64_t left_time);
  void CancelAllItemState();
  void PlayerJoin(const RoomPlayerPtr& player) { roomPlayer = player; }
  void PlayerLeave() { GetNode().Destroy(); }
  void SetOtherPlayerInTreasure(bool is_active);

  // The seat's laser, made on first use.
  void initLaserGun();
  void useLaserGun();
  void fireLaserGun();
  void otherFireLaserGun(int32_t angle);
  void hideLaserGun();

 protected:
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnRelease() {}
  bool IsOwnPlayer() const { return roomPlayer && roomPlayer->IsPlayerself(); }
  Ref<Node> Direct(std::string_view name) const { return GetNode().Find(name); }
  void ShowChild(std::string_view name, bool shown);
  uint64_t ShotInterval(bool rage) const;

  std::vector<std::unique_ptr<CannonCtrl>> cannons;
  Ref<Node> rotateT;
  Ref<Node> imgPaoTaiT;
  Ref<LaserGunEffect> laserGunEffect;

 private:
  enum Kind { kLock, kFrozen, kRage, kClone, kMultiple, kKinds };

  void Awake() final;
  void Start() final;
  void Update() final;
  void OnDestroy() final;
  void onPlayerGunValueChanged(const Message& message);
  void onPlayerGunChanged(const GunChanged& event, const Message& message);
  void checkItemUsingInfo();
  Task ItemState(Kind kind, TItem item, uint64_t left_time);
  void BeginState(Kind kind, const TItem& item);
  void EndState(Kind kind, const TItem& item);
  void Register();

  int32_t cannonId = -1;
  std::map<Kind, TaskHandle> item_tasks_;
  std::map<Kind, TItem> item_of_;
};

}  // namespace coral
