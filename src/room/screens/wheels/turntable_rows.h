// What a turntable fish can pay, from its row of the fish table: the multiples on its disc, sector 0 first, and the
// degrees of its column, as decimal factors.
#pragma once

#include <cstdint>
#include <vector>

namespace coral {

struct TurntableRows {
  // Empty lists for a fish that is no turntable fish, or one without a row.
  static TurntableRows Of(int32_t config_id);

  std::vector<int32_t> multiples;
  std::vector<float> degrees;
};

}  // namespace coral
