// One fish of the room as data: its path, its life on that path in its own time, and where it is at a server time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "room/model/fish_path.h"
#include "room/model/fish_time_converter.h"
#include "room/model/path_catalog.h"

namespace coral {

// What the scene reads each frame. Positions are units of the sea's stage from its middle, y up (sea_stage.h).
struct FishSnapshotInfo {
  int32_t fish_id = 0;
  int32_t config_id = 0;
  // 1 normal, 0 stopped.
  float time_rate = 0;
  // 1 shows the frozen effect.
  int32_t time_rate_reason = 0;
  float x = 0;
  float y = 0;
  float z = 0;
  float q_x = 0;
  float q_y = 0;
  float q_z = 0;
  float q_w = 0;
  // Written by the room's depth layout.
  float scale = 0;

  // Takes the place and heading of a point of the path.
  void Pose(const FishPathData& data);
};

// The fish time a fish or boss has reached at `time`, which never goes back: `reached` keeps the furthest. None while
// that time lies outside the life from `born` to before `dead`.
std::optional<uint64_t> ReachFishTime(uint64_t time, uint64_t& reached, uint64_t born, uint64_t dead);

// Aligned to a cache line: what the step reads and writes of a fish each frame fills the first two lines of it, and
// what only a birth, a change of pace or a removal reads lies behind them. A fish whose pace the server never changed
// leaves its clock alone, which then has nothing to say: its time is the server's.
class alignas(64) RoomFish {
 public:
  RoomFish(int32_t fish_id, int32_t config_id) : fish_id(fish_id), config_id(config_id) {}

  int32_t fish_id = 0;
  int32_t config_id = 0;

  FishSnapshotInfo& SnapshotInfo() { return snapshot_; }

  // Sets the life span in fish time and the path, turned for a table that is shown turned. False, with nothing built,
  // for a path that the tables lack.
  bool AddPath(int32_t path_id, uint64_t start_time, uint64_t stop_time, int32_t offset_x, int32_t offset_y,
               PathCatalog& paths, bool turned);
  void AddTimeRate(uint64_t time, uint64_t duration, int32_t rate, int32_t reason);

  uint64_t GetRealTimeForBorn();
  uint64_t GetRealTimeForDead();
  bool IsBorned(uint64_t time);
  bool IsExpired(uint64_t time);

  // Null while the fish is not on its path. The fish never goes back in its own time, even when a late change would
  // take it there: it waits until its clock has caught up.
  FishSnapshotInfo* UpdateSnapshotInfo(uint64_t time);
  // From birth on, 0 to 1.
  float GetLifePercent(uint64_t time);

 private:
  void UpdateData();
  void FillSnapshotInfoByPath(float t);

  uint64_t fish_time_for_born_ = 0;
  uint64_t fish_time_for_dead_ = 0;
  uint64_t real_time_for_dead_ = 0;
  uint64_t cache_fish_time_ = 0;
  bool is_dirty_ = false;
  // Whether the clock has had a change of pace.
  bool is_paced_ = false;
  // Whether the path has answered yet: the heading it keeps without a move is then the snapshot's.
  bool is_on_path_ = false;
  FishSnapshotInfo snapshot_;
  FishPath fish_path_;
  FishTimeConverter time_converter_;
  uint64_t real_time_for_born_ = 0;

 public:
  int32_t view_floor = 0;
  int32_t path_id = 0;
  bool is_multiple_group = false;
};

using RoomFishPtr = std::shared_ptr<RoomFish>;

}  // namespace coral
