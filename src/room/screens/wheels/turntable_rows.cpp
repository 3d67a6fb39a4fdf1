/*
 * Reads a fish's multiples and degrees from its table row and works out where they stand on a
 * turntable. The lookups turn server values into indexes; the column methods repeat the degrees so
 * that the column can start on its last time and scroll back to the first.
 */
#include "room/screens/wheels/turntable_rows.h"

#include <algorithm>

#include "base/log.h"
#include "content/tables/fish_tables.h"
#include "framework/ui/lists/dynamic_infinity_list.h"
#include "room/screens/wheels/lottery_turntable_item.h"

namespace coral {
namespace {

constexpr size_t kMultiples = 1;
constexpr size_t kDegrees = 2;

}  // namespace

TurntableRows TurntableRows::Of(int32_t config_id) {
  TurntableRows rows;
  const auto fish = TFishHelper::GetRow(config_id);
  // Index 2 is read below, so the entry needs at least three elements.
  if (!fish || fish->Drop.empty() || fish->Drop.front().AsList().size() <= kDegrees) {
    log::Error("鱼 {0} 没有转盘配置", config_id);
    return rows;
  }
  const ValueList& drop = fish->Drop.front().AsList();
  for (const Value& entry : drop[kMultiples].AsList()) rows.multiples.push_back(entry.At(0).AsInt());
  for (const Value& entry : drop[kDegrees].AsList()) rows.degrees.push_back(entry.At(0).AsFloat());
  return rows;
}

int32_t TurntableRows::IndexOfMultiple(int32_t multiple) const {
  const auto found = std::ranges::find(multiples, multiple);
  return found == multiples.end() ? -1 : static_cast<int32_t>(found - multiples.begin());
}

int32_t TurntableRows::IndexOfDegree(float degree) const {
  // The match is exact, without a tolerance, and the first of equal degrees wins.
  const auto found = std::ranges::find(degrees, degree);
  return found == degrees.end() ? -1 : static_cast<int32_t>(found - degrees.begin());
}

std::vector<float> TurntableRows::ColumnRows(int32_t turns) const {
  std::vector<float> rows;
  for (int32_t turn = 0; turn < turns; ++turn) rows.insert(rows.end(), degrees.begin(), degrees.end());
  return rows;
}

void TurntableRows::FillColumn(DynamicInfinityList& column, int32_t turns) const {
  column.SetDataProvider<LotteryTurntableItem>(ColumnRows(turns));
  // The cells, and with them the block's size, are there once the rows are.
  Node& list = column.GetNode();
  list.SetOffset({list.Offset().x, ColumnStart(turns, column.GetBlockSizeY())});
}

float TurntableRows::ColumnStart(int32_t turns, float block) const {
  // With 3 turns, 8 degrees and a block of 50 the column starts at 50 * 16 = 800.
  return block * static_cast<float>(std::max(turns - 1, 0) * std::ssize(degrees));
}

int32_t TurntableRows::TopRowFor(int32_t index, int32_t marked_row) const {
  const auto count = static_cast<int32_t>(degrees.size());
  // In C++ the remainder keeps the sign, hence the added count. Index 0 with marked row 2 and 8
  // degrees gives top row 6, so the marked row is row 8, the first degree of the second time. The
  // check avoids a division by zero.
  return count > 0 ? ((index - marked_row) % count + count) % count : 0;
}

}  // namespace coral
