#include "hall/hub/guild_applications_hub.h"
#include "hall/hub/guild_badge_hub.h"
#include "hall/hub/guild_hub.h"
#include "hall/hub/guild_job_hub.h"
#include "hall/hub/guild_journal_hub.h"
#include "hall/hub/guild_members_hub.h"
#include "hall/hub/guild_search_hub.h"
#include "hall/hub/guild_warehouse_hub.h"
#include "hall/hub/hub_parts.h"
#include "hall/hub/own_guild_requests_hub.h"

// The feature's list, the accessors of its parts and its maker.
namespace coral {

// The feature's parts, in the order in which they start to listen.
using GuildFeature =
    FeatureHub<HubFeatureSlot::Guild, GuildHub, GuildMembersHub, GuildJobHub, OwnGuildRequestsHub, GuildSearchHub,
               GuildBadgeHub, GuildApplicationsHub, GuildWarehouseHub, GuildJournalHub>;

GuildHub& Guilds() { return GuildFeature::Loaded<GuildHub>(); }

GuildMembersHub& GuildMembers() { return GuildFeature::Loaded<GuildMembersHub>(); }

GuildSearchHub& GuildSearches() { return GuildFeature::Loaded<GuildSearchHub>(); }

GuildJournalHub& GuildJournals() { return GuildFeature::Loaded<GuildJournalHub>(); }

GuildBadgeHub& GuildBadges() { return GuildFeature::Loaded<GuildBadgeHub>(); }

GuildApplicationsHub& GuildApplications() { return GuildFeature::Loaded<GuildApplicationsHub>(); }

GuildWarehouseHub& GuildWarehouses() { return GuildFeature::Loaded<GuildWarehouseHub>(); }

OwnGuildRequestsHub& OwnGuildRequests() { return GuildFeature::Loaded<OwnGuildRequestsHub>(); }

// What the hub makes this feature with.
std::unique_ptr<HubParts> MakeGuildParts(BaseModule& hub) { return std::make_unique<GuildFeature>(hub); }

GuildJobHub& GuildJobs() { return GuildFeature::Loaded<GuildJobHub>(); }

}  // namespace coral
