// One copy of each value among equal ones, shared by all who ask for it: data that many objects of one kind hold
// alike (the curves of a template's clips, a path's points) then lies once in memory, so that a frame that walks
// thousands of those objects reads it from the caches.
#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>

namespace coral {

template <class Key, class Value>
class SharedCopies {
 public:
  // The copy kept for that key, or else the one that `make` gives, kept from now on.
  template <class Make>
  std::shared_ptr<const Value> Get(const Key& key, Make make) {
    if (const auto found = copies_.find(key); found != copies_.end()) {
      if (auto kept = found->second.lock()) return kept;
    }
    // The copies are held weakly, so that each goes with its last holder; the gone ones are dropped whenever the
    // table has doubled since they were last dropped.
    if (copies_.size() >= 2 * pruned_at_) {
      std::erase_if(copies_, [](const auto& entry) { return entry.second.expired(); });
      pruned_at_ = std::max<size_t>(copies_.size(), 1);
    }
    std::shared_ptr<const Value> made = std::make_shared<const Value>(make());
    copies_[key] = made;
    return made;
  }

  // Those still held by someone, and those gone but not yet dropped.
  size_t Size() const { return copies_.size(); }

 private:
  std::map<Key, std::weak_ptr<const Value>> copies_;
  size_t pruned_at_ = 0;
};

}  // namespace coral
