// The world boss as data. It repeats a cycle of behaviours from its row, moving along a closed orbit while the code
// is 1 and standing otherwise, between its appear and leave times.
#pragma once

#include <cstdint>
#include <memory>

#include "content/tables/fish_tables.h"
#include "room/model/fish_path.h"
#include "room/model/room_fish.h"

namespace coral {

struct BossSnapshotInfo : FishSnapshotInfo {
  // Of the present cycle, from 0 to below 1.
  float circle_percent = 0;
  // 1 moving; 2 plays the idle clip.
  int32_t behaviour = 0;
};

// Where the boss is at a fraction of the moving part of its cycle.
class BossPath {
 public:
  virtual ~BossPath() = default;
  virtual void InitPath(const TFishBoss&) {}
  // At a share of the round, on a table shown turned or not.
  virtual const FishPathData& GetData(float /*p*/, bool /*turned*/) { return data_; }

 protected:
  FishPathData data_;
};

class RoomBoss {
 public:
  // Null, logged, for a boss without its row, path type or cycle: such a boss cannot be shown.
  static std::shared_ptr<RoomBoss> Create(int32_t config_id, uint64_t start_time, uint64_t stop_time,
                                          int32_t left_blood);

  bool is_create = false;
  int32_t config_id = 0;

  BossSnapshotInfo& SnapshotInfo() { return snapshot_; }
  int32_t Blood() const { return blood_; }
  // Raises ROOM_BOSS_BLOOD_CHANGE for a change.
  void SetBlood(int32_t value);

  uint64_t GetRealTimeForBorn() const { return fish_time_for_born_; }
  uint64_t GetRealTimeForDead() const { return fish_time_for_dead_; }
  bool IsBorned(uint64_t time) const { return time >= fish_time_for_born_; }
  bool IsExpired(uint64_t time) const { return time >= fish_time_for_dead_; }

  // Null outside the boss's life.
  // On a table shown turned, the boss makes its round the other way.
  BossSnapshotInfo* UpdateSnapshotInfo(uint64_t time, bool turned);

 private:
  RoomBoss() = default;

  std::shared_ptr<const TFishBoss> config_;
  std::unique_ptr<BossPath> boss_path_;
  uint64_t single_circle_time_ = 0;
  uint64_t single_move_time_ = 0;
  // The boss's clock is never changed, so its times are server times.
  uint64_t fish_time_for_born_ = 0;
  uint64_t fish_time_for_dead_ = 0;
  uint64_t cache_fish_time_ = 0;
  int32_t blood_ = 0;
  BossSnapshotInfo snapshot_;
};

using RoomBossPtr = std::shared_ptr<RoomBoss>;

}  // namespace coral
