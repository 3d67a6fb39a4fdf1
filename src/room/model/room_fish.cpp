#include "room/model/room_fish.h"

#include <algorithm>

#include "framework/core/sys_defines.h"
#include "room/model/seat_helper.h"

namespace coral {
namespace {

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

std::optional<uint64_t> ReachFishTime(uint64_t time, uint64_t& reached, uint64_t born, uint64_t dead) {
  reached = std::max(time, reached);
  if (reached < born || reached >= dead) return std::nullopt;
  return reached;
}

bool RoomFish::AddPath(int32_t path_id, uint64_t start_time, uint64_t stop_time, int32_t offset_x, int32_t offset_y,
                       PathCatalog& paths) {
  fishTimeForBorn_ = start_time;
  fishTimeForDead_ = stop_time;
  const PathCatalog::Path* path = paths.Find(path_id);
  if (!path) return false;
  PathPlacement placement{.far_side = seat_helper::IsServerSeatNegative(), .view_angle = Sys().room_view_angle};
  if (path_id != PathCatalog::kNoPath) {
    placement.offset_x = offset_x;
    placement.offset_y = offset_y;
  }
  fishPath_.InitPath(path->way_points, placement);
  isDirty_ = true;
  return true;
}

void RoomFish::AddTimeRate(uint64_t time, uint64_t duration, int32_t rate, int32_t reason) {
  timeConverter_.AddTimeRate(time, duration, rate, reason);
  isPaced_ = true;
  isDirty_ = true;
}

void RoomFish::UpdateData() {
  if (!isDirty_) return;
  isDirty_ = false;
  realTimeForBorn_ = timeConverter_.ConvertFishTimeToRealTime(fishTimeForBorn_);
  realTimeForDead_ = timeConverter_.ConvertFishTimeToRealTime(fishTimeForDead_);
}

uint64_t RoomFish::GetRealTimeForBorn() {
  UpdateData();
  return realTimeForBorn_;
}

uint64_t RoomFish::GetRealTimeForDead() {
  UpdateData();
  return realTimeForDead_;
}

bool RoomFish::IsBorned(uint64_t time) { return time >= GetRealTimeForBorn(); }
bool RoomFish::IsExpired(uint64_t time) { return time >= GetRealTimeForDead(); }

FishSnapshotInfo* RoomFish::UpdateSnapshotInfo(uint64_t time) {
  UpdateData();
  uint64_t fish_time = time;
  float rate = 1;
  int32_t reason = 0;
  if (isPaced_) {
    fish_time = timeConverter_.ConvertRealTimeToFishTime(time);
    rate = timeConverter_.GetTimeRate(time);
    reason = timeConverter_.GetReason(time);
  }
  const std::optional<uint64_t> reached = ReachFishTime(fish_time, cacheFishTime_, fishTimeForBorn_, fishTimeForDead_);
  if (!reached) return nullptr;
  snapshot_.fish_id = fish_id;
  snapshot_.config_id = config_id;
  snapshot_.time_rate = rate;
  snapshot_.time_rate_reason = reason;
  FillSnapshotInfoByPath(Span(fishTimeForBorn_, *reached) / Span(fishTimeForBorn_, fishTimeForDead_));
  return &snapshot_;
}

void RoomFish::FillSnapshotInfoByPath(float t) {
  const Quat heading = isOnPath_ ? Quat(snapshot_.q_w, snapshot_.q_x, snapshot_.q_y, snapshot_.q_z) : kNoRotation;
  isOnPath_ = true;
  snapshot_.Pose(fishPath_.GetData(t, heading));
}

float RoomFish::GetLifePercent(uint64_t time) {
  const uint64_t fish_time = isPaced_ ? timeConverter_.ConvertRealTimeToFishTime(time) : time;
  return Span(fishTimeForBorn_, fish_time) / Span(fishTimeForBorn_, fishTimeForDead_);
}

}  // namespace coral
