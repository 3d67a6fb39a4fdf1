/*
 * Moves a fish along a shrinking spiral into target_pos. Begin draws a random turn and duration
 * and records the starting angle and radius; Update then works out each frame's place from these
 * and the time left, not from the last place, so rounding does not add up.
 */
#include "room/scene/black_hole_move.h"

#include <cmath>

#include "base/random.h"
#include "engine/game_time.h"
#include "room/scene/fish_base.h"

namespace coral {
namespace {

constexpr float kSpinOffset = 30;

}  // namespace

void BlackHoleMove::Begin() {
  const Vec3 at = GetNode().LocalPosition();
  const Vec2 offset(at.x - target_pos.x, at.y - target_pos.y);
  degree_total_ = Random::Get().Between(kDegreeMin, kDegreeMax);
  degree_start_ = glm::degrees(std::atan2(offset.y, offset.x));
  if (degree_start_ < 0) degree_start_ += 360;
  duration_total_ = Random::Get().Between(kDurationMin, kDurationMax);
  // Also the switch: Update does nothing once no time is left.
  cur_time_ = duration_total_;
  cur_radius_ = glm::length(offset);
  if (const Ref<FishBase> fish = GetNode().Get<FishBase>()) fish->SetAnimatorSpeed(kAnimSpeed);
  SetEnabled(true);
}

void BlackHoleMove::Update() {
  if (cur_time_ <= 0 || duration_total_ <= 0) return;
  cur_time_ -= game_time::Delta();
  // Capped because the last frame can take the time below 0; at 1, radius and scale are both
  // exactly 0.
  const float progress = std::min(1.0f, (duration_total_ - cur_time_) / duration_total_);
  const float angle = degree_start_ + progress * degree_total_;
  const float radius = cur_radius_ * (1 - progress);
  const float z = GetNode().LocalPosition().z;
  GetNode().SetLocalPosition(Vec3(radius * std::cos(glm::radians(angle)) + target_pos.x,
                                  radius * std::sin(glm::radians(angle)) + target_pos.y, z));
  GetNode().SetLocalScale(1 - progress);
  GetNode().SetLocalAngle(angle - kSpinOffset);
}

// A reused fish object is pulled only when a black hole starts it again.
void BlackHoleMove::OnDisable() { cur_time_ = 0; }

}  // namespace coral
