/*
 * Passes a recharge request to the net controller with its three values unchanged.
 */
#include "hall/hub/recharge_hub.h"

#include "account/net_controller.h"

namespace coral {

using namespace kxproto;

void RechargeHub::SendRechargeReq(int32_t pay_mode, int32_t shop_id, int32_t content_type) {
  Net().SendRechargeReq(pay_mode, shop_id, content_type);
}

}  // namespace coral
