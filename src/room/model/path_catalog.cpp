/*
 * Joins two tables into paths: a name row gives the id, and the way point row whose key equals
 * that name gives the points. Find refreshes before it looks up, so a reload of either table shows
 * at the next lookup.
 */
#include "room/model/path_catalog.h"

#include <string_view>

#include "base/text.h"

namespace coral {
namespace {

constexpr std::string_view kTestMarker = "CeShi";

std::vector<FishPosition> WayPointsOf(const TPathWayPoints& row) {
  std::vector<FishPosition> way_points;
  for (const WayPoint& point : row.points) way_points.push_back({point.x, point.y, point.z});
  return way_points;
}

}  // namespace

// Comparing addresses is enough, because the shared pointers keep the joined tables alive and a
// new table cannot take an old one's address.
void PathCatalog::Refresh(const TableSet& tables) {
  if (names_.get() == &tables.Get<TPathName>() && way_points_.get() == &tables.Get<TPathWayPoints>()) return;
  names_ = tables.Share<TPathName>();
  way_points_ = tables.Share<TPathWayPoints>();
  Rebuild();
}

const PathCatalog::Path* PathCatalog::Find(int32_t path_id, const TableSet& tables) {
  Refresh(tables);
  const auto path = paths_.find(path_id);
  return path == paths_.end() ? nullptr : &path->second;
}

void PathCatalog::Rebuild() {
  // Of several rows with one key the last holds.
  std::unordered_map<std::string_view, const TPathWayPoints*> by_key;
  for (const auto& row : way_points_->Rows()) by_key[row->key] = row.get();

  paths_.clear();
  for (const auto& row : names_->Rows()) {
    // A name without a way point row adds a null entry here, hence the check for null below.
    const TPathWayPoints* found = by_key[row->name];
    if (found && !found->points.empty())
      paths_[row->Id] = {row->name, WayPointsOf(*found), Contains(row->name, kTestMarker)};
  }
  // Set after the rows, so that it replaces a row with the same id.
  paths_[kNoPath] = {.way_points = {{}, {}}};
  ++revision_;
}

}  // namespace coral
