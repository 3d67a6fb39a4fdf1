/*
 * Registers the social screens as components, in two calls that together name the mail, ranking,
 * record and guild screens. A new screen needs its header above and its class in one of the lists.
 */
#include "social/register.h"

#include "engine/component.h"
#include "social/guild_application_list_ui.h"
#include "social/guild_chairman_welfare_ui.h"
#include "social/guild_hall_ui.h"
#include "social/guild_home_ui.h"
#include "social/guild_list_ui.h"
#include "social/guild_member_management_ui.h"
#include "social/guild_red_packet_ui.h"
#include "social/guild_setup_ui.h"
#include "social/guild_setup_upgrade_ui.h"
#include "social/guild_warehouse_journal_ui.h"
#include "social/guild_warehouse_ui.h"
#include "social/guild_warhead_allot_ui.h"
#include "social/mail_ui.h"
#include "social/prize_record_ui.h"
#include "social/rank_ui.h"

namespace coral {

void RegisterSocial() {
  // Cells and inner panels such as MailItemCtrl and MailPopCtrl are not listed; the screens name
  // them as template arguments where they use them.
  RegisterComponents<MailUI, PrizeRecordUI, RankUI, GuildListUI, GuildSetupUI, GuildSelectBadgeUI, GuildHomeUI,
                     GuildHallUI, GuildMemberManagementUI, GuildApplicationListUI, GuildSetupUpgradeUI>();
  RegisterComponents<GuildWarehouseUI, GuildWarehouseJournalUI, GuildWarheadAllotUI, GuildRedPacketMainUI,
                     GuildRedPacketGrabUI, GuildRedPacketRankUI, GuildRedPacketHelpUI, GuildChairmanWelfareUI,
                     GuildChairmanWelfareHelpUI>();
}

}  // namespace coral
