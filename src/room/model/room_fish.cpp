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
  qX = data.rotation.x;
  qY = data.rotation.y;
  qZ = data.rotation.z;
  qW = data.rotation.w;
}

std::optional<uint64_t> ReachFishTime(uint64_t time, uint64_t& reached, uint64_t born, uint64_t dead) {
  reached = std::max(time, reached);
  if (reached < born || reached >= dead) return std::nullopt;
  return reached;
}

bool RoomFish::AddPath(int32_t path_id, uint64_t start_time, uint64_t stop_time, int32_t offset_x, int32_t offset_y,
                       PathCatalog& paths) {
  fishTimeForBorn = start_time;
  fishTimeForDead = stop_time;
  const PathCatalog::Path* path = paths.Find(path_id);
  if (!path) return false;
  PathPlacement placement{.far_side = SeatHelper::IsServerSeatNegative(), .view_angle = Sys().RoomViewAngle};
  if (path_id != PathCatalog::kNoPath) {
    placement.offset_x = offset_x;
    placement.offset_y = offset_y;
  }
  fishPath.InitPath(path->way_points, placement);
  isDirty = true;
  return true;
}

void RoomFish::AddTimeRate(uint64_t time, uint64_t duration, int32_t rate, int32_t reason) {
  timeConverter.addTimeRate(time, duration, rate, reason);
  isPaced = true;
  isDirty = true;
}

void RoomFish::updateData() {
  if (!isDirty) return;
  isDirty = false;
  realTimeForBorn = timeConverter.convertFishTimeToRealTime(fishTimeForBorn);
  realTimeForDead = timeConverter.convertFishTimeToRealTime(fishTimeForDead);
}

uint64_t RoomFish::GetRealTimeForBorn() {
  updateData();
  return realTimeForBorn;
}

uint64_t RoomFish::GetRealTimeForDead() {
  updateData();
  return realTimeForDead;
}

bool RoomFish::IsBorned(uint64_t time) { return time >= GetRealTimeForBorn(); }
bool RoomFish::IsExpired(uint64_t time) { return time >= GetRealTimeForDead(); }

FishSnapshotInfo* RoomFish::UpdateSnapshotInfo(uint64_t time) {
  updateData();
  uint64_t fish_time = time;
  float rate = 1;
  int32_t reason = 0;
  if (isPaced) {
    fish_time = timeConverter.convertRealTimeToFishTime(time);
    rate = timeConverter.getTimeRate(time);
    reason = timeConverter.getReason(time);
  }
  const std::optional<uint64_t> reached = ReachFishTime(fish_time, cacheFishTime, fishTimeForBorn, fishTimeForDead);
  if (!reached) return nullptr;
  snapshot_.fishId = FishID;
  snapshot_.configId = ConfigID;
  snapshot_.timeRate = rate;
  snapshot_.timeRateReason = reason;
  fillSnapshotInfoByPath(Span(fishTimeForBorn, *reached) / Span(fishTimeForBorn, fishTimeForDead));
  return &snapshot_;
}

void RoomFish::fillSnapshotInfoByPath(float t) {
  const Quat heading = isOnPath ? Quat(snapshot_.qW, snapshot_.qX, snapshot_.qY, snapshot_.qZ) : kNoRotation;
  isOnPath = true;
  snapshot_.Pose(fishPath.GetData(t, heading));
}

float RoomFish::GetLifePercent(uint64_t time) {
  const uint64_t fish_time = isPaced ? timeConverter.convertRealTimeToFishTime(time) : time;
  return Span(fishTimeForBorn, fish_time) / Span(fishTimeForBorn, fishTimeForDead);
}

}  // namespace coral
