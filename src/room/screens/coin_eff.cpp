#include "room/screens/coin_eff.h"

#include <algorithm>

#include "content/assets/object_pool_manager.h"
#include "engine/game_time.h"

namespace coral {

void CoinEff::Configure(const Value& fields) {
  if (fields.Has("jumpHeight")) jumpHeight = fields["jumpHeight"].AsFloat();
  if (fields.Has("jumpSpeed")) jumpSpeed = fields["jumpSpeed"].AsFloat();
  if (fields.Has("jumpCount")) jumpCount = fields["jumpCount"].AsInt();
  if (fields.Has("startSpeed")) startSpeed = fields["startSpeed"].AsFloat();
  if (fields.Has("maxSpeed")) maxSpeed = fields["maxSpeed"].AsFloat();
  if (fields.Has("acc")) acc = fields["acc"].AsFloat();
  if (fields.Has("hideWhenDone")) HideWhenDone = fields["hideWhenDone"].AsBool();
}

void CoinEff::Play(float x, float y, float z, Action done, bool is_last, float stay_time) {
  action = std::move(done);
  isLast = is_last;
  Play(x, y, z, stay_time);
}

void CoinEff::Play(float x, float y, float z, float stay_time) {
  isDone = false;
  moveToPos = Vec3(x, y, z);
  height = 0;
  upTag = true;
  downTag = false;
  moveSpeed = startSpeed;
  count = 0;
  stayTime = stay_time;
  StopAllTasks();
  StartTask(Stay());
}

Task CoinEff::Stay() {
  isStay = true;
  co_await Seconds(stayTime);
  isStay = false;
}

void CoinEff::Update() {
  if (isDone) return;
  Node& node = GetNode();
  const float elapsed = Time::Delta();
  if (count < jumpCount) {
    const float step = jumpSpeed * elapsed;
    if (upTag) {
      height += step;
      node.SetPosition(node.Position() + Vec3(0, step, 0));
      if (height > jumpHeight / static_cast<float>(count + 1)) {
        upTag = false;
        downTag = true;
      }
    } else if (downTag) {
      const float fall = std::min(step, height);
      height -= fall;
      node.SetPosition(node.Position() - Vec3(0, fall, 0));
      if (height <= 0) {
        height = 0;
        downTag = false;
        upTag = true;
        ++count;
      }
    }
    return;
  }
  if (isStay) return;
  moveSpeed = std::clamp(moveSpeed + acc, minSpeed, maxSpeed);
  const Vec2 here = Vec2(node.Position());
  const Vec2 to = Vec2(moveToPos) - here;
  const float distance = glm::length(to);
  const float step = moveSpeed * elapsed;
  if (distance <= step) {
    node.SetPosition(Vec3(Vec2(moveToPos), node.Position().z));
  } else {
    node.SetPosition(Vec3(here + to / distance * step, node.Position().z));
  }
  const Vec2 left = glm::abs(Vec2(moveToPos) - Vec2(node.Position()));
  if (left.x < kArrived && left.y < kArrived) {
    isDone = true;
    if (action) action(isLast);
    if (HideWhenDone) Pools().Unspawn(&node);
  }
}

}  // namespace coral
