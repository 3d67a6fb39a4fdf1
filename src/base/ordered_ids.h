// Values by a whole-number id, the ids kept in order in a list of their own beside the values.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace coral {

// A lookup searches the ids, a few lines of memory that every lookup shares, and then reads the one value it finds,
// where a hash table reads a bucket and its nodes, each in a line of its own. The values are side by side in the
// order of their ids, for a walk over all of them. Ids mostly come rising, so an entry mostly lands at the end.
template <class Value>
class OrderedIds {
 public:
  // Null for an id that has no entry.
  const Value* Find(int32_t id) const {
    const size_t at = Place(id);
    return at < ids_.size() && ids_[at] == id ? &values_[at] : nullptr;
  }
  // Leaves an entry that is there.
  void Add(int32_t id, Value value) {
    const size_t at = Place(id);
    if (at < ids_.size() && ids_[at] == id) return;
    Insert(at, id, std::move(value));
  }
  // Replaces an entry that is there.
  void Set(int32_t id, Value value) {
    const size_t at = Place(id);
    if (at < ids_.size() && ids_[at] == id) {
      values_[at] = std::move(value);
    } else {
      Insert(at, id, std::move(value));
    }
  }
  void Erase(int32_t id) {
    const size_t at = Place(id);
    if (at == ids_.size() || ids_[at] != id) return;
    ids_.erase(ids_.begin() + static_cast<std::ptrdiff_t>(at));
    values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(at));
  }
  void Clear() {
    ids_.clear();
    values_.clear();
  }
  // In the order of their ids.
  const std::vector<Value>& Values() const { return values_; }

 private:
  size_t Place(int32_t id) const { return static_cast<size_t>(std::ranges::lower_bound(ids_, id) - ids_.begin()); }
  void Insert(size_t at, int32_t id, Value value) {
    ids_.insert(ids_.begin() + static_cast<std::ptrdiff_t>(at), id);
    values_.insert(values_.begin() + static_cast<std::ptrdiff_t>(at), std::move(value));
  }

  std::vector<int32_t> ids_;
  std::vector<Value> values_;
};

}  // namespace coral
