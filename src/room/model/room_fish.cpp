/*
 * Turns a server time into a pose on a path for one fish. AddPath gives it a life span in its own
 * fish time and a placed path, and AddTimeRate feeds changes of pace to the converter.
 * UpdateSnapshotInfo then maps server time to fish time, keeps it from running back, divides by
 * the span and asks the path for the pose at that fraction. The born and dead times in server time
 * are derived from the same data, and only when a change has marked them stale.
 */
#include "room/model/room_fish.h"

#include <algorithm>

#include "framework/core/sys_defines.h"

namespace coral {
namespace {

// Subtracts as integers before narrowing, since a float near 1.7e12 milliseconds can only step by
// 131072. The operands are unsigned, so `from` must not lie after `to`.
float Span(uint64_t from, uint64_t to) { return static_cast<float>(static_cast<double>(to - from)); }

}  // namespace

void FishSnapshotInfo::Pose(const FishPathData& data) {
  x = data.position.x;
  y = data.position.y;
  z = data.position.z;
  q_x = data.rotation.x;
  q_y = data.rotation.y;
  q_z = data.rotation.z;
  q_w = data.rotation.w;
}

// With `reached` at 5000, a time of 4800 still yields 5000. The mark is raised even when the
// result is none. The end is exclusive, so a span of zero length never gets as far as the division
// in UpdateSnapshotInfo.
std::optional<uint64_t> ReachFishTime(uint64_t time, uint64_t& reached, uint64_t born, uint64_t dead) {
  reached = std::max(time, reached);
  if (reached < born || reached >= dead) return std::nullopt;
  return reached;
}

bool RoomFish::AddPath(int32_t path_id, uint64_t start_time, uint64_t stop_time, int32_t offset_x, int32_t offset_y,
                       PathCatalog& paths, bool turned) {
  fish_time_for_born_ = start_time;
  fish_time_for_dead_ = stop_time;
  const PathCatalog::Path* path = paths.Find(path_id);
  if (!path) return false;
  PathPlacement placement{.far_side = turned, .view_angle = Sys().room_view_angle};
  // Offsets apply only to a real path; the kNoPath entry keeps the placement's defaults.
  if (path_id != PathCatalog::kNoPath) {
    placement.offset_x = offset_x;
    placement.offset_y = offset_y;
  }
  fish_path_.InitPath(path->way_points, placement);
  is_dirty_ = true;
  return true;
}

void RoomFish::AddTimeRate(uint64_t time, uint64_t duration, int32_t rate, int32_t reason) {
  time_converter_.AddTimeRate(time, duration, rate, reason);
  // Never cleared again: from the first change on, every query of this fish goes through the
  // converter.
  is_paced_ = true;
  is_dirty_ = true;
}

void RoomFish::UpdateData() {
  if (!is_dirty_) return;
  is_dirty_ = false;
  real_time_for_born_ = time_converter_.ConvertFishTimeToRealTime(fish_time_for_born_);
  real_time_for_dead_ = time_converter_.ConvertFishTimeToRealTime(fish_time_for_dead_);
}

uint64_t RoomFish::GetRealTimeForBorn() {
  UpdateData();
  return real_time_for_born_;
}

uint64_t RoomFish::GetRealTimeForDead() {
  UpdateData();
  return real_time_for_dead_;
}

bool RoomFish::IsBorned(uint64_t time) { return time >= GetRealTimeForBorn(); }
bool RoomFish::IsExpired(uint64_t time) { return time >= GetRealTimeForDead(); }

FishSnapshotInfo* RoomFish::UpdateSnapshotInfo(uint64_t time) {
  UpdateData();
  uint64_t fish_time = time;
  float rate = 1;
  int32_t reason = 0;
  if (is_paced_) {
    fish_time = time_converter_.ConvertRealTimeToFishTime(time);
    rate = time_converter_.GetTimeRate(time);
    reason = time_converter_.GetReason(time);
  }
  const std::optional<uint64_t> reached =
      ReachFishTime(fish_time, cache_fish_time_, fish_time_for_born_, fish_time_for_dead_);
  if (!reached) return nullptr;
  snapshot_.fish_id = fish_id;
  snapshot_.config_id = config_id;
  snapshot_.time_rate = rate;
  snapshot_.time_rate_reason = reason;
  // Born at 1000 and dead at 5000, a fish that has reached 2000 is at 0.25 of its path.
  FillSnapshotInfoByPath(Span(fish_time_for_born_, *reached) / Span(fish_time_for_born_, fish_time_for_dead_));
  return &snapshot_;
}

void RoomFish::FillSnapshotInfoByPath(float t) {
  // Before the first pose the snapshot's quaternion is all zeros, which is no rotation at all, so
  // the path gets kNoRotation instead. Quat takes w first.
  const Quat heading = is_on_path_ ? Quat(snapshot_.q_w, snapshot_.q_x, snapshot_.q_y, snapshot_.q_z) : kNoRotation;
  is_on_path_ = true;
  snapshot_.Pose(fish_path_.GetData(t, heading));
}

float RoomFish::GetLifePercent(uint64_t time) {
  // Reads the clock directly and leaves the furthest mark alone, so after a late change it can lag
  // behind the snapshot.
  const uint64_t fish_time = is_paced_ ? time_converter_.ConvertRealTimeToFishTime(time) : time;
  return Span(fish_time_for_born_, fish_time) / Span(fish_time_for_born_, fish_time_for_dead_);
}

}  // namespace coral
