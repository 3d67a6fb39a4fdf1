/*
 * Sends the vault's password and item requests, and gives each event what a listener needs once
 * the reply is in. The password events carry the password that the request would put in force or
 * check. The three calls that move items build one item value and use it for both message and
 * event, so the two can't differ. The two item queries name only a message id.
 */
#include "account/requests/vault_requests.h"

#include "account/events/vault_events.h"
#include "framework/core/sys_defines.h"
#include "net/protocol/platform/item_info.h"
#include "net/protocol/platform/vault.h"

namespace coral {

using namespace kxproto;

void VaultRequests::SendBankPasswordInitReq(const std::string& password) {
  Ask(CLPFBankPasswordInitReq{.password = password}, BankPasswordInitAsked{.Password = password});
}

void VaultRequests::SendBankPasswordVerifyReq(const std::string& password) {
  Ask(CLPFBankPasswordVerifyReq{.password = password}, BankPasswordVerifyAsked{.Password = password});
}

void VaultRequests::SendBankPasswordModifyReq(const std::string& old_password, const std::string& new_password) {
  // The event gets the new password, as that is the one in force if the change succeeds. The old
  // one goes only into the request.
  Ask(CLPFBankPasswordModifyReq{.origin_password = old_password, .new_password = new_password},
      BankPasswordModifyAsked{.Password = new_password});
}

void VaultRequests::SendBankPasswordResetReq(const std::string& phone, const std::string& sms_app_key,
                                             const std::string& sms_zone, const std::string& sms_code,
                                             const std::string& password) {
  // The phone and the three SMS values passed in serve the request alone. The channel is not the
  // caller's to choose but a constant of the program. As with a change, the event has only the new
  // password.
  Ask(CLPFBankPasswordResetReq{.phone = phone,
                               .sms_app_key = sms_app_key,
                               .sms_zone = sms_zone,
                               .sms_code = sms_code,
                               .new_password = password,
                               .sms_channel = SysDefines::kSmsChannel},
      BankPasswordResetAsked{.Password = password});
}

void VaultRequests::SendBankItemQueryReq() { Ask(CLPFBankItemQueryReq{}, msg_type::NET_BANK_ITEM_QUERY_ACK); }

void VaultRequests::SendBankItemLogQueryReq() { Ask(CLPFBankItemLogQueryReq{}, msg_type::NET_BANK_ITEM_LOG_QUERY_ACK); }

void VaultRequests::SendBankItemStoreReq(int32_t item_id, int32_t item_sub_id, int64_t count) {
  const CLPFItemInfo item{item_id, item_sub_id, count};
  // The event owns its own copy of the item through a shared pointer, so listeners may keep it
  // after this method's local is gone. It is const because they share it. The inner braces fill
  // the event's first base or member, the part that has the Item field.
  Ask(CLPFBankItemStoreReq{.item = item}, BankItemStoreAsked{{.Item = std::make_shared<const CLPFItemInfo>(item)}});
}

void VaultRequests::SendBankItemFetchReq(int32_t item_id, int32_t item_sub_id, int64_t count) {
  const CLPFItemInfo item{item_id, item_sub_id, count};
  // Built like the store request. Only the message and event types tell the two directions apart.
  Ask(CLPFBankItemFetchReq{.item = item}, BankItemFetchAsked{{.Item = std::make_shared<const CLPFItemInfo>(item)}});
}

void VaultRequests::SendBankItemSendReq(int32_t item_id, int32_t item_sub_id, int64_t count, int32_t user_id) {
  const CLPFItemInfo item{item_id, item_sub_id, count};
  // The receiver goes into the message but not into the event, so a listener that wants to show it
  // must get it elsewhere.
  Ask(CLPFBankItemSendReq{.user_id = user_id, .item = item},
      BankItemSendAsked{{.Item = std::make_shared<const CLPFItemInfo>(item)}});
}

}  // namespace coral
