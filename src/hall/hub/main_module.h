// The hall's data hub: hall screens ask it for their data, it sends the requests through the facade, keeps what the
// replies bring and raises the CLIENT_ events on which the screens redraw. Its sources are split by feature.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/login_services.h"
#include "content/tables/item_info.h"
#include "framework/core/base_module.h"
#include "hall/hub/global_hub.h"
#include "hall/hub/hall_models.h"
#include "hall/hub/mail_hub.h"
#include "hall/hub/shop_hub.h"
#include "hall/hub/task_hub.h"
#include "hall/hub/trade_hub.h"
#include "hall/hub/welfare_hub.h"

namespace KXPROTO {
struct CLGTLoginAck;
struct CLPFBankItemLogInfo;
struct CLPFGuildBagLog;
struct CLPFGuildBagQueryLogAck;
struct CLPFGuildInfo;
struct CLPFGuildJoinItem;
struct CLPFGuildMember;
struct CLPFGuildQueryWelfareAck;
struct CLPFGuildRedpacketMember;
}  // namespace KXPROTO

namespace coral {

struct GuildBagLogAsked;

// Made of one class per feature (so far the mail and the trades), whose members it reaches as its own; a screen that
// uses one feature includes that feature's header and calls its accessor instead.
class MainModule final : public BaseModule,
                         public VaultPasswordKeeper,
                         public GlobalHub,
                         public MailHub,
                         public TradeHub,
                         public ShopHub,
                         public WelfareHub,
                         public TaskHub {
 public:
  template <class T>
  using Shared = std::shared_ptr<const T>;

  MainModule();
  ~MainModule() override;

  // The purchases that the recharge-success notice reports.
  void OnRechargeSuccess(int32_t content_type, int32_t content_id);

  // --- Guilds
  void OpenGuild();
  void SendGuildRecommendList(int32_t operation_type);
  void SendGuildQueryInfoReq(bool is_open_ui);
  void SendJoinGuild(int32_t id);
  void SendGuildQuickJoin();
  void SendGuildSearch(int32_t guild_id);
  void SendCreateGuild(const std::string& guild_name, int32_t user_level_limit, int32_t vip_level_limit,
                       int8_t allow_auto_join);
  void SendGuildBagQuery(int32_t operation_type);
  void SendGuildBagQueryLog(int32_t operation_type);
  void SendGuildBagStoreItem(const ItemInfo& info);
  void SendGuildBagFetchItem(const ItemInfo& info, int32_t user_id);
  void SendGuildKickMemberReq(const std::vector<int32_t>& ids);
  void SendGuildQueryJoinListReq();
  void SendGuildHandleJoinReq(int32_t id, int32_t agree);
  void SendGuildExitReq();
  void SendGuildModifyInfoReq(const ValueMap& data);
  void SendGuildUpgradeReq();
  void SendGuildQueryRedPacketInfo();
  void SendGuildQueryRedPacketRankReq();
  void SendGuildActRedPacketReq();
  void ShowCurGrabResult();
  void SendGuildQueryWelfareReq();
  void SendGuildFetchWelfareReq();
  void CheckGuildInfo(const GuildInfoData& info);
  std::vector<int32_t> CheckGuildRedDot() const { return {}; }
  int32_t BadgeId() const { return badgeId; }
  void SetBadgeId(int32_t id);
  int32_t MyJob = 0;  // 1: the chairman
  int32_t HouseJournalPage = 0;
  const std::vector<GuildInfoData>& GetGuildInfoList() const { return guildInfoList; }
  const std::optional<GuildInfoData>& GetShowGuildInfoData() const { return showGuildInfoData; }
  const std::vector<ItemInfo>& GetGuildBagItemInfoList() const { return guildBagItemInfoList; }
  const std::vector<KXPROTO::CLPFGuildBagLog>& GetGuildBagLogsList() const { return guildBagLogsList; }
  Shared<KXPROTO::CLPFGuildInfo> GetGuildInfo() const { return mGuildInfo; }
  const std::optional<std::vector<KXPROTO::CLPFGuildMember>>& GetGuildMember() const { return mGuildMembers; }
  Shared<std::vector<KXPROTO::CLPFGuildJoinItem>> GetGuildJoinList() const { return mGuildJoinList; }
  Shared<std::vector<KXPROTO::CLPFGuildRedpacketMember>> GetGuildRedPacketRankInfo() const { return redpacketRankArr; }
  Shared<KXPROTO::CLPFGuildQueryWelfareAck> GetGuildWelfareInfo() const { return guildWelfareInfo; }
  int64_t GetCurGrabResult() const { return curGrabResult; }

  // --- Account binding and vault
  void SendAccountBindStateReq();
  void SendAccountPhoneBindReq(const std::string& phone, const std::string& sms_app_key, const std::string& sms_zone,
                               const std::string& sms_code, const std::string& password);
  void SendAccountPhoneChange1Req(const std::string& phone, const std::string& sms_app_key, const std::string& sms_zone,
                                  const std::string& sms_code);
  void SendAccountPhoneChange2Req(const std::string& phone, const std::string& sms_app_key, const std::string& sms_zone,
                                  const std::string& sms_code);
  void SendAccountUniformBindReq(const std::string& phone, const std::string& sms_app_key, const std::string& sms_zone,
                                 const std::string& sms_code, uint8_t type, const std::string& token);
  void SendAccountUniformUnbindReq(const std::string& phone, const std::string& sms_app_key,
                                   const std::string& sms_zone, const std::string& sms_code, uint8_t type);
  void SendBankPasswordInitReq(const std::string& password);
  void SendBankPasswordVerifyReq(const std::string& password);
  void SendBankPasswordModifyReq(const std::string& old_password, const std::string& new_password);
  void SendBankPasswordResetReq(const std::string& phone, const std::string& sms_app_key, const std::string& sms_zone,
                                const std::string& sms_code, const std::string& password);
  void SendBankItemQueryReq();
  void SendBankItemStoreReq(int32_t item_id, int32_t item_sub_id, int64_t count);
  void SendBankItemFetchReq(int32_t item_id, int32_t item_sub_id, int64_t count);
  void SendBankItemSendReq(int32_t item_id, int32_t item_sub_id, int64_t count, int32_t user_id);
  void SendBankItemLogQueryReq();
  bool CheckAccountBindState(int32_t bind_type) const;
  // Known once a bind-state reply has come for this player.
  bool HasAccountBindState() const { return accountBindStateKnown; }
  const std::vector<int32_t>& GetAccountBindStateList() const { return accountBindStateList; }
  const std::vector<ItemInfo>& GetBankItemInfoList() const { return bankItemInfoList; }
  const std::vector<KXPROTO::CLPFBankItemLogInfo>& GetBankItemLogInfoList() const { return bankItemLogInfoList; }
  const std::string& GetBankPassword() const { return bankPassword; }
  void ClearBankPassword() { bankPassword.clear(); }
  void ForgetVaultPassword() override { ClearBankPassword(); }

 private:
  BaseModule& Module() override { return *this; }
  void OnLoad() override;
  void OnRelease() override;
  void ListenGuild();
  void ListenAccount();

  // A new player signing in finds none of the last one's caches.
  void OnLogin(const KXPROTO::CLGTLoginAck& ack);
  void ResetCaches();

  void OnGuildBagQueryLog(const KXPROTO::CLPFGuildBagQueryLogAck& ack, const GuildBagLogAsked& echo);

  std::vector<GuildInfoData> guildInfoList;
  std::vector<ItemInfo> guildBagItemInfoList;
  std::vector<KXPROTO::CLPFGuildBagLog> guildBagLogsList;
  bool guildBagLogsEnded = false;  // the last page came back short
  std::optional<GuildInfoData> showGuildInfoData;
  Shared<KXPROTO::CLPFGuildInfo> mGuildInfo;
  int32_t mGuildMemberLen = 0;
  std::optional<std::vector<KXPROTO::CLPFGuildMember>> mGuildMembers;
  Shared<std::vector<KXPROTO::CLPFGuildJoinItem>> mGuildJoinList;
  Shared<std::vector<KXPROTO::CLPFGuildRedpacketMember>> redpacketRankArr;
  int64_t curGrabResult = 0;
  Shared<KXPROTO::CLPFGuildQueryWelfareAck> guildWelfareInfo;
  int32_t badgeId = 0;

  std::vector<int32_t> accountBindStateList;
  bool accountBindStateKnown = false;
  std::vector<ItemInfo> bankItemInfoList;
  std::vector<KXPROTO::CLPFBankItemLogInfo> bankItemLogInfoList;
  std::string bankPassword;

  int32_t signed_in_user_ = 0;
};

MainModule& Hub();

}  // namespace coral
