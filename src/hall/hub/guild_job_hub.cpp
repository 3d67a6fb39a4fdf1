/*
 * Puts the player's job back to 0, which is not the chairman's 1.
 */
#include "hall/hub/guild_job_hub.h"

namespace coral {

void GuildJobHub::Reset() { my_job = 0; }

}  // namespace coral
