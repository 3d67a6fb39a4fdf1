/*
 * Gathers the ids of fish that touch the sweep, reports them once when the time is up and destroys
 * its own node. AddCallback clears the list and starts the timer.
 */
#include "room/scene/laser_gun_collider.h"

#include <algorithm>

#include "engine/trigger.h"
#include "room/scene/fish_base.h"

namespace coral {

void LaserGunCollider::AddCallback(std::function<void(const std::vector<int32_t>&)> report) {
  callback_ = std::move(report);
  fish_id_list_.clear();
  active_ = true;
  StartTask(Collect());
}

Task LaserGunCollider::Collect() {
  co_await Seconds(kSweepSeconds);
  active_ = false;
  if (callback_) callback_(fish_id_list_);
  GetNode().Destroy();
}

void LaserGunCollider::OnTriggerStay(Trigger& other) {
  if (!active_ || other.GetNode().Tag() != "fish") return;
  const Ref<FishColliderBinder> binder = other.GetNode().Get<FishColliderBinder>();
  const Ref<FishBase> fish = binder ? binder->GetTarget() : Ref<FishBase>();
  if (!fish || !fish->IsValid() || fish->fish_id <= 0) return;
  fish->Hit(true);
  // Contact is reported repeatedly, so the search keeps each id single. Beyond kMostFish, fish are
  // still hit but not listed.
  if (fish_id_list_.size() < kMostFish && std::ranges::find(fish_id_list_, fish->fish_id) == fish_id_list_.end()) {
    fish_id_list_.push_back(fish->fish_id);
  }
}

}  // namespace coral
