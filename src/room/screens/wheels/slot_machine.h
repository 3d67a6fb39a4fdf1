// The slot machine a seat wins: three or four reels that spin one after another and stop on the digits of the
// server's multiple, units reel first. It pays nothing itself: at the end it removes itself and then calls back, and
// when its player leaves the room it removes itself without calling back.
#pragma once

#include <functional>
#include <vector>

#include "engine/template.h"
#include "engine/tween.h"
#include "framework/ui/panel.h"
#include "room/model/room_player.h"
#include "room/screens/wheels/wheel_end.h"

namespace coral {

struct PlayerLeft;

class DynamicInfinityList;

class SlotMachine final : public Panel {
 public:
  static constexpr int32_t kReelsAtMost = 4;

  void SetParameters(int32_t multiple, int64_t delta_currency, std::function<void()> action, RoomPlayerPtr room_player);
  const RoomPlayerPtr& Player() const { return end_.Player(); }

  // What the reels show: the digit in the middle of each reel's window, units reel first.
  size_t ReelCount() const { return item_list_.size(); }
  int32_t ShownDigit(size_t reel) const;

  int32_t cycles_num = 10;
  float total_turn_time = 8.2f;
  float delay_time = 0.8f;
  float stay_time = 0.8f;

 private:
  void Configure(const Value& fields) override;
  void OnAwake() override;

  void SetAnimation(const std::vector<int32_t>& digits, int64_t delta_currency);
  void EndAnimation(int64_t delta_currency);
  void OnPlayerLeave(const PlayerLeft& event);

  Tween quence_;
  // Eases by index, one a reel.
  std::vector<Ease> cure_;
  TemplatePtr slot_machine_run_prefab_;
  std::vector<int32_t> turns_cycles_;
  std::vector<float> turns_time_;
  int32_t display_num_ = 1;
  Ref<Node> complete_eff_;
  std::vector<Ref<DynamicInfinityList>> item_list_;
  WheelEnd end_;
};

}  // namespace coral
