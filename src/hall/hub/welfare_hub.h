// The hub's month card: the days the card has left, its daily reward, their requests and the CLIENT_ events raised on
// them. A screen that uses it includes this header and calls `Welfares()`. Relief gold and the rest of the welfare
// have a header of their own for each part (relief, the first and daily packages, the golden pig, the two
// investments) and a source of its name, and welfare_feature.cpp holds them all.
#pragma once

#include <cstdint>

#include "hall/hub/hub_feature.h"

namespace coral {

class WelfareHub : public HubFeature {
 public:
  int32_t GetMonthCardRemainTime() const;
  void MonthCardBuySuccess();
  void SendMonthCardFetchRewardReq();

 protected:
  void Listen(BaseModule& hub) override;
};

// The hub, as the screens that use only its month card see it.
WelfareHub& Welfares();
// The same, or null where the hub is not loaded (a room opened without the hall).
const WelfareHub* FindWelfares();

}  // namespace coral
