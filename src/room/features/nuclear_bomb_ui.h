// The warhead's targeting: after the plane has flown over, a marker on every fish on screen that a warhead may
// remove, ten seconds to tap one, and then the locked marker follows its fish for a second before the choice goes to
// the room module. Unanswered, it cancels itself and fires nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/task.h"
#include "framework/ui/base_ui.h"

namespace coral {

class FishBase;

class NuclearBombUI final : public BaseUI {
 public:
  static constexpr int32_t kSeconds = 10;

  // The markers, in the order of the targets of the last scan.
  const std::vector<Ref<Node>>& Markers() const { return markers_; }
  bool IsTargeting() const { return is_active_ && !is_select_; }

 private:
  void OnStart() override;
  void OnUpdate(float seconds) override;

  Task PlaneEffect();
  Task CountDown();
  Task Final();
  void Scan();
  void Place(Node& marker, const FishBase& fish) const;
  void OnMarkerTap(Node& marker);

  std::vector<Ref<FishBase>> fish_found_list_;
  std::vector<Ref<Node>> markers_;
  int32_t left_time_ = kSeconds;
  int32_t select_index_ = -1;
  // The fish the tapped marker stood on: its object may serve another fish by the time the choice goes out.
  int32_t chosen_fish_id_ = 0;
  bool is_active_ = false;
  bool is_select_ = false;
  TaskHandle count_down_;
  TaskHandle final_;
};

}  // namespace coral
