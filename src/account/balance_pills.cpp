/*
 * Puts the figures that ShownBalances gives for the player into whichever pills the template has.
 * Follow and Draw store the gold style and end in Redraw, as does each event that Follow listens
 * to.
 */
#include "account/balance_pills.h"

#include "account/game_player.h"
#include "account/shown_balances.h"
#include "framework/ui/profile_events.h"
#include "framework/ui/vorn_helper.h"

namespace coral {
namespace {

constexpr int kShortGoldDecimals = 2;

}  // namespace

void BalancePills::Follow(Gold gold) {
  for (const std::string_view event :
       {msg_type::CLIENT_PLAYER_CURRENCY_CHANGED, msg_type::CLIENT_PLAYER_DIAMOND_CHANGED,
        msg_type::CLIENT_PLAYER_INTEGRAL_CHANGED, msg_type::CLIENT_PLAYER_ITEM_CHANGED}) {
    Listen(event, &BalancePills::Redraw);
  }
  // A release need not come with a profile event, so without this the pills could keep the held
  // figures.
  ShownBalances::Instance().released.Connect(*this, [this] { Redraw(); });
  Draw(gold);
}

void BalancePills::Draw(Gold gold) {
  // Kept because redraws set off by an event carry no style of their own.
  gold_ = gold;
  Redraw();
}

void BalancePills::Redraw() {
  const ShownBalances::Figures figures = ShownBalances::Instance().Shown(ShownBalances::Of(Player()));
  const auto draw = [this](std::string_view pill, const Value& shown) {
    if (GetNode().FindDeep(pill)) SetText(pill, shown);
  };
  draw("CoinShowText",
       gold_ == Gold::Short ? Value(vorn_helper::NumberFormat(figures.gold, kShortGoldDecimals)) : Value(figures.gold));
  draw("DiamondShowText", figures.diamonds);
  draw("IntegralShowText", figures.integral);
  draw("TicketShowText", figures.tickets);
}

}  // namespace coral
