/*
 * Loads one row of the global table on first use and hands out the same object from then on.
 */
#include "hall/hub/global_hub.h"

#include "content/tables/global_tables.h"
#include "hall/hub/global_row.h"

namespace coral {

namespace {

constexpr int32_t kGlobalRow = 1;

}  // namespace

const TGlobal& GlobalHub::Global() {
  if (!global_) global_ = TGlobalHelper::RequireRow(kGlobalRow);
  return *global_;
}

const std::vector<int32_t>& GlobalHub::Badge() {
  // An empty badge list still counts as loaded, because the optional is then set.
  if (!badge_) badge_ = Global().GuildBadge;
  return *badge_;
}

const TGlobal& HallGlobal() { return Globals().Global(); }

}  // namespace coral
