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
#include "hall/hub/guild_hub.h"
#include "hall/hub/hall_models.h"
#include "hall/hub/mail_hub.h"
#include "hall/hub/shop_hub.h"
#include "hall/hub/task_hub.h"
#include "hall/hub/trade_hub.h"
#include "hall/hub/welfare_hub.h"

namespace KXPROTO {
struct CLGTLoginAck;
struct CLPFBankItemLogInfo;
}  // namespace KXPROTO

namespace coral {

// Made of one class per feature (so far the mail and the trades), whose members it reaches as its own; a screen that
// uses one feature includes that feature's header and calls its accessor instead.
class MainModule final : public BaseModule,
                         public VaultPasswordKeeper,
                         public GlobalHub,
                         public MailHub,
                         public TradeHub,
                         public ShopHub,
                         public WelfareHub,
                         public TaskHub,
                         public GuildHub {
 public:
  MainModule();
  ~MainModule() override;

  // The purchases that the recharge-success notice reports.
  void OnRechargeSuccess(int32_t content_type, int32_t content_id);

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
  void ListenAccount();

  // A new player signing in finds none of the last one's caches.
  void OnLogin(const KXPROTO::CLGTLoginAck& ack);
  void ResetCaches();

  std::vector<int32_t> accountBindStateList;
  bool accountBindStateKnown = false;
  std::vector<ItemInfo> bankItemInfoList;
  std::vector<KXPROTO::CLPFBankItemLogInfo> bankItemLogInfoList;
  std::string bankPassword;

  int32_t signed_in_user_ = 0;
};

MainModule& Hub();

}  // namespace coral
