// The hall's data hub: hall screens ask it for their data, it sends the requests through the facade, keeps what the
// replies bring and raises the CLIENT_ events on which the screens redraw. Its sources are split by feature.
#pragma once

#include <cstdint>

#include "framework/core/base_module.h"
#include "hall/hub/account_hub.h"
#include "hall/hub/achievement_hub.h"
#include "hall/hub/agent_hub.h"
#include "hall/hub/announcement_hub.h"
#include "hall/hub/claim_hub.h"
#include "hall/hub/daily_charge_hub.h"
#include "hall/hub/exchange_card_hub.h"
#include "hall/hub/first_charge_hub.h"
#include "hall/hub/global_hub.h"
#include "hall/hub/guild_applications_hub.h"
#include "hall/hub/guild_badge_hub.h"
#include "hall/hub/guild_benefits_hub.h"
#include "hall/hub/guild_hub.h"
#include "hall/hub/guild_requests_hub.h"
#include "hall/hub/guild_search_hub.h"
#include "hall/hub/guild_warehouse_hub.h"
#include "hall/hub/invest_cost_hub.h"
#include "hall/hub/invest_gun_hub.h"
#include "hall/hub/last_game_hub.h"
#include "hall/hub/lucky_number_hub.h"
#include "hall/hub/mail_gift_hub.h"
#include "hall/hub/mail_hub.h"
#include "hall/hub/nickname_hub.h"
#include "hall/hub/rank_hub.h"
#include "hall/hub/real_goods_hub.h"
#include "hall/hub/recharge_hub.h"
#include "hall/hub/relief_hub.h"
#include "hall/hub/shop_hub.h"
#include "hall/hub/sign_in_hub.h"
#include "hall/hub/task_hub.h"
#include "hall/hub/trade_hub.h"
#include "hall/hub/vault_hub.h"
#include "hall/hub/vip_wheel_hub.h"
#include "hall/hub/welfare_hub.h"
#include "hall/hub/welfare_pig_hub.h"

namespace KXPROTO {
struct CLGTLoginAck;
}  // namespace KXPROTO

namespace coral {

// Made of one class per part of a feature, whose members it reaches as its own; a screen includes the headers of the
// parts it calls and calls their accessors instead. The list, by feature, says the order in which they start to listen.
class MainModule final
    : public FeatureHub<BaseModule, GlobalHub, ShopHub, RechargeHub, NicknameHub, AnnouncementHub, LastGameHub,
                        SignInHub, VipWheelHub, RankHub, MailHub, WelfareHub, ReliefHub, FirstChargeHub, DailyChargeHub,
                        WelfarePigHub, InvestGunHub, InvestCostHub, TaskHub, AchievementHub, LuckyNumberHub, GuildHub,
                        GuildRequestsHub, GuildSearchHub, GuildBadgeHub, GuildApplicationsHub, GuildWarehouseHub,
                        GuildBenefitsHub, AccountHub, VaultHub, TradeHub, AgentHub, MailGiftHub, RealGoodsHub,
                        ExchangeCardHub, ClaimHub> {
 public:
  MainModule();
  ~MainModule() override;

 private:
  void OnLoad() override;
  void OnRelease() override;

  // A new player signing in finds none of the last one's caches.
  void OnLogin(const KXPROTO::CLGTLoginAck& ack);
  void ResetCaches();

  int32_t signed_in_user_ = 0;
};

MainModule& Hub();

}  // namespace coral
