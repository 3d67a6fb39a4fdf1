/*
 * Orders row keys for Table: repeats are dropped, and keys of one id move up behind its first.
 */
#include "content/tables/table.h"

#include <algorithm>
#include <set>

namespace coral {

std::vector<std::pair<int32_t, int32_t>> InTableOrder(const std::vector<std::pair<int32_t, int32_t>>& keys) {
  std::vector<std::pair<int32_t, int32_t>> ordered;
  std::set<std::pair<int32_t, int32_t>> seen;
  std::map<int32_t, size_t> place_of_id;
  for (const auto& key : keys) {
    if (seen.insert(key).second) ordered.push_back(key);
    // The size is read before the insertion: ids 5, 3, 5 give 5 place 0 and 3 place 1.
    place_of_id.try_emplace(key.first, place_of_id.size());
  }
  std::ranges::stable_sort(ordered, {}, [&](const auto& key) { return place_of_id[key.first]; });
  return ordered;
}

}  // namespace coral
