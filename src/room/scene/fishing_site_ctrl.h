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
  static constexpr uint64_t kToSecond = 1000;
  static constexpr float kModelScale = 0.85f;
  static constexpr float kCloneSpacing = 100;
  static constexpr float kCloneRaise = 20;

  // The seat of a player at this server seat, or null.
  static FishingSiteCtrl* ForServerSeat(int32_t server_seat);

  RoomPlayerPtr room_player;
  std::shared_ptr<TFishRoom> room;
  uint64_t bullet_shoot_cd = kToSecond;
  uint64_t last_fire_timestamp = 0;
  bool is_lock = false;
  bool is_frozen = false;
  bool is_rage = false;
  bool is_auto = false;
  bool is_clone = false;
  bool is_muiltiple = false;
  bool is_penetrate = false;
  int32_t lock_cannon_index = 0;
  bool is_open = false;

  void CreateCannoById(int32_t canno_id, bool is_player);
  void CannonShow();
  void Fire();
  // Null past the last barrel.
  CannonCtrl* GetCannoCtrl(int32_t index);
  int32_t CannonCount() const { return static_cast<int32_t>(cannons_.size()); }
  void UseItem(const TItem& item, uint64_t left_time);
  void CancelAllItemState();
  void PlayerJoin(const RoomPlayerPtr& player) { room_player = player; }
  void PlayerLeave() { GetNode().Destroy(); }
  void SetOtherPlayerInTreasure(bool is_active);

  // The seat's laser, made on first use.
  void InitLaserGun();
  void UseLaserGun();
  void FireLaserGun();
  void OtherFireLaserGun(int32_t angle);
  void HideLaserGun();

 protected:
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnRelease() {}
  bool IsOwnPlayer() const { return room_player && room_player->IsPlayerself(); }
  Ref<Node> Direct(std::string_view name) const { return GetNode().Find(name); }
  void ShowChild(std::string_view name, bool shown);
  uint64_t ShotInterval(bool rage) const;

  std::vector<std::unique_ptr<CannonCtrl>> cannons_;
  Ref<Node> rotate_t_;
  Ref<Node> img_pao_tai_t_;
  Ref<LaserGunEffect> laser_gun_effect_;

 private:
  enum Kind { Lock, Frozen, Rage, Clone, Multiple, Kinds };

  void Awake() final;
  void Start() final;
  void Update() final;
  void OnDestroy() final;
  void OnPlayerGunValueChanged(const Message& message);
  void OnPlayerGunChanged(const GunChanged& event, const Message& message);
  void CheckItemUsingInfo();
  Task ItemState(Kind kind, TItem item, uint64_t left_time);
  void BeginState(Kind kind, const TItem& item);
  void EndState(Kind kind, const TItem& item);
  void Register();

  int32_t cannon_id_ = -1;
  std::map<Kind, TaskHandle> item_tasks_;
  std::map<Kind, TItem> item_of_;
};

}  // namespace coral
