// The hub's account bindings and the vault with its password: their requests, what the replies bring and the CLIENT_
// events raised on them. A screen that uses only these includes this header and calls `Accounts()`; `Hub()` reaches
// the same members.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "account/login_services.h"
#include "content/tables/item_info.h"
#include "hall/hub/hub_feature.h"

namespace KXPROTO {
struct CLPFBankItemLogInfo;
}  // namespace KXPROTO

namespace coral {

class AccountHub : public HubFeature, public VaultPasswordKeeper {
 public:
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

 protected:
  AccountHub();
  ~AccountHub() override;
  void ListenAccount(BaseModule& hub);
  void ResetAccount();

 private:
  std::vector<int32_t> accountBindStateList;
  bool accountBindStateKnown = false;
  std::vector<ItemInfo> bankItemInfoList;
  std::vector<KXPROTO::CLPFBankItemLogInfo> bankItemLogInfoList;
  std::string bankPassword;
};

// The hub, as the screens that use only its bindings and vault see it.
AccountHub& Accounts();

}  // namespace coral
