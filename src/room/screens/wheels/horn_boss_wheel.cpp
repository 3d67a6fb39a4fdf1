/*
 * Runs the wheel as a chain of timers and clicks. OnAwake clears the labels and, three seconds
 * later, covers the boxes, sets active_ and starts CountDown. Clicks and ForceEnd both open boxes
 * through Reveal, which moves cur_select_count_ and selected_indexs_ on together, and both lead to
 * EndTimer one second after the last digit. SetParameters must store the digits before the first
 * Reveal, which would otherwise show zeros.
 */
#include "room/screens/wheels/horn_boss_wheel.h"

#include <algorithm>

#include "base/format.h"
#include "base/random.h"
#include "framework/ui/sounds.h"

namespace coral {
namespace {

constexpr int32_t kMostDraws = 10;

}  // namespace

Node& HornBossWheel::Box(int32_t box) const { return Child("Rotate_Button").Child(Format("Button_{0}", box)); }
Node& HornBossWheel::Slot(int32_t slot) const { return Child(Format("Result_{0}", slot)); }

// Anything but a single character from 0 to 9, the empty text included, gives -1.
int32_t HornBossWheel::DigitOf(const Node& owner) {
  const std::string text = owner.ChildAt(0).Require<ui::Label>().Text();
  return text.size() == 1 && text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : -1;
}

int32_t HornBossWheel::BoxDigit(int32_t box) const {
  Node& node = Box(box);
  return node.ChildAt(1).ActiveSelf() ? -1 : DigitOf(node);
}

int32_t HornBossWheel::ResultDigit(int32_t slot) const { return DigitOf(Slot(slot)); }

void HornBossWheel::OnAwake() {
  for (int32_t box = 0; box < kBoxes; ++box) {
    OnClick(Box(box), [this, box] { OnOpenNumberClick(box); });
    SetText(Box(box).ChildAt(0), "");
  }
  for (int32_t slot = 0; slot < WheelNumbers::kHornDigits; ++slot) SetText(Slot(slot).ChildAt(0), "");
  Invoke(kFirstSoundAt, [] { PlaySound("HornBossWheel_1"); });
  Invoke(kLoopSoundAt, [] { PlaySound("HornBossWheel_2", true); });
  Invoke(kOpenAt, [this] {
    for (int32_t box = 0; box < kBoxes; ++box) Box(box).ChildAt(1).SetActive(true);
    active_ = true;
    CountDown(kCountFrom);
  });
}

void HornBossWheel::SetParameters(int32_t multiple, int64_t delta_currency, std::function<void()> action,
                                  RoomPlayerPtr room_player) {
  multiple_ = multiple;
  delta_currency_ = delta_currency;
  action_ = std::move(action);
  room_player_ = std::move(room_player);
  multiple_numbers_ = WheelNumbers::HornDigits(multiple_);
}

// The label shows 10 down to 0 for a second each, so ForceEnd comes 11 seconds after the boxes are
// covered. An early finish does not stop the count.
void HornBossWheel::CountDown(int32_t left) {
  if (left < 0) {
    SetText("TimeCount", "");
    ForceEnd();
    return;
  }
  SetText("TimeCount", left);
  Invoke(1, [this, left] { CountDown(left - 1); });
}

void HornBossWheel::Reveal(int32_t box, bool with_effects) {
  // The units digit is the last entry. The first box opened takes index kHornDigits - 1, the
  // second kHornDigits - 2, and so on down to 0.
  const int32_t k = WheelNumbers::kHornDigits - 1 - cur_select_count_;
  Node& node = Box(box);
  SetText(node.ChildAt(0), multiple_numbers_[k]);
  node.ChildAt(1).SetActive(false);
  Node& slot = Slot(k);
  SetText(slot.ChildAt(0), multiple_numbers_[k]);
  if (with_effects) {
    for (const auto& [effect, at] :
         {std::pair{"hornBossButtonEff_01", &node}, std::pair{"hornBossButtonEff_02", &slot}}) {
      Node& shown = Child(effect);
      shown.SetPosition(at->Position());
      shown.SetActive(false);
      shown.SetActive(true);
    }
  }
  ++cur_select_count_;
  selected_indexs_.push_back(box);
}

// Clicks do nothing before the boxes are covered, after the last digit, or on a box already open,
// which would use up a digit without showing it in a new place.
void HornBossWheel::OnOpenNumberClick(int32_t box) {
  if (!active_ || cur_select_count_ >= max_select_count_ ||
      std::ranges::find(selected_indexs_, box) != selected_indexs_.end())
    return;
  Reveal(box, true);
  if (cur_select_count_ == max_select_count_) {
    active_ = false;
    finishing_ = true;
    Invoke(kFinishAfter, [this] { EndTimer(); });
  }
}

void HornBossWheel::ForceEnd() {
  active_ = false;
  // The count may run out in the second between the player's last click and EndTimer; EndTimer is
  // already set then.
  if (finishing_) return;
  finishing_ = true;
  while (cur_select_count_ < max_select_count_) {
    const auto opened = [this](int32_t box) {
      return std::ranges::find(selected_indexs_, box) != selected_indexs_.end();
    };
    int32_t box = Random::Get().Range(0, kBoxes);
    // The draw above is the first, so at most nine follow. If boxes 0, 1 and 7 are open and the
    // draws end on 7, the search after them tries 0 and 1 and settles on 2.
    for (int32_t draw = 1; draw < kMostDraws && opened(box); ++draw) box = Random::Get().Range(0, kBoxes);
    // Ten unlucky draws take the first box still covered, so that no digit is lost under another.
    for (int32_t other = 0; opened(box) && other < kBoxes; ++other) box = other;
    Reveal(box, false);
  }
  Invoke(kFinishAfter, [this] { EndTimer(); });
}

void HornBossWheel::EndTimer() {
  if (std::exchange(finished_, true)) return;
  if (action_) action_();
  StopSound("HornBossWheel_2");
  GetNode().Destroy();
}

}  // namespace coral
