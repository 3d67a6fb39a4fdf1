/*
 * Tries the full step, then a closer one, then shrinking.
 */
#include "account/screens/sign_in_row.h"

#include <algorithm>

namespace coral {

SignInRow FitSignInRow(size_t count, float width, float room, float step, float narrowest_gap) {
  if (count == 0 || width <= 0) return {.step = step, .fit = 1};
  if (count == 1) return {.step = step, .fit = std::clamp(room / width, 0.0f, 1.0f)};
  const auto gaps = static_cast<float>(count - 1);
  const float closer = std::min(step, (room - width) / gaps);
  if (closer >= width + narrowest_gap) return {.step = closer, .fit = 1};
  // Three buttons 500 wide in a room of 1300 with a gap of 20: closer is 400, under 520, so fit is
  // 1300 / 1540, about 0.84, and step about 439.
  const float fit = std::clamp(room / (gaps * (width + narrowest_gap) + width), 0.0f, 1.0f);
  return {.step = (width + narrowest_gap) * fit, .fit = fit};
}

}  // namespace coral
