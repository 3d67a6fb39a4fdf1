/*
 * Flies a bullet over the screen as a chain of straight stretches, each running to an edge and
 * handing its end point, end time and rebound angle to the next. A bullet locked on a target is
 * instead drawn between its start and the target's present place until its lock time is over or
 * the target is gone; then it falls back to the chain, which has counted from the launch all
 * along. Stretches are in design pixels and milliseconds, while the snapshot holds fractions of
 * the screen.
 */
#include "room/model/room_bullet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/saturating.h"
#include "framework/core/sys_defines.h"
#include "room/model/room_outside.h"
#include "room/model/room_scene.h"

namespace coral {
namespace {

constexpr float kBulletFullTurn = 360;
// Far outside the screen, where a penetrating bullet flies along an axis.
constexpr float kFarAway = 10000;
constexpr float kFarBelow = 100000;
constexpr double kMsPerSecond = 1000;
constexpr float kCanvasUnitsPerWorldUnit = 100;
constexpr float kDegreesPerRadian = 57.295776f;
// A crossing this close to a corner is the corner.
constexpr float kCornerTolerance = 0.5f;

double Tan(float degrees) { return std::tan(degrees / 180.0 * std::numbers::pi); }
float Product(double tangent, float length) { return static_cast<float>(tangent * length); }

// Gives 270 for -90 and 90 for 450; fmod keeps the sign, hence the second step.
float Normalised(float angle) {
  angle = std::fmod(angle, kBulletFullTurn);
  return angle < 0 ? angle + kBulletFullTurn : angle;
}

// A positive id names a fish and a negative one a boss part, so -3 asks for part 3. The saturating
// subtraction keeps the negation of the smallest integer from overflowing.
std::optional<Vec2> TargetPixels(int32_t lock_fish_id) {
  RoomScene* scene = FindRoomScene();
  if (!scene) return std::nullopt;
  const auto target =
      lock_fish_id > 0 ? scene->FindFishById(lock_fish_id) : scene->FindBossPart(SaturatingSub(0, lock_fish_id));
  if (!target) return std::nullopt;
  const Vec2 canvas = scene->CanvasSize();
  if (canvas.x == 0 || canvas.y == 0) return std::nullopt;
  const Vec2 design(RoomBullet::DesignWidth(), RoomBullet::DesignHeight());
  // The world's origin is the middle of the canvas. On a canvas 1000 wide with a design width of
  // 2000, world x = 2 becomes (200 + 500) * 2000 / 1000 = 1400.
  return Vec2((target->world_position.x * kCanvasUnitsPerWorldUnit + canvas.x * 0.5f) * design.x / canvas.x,
              (target->world_position.y * kCanvasUnitsPerWorldUnit + canvas.y * 0.5f) * design.y / canvas.y);
}

}  // namespace

bool BulletSnapshotInfo::IsPlayerself() const { return user_id == RoomOut().OwnUserId(); }
bool BulletSnapshotInfo::IsBelongToRobot() const { return user_id < 1'000'000; }

namespace {

// Read as the screen stands: a desktop window that changes its shape moves the walls with it, where a phone's never
// change.
Vec2 DesignSize() { return {Sys().screent_width, Sys().screent_height}; }

}  // namespace

float RoomBullet::DesignWidth() { return DesignSize().x; }
float RoomBullet::DesignHeight() { return DesignSize().y; }

// Angles run from 0 at the right through 90 at the top. On a 1280 by 720 screen, a bullet from
// (500, 0) at 60 degrees meets the top at about x = 916 and rebounds at 300. The next stretch
// would meet the bottom beyond the right edge, so it ends on that edge at about y = 89 and
// rebounds at 240.
BulletPathNode GenerateBulletPathNode(Vec2 start, uint64_t start_time, float angle, bool is_penetrate, Vec2 screen) {
  const float a = Normalised(angle);
  const float w = screen.x;
  const float h = screen.y;
  const float sx = start.x;
  const float sy = start.y;
  Vec2 end{0};
  float rebound = 0;
  // The four axis directions are handled apart, because a slanted line's crossing with both a
  // level and an upright edge does not exist for them.
  if (a == 0) {
    end = {is_penetrate ? kFarAway : w, sy}, rebound = 180;
  } else if (a == 90) {
    end = {sx, is_penetrate ? kFarAway : h}, rebound = 270;
  } else if (a == 180) {
    end = {is_penetrate ? -kFarAway : 0, sy}, rebound = 0;
  } else if (a == 270) {
    end = {sx, is_penetrate ? -kFarBelow : 0}, rebound = 90;
  } else {
    // `across` is where the line meets the top or bottom edge, `side` where it meets the left or
    // right one. Either may lie beyond the screen.
    Vec2 across{0};
    Vec2 side{0};
    if (a < 90) {
      across = {sx + Product(Tan(90 - a), h - sy), h}, side = {w, sy + Product(Tan(a), w - sx)};
    } else if (a < 180) {
      across = {sx - Product(Tan(a - 90), h - sy), h}, side = {0, sy + Product(Tan(180 - a), sx)};
    } else if (a < 270) {
      across = {sx - Product(Tan(270 - a), sy), 0}, side = {0, sy - Product(Tan(a - 180), sx)};
    } else {
      across = {sx + Product(Tan(a - 270), sy), 0}, side = {w, sy - Product(Tan(360 - a), w - sx)};
    }
    // Turning back at a side edge mirrors x: 60 becomes 120, and 300 becomes 240. The two forms
    // keep the result between 0 and 360.
    const float side_rebound = a < 180 ? 180 - a : 540 - a;
    const float across_rebound = 360 - a;
    const bool inside = across.x >= 0 && across.x < w;
    // A penetrating bullet takes the farther of the two crossings, and so flies on past the nearer
    // edge.
    if (is_penetrate) {
      end = inside ? side : across, rebound = inside ? side_rebound : across_rebound;
    } else if (std::abs(across.x - side.x) <= kCornerTolerance && std::abs(across.y - side.y) <= kCornerTolerance) {
      // Straight into a corner, where both edges turn it back the way it came.
      end = {side.x, across.y}, rebound = Normalised(a + 180);
    } else {
      // The clamp keeps rounding from putting the end of the stretch above or below the screen.
      end = inside ? across : Vec2(side.x, std::clamp(side.y, 0.0f, h));
      rebound = inside ? across_rebound : side_rebound;
    }
  }
  const float distance = glm::length(end - start);
  // The speed rate is in pixels per millisecond: at a rate of 2, a stretch of 800 pixels takes 400
  // ms.
  const double speed =
      Sys().normal_bullet_speed_rate * kMsPerSecond * (is_penetrate ? Sys().penetrate_bullet_speed_rate : 1);
  // At least one millisecond, so that each stretch ends later than it starts. A stretch without
  // duration would make UpdateSnapshotInfo divide by zero, and a run of them would keep its loop
  // from advancing in time.
  const double duration = std::max(distance / speed * kMsPerSecond, 1.0);
  return {start_time, start, start_time + static_cast<uint64_t>(duration), end, a, Normalised(rebound)};
}

RoomBullet::RoomBullet(const Launch& launch)
    : bullet_id_(launch.bullet_id),
      user_id_(launch.user_id),
      gun_value_(launch.gun_value),
      start_(launch.start.x, std::max(launch.start.y, 0.0f)),
      start_timestamp_(launch.now),
      is_penetrate_(launch.is_penetrate),
      seat_id_(launch.seat_id),
      start_angle_(launch.angle) {
  // Done for a locking bullet too: UpdateSnapshotInfo relies on the list having a first stretch
  // once the lock ends.
  Expand();
  if (is_penetrate_ || launch.lock_fish_id == 0) return;
  const auto target = TargetPixels(launch.lock_fish_id);
  if (!target) return;
  lock_fish_id_ = launch.lock_fish_id;
  // Fixed by the distance at launch: 900 pixels at a rate of 3 give 300 ms. A target that moves
  // away later does not lengthen the flight, it makes the bullet faster.
  total_lock_time_ = static_cast<float>(glm::length(*target - start_) * kMsPerSecond /
                                        (Sys().normal_bullet_speed_rate * kMsPerSecond));
}

const BulletPathNode& RoomBullet::Expand() {
  const Vec2 screen(DesignWidth(), DesignHeight());
  if (path_node_list_.empty()) {
    path_node_list_.push_back(GenerateBulletPathNode(start_, start_timestamp_, start_angle_, is_penetrate_, screen));
  } else {
    const BulletPathNode& last = path_node_list_.back();
    // The new stretch is built from `last` before push_back may move the list's storage and
    // invalidate that reference.
    path_node_list_.push_back(
        GenerateBulletPathNode(last.end_position, last.end_timestamp, last.rebound_angle, is_penetrate_, screen));
  }
  return path_node_list_.back();
}

// An id of 0 ends the lock; any other leaves the present lock as it is, and neither starts one nor
// changes its target.
void RoomBullet::AcceptNewBulletInfo(int32_t new_bullet_id, int32_t lock_fish_id) {
  bullet_id_ = new_bullet_id;
  if (lock_fish_id == 0) lock_fish_id_ = 0;
}

bool RoomBullet::FillSnapshotByLockFish(uint64_t timestamp) {
  const float elapsed = static_cast<float>(static_cast<double>(timestamp - start_timestamp_));
  // A time before the launch wraps round in the unsigned subtraction above and is turned down
  // here. So is a zero lock time, which would be divided by below.
  if (total_lock_time_ <= 0 || timestamp < start_timestamp_ || elapsed > total_lock_time_) return false;
  const auto target = TargetPixels(lock_fish_id_);
  if (!target) return false;
  const Vec2 screen(DesignWidth(), DesignHeight());
  // The target is looked up afresh at each call, so at half the lock time the bullet is halfway
  // between its start and where the target is now, and its path bends as the target swims.
  const float f = elapsed / total_lock_time_;
  const Vec2 d = *target - start_;
  snapshot_.x = (start_.x + d.x * f) / screen.x;
  snapshot_.y = (start_.y + d.y * f) / screen.y;
  // A target straight above or below has a heading too: atan2 is defined there.
  float rotation = std::atan2(d.y, d.x) * kDegreesPerRadian;
  snapshot_.rotation = rotation < 0 ? rotation + kBulletFullTurn : rotation;
  return true;
}

void RoomBullet::UpdateSnapshotInfo(uint64_t timestamp) {
  snapshot_.bullet_id = bullet_id_;
  snapshot_.user_id = user_id_;
  snapshot_.gun_value = gun_value_;
  if (lock_fish_id_ != 0 && FillSnapshotByLockFish(timestamp)) return;
  // A lock that has once failed is dropped for good. The bullet goes on from where its launch
  // angle would have brought it by now.
  lock_fish_id_ = 0;
  // After a long pause this may pass several stretches in one call, adding new ones as needed. It
  // does not go back, so an earlier time is shown as the start of the present stretch.
  while (path_node_list_[current_node_index_].end_timestamp < timestamp) {
    if (++current_node_index_ == path_node_list_.size()) Expand();
  }
  const BulletPathNode& node = path_node_list_[current_node_index_];
  const Vec2 screen(DesignWidth(), DesignHeight());
  // The loop above leaves the time no later than the end of the stretch, so the fraction stays
  // within 0 and 1; the first case keeps the unsigned subtraction from wrapping.
  const float f = timestamp <= node.start_timestamp
                      ? 0.0f
                      : static_cast<float>(static_cast<double>(timestamp - node.start_timestamp)) /
                            static_cast<float>(static_cast<double>(node.end_timestamp - node.start_timestamp));
  snapshot_.x = (node.start_position.x + f * (node.end_position.x - node.start_position.x)) / screen.x;
  snapshot_.y = (node.start_position.y + f * (node.end_position.y - node.start_position.y)) / screen.y;
  snapshot_.rotation = node.angle;
}

}  // namespace coral
