#include "hall/hub/guild_benefits_hub.h"
#include "hall/hub/hub_parts.h"

// The feature's list, the accessors of its parts and its maker.
namespace coral {

// The feature's parts, in the order in which they start to listen.
using GuildBenefitsFeature = FeatureHub<HubFeatureSlot::GuildBenefits, GuildBenefitsHub>;

GuildBenefitsHub& GuildBenefits() { return GuildBenefitsFeature::Loaded<GuildBenefitsHub>(); }

// What the hub makes this feature with.
std::unique_ptr<HubParts> MakeGuildBenefitsParts(BaseModule& hub) {
  return std::make_unique<GuildBenefitsFeature>(hub);
}

}  // namespace coral
