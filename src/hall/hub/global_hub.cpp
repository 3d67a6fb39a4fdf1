// Row 1 of the global table and its guild badges.
#include "hall/hub/global_hub.h"

#include "content/tables/global_tables.h"
#include "hall/hub/global_row.h"
#include "hall/hub/hub_parts.h"

namespace coral {

// The feature's parts, in the order in which they start to listen.
using GlobalFeature = FeatureHub<HubFeatureSlot::kGlobal, GlobalHub>;

namespace {

constexpr int32_t kGlobalRow = 1;

}  // namespace

GlobalHub& Globals() { return GlobalFeature::Loaded<GlobalHub>(); }

const TGlobal& GlobalHub::Global() {
  if (!global) global = TGlobalHelper::RequireRow(kGlobalRow);
  return *global;
}

const std::vector<int32_t>& GlobalHub::Badge() {
  if (!badge) badge = Global().GuildBadge;
  return *badge;
}

const TGlobal& HallGlobal() { return Globals().Global(); }

// What the hub makes this feature with.
std::unique_ptr<HubParts> MakeGlobalParts(BaseModule& hub) { return std::make_unique<GlobalFeature>(hub); }

}  // namespace coral
