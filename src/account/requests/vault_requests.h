// The vault's requests. Passwords come already scrambled, and go back in that form as the event's "Password".
#pragma once

#include <cstdint>
#include <string>

#include "account/requests/request_sender.h"

namespace coral {

class VaultRequests : public virtual RequestSender {
 public:
  void SendBankPasswordInitReq(const std::string& password);
  void SendBankPasswordVerifyReq(const std::string& password);
  void SendBankPasswordModifyReq(const std::string& old_password, const std::string& new_password);
  void SendBankPasswordResetReq(const std::string& phone, const std::string& sms_app_key, const std::string& sms_zone,
                                const std::string& sms_code, const std::string& password);

  void SendBankItemQueryReq();
  void SendBankItemLogQueryReq();
  // The events of these three have the CLPFItemInfo that was sent as "Item".
  void SendBankItemStoreReq(int32_t item_id, int32_t item_sub_id, int64_t count);
  void SendBankItemFetchReq(int32_t item_id, int32_t item_sub_id, int64_t count);
  void SendBankItemSendReq(int32_t item_id, int32_t item_sub_id, int64_t count, int32_t user_id);
};

}  // namespace coral
