// The pills of the player's balances that a screen's template carries, drawn from the profile: the gold
// ("CoinShowText"), the diamonds ("DiamondShowText"), the integral ("IntegralShowText") and the tickets
// ("TicketShowText"). A screen adds them in one line, `ChildComponent<BalancePills>("").Follow();`, and a pill that its
// template lacks is left out. While a show plays out a win, they read what ShownBalances keeps.
#pragma once

#include "framework/ui/panel.h"

namespace coral {

class BalancePills final : public Panel {
 public:
  // Short gold reads "12.35万": a fortune in raw digits would shrink to fit a narrow pill.
  enum class Gold { Digits, Short };

  // Draws the pills now and again on each change of the profile's balances and items, and when a show lets them go.
  void Follow(Gold gold = Gold::Digits);
  // Draws them now only.
  void Draw(Gold gold = Gold::Digits);

 private:
  void Redraw();

  Gold gold_ = Gold::Digits;
};

}  // namespace coral
