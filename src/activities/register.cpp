/*
 * Passes the activity screens to RegisterComponents as template arguments, which is why the header
 * of each listed class is included here. A further screen needs both its include and a place in
 * one of the lists.
 */
#include "activities/register.h"

#include "activities/fish_hand_book_ui.h"
#include "activities/forge_ui.h"
#include "activities/invest_ui.h"
#include "activities/knapsack_ui.h"
#include "activities/magic_ui.h"
#include "activities/vip_level_up_ui.h"
#include "activities/vip_lottery.h"
#include "activities/vip_privilege_ui.h"
#include "activities/warhead_compose_ui.h"
#include "activities/welfare_exchange_ui.h"
#include "activities/welfare_pig_award_ui.h"
#include "activities/welfare_pig_ui.h"
#include "activities/welfare_ui.h"
#include "engine/component.h"

namespace coral {

void RegisterActivities() {
  RegisterComponents<WelfareUI, KnapsackUI, WelfarePigUI, WelfarePigAwardUI>();
  RegisterComponents<VIPPrivilegeUI, VIPLevelUpUI, VIPLottery, InvestUI, ForgeUI, MagicUI, WarheadComposeUI>();
  RegisterComponents<WelfareExchangeUI, FishHandBookUI>();
}

}  // namespace coral
