#include "hall/hub/global_hub.h"
#include "hall/hub/hub_parts.h"

// The feature's list, the accessors of its parts and its maker.
namespace coral {

// The feature's parts, in the order in which they start to listen.
using GlobalFeature = FeatureHub<HubFeatureSlot::Global, GlobalHub>;

GlobalHub& Globals() { return GlobalFeature::Loaded<GlobalHub>(); }

// What the hub makes this feature with.
std::unique_ptr<HubParts> MakeGlobalParts(BaseModule& hub) { return std::make_unique<GlobalFeature>(hub); }

}  // namespace coral
