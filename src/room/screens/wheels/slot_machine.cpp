/*
 * Rolls a win's multiple on reels, one reel per digit. Configure reads the template's settings and
 * must come before SetParameters, which creates the reels and has SetAnimation build one tween
 * sequence: pop in, roll the reels one after another, show the effect, stay, grow and end.
 * WheelEnd holds the callback and the player; the end of the sequence and a leaving player both go
 * through it.
 */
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

constexpr float kSlotPopSeconds = 0.3f;
constexpr float kSlotGrowAtEnd = 1.2f;
// A reel's window shows two rows; the digit in its middle is the one that counts.
constexpr float kRowsAboveMiddle = 0.5f;
constexpr float kStartRowsBack = 2.5f;

}  // namespace

void SlotMachine::Configure(const Value& fields) {
  if (fields.Has("cyclesNum")) cycles_num = fields["cyclesNum"].AsInt();
  if (fields.Has("totalTurnTime")) total_turn_time = fields["totalTurnTime"].AsFloat();
  if (fields.Has("delayTime")) delay_time = fields["delayTime"].AsFloat();
  if (fields.Has("stayTime")) stay_time = fields["stayTime"].AsFloat();
  if (fields.Has("displayNum")) display_num_ = fields["displayNum"].AsInt();
  slot_machine_run_prefab_ = fields["slotMachineRunPrefab"].AsShared<const Template>();
  if (fields.Has("completeEff")) complete_eff_ = fields["completeEff"].AsRef<Node>();
  for (const Value& cycles : fields["turnsCycles"].AsList()) turns_cycles_.push_back(cycles.AsInt());
  for (const Value& share : fields["turnsTime"].AsList()) turns_time_.push_back(share.AsFloat());
  for (const Value& ease : fields["cure"].AsList()) cure_.push_back(static_cast<Ease>(ease.AsInt()));
}

void SlotMachine::OnAwake() { Listen<PlayerLeft>(&SlotMachine::OnPlayerLeave); }

void SlotMachine::SetParameters(int32_t multiple, int64_t delta_currency, std::function<void()> action,
                                RoomPlayerPtr room_player) {
  end_.Set(std::move(action), std::move(room_player));
  const std::vector<int32_t> digits = WheelNumbers::SlotDigits(multiple);
  // SetAnimation indexes both lists unchecked. They are tested against the largest number of
  // reels, so short settings fail for a small multiple too.
  if (!slot_machine_run_prefab_ || std::ssize(turns_cycles_) < kReelsAtMost || std::ssize(turns_time_) < kReelsAtMost)
    throw std::logic_error("the slot machine's template lacks its reel or its reels' settings");
  Node& area = Child("rectArea");
  for (size_t i = 0; i < digits.size(); ++i) {
    Node& reel = slot_machine_run_prefab_->Instantiate(&area);
    item_list_.push_back(reel.Child("rectList").GetOrAdd<DynamicInfinityList>());
  }
  // Pairs digits[0] with the reel created last, as SetAnimation matches digits and reels by index.
  std::ranges::reverse(item_list_);
  SetAnimation(digits, delta_currency);
}

int32_t SlotMachine::ShownDigit(size_t reel) const {
  const DynamicInfinityList& list = *item_list_.at(reel);
  const std::vector<int32_t>& rows = list.GetDataProvider<int32_t>();
  // The offset marks the top of the window, whose middle lies one row further on.
  const float middle = list.GetNode().Offset().y / list.GetBlockSizeY() + 1;
  const auto row = static_cast<size_t>(std::clamp<float>(std::floor(middle), 0, static_cast<float>(rows.size() - 1)));
  return rows[row] % 10;
}

void SlotMachine::SetAnimation(const std::vector<int32_t>& digits, int64_t delta_currency) {
  const auto reels = static_cast<int32_t>(digits.size());
  const Vec3 scale = GetNode().LocalScale();
  GetNode().SetLocalScale(0);
  if (complete_eff_) complete_eff_->SetActive(false);
  quence_ = Sequence().SetAutoKill(false).Pause();
  quence_.Append(Animate().Scale(scale, kSlotPopSeconds).SetEase(Ease::OutBack));
  quence_.AppendInterval(delay_time);
  quence_.AppendCallback([] { PlaySound("SlotMachine"); });
  // Only the reels in use are summed, so the roll lasts total_turn_time for any number of digits.
  // With 6 seconds and shares 1, 2 and 3, three reels take 1, 2 and 3 seconds, and two take 2 and
  // 4.
  const float shares = std::accumulate(turns_time_.begin(), turns_time_.begin() + reels, 0.0f);
  for (int32_t i = 0; i < reels; ++i) {
    DynamicInfinityList& list = *item_list_[i];
    const int32_t last = cycles_num * turns_cycles_[i];
    std::vector<int32_t> rows;
    for (int32_t value = last; value >= display_num_; --value) rows.push_back(value);
    list.SetDataProvider<SlotMachineItem>(std::move(rows));
    const float row = list.GetBlockSizeY();
    const float x = list.GetNode().Offset().x;
    // Starts near the end of the descending list, so the reel runs back towards row 0.
    list.GetNode().SetOffset({x, (static_cast<float>(last - display_num_ + 1) - kStartRowsBack) * row});
    // Row r holds last - r. With cycles_num 10, three turns and digit 7, last is 30 and the offset
    // ends at 2.5 rows; the middle is then at 3.5, in row 3, whose value 27 shows 7.
    const float end = (static_cast<float>(cycles_num - digits[i]) - kRowsAboveMiddle) * row;
    const float seconds = shares > 0 ? total_turn_time * turns_time_[i] / shares : 0;
    const Ease ease = static_cast<size_t>(i) < cure_.size() ? cure_[i] : Ease::OutQuart;
    quence_.Append(Animate(list.GetNode()).MoveOffset({x, end}, seconds).SetEase(ease));
  }
  quence_.AppendCallback([this] {
    if (complete_eff_) complete_eff_->SetActive(true);
  });
  quence_.AppendInterval(stay_time);
  quence_.Append(Animate().Scale(scale * kSlotGrowAtEnd, kSlotPopSeconds).SetEase(Ease::OutQuart));
  quence_.OnComplete([this, delta_currency] { EndAnimation(delta_currency); });
  // delay_time counts twice: before the pop and again between the pop and the first reel.
  quence_.SetDelay(delay_time);
  quence_.Play();
}

void SlotMachine::EndAnimation(int64_t /*deltaCurrency*/) { end_.Finish(GetNode()); }

void SlotMachine::OnPlayerLeave(const PlayerLeft& event) { end_.OnPlayerLeave(event, GetNode(), quence_); }

}  // namespace coral
