#include "room/scene/laser_gun_collider.h"

#include <algorithm>

#include "engine/trigger.h"
#include "room/scene/fish_base.h"

namespace coral {

void LaserGunCollider::AddCallback(std::function<void(const std::vector<int32_t>&)> report) {
  callback = std::move(report);
  fishIdList.clear();
  active = true;
  StartTask(Collect());
}

Task LaserGunCollider::Collect() {
  co_await Seconds(kSweepSeconds);
  active = false;
  if (callback) callback(fishIdList);
  GetNode().Destroy();
}

void LaserGunCollider::OnTriggerStay(Trigger& other) {
  if (!active || other.GetNode().Tag() != "fish") return;
  const Ref<FishColliderBinder> binder = other.GetNode().Get<FishColliderBinder>();
  const Ref<FishBase> fish = binder ? binder->GetTarget() : Ref<FishBase>();
  if (!fish || !fish->IsValid() || fish->FishID <= 0) return;
  fish->Hit(true);
  if (fishIdList.size() < kMostFish && std::ranges::find(fishIdList, fish->FishID) == fishIdList.end()) {
    fishIdList.push_back(fish->FishID);
  }
}

}  // namespace coral
