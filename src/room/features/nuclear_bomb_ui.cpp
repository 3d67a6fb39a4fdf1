/*
 * Runs the targeting as a chain of tasks: PlaneEffect opens the targeting and starts CountDown,
 * and a tap on a marker stops that and starts Final, which raises the choice. Until the tap
 * OnUpdate scans for targets on each update; afterwards it only moves the chosen marker. Scan
 * keeps markers_ and fish_found_list_ parallel, so a marker's index is also that of its fish. The
 * list must not be rebuilt after the tap, because select_index_ points into both.
 */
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
  SetText("TextCountDown", LeftText(left_time_));
  StartTask(PlaneEffect());
}

Task NuclearBombUI::PlaneEffect() {
  PlaySound("feiji");
  Show("Effect");
  co_await Seconds(kPlaneSeconds);
  Hide("Effect");
  Show("Tips");
  // Set only after the plane has gone; until then OnUpdate does nothing and no markers exist to be
  // tapped.
  is_active_ = true;
  count_down_ = StartTask(CountDown());
}

// Waits before it counts, so the starting text set by OnStart stands for a full second. From 10
// the texts run on from 9 to 0, and the screen closes as 0 is reached.
Task NuclearBombUI::CountDown() {
  while (true) {
    co_await Seconds(1);
    --left_time_;
    SetText("TextCountDown", LeftText(left_time_));
    if (left_time_ <= 0) {
      final_.Stop();
      CloseUI();
      co_return;
    }
  }
}

void NuclearBombUI::OnUpdate(float /*seconds*/) {
  if (!is_active_) return;
  if (!is_select_) {
    Scan();
    return;
  }
  // The bounds are checked against both lists; an index of -1 would turn into a huge value here
  // and fail them too.
  const size_t index = static_cast<size_t>(select_index_);
  if (index < fish_found_list_.size() && fish_found_list_[index] && index < markers_.size() && markers_[index])
    Place(*markers_[index], *fish_found_list_[index]);
}

void NuclearBombUI::Scan() {
  fish_found_list_.clear();
  if (const FishSpawn* spawn = FishSpawn::Instance()) {
    for (const Ref<FishBase>& fish : spawn->FishList()) {
      if (fish && IsTarget(*fish)) fish_found_list_.push_back(fish);
    }
  }
  // Runs over the longer list. With 3 fish and 5 markers, the last two markers are hidden and kept
  // for later scans; with 5 fish and 3 markers, two more are loaded.
  for (size_t i = 0; i < std::max(fish_found_list_.size(), markers_.size()); ++i) {
    if (i >= fish_found_list_.size()) {
      if (markers_[i]) markers_[i]->SetActive(false);
      continue;
    }
    // Earlier passes have filled each slot below i, so the new marker lands exactly at index i. A
    // failed load ends this scan, and the next update tries again.
    if (i >= markers_.size()) {
      const Ref<Node> marker = ResManager::Instance().LoadInstance(kMarker, &GetNode());
      if (!marker) return;
      OnClick(*marker, &NuclearBombUI::OnMarkerTap);
      markers_.push_back(marker);
    }
    if (!markers_[i]) continue;
    Place(*markers_[i], *fish_found_list_[i]);
    markers_[i]->SetActive(true);
  }
}

void NuclearBombUI::Place(Node& marker, const FishBase& fish) const {
  marker.SetPosition(Vec2(fish.GetNode().Position()));
}

void NuclearBombUI::OnMarkerTap(Node& marker) {
  // The first tap wins; a second one during the lock would start another Final.
  if (is_select_) return;
  const auto found = std::ranges::find_if(markers_, [&](const Ref<Node>& each) { return each && &*each == &marker; });
  const auto index = static_cast<size_t>(found - markers_.begin());
  if (found == markers_.end() || index >= fish_found_list_.size() || !fish_found_list_[index]) return;
  // From here on OnUpdate no longer scans, which freezes the fish list under the index stored
  // below.
  is_select_ = true;
  // Otherwise the countdown could run out during the lock and close the screen before the choice
  // is raised.
  count_down_.Stop();
  select_index_ = static_cast<int32_t>(index);
  chosen_fish_id_ = fish_found_list_[index]->fish_id;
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
  // A spawn that is gone is handled like a lost target: the toast appears and nothing is raised.
  const Ref<FishBase> fish = spawn ? spawn->FindFishById(chosen_fish_id_) : nullptr;
  if (fish && fish->IsValid()) {
    Raise(BombTargetSelected{.result = kChosen, .fish = chosen_fish_id_});
  } else {
    Toast("目标已离开，弹头未发射");
  }
  CloseUI();
}

}  // namespace coral
