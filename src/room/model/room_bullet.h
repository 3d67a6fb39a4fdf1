// One bullet of any seat as data: straight stretches that rebound off the screen's edges, or a homing flight to its
// locked fish, and where it is at a server time. Positions are screen pixels from the bottom left in the model and
// fractions of the screen in the snapshot; angles are degrees anticlockwise from the right.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/geometry.h"

namespace coral {

struct BulletPathNode {
  uint64_t start_timestamp = 0;
  Vec2 start_position{0};
  uint64_t end_timestamp = 0;
  Vec2 end_position{0};
  float angle = 0;
  // The direction after the end point.
  float rebound_angle = 0;
};

struct BulletSnapshotInfo {
  int32_t bullet_id = 0;
  int32_t user_id = 0;
  int64_t gun_value = 0;
  float x = 0;
  float y = 0;
  float rotation = 0;

  bool IsPlayerself() const;
  bool IsBelongToRobot() const;
};

// What the step reads and writes of a bullet each frame comes first, beside the shared count in front of it that the
// scene's lookup of the bullet touches each frame too; what the hits and the reply read lies behind.
class RoomBullet {
 public:
  struct Launch {
    int32_t bullet_id = 0;
    int32_t seat_id = 0;
    int32_t user_id = 0;
    int64_t gun_value = 0;
    Vec2 start{0};
    float angle = 0;
    int32_t lock_fish_id = 0;
    bool is_penetrate = false;
    // Server milliseconds.
    uint64_t now = 0;
  };

  explicit RoomBullet(const Launch& launch);

  // The screen, in canvas units, as it stands.
  static float DesignWidth();
  static float DesignHeight();

  const BulletSnapshotInfo& SnapshotInfo() const { return snapshot_; }
  int32_t BulletId() const { return bullet_id_; }
  int32_t SeatId() const { return seat_id_; }
  int32_t UserId() const { return user_id_; }
  int64_t GunValue() const { return gun_value_; }
  int32_t LockFishId() const { return lock_fish_id_; }
  bool IsPenetrate() const { return is_penetrate_; }
  const std::vector<BulletPathNode>& PathNodes() const { return path_node_list_; }

  // The shoot reply's id; a reply without a lock ends the homing.
  void AcceptNewBulletInfo(int32_t new_bullet_id, int32_t lock_fish_id);
  // Times only go forward.
  void UpdateSnapshotInfo(uint64_t timestamp);

 private:
  const BulletPathNode& Expand();
  bool FillSnapshotByLockFish(uint64_t timestamp);

  int32_t bullet_id_;
  int32_t user_id_;
  int64_t gun_value_;
  int32_t lock_fish_id_ = 0;
  float total_lock_time_ = 0;
  Vec2 start_;
  uint64_t start_timestamp_;
  std::vector<BulletPathNode> path_node_list_;
  size_t current_node_index_ = 0;
  BulletSnapshotInfo snapshot_;
  bool is_penetrate_;
  int32_t seat_id_;
  float start_angle_;

 public:
  // Hits made before the shoot reply: a fish id, below 1 for the boss, and the fish it took along.
  std::vector<std::pair<int32_t, std::vector<int32_t>>> waiting_hit_fish_list;
  int32_t cannon_id = 0;
};

using RoomBulletPtr = std::shared_ptr<RoomBullet>;

// The stretch that a bullet from `start` at `angle` flies until its first edge (a penetrating one: until it is off
// screen). Exposed for tests.
BulletPathNode GenerateBulletPathNode(Vec2 start, uint64_t start_time, float angle, bool is_penetrate, Vec2 screen);

}  // namespace coral
