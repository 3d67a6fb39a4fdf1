/*
 * Flies a pooled shot along a line fixed at launch. InitBullet takes the end point and the arrival
 * time from agate_rules, and Update places the node by the share of that time gone by. Arrival or
 * an enemy's trigger sends it back to the pool through Remove.
 */
#include "room/features/agate_bullet.h"

#include "content/assets/object_pool_manager.h"
#include "engine/trigger.h"
#include "framework/core/sys_defines.h"
#include "framework/core/time_helper.h"
#include "room/features/agate_enemy.h"
#include "room/features/agate_rules.h"

namespace coral {
namespace {

constexpr double kUnitsPerRate = 1000;
const Vec2 kCentre(agate::kDesignWidth / 2, agate::kDesignHeight / 2);

}  // namespace

void AgateBullet::InitBullet(float start_x, float start_y, float start_angle) {
  is_dead_ = false;
  start_ = Vec2(start_x, start_y) + kCentre;
  start_ms_ = time_helper::GetServerTimestamp();
  const agate::Segment segment = agate::BulletSegment(start_, start_angle);
  end_ = segment.end;
  angle_ = start_angle;
  // With both rates at 1 a shot covers 1000 units a second.
  const double speed = Sys().agate_bullet_speed_rate * kUnitsPerRate * Sys().penetrate_bullet_speed_rate;
  end_ms_ = start_ms_ + agate::FlightMs(start_, end_, speed);
}

void AgateBullet::Update() {
  if (is_dead_) return;
  const uint64_t now = time_helper::GetServerTimestamp();
  if (now > end_ms_) {
    Remove();
    return;
  }
  // FlightMs returns at least 1, so the divisor is not zero, and the check above keeps t from
  // passing 1.
  const auto t = static_cast<float>(static_cast<double>(now - start_ms_) / static_cast<double>(end_ms_ - start_ms_));
  GetNode().SetLocalPosition(start_ + t * (end_ - start_) - kCentre);
  GetNode().SetLocalAngle(angle_ - 90);
}

void AgateBullet::OnTriggerEnter(Trigger& other) {
  if (is_dead_ || other.GetNode().Tag() != AgateEnemy::kTag) return;
  Remove();
  if (const Ref<AgateEnemy> enemy = other.GetNode().Get<AgateEnemy>()) enemy->Hit();
}

void AgateBullet::Remove() {
  // The flag lets a single Unspawn through, however many callers ask before the node is used
  // again.
  if (std::exchange(is_dead_, true)) return;
  Pools().Unspawn(&GetNode());
}

}  // namespace coral
