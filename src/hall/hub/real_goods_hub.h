// The hub's real goods: the delivery address, ordering one and the log of orders. A screen that uses these includes
// this header and calls `RealGoods()`.
#pragma once

#include <cstdint>
#include <string>

#include "hall/hub/hub_feature.h"

namespace coral {

class RealGoodsHub : public HubFeature {
 public:
  void SendRealGoodsQueryAddressReq();
  void SendRealGoodsCreateOrderReq(int32_t goods_id, const std::string& name, const std::string& phone,
                                   const std::string& address);
  void SendRealGoodsQueryExchangeLogReq();

 protected:
  void Listen(BaseModule& hub) override;
};

RealGoodsHub& RealGoods();

}  // namespace coral
