// What a turntable fish can pay, from its row of the fish table: the multiples on its disc, sector 0 first, and the
// degrees of its column, as decimal factors.
#pragma once

#include <cstdint>
#include <vector>

namespace coral {

class DynamicInfinityList;

struct TurntableRows {
  // Empty lists for a fish that is no turntable fish, or one without a row.
  static TurntableRows Of(int32_t config_id);

  // Where a value is in its list, or -1.
  int32_t IndexOfMultiple(int32_t multiple) const;
  int32_t IndexOfDegree(float degree) const;
  // The degrees, `turns` times over; none for no turns.
  std::vector<float> ColumnRows(int32_t turns) const;
  // Gives the column its degrees, `turns` times over, and starts it on the last time.
  void FillColumn(DynamicInfinityList& column, int32_t turns) const;
  // The offset at which that column starts, its rows `block` apart: the rows of the times before the last lie above
  // the window. 0 with no time or one.
  float ColumnStart(int32_t turns, float block) const;
  // The row at the top of the column's window when the degree of that index stands in its marked row. It holds
  // whatever the number of degrees; an index of -1 stops one row before the first degree.
  int32_t TopRowFor(int32_t index, int32_t marked_row) const;

  std::vector<int32_t> multiples;
  std::vector<float> degrees;
};

}  // namespace coral
