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

namespace coral {

struct PlayerLeft;

class DynamicInfinityList;

class SlotMachine final : public Panel {
 public:
  static constexpr int32_t kReelsAtMost = 4;

  void SetParameters(int32_t multiple, int64_t deltaCurrency, std::function<void()> action, RoomPlayerPtr roomPlayer);
  const RoomPlayerPtr& Player() const { return mRoomPlayer; }

  // What the reels show: the digit in the middle of each reel's window, units reel first.
  size_t ReelCount() const { return itemList.size(); }
  int32_t ShownDigit(size_t reel) const;

  int32_t CyclesNum = 10;
  float TotalTurnTime = 8.2f;
  float DelayTime = 0.8f;
  float StayTime = 0.8f;

 private:
  void Configure(const Value& fields) override;
  void OnAwake() override;

  void setAnimation(const std::vector<int32_t>& digits, int64_t deltaCurrency);
  void endAnimation(int64_t deltaCurrency);
  void onPlayerLeave(const PlayerLeft& event);

  Tween quence;
  // Eases by index, one a reel.
  std::vector<Ease> Cure;
  TemplatePtr SlotMachineRunPrefab;
  std::vector<int32_t> TurnsCycles;
  std::vector<float> TurnsTime;
  int32_t DisplayNum = 1;
  Ref<Node> CompleteEff;
  std::vector<Ref<DynamicInfinityList>> itemList;
  std::function<void()> action;
  RoomPlayerPtr mRoomPlayer;
  bool ended_ = false;
};

}  // namespace coral
