// What happens in the game, published by one feature for others, such as the tasks, that need not know where it did.
// Any struct can be an event; one that concerns only a few features can live in its publisher's header.
#pragma once

#include <cstdint>
#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "sandbox/account.h"

namespace coral::sandbox {

// Published by the Ledger.
struct LevelReached {
  int32_t level;
};
struct VipLevelReached {
  int32_t vip_level;
};

// Published by the room.
struct GoldSpent {  // on shots
  int64_t gold;
};
struct FishCaught {
  int32_t fish_config_id;
  int64_t gold;
  int32_t multiple = 0;
  bool is_boss = false;
};
struct ItemUsed {
  ItemInfo item;
};
struct GunUnlocked {
  int64_t gun_value;
};
struct MatchPlayed {
  int32_t match_type;
};

// Published by the hall.
struct DaySigned {};
struct Recharged {
  int32_t content_type;
  int32_t content_id;
  int64_t cents;
};

class Events {
 public:
  template <class Event>
  void Subscribe(std::function<void(Account&, const Event&)> listener) {
    listeners_[typeid(Event)].push_back([listener = std::move(listener)](Account& account, const void* event) {
      listener(account, *static_cast<const Event*>(event));
    });
  }

  template <class Event>
  void Publish(Account& account, const Event& event) {
    for (const auto& listener : listeners_[typeid(Event)]) listener(account, &event);
  }

 private:
  // Hashed, as an ordered map of types is not sound on 32-bit ARM (see Account's states).
  std::unordered_map<std::type_index, std::vector<std::function<void(Account&, const void*)>>> listeners_;
};

}  // namespace coral::sandbox
