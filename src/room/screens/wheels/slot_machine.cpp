#include "room/screens/wheels/slot_machine.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "base/format.h"
#include "framework/ui/lists/dynamic_infinity_list.h"
#include "framework/ui/sounds.h"
#include "room/model/room_player_events.h"
#include "room/screens/wheels/slot_machine_item.h"
#include "room/screens/wheels/wheel_numbers.h"

namespace coral {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kGrowAtEnd = 1.2f;
// A reel's window shows two rows; the digit in its middle is the one that counts.
constexpr float kRowsAboveMiddle = 0.5f;
constexpr float kStartRowsBack = 2.5f;

}  // namespace

void SlotMachine::Configure(const Value& fields) {
  if (fields.Has("cyclesNum")) CyclesNum = fields["cyclesNum"].AsInt();
  if (fields.Has("totalTurnTime")) TotalTurnTime = fields["totalTurnTime"].AsFloat();
  if (fields.Has("delayTime")) DelayTime = fields["delayTime"].AsFloat();
  if (fields.Has("stayTime")) StayTime = fields["stayTime"].AsFloat();
  if (fields.Has("displayNum")) DisplayNum = fields["displayNum"].AsInt();
  SlotMachineRunPrefab = fields["slotMachineRunPrefab"].AsShared<const Template>();
  if (fields.Has("completeEff")) CompleteEff = fields["completeEff"].AsRef<Node>();
  for (const Value& cycles : fields["turnsCycles"].AsList()) TurnsCycles.push_back(cycles.AsInt());
  for (const Value& share : fields["turnsTime"].AsList()) TurnsTime.push_back(share.AsFloat());
  for (const Value& ease : fields["cure"].AsList()) Cure.push_back(static_cast<Ease>(ease.AsInt()));
}

void SlotMachine::OnAwake() { Listen<PlayerLeft>(&SlotMachine::onPlayerLeave); }

void SlotMachine::SetParameters(int32_t multiple, int64_t deltaCurrency, std::function<void()> action_,
                                RoomPlayerPtr roomPlayer) {
  action = std::move(action_);
  mRoomPlayer = std::move(roomPlayer);
  const std::vector<int32_t> digits = WheelNumbers::SlotDigits(multiple);
  if (!SlotMachineRunPrefab || std::ssize(TurnsCycles) < kReelsAtMost || std::ssize(TurnsTime) < kReelsAtMost)
    throw std::logic_error("the slot machine's template lacks its reel or its reels' settings");
  Node& area = Child("rectArea");
  for (size_t i = 0; i < digits.size(); ++i) {
    Node& reel = SlotMachineRunPrefab->Instantiate(&area);
    itemList.push_back(reel.Child("rectList").GetOrAdd<DynamicInfinityList>());
  }
  std::ranges::reverse(itemList);
  setAnimation(digits, deltaCurrency);
}

int32_t SlotMachine::ShownDigit(size_t reel) const {
  const DynamicInfinityList& list = *itemList.at(reel);
  const std::vector<int32_t>& rows = list.GetDataProvider<int32_t>();
  const float middle = list.GetNode().Offset().y / list.GetBlockSizeY() + 1;
  const auto row = static_cast<size_t>(std::clamp<float>(std::floor(middle), 0, static_cast<float>(rows.size() - 1)));
  return rows[row] % 10;
}

void SlotMachine::setAnimation(const std::vector<int32_t>& digits, int64_t deltaCurrency) {
  const auto reels = static_cast<int32_t>(digits.size());
  const Vec3 scale = GetNode().LocalScale();
  GetNode().SetLocalScale(0);
  if (CompleteEff) CompleteEff->SetActive(false);
  quence = Sequence().SetAutoKill(false).Pause();
  quence.Append(Animate().Scale(scale, kPopSeconds).SetEase(Ease::OutBack));
  quence.AppendInterval(DelayTime);
  quence.AppendCallback([] { PlaySound("SlotMachine"); });
  const float shares = std::accumulate(TurnsTime.begin(), TurnsTime.begin() + reels, 0.0f);
  for (int32_t i = 0; i < reels; ++i) {
    DynamicInfinityList& list = *itemList[i];
    const int32_t last = CyclesNum * TurnsCycles[i];
    std::vector<int32_t> rows;
    for (int32_t value = last; value >= DisplayNum; --value) rows.push_back(value);
    list.SetDataProvider<SlotMachineItem>(std::move(rows));
    const float row = list.GetBlockSizeY();
    const float x = list.GetNode().Offset().x;
    list.GetNode().SetOffset({x, (static_cast<float>(last - DisplayNum + 1) - kStartRowsBack) * row});
    const float end = (static_cast<float>(CyclesNum - digits[i]) - kRowsAboveMiddle) * row;
    const float seconds = shares > 0 ? TotalTurnTime * TurnsTime[i] / shares : 0;
    const Ease ease = static_cast<size_t>(i) < Cure.size() ? Cure[i] : Ease::OutQuart;
    quence.Append(Animate(list.GetNode()).MoveOffset({x, end}, seconds).SetEase(ease));
  }
  quence.AppendCallback([this] {
    if (CompleteEff) CompleteEff->SetActive(true);
  });
  quence.AppendInterval(StayTime);
  quence.Append(Animate().Scale(scale * kGrowAtEnd, kPopSeconds).SetEase(Ease::OutQuart));
  quence.OnComplete([this, deltaCurrency] { endAnimation(deltaCurrency); });
  quence.SetDelay(DelayTime);
  quence.Play();
}

void SlotMachine::endAnimation(int64_t /*deltaCurrency*/) {
  if (std::exchange(ended_, true)) return;
  GetNode().Destroy();
  if (action) action();
}

void SlotMachine::onPlayerLeave(const PlayerLeft& event) {
  if (event.Player != mRoomPlayer || ended_) return;
  ended_ = true;
  quence.Kill();
  GetNode().Destroy();
}

}  // namespace coral
