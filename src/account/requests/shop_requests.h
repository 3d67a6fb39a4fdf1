// The hall's requests that buy, trade and redeem.
#pragma once

#include <cstdint>
#include <string>

#include "account/requests/request_sender.h"

namespace coral {

class ShopRequests : public virtual RequestSender {
 public:
  // The event's "action" is the continuation, or null for an empty one.
  void SendItemBuyReq(int32_t item_id, int32_t item_sub_id, int64_t count, Continuation action = {});
  void SendShopQueryBuyCountReq();
  void SendFShopBuyReq(int32_t shop_id);
  // Raises CLIENT_PAY_REQ. A refusal is shown here, and raises nothing.
  void SendRechargeReq(int32_t pay_mode, int32_t shop_id, int32_t content_type);
  void SendRechargeDailyQueryReq();

  void SendMagicTradeInReq(int32_t item_id, int32_t item_sub_id, int64_t item_count, int64_t factor);
  void SendMagicTradeOutReq(int64_t item_count);
  void SendWarheadExchangeReq(int32_t item_id, int32_t item_sub_id, int64_t item_count, int32_t action);

  void SendRealGoodsQueryAddressReq();
  void SendRealGoodsCreateOrderReq(int32_t goods_id, const std::string& name, const std::string& phone,
                                   const std::string& address);
  void SendRealGoodsQueryExchangeLogReq();

  void SendCdkeyFetchRewardReq(const std::string& code);
  void SendCdkeyNumQueryReq();
  void SendCdkeyUseReq(int64_t count);
  void SendCdkeySendReq(int64_t count, int32_t user_id);
};

}  // namespace coral
