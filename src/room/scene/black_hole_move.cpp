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
  const Vec2 offset(at.x - TargetPos.x, at.y - TargetPos.y);
  degreeTotal = Random::Get().Between(degreeMin, degreeMax);
  degreeStart = glm::degrees(std::atan2(offset.y, offset.x));
  if (degreeStart < 0) degreeStart += 360;
  durationTotal = Random::Get().Between(durationMin, durationMax);
  curTime = durationTotal;
  curRadius = glm::length(offset);
  if (const Ref<FishBase> fish = GetNode().Get<FishBase>()) fish->SetAnimatorSpeed(animSpeed);
  SetEnabled(true);
}

void BlackHoleMove::Update() {
  if (curTime <= 0 || durationTotal <= 0) return;
  curTime -= Time::Delta();
  const float progress = std::min(1.0f, (durationTotal - curTime) / durationTotal);
  const float angle = degreeStart + progress * degreeTotal;
  const float radius = curRadius * (1 - progress);
  const float z = GetNode().LocalPosition().z;
  GetNode().SetLocalPosition(Vec3(radius * std::cos(glm::radians(angle)) + TargetPos.x,
                                  radius * std::sin(glm::radians(angle)) + TargetPos.y, z));
  GetNode().SetLocalScale(1 - progress);
  GetNode().SetLocalAngle(angle - kSpinOffset);
}

// A reused fish object is pulled only when a black hole starts it again.
void BlackHoleMove::OnDisable() { curTime = 0; }

}  // namespace coral
