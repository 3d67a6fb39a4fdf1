#include "room/scene/lightning_chain.h"

#include <algorithm>

#include "base/random.h"
#include "content/assets/object_pool_manager.h"
#include "engine/game_time.h"
#include "engine/widgets/line.h"

namespace coral {

void LightningChain::Play(std::vector<Vec3> points, float each_duration) {
  positions_ = std::move(points);
  // A bolt that crosses its segments in no time is whole at once.
  each_duration_ = std::max(each_duration, 0.0f);
  cur_index_ = 1;
  cur_time_ = 0;
  is_active_ = positions_.size() >= 2;
  // A bolt taken again from the pool shows nothing of its last flight, even for the frame that one too short to draw
  // stays.
  drawn_.clear();
  if (is_active_) return;
  if (const Ref<ui::Line> line = GetNode().Get<ui::Line>()) line->SetPoints({});
  StartTask(Close());
}

void LightningChain::OnDisable() { is_active_ = false; }

void LightningChain::Update() {
  if (positions_.size() < 2) return;
  const int last = static_cast<int>(positions_.size()) - 1;
  if (is_active_) cur_time_ += game_time::Delta();
  if (cur_time_ > each_duration_) {
    cur_time_ -= each_duration_;
    if (is_active_ && ++cur_index_ > last) {
      is_active_ = false;
      StartTask(Close());
    }
  }
  const int end = std::min(cur_index_, last);
  if (cur_index_ > last) cur_time_ = each_duration_;
  const float along = each_duration_ > 0 ? std::clamp(cur_time_ / each_duration_, 0.0f, 1.0f) : 1.0f;
  const Vec3 head = glm::mix(positions_[end - 1], positions_[end], along);

  drawn_.clear();
  drawn_.push_back(positions_[0]);
  for (int i = 1; i <= end; ++i) {
    line_pos_list_.clear();
    Displace(positions_[i - 1], i < end ? positions_[i] : head, kDisplacement);
    drawn_.insert(drawn_.end(), line_pos_list_.begin(), line_pos_list_.end());
    drawn_.push_back(i < end ? positions_[i] : head);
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
    line_pos_list_.push_back(start);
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
