/*
 * Plays a paused show once, on a click or when the delay runs out. Both ways meet in Begin, whose
 * flag lets only the first through. Arm must run first, as it sets the pointers the other methods
 * use.
 */
#include "room/screens/wheels/turntable_start.h"

#include <utility>

#include "framework/ui/panel.h"

namespace coral {

void TurntableStart::Arm(Panel& owner, std::string button, Tween& show, float delay) {
  owner_ = &owner;
  button_ = std::move(button);
  show_ = &show;
  owner.OnClick(button_, [this] { OnButton(); });
  delay_ = owner.Invoke(delay, [this] { Begin(); });
}

void TurntableStart::GreyButton() const {
  ui::Button& button = owner_->Button(button_);
  if (button.Interactable()) button.SetInteractable(false);
}

void TurntableStart::OnButton() {
  if (!owner_->Button(button_).Interactable() || started_) return;
  owner_->Button(button_).SetInteractable(false);
  // The click replaces the delayed start, which is no longer needed.
  delay_.Stop();
  Begin();
}

void TurntableStart::Begin() {
  if (std::exchange(started_, true)) return;
  show_->Play();
}

}  // namespace coral
