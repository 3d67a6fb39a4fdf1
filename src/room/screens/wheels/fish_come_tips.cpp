/*
 * Both Init overloads choose one child part and a time, then go through ShowPart, which switches
 * the last part off and the new one on and starts the timer in Hide. When the timer ends, the node
 * goes back to the pool and is not destroyed, so a later Init may run on the same object.
 * cur_active_rect_ ties the steps together: it must name the lit part, or nothing would switch
 * that part off again.
 */
#include "room/screens/wheels/fish_come_tips.h"

#include "base/format.h"
#include "base/log.h"
#include "content/assets/object_pool_manager.h"

namespace coral {
namespace {

constexpr int32_t kHornBossId = 55;
constexpr int32_t kMinePufferId = 31;
constexpr int32_t kBombCrabId = 30;
constexpr float kShortTip = 2;
constexpr float kBombTip = 3;
constexpr float kWorldBossTip = 5;
constexpr int32_t kShowsMultiple = 1;

}  // namespace

Node& FishComeTips::RectWorldBoss(int32_t index) const { return Child(Format("worldBoss_{0}", index + 1)); }

// The three ids are tested before the fish type, so such a fish gets its own part even when its
// type is Special or Boss.
void FishComeTips::Init(const TFish& fish) {
  if (fish.Id == kHornBossId) return ShowPart(HornBoss(), kShortTip);
  if (fish.Id == kMinePufferId) return ShowPart(BossBomb2(), kBombTip);
  if (fish.Id == kBombCrabId) return ShowPart(BossBomb1(), kBombTip);
  if (fish.FishType == EnumFishType::Special) {
    SetText(SpecialFish().Child("txtFishName"), "[" + fish.Name + "]");
    return ShowPart(SpecialFish(), kShortTip);
  }
  if (fish.FishType == EnumFishType::Boss) {
    SetText(Boss().Child("txtFishMultiple"),
            fish.MultipleView == kShowsMultiple ? std::to_string(fish.Multiple) : std::string("???"));
    SetText(Boss().Child("txtFishName"), "[" + fish.Name + "]");
    return ShowPart(Boss(), kShortTip);
  }
  Hide(0);
}

void FishComeTips::Init(const TFishBoss& boss) {
  // World boss ids count from 1 and indexes from 0: id 3 gives index 2, whose child is
  // worldBoss_3.
  if (boss.Id < 1 || boss.Id > kWorldBosses) {
    log::Error("没有世界boss {0} 的来临提示", boss.Id);
    return Hide(0);
  }
  ShowPart(RectWorldBoss(boss.Id - 1), kWorldBossTip);
}

void FishComeTips::ShowPart(Node& part, float seconds) {
  // A tip taken again before its time was up shows only its new part.
  if (cur_active_rect_) cur_active_rect_->SetActive(false);
  part.SetActive(true);
  cur_active_rect_ = &part;
  Hide(seconds);
}

void FishComeTips::Hide(float delay) {
  // Without this stop, the timer of an earlier part would cut the new one short.
  hide_.Stop();
  hide_ = Invoke(delay, [this] {
    if (cur_active_rect_) cur_active_rect_->SetActive(false);
    cur_active_rect_ = {};
    Pools().Unspawn(&GetNode());
  });
}

// Returned to the pool early, it switches its part off, so that the next use shows only its own.
void FishComeTips::OnDisable() {
  hide_.Stop();
  if (cur_active_rect_) cur_active_rect_->SetActive(false);
  cur_active_rect_ = {};
}

}  // namespace coral
