// Makes the reward wheels, the boss displays and the arrival tips known to the templates that attach them.
#pragma once

namespace coral {

void RegisterRewardWheels();

}  // namespace coral
