#include "hall/hub/main_module.h"

#include "account/game_player.h"
#include "account/net_controller.h"
#include "framework/core/module_manager.h"
#include "framework/core/service.h"
#include "hall/hub/register.h"
#include "net/net_events.h"
#include "net/protocol/room/login_reply.h"
#include "net/reply_listener.h"

namespace coral {

using namespace KXPROTO;

MainModule::MainModule() { SetAutoRegister(true); }

MainModule::~MainModule() = default;

void MainModule::OnLoad() {
  Service<VaultPasswordKeeper>::Connect(std::shared_ptr<VaultPasswordKeeper>(shared_from_this(), this));
  ListenToReply(*this, MsgType::NET_LOGIN_PLATFORM_ACK, &MainModule::OnLogin);
  ListenFeatures();
}

void MainModule::OnRelease() { Bus().RemoveListeners(*this); }

void MainModule::OnLogin(const CLGTLoginAck& ack) {
  if (ack.errcode != 0) return;
  const int32_t user = FindPlayer() ? Player().UserID : 0;
  const int32_t previous = std::exchange(signed_in_user_, user);
  if (previous == 0 || previous == user) return;
  // The lobby asks for the bindings only on its first opening in a process, so ask for this player's now.
  ResetCaches();
  Net().SendAccountBindStateReq();
}

void MainModule::ResetCaches() {
  const int32_t user = signed_in_user_;
  ResetFeatures();
  signed_in_user_ = user;
}

MainModule& Hub() { return Modules().Require<MainModule>(); }
void LoadHallHub() { Modules().LoadModule<MainModule>(); }
GlobalHub& Globals() { return Hub(); }
SignInHub& SignIns() { return Hub(); }
VipWheelHub& VipWheels() { return Hub(); }
RankHub& Ranks() { return Hub(); }
MailHub& Mails() { return Hub(); }
TradeHub& Trades() { return Hub(); }
AgentHub& Agency() { return Hub(); }
MailGiftHub& MailGifts() { return Hub(); }
RealGoodsHub& GoodsOrders() { return Hub(); }
ExchangeCardHub& CardWallet() { return Hub(); }
ClaimHub& Claims() { return Hub(); }
ShopHub& Shops() { return Hub(); }
RechargeHub& Payments() { return Hub(); }
NicknameHub& Nicknames() { return Hub(); }
AnnouncementHub& Announcements() { return Hub(); }
LastGameHub& LastGames() { return Hub(); }
FirstChargeHub& FirstCharges() { return Hub(); }
DailyChargeHub& DailyCharges() { return Hub(); }
WelfarePigHub& WelfarePigs() { return Hub(); }
InvestGunHub& InvestGuns() { return Hub(); }
InvestCostHub& InvestCosts() { return Hub(); }
WelfareHub& Welfares() { return Hub(); }
ReliefHub& Reliefs() { return Hub(); }
const WelfareHub* FindWelfares() { return Modules().Get<MainModule>(); }
TaskHub& Quests() { return Hub(); }
AchievementHub& Feats() { return Hub(); }
LuckyNumberHub& LuckyDraws() { return Hub(); }
GuildHub& Clans() { return Hub(); }
GuildRequestsHub& ClanRequests() { return Hub(); }
GuildSearchHub& ClanSearch() { return Hub(); }
GuildBadgeHub& ClanBadges() { return Hub(); }
GuildApplicationsHub& ClanApplications() { return Hub(); }
GuildWarehouseHub& ClanWarehouse() { return Hub(); }
GuildBenefitsHub& ClanBenefits() { return Hub(); }
AccountHub& Accounts() { return Hub(); }
VaultHub& Vaults() { return Hub(); }

}  // namespace coral
