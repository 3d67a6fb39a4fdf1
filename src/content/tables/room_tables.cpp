#include "content/tables/room_tables.h"

namespace coral {

std::shared_ptr<TFishGlobal> FishGlobalRow(const TableSet& tables) { return RequireRow<TFishGlobal>(tables, 1); }

}  // namespace coral
