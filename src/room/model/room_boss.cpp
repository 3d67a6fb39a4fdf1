/*
 * Works out where the world boss is from the time alone: the time gives a place in the behaviour
 * cycle, the moving spans passed so far give a share of the round, and the path turns that share
 * into a position and rotation. Only the ellipse's banking depends on earlier calls. Create checks
 * the row first, so that the later divisions by the cycle length are defined.
 */
#include "room/model/room_boss.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "framework/core/message_center.h"
#include "room/model/fish_events.h"
#include "room/model/heading.h"

namespace coral {
namespace {

constexpr int32_t kMoving = 1;
constexpr float kRadiansPerDegree = 0.017453292f;

// An ellipse about the origin, banking away from its way along x.
class EllipsePath final : public BossPath {
 public:
  void InitPath(const TFishBoss& row) override {
    x_min_ = static_cast<float>(row.Xstart);
    x_max_ = static_cast<float>(row.Xend);
    angle_z_max_ = static_cast<float>(row.Zangle);
  }

  // The heading comes from the step since the last call, while the bank creeps towards its limit
  // by a fixed amount per call. With a Zangle of 30 that is 30 / 15 * 0.1 = 0.2 degrees, so about
  // 150 calls lead from level to full bank.
  const FishPathData& GetData(float p, bool turned) override {
    const Vec3 point = GetPoint(p);
    data_.position = point;
    // Halfway between the ends of the ellipse the boss moves purely along x, so the pose is set
    // outright: facing +x at 0.25 and -x at 0.75, or the reverse when turned. The remembered
    // position and bank stay untouched.
    if (p == 0.25f || p == 0.75f) {
      const bool first = (p == 0.25f) != turned;
      data_.rotation = FromEuler(first ? Vec3(0, 90, -angle_z_max_) : Vec3(0, -90, angle_z_max_));
      return data_;
    }
    const Vec3 euler = ToEuler(CalculateRotation(last_position_, point));
    // Brings the angle into the range around zero, so that it can be compared with the limits on
    // both sides.
    float z = last_euler_.z > kHalfTurnDegrees ? last_euler_.z - kFullTurnDegrees : last_euler_.z;
    float step = 0;
    if (point.x > last_position_.x) {
      if (z > -angle_z_max_) step = -angle_z_max_ / kAngleZBase;
    } else if (z < angle_z_max_) {
      step = angle_z_max_ / kAngleZBase;
    }
    z += step * kRotateSpeed;
    data_.rotation = FromEuler(Vec3(euler.x, euler.y, z));
    last_euler_ = Vec3(euler.x, euler.y, z);
    last_position_ = point;
    return data_;
  }

 private:
  static constexpr float kRotateSpeed = 0.1f;
  static constexpr float kZScale = 0.3f;
  static constexpr float kAngleZBase = 15;

  Vec3 GetPoint(float p) const {
    const float a = p * kFullTurnDegrees * kRadiansPerDegree;
    const float span = x_max_ - x_min_;
    return {-span * std::cos(a), 0, -span * std::sin(a) * kZScale};
  }

  float x_min_ = -400;
  float x_max_ = 400;
  float angle_z_max_ = 0;
  Vec3 last_position_{0};
  Vec3 last_euler_{0};
};

// Stays at the origin.
class StandingPath final : public BossPath {};

// Null for an unknown type, on which Create gives up.
std::unique_ptr<BossPath> PathOfType(int32_t type) {
  if (type == 1) return std::make_unique<EllipsePath>();
  if (type == 2) return std::make_unique<StandingPath>();
  return nullptr;
}

}  // namespace

std::shared_ptr<RoomBoss> RoomBoss::Create(int32_t config_id, uint64_t start_time, uint64_t stop_time,
                                           int32_t left_blood) {
  auto row = TFishBossHelper::GetRow(config_id);
  if (!row) {
    log::Error("世界Boss {0} 没有配置，不显示", config_id);
    return nullptr;
  }
  std::shared_ptr<RoomBoss> boss(new RoomBoss());
  boss->boss_path_ = PathOfType(row->PathType);
  if (!boss->boss_path_) {
    log::Error("世界Boss {0} 的路径类型 {1} 不存在", config_id, row->PathType);
    return nullptr;
  }
  // Entries without a partner in the other list are ignored, and a negative time counts as zero.
  // UpdateSnapshotInfo must walk the lists by the same rule, or its spans would not add up to
  // these totals.
  for (size_t i = 0; i < row->Behaviour.size() && i < row->BehaviourTime.size(); ++i) {
    const auto span = static_cast<uint64_t>(std::max<int64_t>(row->BehaviourTime[i], 0));
    boss->single_circle_time_ += span;
    if (row->Behaviour[i] == kMoving) boss->single_move_time_ += span;
  }
  // A zero cycle would make the modulo in UpdateSnapshotInfo divide by zero. A standing boss may
  // do without moving time, since its share of the round is then taken as 0.
  if (boss->single_circle_time_ == 0 || (row->PathType == 1 && boss->single_move_time_ == 0)) {
    log::Error("世界Boss {0} 的行为周期为零，不显示", config_id);
    return nullptr;
  }
  // Must come before the row is moved into config_, which leaves `row` null.
  boss->boss_path_->InitPath(*row);
  boss->config_ = std::move(row);
  boss->config_id = config_id;
  boss->fish_time_for_born_ = start_time;
  boss->fish_time_for_dead_ = stop_time;
  boss->blood_ = left_blood;
  return boss;
}

void RoomBoss::SetBlood(int32_t value) {
  if (value == blood_) return;
  // Sent before the new value is stored, so a listener that runs during the send still reads the
  // old one from Blood().
  Bus().Send(BossBloodChanged{{.OldValue = blood_, .NewValue = value}});
  blood_ = value;
}

BossSnapshotInfo* RoomBoss::UpdateSnapshotInfo(uint64_t time, bool turned) {
  const std::optional<uint64_t> f = ReachFishTime(time, cache_fish_time_, fish_time_for_born_, fish_time_for_dead_);
  if (!f) return nullptr;
  snapshot_.config_id = config_id;
  const uint64_t r = (*f - fish_time_for_born_) % single_circle_time_;
  snapshot_.circle_percent = static_cast<float>(r) / static_cast<float>(single_circle_time_);
  // Sums the moving time up to `r`. With behaviours 1, 2, 1 lasting 4000, 2000 and 4000, r = 7000
  // gives moved = 4000 + 1000 = 5000 out of 8000, so p = 0.625. During the standing span the sum
  // does not grow, and the boss waits where it stopped.
  uint64_t end = 0;
  uint64_t moved = 0;
  for (size_t i = 0; i < config_->Behaviour.size() && i < config_->BehaviourTime.size(); ++i) {
    const auto span = static_cast<uint64_t>(std::max<int64_t>(config_->BehaviourTime[i], 0));
    end += span;
    if (r < end) {
      if (config_->Behaviour[i] == kMoving) moved += r - (end - span);
      snapshot_.behaviour = config_->Behaviour[i];
      break;
    }
    if (config_->Behaviour[i] == kMoving) moved += span;
  }
  float p = single_move_time_ == 0 ? 0 : static_cast<float>(moved) / static_cast<float>(single_move_time_);
  // Mirrors the ellipse in x and keeps z: 0.125 becomes 0.375, and 0.625 becomes 0.875. As p grows
  // the result falls, which reverses the way round.
  if (turned) p = p <= 0.5f ? 0.5f - p : 1.5f - p;
  snapshot_.Pose(boss_path_->GetData(p, turned));
  return &snapshot_;
}

}  // namespace coral
