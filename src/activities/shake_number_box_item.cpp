/*
 * Draws a chest from the state its panel hands over and reports a tap on it through the panel's
 * callback. The tap handler is bound once and reads the stored index, state and callback, so a
 * redraw needs no new binding.
 */
#include "activities/shake_number_box_item.h"

#include "activities/welfare_rules.h"
#include "hall/hub/hall_models.h"

namespace coral {
namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.5f;

}  // namespace

void ShakeNumberBoxItem::OnStart() {
  OnClick("Box", [this] {
    if (welfare_rules::ChestOpens(m_state_) && callback_) callback_(m_index_);
  });
}

void ShakeNumberBoxItem::SetItemView(int index, int box_state, std::function<void(int)> on_open) {
  m_index_ = index;
  m_state_ = box_state;
  callback_ = std::move(on_open);
  // A redraw replaces the pulse rather than adding one.
  pulse_.Kill();
  Node& box = Child("Box");
  // A pulse killed midway leaves the box somewhere between 1 and 1.2, so the scale is reset before
  // the next pulse starts from it.
  box.SetLocalScale(1);
  Show("Box", box_state != ShakeNumberInfo::kBoxOpened);
  Show("BoxOpen", box_state == ShakeNumberInfo::kBoxOpened);
  Show("Effect", box_state == ShakeNumberInfo::kBoxOpenable);
  if (box_state == ShakeNumberInfo::kBoxOpenable) {
    pulse_ = Animate(box).Scale(kPulseScale, kPulseSeconds).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  }
}

}  // namespace coral
