// The lucky number's state as its query reply packs it, and what drawing a digit and opening a box change in it.
#pragma once

#include <cstdint>
#include <span>

#include "hall/hub/hall_models.h"

namespace coral {

// The state from the query reply: `drawn` digits (at most seven) whose entries pack the box's state and the digit as
// state x 10 + digit; the positions not drawn are locked, and the final reward too until all seven are.
ShakeNumberInfo UnpackLuckyNumber(int32_t drawn, std::span<const int8_t> packed, int32_t act_flag, int32_t fetched);

// Today's digit joins the number and opens its box, and the seventh makes the final reward fetchable; false, changing
// nothing, when all seven are drawn.
bool DrawDigit(ShakeNumberInfo& info, int32_t digit);
// The box at `day` (from 0) is opened; false, changing nothing, for a day past the seventh.
bool OpenBox(ShakeNumberInfo& info, int32_t day);

}  // namespace coral
