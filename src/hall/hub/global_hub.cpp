// Row 1 of the global table and its guild badges.
#include "hall/hub/global_hub.h"

#include "content/tables/global_tables.h"
#include "hall/hub/global_row.h"
#include "hall/hub/hub_parts.h"

namespace coral {

namespace {

constexpr int32_t kGlobalRow = 1;

}  // namespace

GlobalHub& Globals() { return HubPart<GlobalHub>(); }

const TGlobal& GlobalHub::Global() {
  if (!global) global = TGlobalHelper::RequireRow(kGlobalRow);
  return *global;
}

const std::vector<int32_t>& GlobalHub::Badge() {
  if (!badge) badge = Global().GuildBadge;
  return *badge;
}

const TGlobal& HallGlobal() { return Globals().Global(); }

// This feature's parts, in the order in which they start to listen.
std::unique_ptr<HubParts> MakeGlobalParts(BaseModule& hub) { return MakeHubParts<GlobalHub>(hub); }

}  // namespace coral
