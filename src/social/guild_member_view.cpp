/*
 * Fills the parts of a member's row that are common to the guild's lists; a caller adds its own
 * fields afterwards.
 */
#include "social/guild_member_view.h"

#include "framework/ui/screen_kit.h"
#include "net/protocol/platform/guild.h"

namespace coral {

void DrawGuildMember(Panel& row, const kxproto::CLPFGuildMember& member) {
  for (int marker = 0; marker < kGuildJobMarkers; ++marker) {
    // Job 2 shows "duty_1" and hides the other two. A job outside 1 to 3 shows no marker.
    row.Show(Format("duty_{0}", marker), member.job == marker + 1);
  }
  ShowHead(row.Image("imgHead"), member.head);
  row.SetText("txtName", member.nickname);
  row.SetText("txtVip", Format("VIP{0}", member.vip_level));
  row.SetText("txtTime", LastOnlineText(member));
}

std::string LastOnlineText(const kxproto::CLPFGuildMember& member) {
  // The last login counts only for a member who is not online.
  if (member.is_online == 1) return "在线";
  return time_helper::ConvertOnlineTimeToTextDesc(member.last_login_time);
}

}  // namespace coral
