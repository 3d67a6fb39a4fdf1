// A player as the servers know them. Changing an account directly tells nobody; the Ledger also sends the notices.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "base/value.h"
#include "content/tables/item_info.h"

namespace coral::sandbox {

using Items = std::vector<ItemInfo>;

// The server group of the fishing rooms. Every other group is an inner game.
inline constexpr int32_t kFishingGroup = 1;

struct Account {
  int32_t user_id = 0;
  std::string nickname;
  bool nickname_changed = false;
  int32_t gender = 0;
  int32_t head = 0;
  int32_t head_frame = 0;
  int32_t level = 1;
  int64_t level_exp = 0;
  int32_t vip_level = 0;
  int64_t vip_exp = 0;
  std::string phone;

  int64_t gold = 0;
  int64_t bound_gold = 0;
  int64_t diamonds = 0;
  int64_t integral = 0;  // in ten-thousandths
  int64_t magic = 0;
  std::map<ItemKey, int64_t> items;

  int64_t max_gun_value = 0;
  bool is_businessman = false;
  // One of the made-up players that fill rankings, guilds and lists.
  bool is_bystander = false;
  // The inner game that was joined and not left, or 0, and what joining it again hands back.
  int32_t running_group = 0;
  std::string running_game_data;
  // For tests: members of the login's extra parameters that replace what the features say.
  ValueMap login_extras;

  // How much is held. Gold, diamonds and integral count as items here, as they do in rewards and prices.
  int64_t Count(ItemKey item) const;
  int64_t& Holding(ItemKey item);
  // An item that is named twice is needed twice. Nobody can afford a negative amount.
  bool CanAfford(const Items& price) const;

  // A feature's own data about this account, made on first use. The type is the key.
  template <class T>
  T& State() {
    auto& state = states_[typeid(T)];
    return state.has_value() ? std::any_cast<T&>(state) : state.emplace<T>();
  }

 private:
  // Hashed, not ordered: 32-bit ARM's standard library does not order the type of an unnamed namespace consistently
  // against others, and an ordered map would then hand one feature's state to another.
  std::unordered_map<std::type_index, std::any> states_;
};

}  // namespace coral::sandbox
