// Which of the player's balances a frame from the server speaks of, read from its bytes as the messages are defined:
// the balances that it sets or changes, whatever the client then does with it. The ledger witness compares each of
// them with what the server held when it sent the frame.
#pragma once

#include <cstdint>
#include <set>
#include <span>

#include "content/tables/item_info.h"

namespace coral::test {

struct CarriedBalances {
  // What a vault's reply says of it: a store, fetch or send that succeeded vouches for the vault as the client shows
  // it; the vault's list names all of it.
  enum class Vault : int8_t { None, Shown, Whole };

  bool gold = false;
  bool diamonds = false;
  bool integral = false;
  std::set<ItemKey> items;
  Vault vault = Vault::None;

  // An item of the currency group stands for its balance.
  void Add(ItemKey item);
};

// `own_seat` is the player's seat in a fishing room as the server had it when it sent the frame, or -1: a room's
// notice to a seat carries the balances of whoever sits there.
CarriedBalances CarriedBy(std::span<const uint8_t> frame, int32_t own_seat);

}  // namespace coral::test
