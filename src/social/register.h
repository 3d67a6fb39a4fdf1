// The social screens: guilds, mail, rankings and the big-win records.
#pragma once

namespace coral {

void RegisterSocial();

}  // namespace coral
