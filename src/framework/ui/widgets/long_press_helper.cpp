#include "framework/ui/widgets/long_press_helper.h"

#include "engine/game_time.h"

namespace coral {

void LongPressHelper::AddListener(Callback callback, float seconds) {
  callback_ = std::move(callback);
  threshold_ = seconds;
}

void LongPressHelper::Awake() {
  GetNode().OnPointer(PointerKind::Down, *this, [this](const PointerEvent&) { pressed_at_ = game_time::Now(); });
  for (const PointerKind kind : {PointerKind::Up, PointerKind::Exit}) {
    GetNode().OnPointer(kind, *this, [this](const PointerEvent&) { Report(false); });
  }
}

void LongPressHelper::Update() {
  if (pressed_at_ && game_time::Now() - *pressed_at_ > threshold_) Report(true);
}

void LongPressHelper::Report(bool held) {
  pressed_at_.reset();
  if (const Callback callback = callback_) callback(GetNode(), held);
}

}  // namespace coral
