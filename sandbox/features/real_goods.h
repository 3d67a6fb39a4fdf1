// Real goods: prizes of the shop paid with game currencies and delivered to an address; the last address is kept for
// the next order, and the orders are listed with their shipping state.
#pragma once

#include <vector>

#include "net/protocol/platform/real_goods.h"
#include "sandbox/feature.h"

namespace coral::sandbox {

class RealGoodsFeature final : public Feature {
 public:
  struct Orders {
    CLPFRealGoodsQueryAddressAck address;  // empty until the first order
    std::vector<CLPFRealGoodsExchangeLog> log;
  };

  explicit RealGoodsFeature(Sandbox& sandbox);

 private:
  CLPFRealGoodsQueryAddressAck QueryAddress(Account& player, const CLPFRealGoodsQueryAddressReq&);
  CLPFRealGoodsCreateOrderAck CreateOrder(Account& player, const CLPFRealGoodsCreateOrderReq& request);
  CLPFRealGoodsQueryExchangeLogAck QueryLog(Account& player, const CLPFRealGoodsQueryExchangeLogReq&);
};

}  // namespace coral::sandbox
