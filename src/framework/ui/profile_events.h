// The player profile's balances have changed. Scripts see these names, so their odd spellings stay.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/core/event.h"
#include "framework/core/msg_type.h"

namespace coral::msg_type {

CORAL_EVENT(CLIENT_PLAYER_CURRENCY_CHANGED);
CORAL_EVENT(CLIENT_PLAYER_BINDCURRENCY_CHANGED);
CORAL_EVENT(CLIENT_PLAYER_DIAMOND_CHANGED);
CORAL_EVENT(CLIENT_PLAYER_INTEGRAL_CHANGED);
CORAL_EVENT(CLIENT_PLAYER_ITEM_CHANGED);
CORAL_EVENT(CLIENT_PLAYER_UNLOCKGUN_CHANGED);
CORAL_EVENT(CLIENT_PLAYER_MAGIC_CHANGED);
// NOLINTNEXTLINE(readability-identifier-naming): a bus event, upper case as the scripts spell them
inline constexpr std::string_view ROOM_MUILTIPLE_HIT_CHANGE = "ROOM_MULTIPLE_HIT_CHANGE";
CORAL_EVENT(ROOM_PLAYER_LASER_ENERGY_CHANGE);

}  // namespace coral::msg_type

namespace coral {

// The fields of a balance's change. A change by a delta tells the delta and its reason (0 for one the room shows
// itself); a value that was set tells neither. The profile sends each.
struct BalanceChange {
  CORAL_FIELDS((int64_t, OldValue)(int64_t, NewValue)(std::optional<int64_t>, Delta)(std::optional<int32_t>, Reason))
};
struct CurrencyChanged : BalanceChange {
  static constexpr std::string_view kName = msg_type::CLIENT_PLAYER_CURRENCY_CHANGED;
};
struct BindCurrencyChanged : BalanceChange {
  static constexpr std::string_view kName = msg_type::CLIENT_PLAYER_BINDCURRENCY_CHANGED;
};
struct DiamondChanged : BalanceChange {
  static constexpr std::string_view kName = msg_type::CLIENT_PLAYER_DIAMOND_CHANGED;
};
struct MagicChanged : BalanceChange {
  static constexpr std::string_view kName = msg_type::CLIENT_PLAYER_MAGIC_CHANGED;
};

// The room trades magic out ahead of the hub's answer: only the delta and its reason, under the magic's own name.
struct MagicTradedOut {
  static constexpr std::string_view kName = msg_type::CLIENT_PLAYER_MAGIC_CHANGED;
  CORAL_FIELDS((int64_t, Delta)(int32_t, Reason))
};

struct IntegralChanged : ValueChange<int64_t> {
  static constexpr std::string_view kName = msg_type::CLIENT_PLAYER_INTEGRAL_CHANGED;
};

struct UnlockGunChanged {
  static constexpr std::string_view kName = msg_type::CLIENT_PLAYER_UNLOCKGUN_CHANGED;
  CORAL_FIELDS((int64_t, OldValue)(int64_t, NewValue)(int64_t, Delta))
};

}  // namespace coral
