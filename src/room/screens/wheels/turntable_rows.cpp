#include "room/screens/wheels/turntable_rows.h"

#include "base/log.h"
#include "content/tables/fish_tables.h"

namespace coral {
namespace {

constexpr size_t kMultiples = 1;
constexpr size_t kDegrees = 2;

}  // namespace

TurntableRows TurntableRows::Of(int32_t config_id) {
  TurntableRows rows;
  const auto fish = TFishHelper::GetRow(config_id);
  if (!fish || fish->Drop.empty() || fish->Drop.front().AsList().size() <= kDegrees) {
    Log::Error("鱼 {0} 没有转盘配置", config_id);
    return rows;
  }
  const ValueList& drop = fish->Drop.front().AsList();
  for (const Value& entry : drop[kMultiples].AsList()) rows.multiples.push_back(entry.At(0).AsInt());
  for (const Value& entry : drop[kDegrees].AsList()) rows.degrees.push_back(entry.At(0).AsFloat());
  return rows;
}

}  // namespace coral
