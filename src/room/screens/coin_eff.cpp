#include "room/screens/coin_eff.h"

#include <algorithm>

#include "content/assets/object_pool_manager.h"
#include "engine/game_time.h"

namespace coral {

void CoinEff::Configure(const Value& fields) {
  if (fields.Has("jumpHeight")) jump_height = fields["jumpHeight"].AsFloat();
  if (fields.Has("jumpSpeed")) jump_speed = fields["jumpSpeed"].AsFloat();
  if (fields.Has("jumpCount")) jump_count = fields["jumpCount"].AsInt();
  if (fields.Has("startSpeed")) start_speed = fields["startSpeed"].AsFloat();
  if (fields.Has("maxSpeed")) max_speed = fields["maxSpeed"].AsFloat();
  if (fields.Has("acc")) acc = fields["acc"].AsFloat();
  if (fields.Has("hideWhenDone")) hide_when_done = fields["hideWhenDone"].AsBool();
}

void CoinEff::Play(float x, float y, float z, Action done, bool is_last, float stay_time) {
  action_ = std::move(done);
  isLast_ = is_last;
  Play(x, y, z, stay_time);
}

void CoinEff::Play(float x, float y, float z, float stay_time) {
  isDone_ = false;
  moveToPos_ = Vec3(x, y, z);
  height_ = 0;
  upTag_ = true;
  downTag_ = false;
  moveSpeed_ = start_speed;
  count_ = 0;
  stayTime_ = stay_time;
  StopAllTasks();
  StartTask(Stay());
}

Task CoinEff::Stay() {
  isStay_ = true;
  co_await Seconds(stayTime_);
  isStay_ = false;
}

void CoinEff::Update() {
  if (isDone_) return;
  Node& node = GetNode();
  const float elapsed = game_time::Delta();
  if (count_ < jump_count) {
    const float step = jump_speed * elapsed;
    if (upTag_) {
      height_ += step;
      node.SetPosition(node.Position() + Vec3(0, step, 0));
      if (height_ > jump_height / static_cast<float>(count_ + 1)) {
        upTag_ = false;
        downTag_ = true;
      }
    } else if (downTag_) {
      const float fall = std::min(step, height_);
      height_ -= fall;
      node.SetPosition(node.Position() - Vec3(0, fall, 0));
      if (height_ <= 0) {
        height_ = 0;
        downTag_ = false;
        upTag_ = true;
        ++count_;
      }
    }
    return;
  }
  if (isStay_) return;
  moveSpeed_ = std::clamp(moveSpeed_ + acc, min_speed, max_speed);
  const Vec2 here = Vec2(node.Position());
  const Vec2 to = Vec2(moveToPos_) - here;
  const float distance = glm::length(to);
  const float step = moveSpeed_ * elapsed;
  if (distance <= step) {
    node.SetPosition(Vec3(Vec2(moveToPos_), node.Position().z));
  } else {
    node.SetPosition(Vec3(here + to / distance * step, node.Position().z));
  }
  const Vec2 left = glm::abs(Vec2(moveToPos_) - Vec2(node.Position()));
  if (left.x < kArrived && left.y < kArrived) {
    isDone_ = true;
    if (action_) action_(isLast_);
    if (hide_when_done) Pools().Unspawn(&node);
  }
}

}  // namespace coral
