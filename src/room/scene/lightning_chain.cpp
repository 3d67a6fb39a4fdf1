#include "room/scene/lightning_chain.h"

#include <algorithm>

#include "base/random.h"
#include "content/assets/object_pool_manager.h"
#include "engine/game_time.h"
#include "engine/widgets/line.h"

namespace coral {

void LightningChain::Play(std::vector<Vec3> points, float each_duration) {
  positions = std::move(points);
  // A bolt that crosses its segments in no time is whole at once.
  eachDuration = std::max(each_duration, 0.0f);
  curIndex = 1;
  curTime = 0;
  isActive = positions.size() >= 2;
  if (!isActive) StartTask(Close());
}

void LightningChain::OnDisable() { isActive = false; }

void LightningChain::Update() {
  if (positions.size() < 2) return;
  const int last = static_cast<int>(positions.size()) - 1;
  if (isActive) curTime += Time::Delta();
  if (curTime > eachDuration) {
    curTime -= eachDuration;
    if (isActive && ++curIndex > last) {
      isActive = false;
      StartTask(Close());
    }
  }
  const int end = std::min(curIndex, last);
  if (curIndex > last) curTime = eachDuration;
  const float along = eachDuration > 0 ? std::clamp(curTime / eachDuration, 0.0f, 1.0f) : 1.0f;
  const Vec3 head = glm::mix(positions[end - 1], positions[end], along);

  drawn_.clear();
  drawn_.push_back(positions[0]);
  for (int i = 1; i <= end; ++i) {
    _linePosList.clear();
    Displace(positions[i - 1], i < end ? positions[i] : head, kDisplacement);
    drawn_.insert(drawn_.end(), _linePosList.begin(), _linePosList.end());
    drawn_.push_back(i < end ? positions[i] : head);
  }
  if (const Ref<ui::Line> line = GetNode().Get<ui::Line>()) {
    std::vector<Vec2> flat;
    flat.reserve(drawn_.size());
    for (const Vec3& point : drawn_) flat.emplace_back(point);
    line->SetPoints(std::move(flat));
  }
}

// The segment's start, then its halves in turn, each with its midpoint moved at random on every axis.
void LightningChain::Displace(Vec3 start, Vec3 destination, float displacement) {
  if (displacement < kDetail) {
    _linePosList.push_back(start);
    return;
  }
  Vec3 middle = (start + destination) * 0.5f;
  for (int axis = 0; axis < 3; ++axis) middle[axis] += (static_cast<float>(Random::Get().Unit()) - 0.5f) * displacement;
  Displace(start, middle, displacement / 2);
  Displace(middle, destination, displacement / 2);
}

Task LightningChain::Close() {
  co_await NextFrame();
  if (GetNode().ActiveSelf()) Pools().Unspawn(&GetNode());
}

}  // namespace coral
