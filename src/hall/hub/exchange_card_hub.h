// The hub's exchange cards: how many the player holds, using and giving them. A screen that uses these includes this
// header and calls `ExchangeCards()`.
#pragma once

#include <cstdint>

#include "hall/hub/hub_feature.h"

namespace coral {

class ExchangeCardHub : public HubFeature {
 public:
  void SendCdkeyNumQueryReq();
  void SendCdkeyUseReq(int64_t num);
  void SendCdkeySendReq(int64_t num, int32_t user_id);
  int64_t GetCradNum() const { return card_num_; }

 protected:
  void Listen(BaseModule& hub) override;
  void Reset() override { card_num_ = 0; }

 private:
  int64_t card_num_ = 0;
};

ExchangeCardHub& ExchangeCards();

}  // namespace coral
