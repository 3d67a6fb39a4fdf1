#include "room/features/nuclear_bomb_ui.h"

#include <algorithm>

#include "account/events/site_events.h"
#include "content/assets/res_manager.h"
#include "content/tables/fish_tables.h"
#include "framework/ui/screen_kit.h"
#include "room/scene/fish_base.h"
#include "room/scene/fish_spawn.h"

namespace coral {
namespace {

constexpr float kPlaneSeconds = 1.5f;
constexpr float kLockSeconds = 1;
constexpr int32_t kChosen = 1;
constexpr std::string_view kMarker = "UIControl/bombAim";

std::string LeftText(int32_t seconds) { return Format("（{0}秒）后自动取消发射", seconds); }

bool IsTarget(const FishBase& fish) {
  const auto row = TFishHelper::GetRow(fish.config_id);
  return row && row->WarheadRemove == 1 && fish.CheckOutOfScreen() && fish.IsValid();
}

}  // namespace

void NuclearBombUI::OnStart() {
  SetText("TextCountDown", LeftText(leftTime_));
  StartTask(PlaneEffect());
}

Task NuclearBombUI::PlaneEffect() {
  PlaySound("feiji");
  Show("Effect");
  co_await Seconds(kPlaneSeconds);
  Hide("Effect");
  Show("Tips");
  isActive_ = true;
  count_down_ = StartTask(CountDown());
}

Task NuclearBombUI::CountDown() {
  while (true) {
    co_await Seconds(1);
    --leftTime_;
    SetText("TextCountDown", LeftText(leftTime_));
    if (leftTime_ <= 0) {
      final_.Stop();
      CloseUI();
      co_return;
    }
  }
}

void NuclearBombUI::OnUpdate(float /*seconds*/) {
  if (!isActive_) return;
  if (!isSelect_) {
    Scan();
    return;
  }
  const size_t index = static_cast<size_t>(selectIndex_);
  if (index < fishFoundList_.size() && fishFoundList_[index] && index < markers_.size() && markers_[index])
    Place(*markers_[index], *fishFoundList_[index]);
}

void NuclearBombUI::Scan() {
  fishFoundList_.clear();
  if (const FishSpawn* spawn = FishSpawn::Instance()) {
    for (const Ref<FishBase>& fish : spawn->FishList()) {
      if (fish && IsTarget(*fish)) fishFoundList_.push_back(fish);
    }
  }
  for (size_t i = 0; i < std::max(fishFoundList_.size(), markers_.size()); ++i) {
    if (i >= fishFoundList_.size()) {
      if (markers_[i]) markers_[i]->SetActive(false);
      continue;
    }
    if (i >= markers_.size()) {
      const Ref<Node> marker = ResManager::Instance().LoadInstance(kMarker, &GetNode());
      if (!marker) return;
      OnClick(*marker, &NuclearBombUI::OnMarkerTap);
      markers_.push_back(marker);
    }
    if (!markers_[i]) continue;
    Place(*markers_[i], *fishFoundList_[i]);
    markers_[i]->SetActive(true);
  }
}

void NuclearBombUI::Place(Node& marker, const FishBase& fish) const {
  marker.SetPosition(Vec2(fish.GetNode().Position()));
}

void NuclearBombUI::OnMarkerTap(Node& marker) {
  if (isSelect_) return;
  const auto found = std::ranges::find_if(markers_, [&](const Ref<Node>& each) { return each && &*each == &marker; });
  const auto index = static_cast<size_t>(found - markers_.begin());
  if (found == markers_.end() || index >= fishFoundList_.size() || !fishFoundList_[index]) return;
  isSelect_ = true;
  count_down_.Stop();
  selectIndex_ = static_cast<int32_t>(index);
  chosen_fish_id_ = fishFoundList_[index]->fish_id;
  for (size_t i = 0; i < markers_.size(); ++i) {
    if (markers_[i]) markers_[i]->SetActive(i == index);
  }
  if (const Ref<ClipPlayer> clips = marker.Get<ClipPlayer>()) clips->Play("lock");
  final_ = StartTask(Final());
}

// The choice names the fish that was tapped. One that has died or left meanwhile is fired at by nobody.
Task NuclearBombUI::Final() {
  co_await Seconds(kLockSeconds);
  const FishSpawn* spawn = FishSpawn::Instance();
  const Ref<FishBase> fish = spawn ? spawn->FindFishById(chosen_fish_id_) : nullptr;
  if (fish && fish->IsValid()) {
    Raise(BombTargetSelected{.result = kChosen, .fish = chosen_fish_id_});
  } else {
    Toast("目标已离开，弹头未发射");
  }
  CloseUI();
}

}  // namespace coral
