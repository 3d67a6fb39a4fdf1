// The popups that every feature of the hall's hub opens on a reply.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/log.h"
#include "base/value.h"
#include "content/tables/item_info.h"

namespace coral {

enum class Purchase : uint8_t;

// The reward popup, for a list that is not empty (or for any list with `even_empty`), or for a gold amount above 0.
void ShowRewards(std::vector<ItemInfo> items, bool even_empty = false);
void ShowGold(int64_t amount);

// The payment screen for a welfare part's purchase: its price, its name, the shop's id and the kind of content bought.
void OpenPay(Value price, std::string_view name, int32_t shop_id, Purchase purchase);

// A reward fetched against a state the hub keeps: the rewards shown, and what was fetched noted in the state's list of
// them, or a warning, `unknown`, when the state's query has not answered yet.
template <class State, class Fetched, class Value>
void ShowFetched(std::vector<ItemInfo> rewards, std::optional<State>& state, std::vector<Fetched> State::*fetched,
                 Value value, std::string_view unknown) {
  ShowRewards(std::move(rewards));
  if (state) {
    ((*state).*fetched).push_back(value);
  } else {
    log::Warn(unknown);
  }
}

}  // namespace coral
