#include "content/tables/global_tables.h"

#include "content/tables/client_constants.h"

namespace coral {

std::shared_ptr<TGlobal> GlobalRow(const TableSet& tables) { return RequireRow<TGlobal>(tables, 1); }

std::shared_ptr<TServerControl> ServerControlRow(const TableSet& tables) {
  return RequireRow<TServerControl>(tables, kClientZoneId);
}

std::shared_ptr<THotUpdate> HotUpdateOfGame(int32_t game_id) {
  return THotUpdateHelper::LastWhere([&](const THotUpdate& row) { return row.GameId == game_id; });
}

std::shared_ptr<THotUpdate> HotUpdateOfGroup(int32_t game_group_type) {
  return THotUpdateHelper::LastWhere([&](const THotUpdate& row) { return row.GameGroupType == game_group_type; });
}

}  // namespace coral
