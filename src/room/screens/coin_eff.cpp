/*
 * Moves a coin through a number of shrinking hops and then flies it to a target, all in Update.
 * Play resets the state and starts Stay, whose timer runs alongside the hops, so the flight begins
 * when both are over. On arrival the callback runs and the coin may return to its pool.
 */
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
  is_last_ = is_last;
  Play(x, y, z, stay_time);
}

void CoinEff::Play(float x, float y, float z, float stay_time) {
  is_done_ = false;
  move_to_pos_ = Vec3(x, y, z);
  height_ = 0;
  up_tag_ = true;
  down_tag_ = false;
  move_speed_ = start_speed;
  count_ = 0;
  stay_time_ = stay_time;
  // An earlier Stay left running would end the new wait too soon.
  StopAllTasks();
  StartTask(Stay());
}

Task CoinEff::Stay() {
  is_stay_ = true;
  co_await Seconds(stay_time_);
  is_stay_ = false;
}

void CoinEff::Update() {
  if (is_done_) return;
  Node& node = GetNode();
  const float elapsed = game_time::Delta();
  if (count_ < jump_count) {
    const float step = jump_speed * elapsed;
    if (up_tag_) {
      height_ += step;
      node.SetPosition(node.Position() + Vec3(0, step, 0));
      // Each hop is lower than the last: a jump height of 60 gives limits of 60, 30 and 20.
      if (height_ > jump_height / static_cast<float>(count_ + 1)) {
        up_tag_ = false;
        down_tag_ = true;
      }
    } else if (down_tag_) {
      // The fall is capped at the height left, so each hop ends where it began.
      const float fall = std::min(step, height_);
      height_ -= fall;
      node.SetPosition(node.Position() - Vec3(0, fall, 0));
      if (height_ <= 0) {
        height_ = 0;
        down_tag_ = false;
        up_tag_ = true;
        ++count_;
      }
    }
    return;
  }
  if (is_stay_) return;
  move_speed_ = std::clamp(move_speed_ + acc, min_speed, max_speed);
  const Vec2 here = Vec2(node.Position());
  const Vec2 to = Vec2(move_to_pos_) - here;
  const float distance = glm::length(to);
  const float step = move_speed_ * elapsed;
  // Snapping to the target prevents overshooting and also keeps a zero distance out of the
  // division below.
  if (distance <= step) {
    node.SetPosition(Vec3(Vec2(move_to_pos_), node.Position().z));
  } else {
    node.SetPosition(Vec3(here + to / distance * step, node.Position().z));
  }
  const Vec2 left = glm::abs(Vec2(move_to_pos_) - Vec2(node.Position()));
  if (left.x < kArrived && left.y < kArrived) {
    // Set before the callback, so the arrival is reported once for each Play.
    is_done_ = true;
    if (action_) action_(is_last_);
    if (hide_when_done) Pools().Unspawn(&node);
  }
}

}  // namespace coral
