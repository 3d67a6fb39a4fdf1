// The hub's job of the player in the own guild, as its last query brought it. A screen that reads it includes this
// header and calls `GuildJobs()`; guild_job_hub.cpp defines it, and the own guild's part fills it.
#pragma once

#include <cstdint>

#include "hall/hub/hub_feature.h"

namespace coral {

class GuildJobHub : public HubFeature {
 public:
  int32_t my_job = 0;  // 1: the chairman

 protected:
  void Reset() override;
};

GuildJobHub& GuildJobs();

}  // namespace coral
