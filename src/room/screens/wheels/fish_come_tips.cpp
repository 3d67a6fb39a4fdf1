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

void FishComeTips::Init(const TFish& fish) {
  if (fish.Id == kHornBossId) return ShowPart(HornBoss(), kShortTip);
  if (fish.Id == kMinePufferId) return ShowPart(Boss_bomb_2(), kBombTip);
  if (fish.Id == kBombCrabId) return ShowPart(Boss_bomb_1(), kBombTip);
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
  hide(0);
}

void FishComeTips::Init(const TFishBoss& boss) {
  if (boss.Id < 1 || boss.Id > kWorldBosses) {
    Log::Error("没有世界boss {0} 的来临提示", boss.Id);
    return hide(0);
  }
  ShowPart(RectWorldBoss(boss.Id - 1), kWorldBossTip);
}

void FishComeTips::ShowPart(Node& part, float seconds) {
  // A tip taken again before its time was up shows only its new part.
  if (curActiveRect) curActiveRect->SetActive(false);
  part.SetActive(true);
  curActiveRect = &part;
  hide(seconds);
}

void FishComeTips::hide(float delay) {
  hide_.Stop();
  hide_ = Invoke(delay, [this] {
    if (curActiveRect) curActiveRect->SetActive(false);
    curActiveRect = {};
    Pools().Unspawn(&GetNode());
  });
}

// Returned to the pool early, it switches its part off, so that the next use shows only its own.
void FishComeTips::OnDisable() {
  hide_.Stop();
  if (curActiveRect) curActiveRect->SetActive(false);
  curActiveRect = {};
}

}  // namespace coral
