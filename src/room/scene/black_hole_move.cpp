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
  degreeTotal_ = Random::Get().Between(kDegreeMin, kDegreeMax);
  degreeStart_ = glm::degrees(std::atan2(offset.y, offset.x));
  if (degreeStart_ < 0) degreeStart_ += 360;
  durationTotal_ = Random::Get().Between(kDurationMin, kDurationMax);
  curTime_ = durationTotal_;
  curRadius_ = glm::length(offset);
  if (const Ref<FishBase> fish = GetNode().Get<FishBase>()) fish->SetAnimatorSpeed(kAnimSpeed);
  SetEnabled(true);
}

void BlackHoleMove::Update() {
  if (curTime_ <= 0 || durationTotal_ <= 0) return;
  curTime_ -= game_time::Delta();
  const float progress = std::min(1.0f, (durationTotal_ - curTime_) / durationTotal_);
  const float angle = degreeStart_ + progress * degreeTotal_;
  const float radius = curRadius_ * (1 - progress);
  const float z = GetNode().LocalPosition().z;
  GetNode().SetLocalPosition(Vec3(radius * std::cos(glm::radians(angle)) + target_pos.x,
                                  radius * std::sin(glm::radians(angle)) + target_pos.y, z));
  GetNode().SetLocalScale(1 - progress);
  GetNode().SetLocalAngle(angle - kSpinOffset);
}

// A reused fish object is pulled only when a black hole starts it again.
void BlackHoleMove::OnDisable() { curTime_ = 0; }

}  // namespace coral
