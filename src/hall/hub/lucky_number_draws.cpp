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
    const bool sent = position < known && position < std::ssize(packed);
    const int32_t entry = sent ? packed[position] : ShakeNumberInfo::kBoxLocked * kPackedBoxFactor;
    info.NumberList[position] = entry % kPackedBoxFactor;
    info.BoxStateList[position] = entry / kPackedBoxFactor;
  }
  info.NumberLength = known;
  info.ActFlag = act_flag;
  info.FetchedFlag = known < ShakeNumberInfo::kDigits ? ShakeNumberInfo::kFinalLocked : fetched;
  return info;
}

bool DrawDigit(ShakeNumberInfo& info, int32_t digit) {
  if (info.NumberLength < 0 || info.NumberLength >= ShakeNumberInfo::kDigits) return false;
  const int position = info.NumberLength++;
  info.NumberList[position] = digit;
  info.BoxStateList[position] = ShakeNumberInfo::kBoxOpenable;
  info.ActFlag = 1;
  if (info.NumberLength == ShakeNumberInfo::kDigits) info.FetchedFlag = ShakeNumberInfo::kFinalFetchable;
  return true;
}

bool OpenBox(ShakeNumberInfo& info, int32_t day) {
  if (day < 0 || day >= ShakeNumberInfo::kDigits) return false;
  info.BoxStateList[day] = ShakeNumberInfo::kBoxOpened;
  return true;
}

}  // namespace coral
