// What the welfare centre's sign-in, relief-gold and lucky-number tabs decide, and the redeem code's form: who may
// claim what today, what a day or a chest shows, the counts' texts and the tabs' red dots.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "hall/hub/hall_models.h"

namespace coral::welfare_rules {

// Sign-in. `today_signed` is the hub's flag, 0 while today is still to sign.
bool CanSignToday(int today_signed);
// Whether day `day` (from 1) of the cycle carries the signed tick.
bool DaySigned(int day, int signed_days);
// Whether day `day` is the one that a tap signs today.
bool DayIsToday(int day, int signed_days, int today_signed);
// "signed/total"; a negative count of days signed reads as none.
std::string SignCountText(int signed_days, int total_days);

// Relief gold: claimable with claims left today and gold below the limit; no claims left wins over the gold.
enum class Relief { Claimable, NotPoor, UsedUp };
Relief ReliefOf(int claims_left, int64_t gold, int64_t limit);
// The hint in place of the claim button; empty when it may be claimed.
std::string_view ReliefHint(Relief relief);
// "今日剩余N次", never below 0.
std::string ReliefLeftText(int claims_left);

// The lucky number's one button: fetch the prize once seven digits are drawn, or draw today's digit.
enum class LuckyAction { None, FetchPrize, Draw };
LuckyAction LuckyActionOf(const ShakeNumberInfo& info);
// The button's label for the prize's state; none for a state it does not know.
std::optional<std::string_view> LuckyLabel(int32_t fetched_flag);
// Whether the slot of day `day` (from 0) holds the rolling strip: today's, while its digit is not drawn.
bool SlotRolls(const ShakeNumberInfo& info, int day);
// Whether a chest in that state opens on a tap.
bool ChestOpens(int32_t box_state);

// The redeem code: twelve ASCII letters and digits.
inline constexpr int kRedeemCodeLength = 12;
bool IsRedeemCode(std::string_view text);

}  // namespace coral::welfare_rules
