#include "hall/hub/guild_job_hub.h"

namespace coral {

void GuildJobHub::Reset() { MyJob = 0; }

}  // namespace coral
