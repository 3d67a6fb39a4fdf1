// What the exchange screens decide: the count of exchange cards that the steppers give and that may be used or sent,
// and what an order form needs before its goods are ordered.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace coral::exchange_rules {

// What an order's fields can carry, in bytes: anything longer would reach the server empty.
inline constexpr int kNameBytes = 63;
inline constexpr int kPhoneBytes = 31;
inline constexpr int kAddressBytes = 255;

// The count of cards after a step up (`step` 1) or down (-1): up to the cards held, down to none.
int64_t SteppedCount(int64_t count, int64_t held, int step);
// The count a field's text gives to use or send; nothing for no count, a count of 0 or anything but digits. The
// server decides whether that many are held.
std::optional<int64_t> UsableCount(std::string_view text);

// Why an order may not be sent, in the order asked: no name, no phone, no second phone, two phones that differ, or a
// field longer than the order carries. Nothing when it may; the address may be empty.
std::optional<std::string_view> OrderRefusal(std::string_view name, std::string_view phone,
                                             std::string_view phone_again, std::string_view address);

}  // namespace coral::exchange_rules
