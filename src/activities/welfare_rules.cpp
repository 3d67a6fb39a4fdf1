/*
 * Pure decisions on values passed in: nothing here keeps state or asks a hub, so screens can call
 * them in any order and on every refresh.
 */
#include "activities/welfare_rules.h"

#include <algorithm>

#include "account/character_verify_helper.h"
#include "base/format.h"

namespace coral::welfare_rules {

bool CanSignToday(int today_signed) { return today_signed == 0; }

bool DaySigned(int day, int signed_days) { return day <= signed_days; }

// With 3 days signed and today still open, days 1 to 3 are ticked and day 4 is today's. Once today
// is signed, no day is.
bool DayIsToday(int day, int signed_days, int today_signed) {
  return CanSignToday(today_signed) && day == signed_days + 1;
}

std::string SignCountText(int signed_days, int total_days) {
  return Format("{0}/{1}", std::max(0, signed_days), total_days);
}

Relief ReliefOf(int claims_left, int64_t gold, int64_t limit) {
  if (claims_left <= 0) return Relief::UsedUp;
  // Gold equal to the limit is already too much: with a limit of 1000, 999 may claim and 1000 may
  // not.
  return gold < limit ? Relief::Claimable : Relief::NotPoor;
}

std::string_view ReliefHint(Relief relief) {
  switch (relief) {
    case Relief::UsedUp:
      return "今日已领完，请明日再来";
    case Relief::NotPoor:
      return "没有达到领取要求";
    case Relief::Claimable:
      break;
  }
  return "";
}

std::string ReliefLeftText(int claims_left) { return Format("今日剩余{0}次", std::max(0, claims_left)); }

LuckyAction LuckyActionOf(const ShakeNumberInfo& info) {
  if (info.fetched_flag == ShakeNumberInfo::kFinalFetchable) return LuckyAction::FetchPrize;
  // A locked prize with act_flag at 1 gives None, so the button does nothing until the state
  // changes.
  if (info.fetched_flag == ShakeNumberInfo::kFinalLocked && info.act_flag != 1) return LuckyAction::Draw;
  return LuckyAction::None;
}

std::optional<std::string_view> LuckyLabel(int32_t fetched_flag) {
  switch (fetched_flag) {
    case ShakeNumberInfo::kFinalFetchable:
      return "领取奖金";
    case ShakeNumberInfo::kFinalFetched:
      return "已领取";
    case ShakeNumberInfo::kFinalLocked:
      return "获取今日幸运数字";
    default:
      return std::nullopt;
  }
}

// Slots count from 0, so number_length is also the index of the next one: with 3 digits drawn,
// slot 3, the fourth, rolls.
bool SlotRolls(const ShakeNumberInfo& info, int day) { return info.act_flag != 1 && day == info.number_length; }

bool ChestOpens(int32_t box_state) { return box_state == ShakeNumberInfo::kBoxOpenable; }

bool IsRedeemCode(std::string_view text) {
  // The same length as both bounds leaves exactly twelve characters.
  return character_verify_helper::CheckValidWithLength(text, CharMask::LetterNumber, kRedeemCodeLength,
                                                       kRedeemCodeLength);
}

}  // namespace coral::welfare_rules
