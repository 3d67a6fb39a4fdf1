// The paths of the two path tables by id, joined once and again after each reload of either table.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/tables/room_tables.h"
#include "room/model/fish_path.h"

namespace coral {

class PathCatalog {
 public:
  struct Path {
    std::string name;
    // Never empty.
    std::vector<FishPosition> way_points;
    // Fish on test paths are laid out in depth as a group of their own.
    bool is_test = false;
  };

  // Stays at the origin, and takes no offset.
  static constexpr int32_t kNoPath = 0;

  // Null for an id without a name, or a name without way points. The pointer lasts until the next call.
  const Path* Find(int32_t path_id, const TableSet& tables = ClientTables());
  // Joins the paths again if either table has been reloaded since; each join counts one more revision.
  void Refresh(const TableSet& tables = ClientTables());
  uint32_t Revision() const { return revision_; }

 private:
  void Rebuild();

  std::shared_ptr<const Table<TPathName>> names_;
  std::shared_ptr<const Table<TPathWayPoints>> way_points_;
  std::unordered_map<int32_t, Path> paths_;
  uint32_t revision_ = 0;
};

}  // namespace coral
