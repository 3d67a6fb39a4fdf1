// One member of a guild as the hall and the member management draw it: the job's marker, the head, the name, the VIP
// level and when the member was last seen.
#pragma once

#include "framework/ui/panel.h"

namespace kxproto {
struct CLPFGuildMember;
}  // namespace kxproto

namespace coral {

// The job markers of a row, "duty_0" standing for job 1 (the chairman) and so on.
inline constexpr int kGuildJobMarkers = 3;

void DrawGuildMember(Panel& row, const kxproto::CLPFGuildMember& member);

// "在线" for one who is online, otherwise how long ago the member was last seen.
std::string LastOnlineText(const kxproto::CLPFGuildMember& member);

}  // namespace coral
