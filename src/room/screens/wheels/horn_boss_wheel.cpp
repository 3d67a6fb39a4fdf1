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
    OnClick(Box(box), [this, box] { onOpenNumberClick(box); });
    SetText(Box(box).ChildAt(0), "");
  }
  for (int32_t slot = 0; slot < WheelNumbers::kHornDigits; ++slot) SetText(Slot(slot).ChildAt(0), "");
  Invoke(kFirstSoundAt, [] { PlaySound("HornBossWheel_1"); });
  Invoke(kLoopSoundAt, [] { PlaySound("HornBossWheel_2", true); });
  Invoke(kOpenAt, [this] {
    for (int32_t box = 0; box < kBoxes; ++box) Box(box).ChildAt(1).SetActive(true);
    active = true;
    countDown(kCountFrom);
  });
}

void HornBossWheel::SetParameters(int32_t multiple_, int64_t deltaCurrency_, std::function<void()> action_,
                                  RoomPlayerPtr roomPlayer_) {
  multiple = multiple_;
  deltaCurrency = deltaCurrency_;
  action = std::move(action_);
  roomPlayer = std::move(roomPlayer_);
  multipleNumbers = WheelNumbers::HornDigits(multiple);
}

void HornBossWheel::countDown(int32_t left) {
  if (left < 0) {
    SetText("TimeCount", "");
    forceEnd();
    return;
  }
  SetText("TimeCount", left);
  Invoke(1, [this, left] { countDown(left - 1); });
}

void HornBossWheel::Reveal(int32_t box, bool with_effects) {
  const int32_t k = WheelNumbers::kHornDigits - 1 - curSelectCount;
  Node& node = Box(box);
  SetText(node.ChildAt(0), multipleNumbers[k]);
  node.ChildAt(1).SetActive(false);
  Node& slot = Slot(k);
  SetText(slot.ChildAt(0), multipleNumbers[k]);
  if (with_effects) {
    for (const auto& [effect, at] :
         {std::pair{"hornBossButtonEff_01", &node}, std::pair{"hornBossButtonEff_02", &slot}}) {
      Node& shown = Child(effect);
      shown.SetPosition(at->Position());
      shown.SetActive(false);
      shown.SetActive(true);
    }
  }
  ++curSelectCount;
  selectedIndexs.push_back(box);
}

void HornBossWheel::onOpenNumberClick(int32_t box) {
  if (!active || curSelectCount >= maxSelectCount || std::ranges::find(selectedIndexs, box) != selectedIndexs.end())
    return;
  Reveal(box, true);
  if (curSelectCount == maxSelectCount) {
    active = false;
    finishing_ = true;
    Invoke(kFinishAfter, [this] { endTimer(); });
  }
}

void HornBossWheel::forceEnd() {
  active = false;
  if (finishing_) return;
  finishing_ = true;
  while (curSelectCount < maxSelectCount) {
    const auto opened = [this](int32_t box) { return std::ranges::find(selectedIndexs, box) != selectedIndexs.end(); };
    int32_t box = Random::Get().Range(0, kBoxes);
    for (int32_t draw = 1; draw < kMostDraws && opened(box); ++draw) box = Random::Get().Range(0, kBoxes);
    // Ten unlucky draws take the first box still covered, so that no digit is lost under another.
    for (int32_t other = 0; opened(box) && other < kBoxes; ++other) box = other;
    Reveal(box, false);
  }
  Invoke(kFinishAfter, [this] { endTimer(); });
}

void HornBossWheel::endTimer() {
  if (std::exchange(finished_, true)) return;
  if (action) action();
  StopSound("HornBossWheel_2");
  GetNode().Destroy();
}

}  // namespace coral
