/*
 * Keeps one frozen copy of the figures for as long as some live show holds it; otherwise callers
 * get back the figures they pass in.
 */
#include "account/shown_balances.h"

#include <algorithm>
#include <utility>

#include "account/game_player.h"

namespace coral {

ShownBalances::Figures ShownBalances::Of(const GamePlayer& player) {
  return {.gold = player.currency,
          .diamonds = player.diamond,
          .integral = player.Integral(),
          .tickets = player.ItemCount(kTicketItem)};
}

ShownBalances::Figures ShownBalances::Shown(const Figures& held) {
  DropGone();
  return kept_.value_or(held);
}

void ShownBalances::Hold(const Object& show, const Figures& held) {
  DropGone();
  if (!kept_) kept_ = held;
  if (std::ranges::none_of(shows_, [&](const Ref<const Object>& one) { return one.Get() == &show; })) {
    shows_.emplace_back(show);
  }
}

void ShownBalances::Release(const Object& show) {
  std::erase_if(shows_, [&](const Ref<const Object>& one) { return !one || one.Get() == &show; });
  // The exchange empties kept_ before the signal, so listeners that ask again read current
  // figures. A release with nothing held raises nothing.
  if (shows_.empty() && std::exchange(kept_, std::nullopt)) released.Raise();
}

void ShownBalances::DropGone() {
  std::erase_if(shows_, [](const Ref<const Object>& one) { return !one; });
  // Unlike Release, this ends the hold without raising the signal.
  if (shows_.empty()) kept_.reset();
}

}  // namespace coral
