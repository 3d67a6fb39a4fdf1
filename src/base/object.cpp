#include "base/object.h"

#include <mutex>
#include <vector>

namespace coral {
namespace {

std::mutex& TableMutex() {
  // The counts of the weak handles are the process's memory: every thread shares them, and they outlive every owner.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
  static auto* mutex = new std::mutex;
  return *mutex;
}

// The places given back, for the next objects; and how many places have been handed out.
struct Free {
  std::vector<uint32_t> places;
  uint32_t handed_out = 0;
};

Free& FreePlaces() {
  // The counts of the weak handles are the process's memory: every thread shares them, and they outlive every owner.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
  static auto* free = new Free;
  return *free;
}

}  // namespace

uint32_t Lives::Take() {
  const std::lock_guard lock(TableMutex());
  Free& free = FreePlaces();
  if (!free.places.empty()) {
    const uint32_t place = free.places.back();
    free.places.pop_back();
    return place;
  }
  const uint32_t place = free.handed_out;
  if ((place >> kBlockBits) >= kBlocks) throw std::length_error("more objects than the table of lives holds");
  if ((place & ((1u << kBlockBits) - 1)) == 0) {
    blocks_[place >> kBlockBits].store(new Block{}, std::memory_order_release);
  }
  ++free.handed_out;
  return place;
}

void Lives::Give(uint32_t place) {
  const std::lock_guard lock(TableMutex());
  FreePlaces().places.push_back(place);
}

}  // namespace coral
