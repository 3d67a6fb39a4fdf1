/*
 * Turns the query reply's packed entries into a ShakeNumberInfo and applies to it the two changes
 * that later replies report. number_length is both the count of digits drawn and the index of the
 * next one, so DrawDigit relies on the value that UnpackLuckyNumber set.
 */
#include "hall/hub/lucky_number_draws.h"

#include <algorithm>

namespace coral {

namespace {

constexpr int32_t kPackedBoxFactor = 10;

}  // namespace

ShakeNumberInfo UnpackLuckyNumber(int32_t drawn, std::span<const int8_t> packed, int32_t act_flag, int32_t fetched) {
  ShakeNumberInfo info;
  const int known = std::clamp<int32_t>(drawn, 0, ShakeNumberInfo::kDigits);
  for (int position = 0; position < ShakeNumberInfo::kDigits; ++position) {
    // An entry is read only when it is both counted and present in the array; any other position
    // becomes locked with digit 0. An entry of 27 would give state 2 and digit 7.
    const bool sent = position < known && position < std::ssize(packed);
    const int32_t entry = sent ? packed[position] : ShakeNumberInfo::kBoxLocked * kPackedBoxFactor;
    info.number_list[position] = entry % kPackedBoxFactor;
    info.box_state_list[position] = entry / kPackedBoxFactor;
  }
  info.number_length = known;
  info.act_flag = act_flag;
  info.fetched_flag = known < ShakeNumberInfo::kDigits ? ShakeNumberInfo::kFinalLocked : fetched;
  return info;
}

bool DrawDigit(ShakeNumberInfo& info, int32_t digit) {
  if (info.number_length < 0 || info.number_length >= ShakeNumberInfo::kDigits) return false;
  const int position = info.number_length++;
  info.number_list[position] = digit;
  info.box_state_list[position] = ShakeNumberInfo::kBoxOpenable;
  info.act_flag = 1;
  if (info.number_length == ShakeNumberInfo::kDigits) info.fetched_flag = ShakeNumberInfo::kFinalFetchable;
  return true;
}

bool OpenBox(ShakeNumberInfo& info, int32_t day) {
  if (day < 0 || day >= ShakeNumberInfo::kDigits) return false;
  info.box_state_list[day] = ShakeNumberInfo::kBoxOpened;
  return true;
}

}  // namespace coral
